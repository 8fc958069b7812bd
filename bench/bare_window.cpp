// The yardstick for bench/measure_window.sh: a bare Qt window with the same kind of animation
// as the game's fin (a small picture moved every 55 ms), and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Raadsloep"));
    window.resize(585, 439);
    QLabel fin(&window);
    QPixmap picture(37, 21);
    picture.fill(Qt::darkGray);
    fin.setPixmap(picture);
    QTimer tick;
    int x = 8;
    QObject::connect(&tick, &QTimer::timeout, &fin, [&] {
        x = x >= 104 ? 8 : x + 4;
        fin.move(x, 72);
    });
    tick.start(55);
    window.show();
    return QApplication::exec();
}
