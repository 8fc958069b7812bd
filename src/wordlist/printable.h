// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from a file shown safely in a sentence: escaped where a terminal or a reader would be
// misled, cut where they run long.
#pragma once

#include <string>
#include <string_view>

namespace raadsloep::wordlist {

// A text from a file, safe for a terminal: control characters (C0, C1, DEL), bidirectional
// controls, backslashes and bytes that are no UTF-8 are shown escaped (\x1b, \u202e, \\).
std::string Printable(std::string_view text);

// A text from a file in double quotes for a sentence, cut to its first few dozen characters.
std::string QuotedExcerpt(std::string_view text);

// Whether the text holds a character that shows as nothing, or as a plain blank, and so makes a
// word that looks right wrong.
bool HoldsInvisible(std::string_view text);

}  // namespace raadsloep::wordlist
