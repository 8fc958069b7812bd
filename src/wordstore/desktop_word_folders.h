// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word folders by the desktop's rules, as this process's environment names them: the user's
// data folder, the computer's shared one, the system's, then the program's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace raadsloep::wordstore {

// The own data folder's raadsloep/db (empty when the user has none), `sharedFolder` (the words
// for every pupil of the computer, kSharedWordFolder), each system data folder's
// raadsloep/db in order, and `programFolder`/db last, as the environment names them now.
std::vector<std::string> DesktopWordFolders(const std::string& programFolder,
                                            std::string_view sharedFolder);

}  // namespace raadsloep::wordstore
