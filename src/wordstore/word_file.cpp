// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a word file: where it lives, its quoted lines and its header count.
#include "wordstore/word_file.h"

#include <algorithm>

namespace raadsloep::wordstore {

std::string WordFilePath(std::string_view programFolder, std::int16_t group) {
    std::string path(programFolder);
    // An empty folder also gets the slash, so group 3 then gives "/db/3.kwl", a path from the
    // root.
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += "db/";
    path += std::to_string(group);
    path += ".kwl";
    return path;
}

std::string_view StripEnds(std::string_view line) {
    // Keeps size() - 2 from wrapping below zero; a line of exactly two characters gives an empty
    // text. The result points into the caller's line.
    if (line.size() < 2) {
        return line;
    }
    return line.substr(1, line.size() - 2);
}

std::string QuoteLine(std::string_view scrambled) {
    std::string line;
    line.reserve(scrambled.size() + 2);
    line += '"';
    line += scrambled;
    line += '"';
    return line;
}

HeaderCount ReadHeader(std::string_view decodedHeader) {
    // With nothing but blanks the search gives npos; the cap at size() keeps substr from throwing
    // and leaves the digits empty.
    const auto first = std::min(decodedHeader.find_first_not_of(" \t"), decodedHeader.size());
    const auto end =
        std::min(decodedHeader.find_first_not_of("0123456789", first), decodedHeader.size());
    HeaderCount header{.digits = decodedHeader.substr(first, end - first),
                       .more = end < decodedHeader.size()};
    int value = 0;
    for (const char digit : header.digits) {
        value = value * 10 + (digit - '0');
        // Tested after each digit, so value never passes 327679 and cannot overflow, however many
        // digits follow; "40000" stops at its fifth.
        if (value > kMaxHeaderCount) {
            header.tooBig = true;  // out of the 16-bit range: the count stays 0
            return header;
        }
    }
    header.total = static_cast<std::int16_t>(value);
    return header;
}

bool HasOnlyLetters(std::string_view text) {
    // True for an empty text too, so callers test for that themselves.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsPlayableWord(std::string_view word) {
    return !word.empty() && word.size() <= static_cast<std::size_t>(kMaxWordLength) &&
           HasOnlyLetters(word);
}

}  // namespace raadsloep::wordstore
