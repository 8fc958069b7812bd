// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain word list a teacher writes: one word a line, "[nivo N]" before each level.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "woorden/problem.h"
#include "wordstore/word_file.h"

namespace raadsloep::woorden {

using Level = std::vector<std::string>;
using Levels = std::array<Level, wordstore::kLevelCount>;

struct ParsedList {
    Levels levels;
    Problems problems;  // empty when the list can become a word file
};

// Reads a list as a stream (UTF-8, or UTF-16 as Windows saves "Unicode"; lines end in LF,
// CR LF or CR): "#" starts a comment, blank lines are ignored, surrounding blanks dropped, and
// "[nivo N]" is also read written "[Nivo N]", "[ nivo N ]" or "[niveau N]".
// Refuses words with anything but a to z, longer than 16 letters or twice in the list, a level
// missing, out of order or empty, levels of unequal size and more words than a file can hold.
// Reading stops at the first word past that limit, at a file that is no text and at one saved
// in another 8-bit encoding; at most about 20 problems are listed, then how many more there are.
ParsedList ParseWordList(std::istream& in);

// The same plain format back, so that reading a word file gives the list it was written from.
std::string FormatWordList(const Levels& levels);

}  // namespace raadsloep::woorden
