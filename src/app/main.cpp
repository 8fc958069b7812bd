// Raadsloep: starts the game's window.
#include <QApplication>
#include <QStyleFactory>

#include "qt/main_window.h"
#include "wordstore/word_choice.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    raadsloep::qt::MainWindow window(raadsloep::wordstore::RunningProgramFolder());
    window.host().SeedRandom();
    auto& engine = window.engine();
    engine.state().groupNumber = 3;
    engine.state().levelNumber = 1;
    engine.state().pupilName = "Speler";
    window.windowState().frascore = "Score van Speler";
    window.windowState().cmdEnabled[0] = false;
    window.windowState().knopEnabled[0] = false;
    window.Handle([&] {
        engine.FillLetterList();
        engine.NewWord();
    });
    window.showMaximized();
    return QApplication::exec();
}
