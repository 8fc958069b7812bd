// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the folders that may hold word files gives a group its file, first folder first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace raadsloep::wordstore {

// The data folders of the XDG Base Directory rules.
struct DataFolders {
    std::string own;                  // the user's own, or empty when the user has none
    std::vector<std::string> system;  // the system's, most important first
};

// An environment variable's value, or nullptr when it is not set (std::getenv).
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The own folder is $XDG_DATA_HOME, else $HOME/.local/share; the system's are the entries of
// $XDG_DATA_DIRS, else /usr/local/share and /usr/share. A relative path is no folder by these
// rules and is passed over; without an absolute one of either variable there is no own folder.
DataFolders XdgDataFolders(const EnvironmentLookup& lookup);

// The word folders in the order the game looks: the own data folder's raadsloep/db, or the empty
// text when there is none, always first; then `sharedFolder`, the words a computer's teachers
// save for every pupil, when it is given; the system's; last the db folder beside the program.
// A folder named twice is looked in once, where it comes first.
std::vector<std::string> WordFolders(const DataFolders& data, std::string_view programFolder,
                                     std::string_view sharedFolder = {});

// The group's file in one word folder: <folder>/<group digit>.kwl.
std::string WordFileIn(std::string_view wordFolder, std::int16_t group);

struct FoundWordFile {
    std::string path;
    std::size_t folder = 0;  // index into the folders; the last one when none holds the file
};

// The first folder that holds the group's file. Anything by that name counts, broken or not, so
// that a damaged file of the teacher's is reported rather than passed over for the next one.
// An empty folder is no folder. With no folder, the path is empty.
FoundWordFile FindWordFile(const std::vector<std::string>& wordFolders, std::int16_t group);

}  // namespace raadsloep::wordstore
