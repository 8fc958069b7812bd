// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for bench/measure_window.sh: a bare Qt window of the game's kind (a menu bar,
// 40 text widgets and a small picture moved every 55 ms), and nothing else.
//   bare_window                the window
//   bare_window --menu-height  prints the height of a menu bar like the game's and ends
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Raadsloep"));
    window.menuBar()->addMenu(QStringLiteral("&Info"))->addAction(QStringLiteral("&Info"));
    if (argc == 2 && std::strcmp(argv[1], "--menu-height") == 0) {
        std::printf("%d\n", window.menuBar()->sizeHint().height());
        return 0;
    }
    auto* stage = new QWidget(&window);
    window.setCentralWidget(stage);
    auto* grid = new QGridLayout(stage);
    for (int i = 0; i < 40; ++i) {
        const QString text = QStringLiteral("tekst %1").arg(i);
        grid->addWidget(i % 2 == 0 ? static_cast<QWidget*>(new QLabel(text, stage))
                                   : new QPushButton(text, stage),
                        i / 8, i % 8);
    }
    auto* fin = new QLabel(stage);
    QPixmap picture(37, 21);
    picture.fill(Qt::darkGray);
    fin->setPixmap(picture);
    QTimer tick;
    int x = 8;
    QObject::connect(&tick, &QTimer::timeout, fin, [&] {
        x = x >= 104 ? 8 : x + 4;
        fin->move(x, 72);
    });
    tick.start(55);
    window.resize(585, 439);
    window.show();
    return QApplication::exec();
}
