// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Raadsloep woordenlijsten: the teachers' editor of the game's word lists.
#include <QApplication>
#include <memory>
#include <string>

#include "editor/editor_window.h"
#include "qt/desktop_check.h"
#include "qt/dutch_qt_texts.h"
#include "raadsloep/shared_word_folder.h"
#include "wordstore/desktop_word_folders.h"
#include "wordstore/word_choice.h"

// Starts the editor: makes the Qt application, sets its names and the Dutch texts, builds the
// window with the word folders and the speller, and runs the event loop, whose result is the exit
// code. The application must come first, since the window and its icons need it.
int main(int argc, char* argv[]) {
    const std::unique_ptr<QApplication> app =
        raadsloep::qt::StartApplication(argc, argv, raadsloep::qt::kEditorNoDesktopMessage);
    QApplication::setApplicationName(QStringLiteral("raadsloep-woordenlijsten"));
    QApplication::setApplicationDisplayName(QStringLiteral("Raadsloep woordenlijsten"));
    QApplication::setDesktopFileName(QStringLiteral("nl.raadsloep.Woordenlijsten"));
    raadsloep::qt::InstallDutchQtTexts(*app);
    const std::string shared(raadsloep::wordstore::kSharedWordFolder);
    // Declared after the application, so it is destroyed before it: no widget may outlive its
    // QApplication.
    raadsloep::editor::EditorWindow window(
        raadsloep::wordstore::DesktopWordFolders(raadsloep::wordstore::RunningProgramFolder(),
                                                 shared),
        raadsloep::editor::DutchSpeller(), shared);
    window.show();
    return QApplication::exec();
}
