// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word folders by the desktop's rules: the user's data folder, the computer's shared one, the
// system's, then the program's.
#include "wordstore/desktop_word_folders.h"

#include <cstdlib>

#include "wordstore/word_folders.h"

namespace raadsloep::wordstore {

std::vector<std::string> DesktopWordFolders(const std::string& programFolder,
                                            std::string_view sharedFolder) {
    // Not QStandardPaths: Qt 6.4 takes a relative $XDG_DATA_HOME as it stands and, without $HOME,
    // makes "//.local/share" the user's folder. The game and the editor read the environment by
    // one rule of their own.
    return WordFolders(XdgDataFolders(std::getenv), programFolder, sharedFolder);
}

}  // namespace raadsloep::wordstore
