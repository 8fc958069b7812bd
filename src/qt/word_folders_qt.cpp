// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word folders by the desktop's rules: the user's data folder, the system's, then the
// program's.
#include "qt/word_folders_qt.h"

#include <QFile>
#include <QStandardPaths>

#include "wordstore/word_folders.h"

namespace raadsloep::qt {

std::vector<std::string> DesktopWordFolders(const std::string& programFolder) {
    std::vector<std::string> dataFolders;
    // The user's writable folder comes first, then $XDG_DATA_DIRS in order, without doubles.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        dataFolders.push_back(QFile::encodeName(folder).toStdString());
    }
    return wordstore::WordFolders(dataFolders, programFolder);
}

}  // namespace raadsloep::qt
