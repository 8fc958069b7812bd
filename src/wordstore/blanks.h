// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What counts as a blank around a word, typed, pasted or read from a file, and its trimming.
#pragma once

#include <string_view>

namespace raadsloep::wordstore {

// White space as the C locale has it: the blank and the tab a pupil or teacher types, and the
// line and page ends that a paste or a file brings along.
inline constexpr std::string_view kBlanks = " \t\r\n\v\f";

inline bool IsBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

// The text without the blanks at its ends; empty when it holds nothing else.
inline std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace raadsloep::wordstore
