// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The byte-wise additive scrambling of the texts in a word file.
#include "wordstore/text_codec.h"

#include <cstddef>

namespace raadsloep::wordstore {
namespace {

unsigned char UpperAscii(char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code >= 'a' && code <= 'z') ? static_cast<unsigned char>(code - 'a' + 'A') : code;
}

// Sign +1 scrambles, -1 unscrambles; unsigned arithmetic keeps the low 8 bits, so it wraps.
std::string Shift(std::string_view text, std::string_view key, int sign) {
    if (key.empty()) {
        return std::string(text);
    }
    const std::size_t m = key.size();
    std::string result(text.size(), '\0');
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::size_t position = index + 1;                 // counted from 1
        const unsigned char k = UpperAscii(key[position % m]);  // key position (i mod m) + 1
        const auto c = static_cast<unsigned char>(text[index]);
        const auto shifted = static_cast<unsigned char>(sign > 0 ? c + k : c - k);
        result[index] = static_cast<char>(shifted);
    }
    return result;
}

}  // namespace

std::string EncodeText(std::string_view text, std::string_view key) {
    return Shift(text, key, +1);
}

std::string DecodeText(std::string_view text, std::string_view key) {
    return Shift(text, key, -1);
}

}  // namespace raadsloep::wordstore
