// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a word file: where it lives, its quoted lines and its header count.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace raadsloep::wordstore {

inline constexpr int kLevelCount = 5;
inline constexpr std::int16_t kFirstGroup = 3;
inline constexpr std::int16_t kLastGroup = 8;
inline constexpr int kMaxWordLength = 16;
// The game keeps the header's count in a 16-bit signed number.
inline constexpr int kMaxHeaderCount = std::numeric_limits<std::int16_t>::max();
// Five equal blocks within the largest count.
inline constexpr int kMaxWordCount = kMaxHeaderCount / kLevelCount * kLevelCount;

// Program folder, a separator only when it is missing, then db/<group digit>.kwl.
std::string WordFilePath(std::string_view programFolder, std::int16_t group);

// A word file line is a text in double quotes; the reader drops the first and the last character
// without looking at them. A line of fewer than two characters is taken unchanged.
std::string_view StripEnds(std::string_view line);
std::string QuoteLine(std::string_view scrambled);

// The decoded header as the game reads it: blanks and tabs skipped, then the digits up to the
// first other character.
struct HeaderCount {
    std::string_view digits;  // as written, leading zeros included; empty when there are none
    bool tooBig = false;      // the digits give more than kMaxHeaderCount
    bool more = false;        // something follows the digits
    std::int16_t total = 0;   // the total word count T: 0 when there are no digits or too big
};
HeaderCount ReadHeader(std::string_view decodedHeader);

inline std::int16_t ParseCount(std::string_view decodedHeader) {
    return ReadHeader(decodedHeader).total;
}

// The level size n: the integer part of T / 5.
inline int LevelSize(std::int16_t total) {
    return total / kLevelCount;
}

// True when every character is one of the letters a to z, the letters the game can show.
bool HasOnlyLetters(std::string_view text);

// True for what the game can play: 1 to 16 lowercase letters a to z.
bool IsPlayableWord(std::string_view word);

}  // namespace raadsloep::wordstore
