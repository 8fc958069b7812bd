// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// How levels of different sizes fill a word file's five equal blocks.
#include "wordlist/level_fill.h"

#include <cstdint>
#include <numeric>

namespace raadsloep::wordlist {

LevelSizes SizesOf(const Levels& levels) {
    LevelSizes sizes{};
    for (std::size_t level = 0; level < levels.size(); ++level) {
        sizes[level] = static_cast<int>(levels[level].size());
    }
    return sizes;
}

BlockFill ChooseBlockFill(const LevelSizes& sizes) {
    // Every common multiple is a multiple of the least one: it is the smallest exact block.
    std::int64_t multiple = 1;
    for (const int size : sizes) {
        if (size <= 0) {
            return {0, false};  // a level without words fills no block
        }
        multiple = std::lcm(multiple, static_cast<std::int64_t>(size));
        if (multiple > kMaxLevelSize) {
            // No exact fill fits. The largest block makes one extra line weigh least: a level of
            // k words has each word floor(B / k) or one more times.
            return {kMaxLevelSize, false};
        }
    }
    return {static_cast<int>(multiple), true};
}

}  // namespace raadsloep::wordlist
