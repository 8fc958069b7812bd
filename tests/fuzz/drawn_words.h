// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The check two targets share: the game draws the first and the last word of every level of
// db/3.kwl in the fuzzing folder exactly as `levels` holds them.
#pragma once

#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "woorden/word_list.h"
#include "wordstore/word_choice.h"

namespace raadsloep::fuzz {

inline void CheckDrawnWords(const woorden::Levels& levels) {
    for (const double r : {0.0, std::nextafter(1.0, 0.0)}) {
        const wordstore::WordChooser chooser(Folder().path().string(), [r] { return r; });
        for (std::int16_t level = 1; level <= wordstore::kLevelCount; ++level) {
            const auto& words = levels[static_cast<std::size_t>(level - 1)];
            const wordstore::PickedWord picked = chooser.PickWord(3, level);
            RAADSLOEP_FUZZ_CHECK(picked.problem == wordstore::WordProblem::kNone);
            RAADSLOEP_FUZZ_CHECK(picked.word == (r == 0.0 ? words.front() : words.back()));
        }
    }
}

}  // namespace raadsloep::fuzz
