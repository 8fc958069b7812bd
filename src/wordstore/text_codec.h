// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The byte-wise additive scrambling of the texts in a word file.
#pragma once

#include <string>
#include <string_view>

namespace raadsloep::wordstore {

// Both work on single-byte texts (every code 0 to 255) and return a text of the same length.
// The key is used in upper case; text position i (from 1) uses key letter (i mod m) + 1, so the
// first character is shifted by the key's second letter. An empty key leaves the text as it is.
std::string EncodeText(std::string_view text, std::string_view key);
std::string DecodeText(std::string_view text, std::string_view key);

}  // namespace raadsloep::wordstore
