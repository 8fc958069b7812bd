// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a teacher's list file into the editor: read as raadsloep-woorden reads a list,
// then either levels that replace the group's or plain words taken in as a paste.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wordlist/word_list.h"

namespace raadsloep::editor {

// A teacher's list holds a few thousand words at most; a bigger file is no list.
inline constexpr std::uintmax_t kMostListBytes = 4U << 20U;

struct ImportedList {
    std::string error;  // why nothing is taken, in Dutch; then nothing else is set
    bool levelList = false;
    // A list with level lines: the group's levels once its levels replace theirs (a level it
    // holds no words for stays as it was), the words it brought, and what it did not take.
    wordlist::Levels levels;
    int taken = 0;
    std::vector<std::string> notTaken;  // "FILE:LINE: ...", as raadsloep-woorden says it
    // A plain list: its lines without comments, to take in as a paste is.
    std::string plainText;
};

// Reads the regular file at `path` (never a pipe or a device, at most kMostListBytes) for the
// group whose levels are `current`. A file that is no text, or not UTF-8 or UTF-16, is refused
// whole, with its reason.
ImportedList ReadImport(const std::string& path, const wordlist::Levels& current);

}  // namespace raadsloep::editor
