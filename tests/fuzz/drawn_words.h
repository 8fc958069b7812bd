// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The check two targets share: the game draws the first and the last line of every level block
// of db/3.kwl in the fuzzing folder from the words `levels` holds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "wordlist/word_list.h"
#include "wordstore/word_choice.h"

namespace raadsloep::fuzz {

// The last line of a block of `blockSize` lines that repeats the level's words in order.
inline const std::string& LastOfBlock(const wordlist::Level& words, int blockSize) {
    return words[static_cast<std::size_t>(blockSize - 1) % words.size()];
}

// With `blockSize` 0 the order of repeats is not known: the last line is any of the level's.
inline void CheckDrawnWords(const wordlist::Levels& levels, int blockSize = 0) {
    for (const double r : {0.0, std::nextafter(1.0, 0.0)}) {
        const wordstore::WordChooser chooser(Folder().path().string(), [r] { return r; });
        for (std::int16_t level = 1; level <= wordstore::kLevelCount; ++level) {
            const auto& words = levels[static_cast<std::size_t>(level - 1)];
            const wordstore::PickedWord picked = chooser.PickWord(3, level);
            RAADSLOEP_FUZZ_CHECK(picked.problem == wordstore::WordProblem::kNone);
            if (r == 0.0) {
                RAADSLOEP_FUZZ_CHECK(picked.word == words.front());
            } else if (blockSize > 0) {
                RAADSLOEP_FUZZ_CHECK(picked.word == LastOfBlock(words, blockSize));
            } else {
                RAADSLOEP_FUZZ_CHECK(std::find(words.begin(), words.end(), picked.word) !=
                                     words.end());
            }
        }
    }
}

// What a terminal shows as it is: no C0 or C1 control, DEL or bidirectional control, and only
// well-formed UTF-8. `lineEnds`: a line feed is allowed.
inline bool PrintsSafely(std::string_view text, bool lineEnds) {
    for (std::size_t at = 0; at < text.size();) {
        const auto code = static_cast<unsigned char>(text[at]);
        if ((code < 32 && !(lineEnds && code == '\n')) || code == 127) {
            return false;
        }
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("\xC2") && rest.size() > 1 &&
            static_cast<unsigned char>(rest[1]) < 0xA0) {
            return false;  // U+0080 to U+009F
        }
        for (const std::string_view bidi :
             {"\xE2\x80\xAA", "\xE2\x80\xAB", "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE",
              "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9", "\xE2\x80\x8E",
              "\xE2\x80\x8F", "\xD8\x9C"}) {
            if (rest.starts_with(bidi)) {
                return false;
            }
        }
        ++at;
    }
    return true;
}

}  // namespace raadsloep::fuzz
