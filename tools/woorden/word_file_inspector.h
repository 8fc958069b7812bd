// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole word file back, and saying what is wrong with a damaged one.
#pragma once

#include <string>
#include <string_view>

#include "woorden/word_list.h"

namespace raadsloep::woorden {

struct InspectedFile {
    Levels levels;      // the decoded words of the five level blocks, as far as they are there
    Problems problems;  // what keeps the game from reading it as intended
};

// Reads the file line by line like the game does; never fails on any bytes.
InspectedFile InspectWordFile(const std::string& path, std::string_view key);

}  // namespace raadsloep::woorden
