// Raadsloep: creates the game's window and runs its start-up.
#include <QApplication>
#include <QStyleFactory>

#include "qt/main_window.h"
#include "qt/word_folders_qt.h"
#include "wordstore/word_choice.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    raadsloep::qt::MainWindow window(
        raadsloep::qt::DesktopWordFolders(raadsloep::wordstore::RunningProgramFolder()));
    window.Start();
    return QApplication::exec();
}
