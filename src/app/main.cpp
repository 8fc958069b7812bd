// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Raadsloep: creates the game's window and runs its start-up.
#include <QApplication>
#include <QStyleFactory>
#include <memory>

#include "qt/desktop_check.h"
#include "qt/dutch_qt_texts.h"
#include "qt/main_window.h"
#include "raadsloep/shared_word_folder.h"
#include "wordstore/desktop_word_folders.h"
#include "wordstore/word_choice.h"

int main(int argc, char* argv[]) {
    // Without a desktop Qt would abort with an English hint; this says it in Dutch instead.
    const std::unique_ptr<QApplication> app = raadsloep::qt::StartApplication(argc, argv);
    raadsloep::qt::InstallDutchQtTexts(*app);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    raadsloep::qt::MainWindow window(raadsloep::wordstore::DesktopWordFolders(
        raadsloep::wordstore::RunningProgramFolder(), raadsloep::wordstore::kSharedWordFolder));
    window.Start();
    return QApplication::exec();
}
