// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// How levels of different sizes fill a word file's five equal blocks: each level's words are
// repeated in order until its block is full, so that the game, which picks a line of the block,
// picks every word of a level equally often.
#pragma once

#include <array>
#include <string>

#include "wordlist/word_list.h"

namespace raadsloep::wordlist {

using LevelSizes = std::array<int, wordstore::kLevelCount>;

struct BlockFill {
    int blockSize = 0;   // lines per level block; the file holds five times as many words
    bool exact = false;  // every word of every level is in its block equally often
};

LevelSizes SizesOf(const Levels& levels);

// The smallest common multiple of the sizes when it fits the word file's limit (an exact
// fill); else the largest block that fits, in which the words of a level differ by at most
// one line. A level without words gives a block size of 0.
BlockFill ChooseBlockFill(const LevelSizes& sizes);

}  // namespace raadsloep::wordlist
