// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the folders that may hold word files gives a group its file, first folder first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace raadsloep::wordstore {

// The word folders in the order the game looks: each data folder's raadsloep/db (the user's own
// first, then the system's), then the db folder beside the program.
std::vector<std::string> WordFolders(const std::vector<std::string>& dataFolders,
                                     std::string_view programFolder);

// The group's file in one word folder: <folder>/<group digit>.kwl.
std::string WordFileIn(std::string_view wordFolder, std::int16_t group);

struct FoundWordFile {
    std::string path;
    std::size_t folder = 0;  // index into the folders; the last one when none holds the file
};

// The first folder that holds the group's file. Anything by that name counts, broken or not, so
// that a damaged file of the teacher's is reported rather than passed over for the next one.
// With no folder, the path is empty.
FoundWordFile FindWordFile(const std::vector<std::string>& wordFolders, std::int16_t group);

}  // namespace raadsloep::wordstore
