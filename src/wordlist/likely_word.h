// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word a teacher most likely meant by one the game cannot play, to offer in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace raadsloep::wordlist {

// The playable word left of one refused for digits, apostrophes, hyphens, blanks, capitals or
// punctuation around it: "fiets2" gives "fiets", "auto's" "auto", "zee-egel" "zeeegel",
// "ijs beer" "ijsbeer", "de kat" "kat", "Kat" "kat", "ĳs" "ijs". Nothing for a word that is
// playable already, or that holds any other character: a word without its ë or é would be
// spelt wrong, and the game has no such letter.
std::optional<std::string> LikelyWord(std::string_view word);

// The first letter of the word with an accent or another mark (é, ë, ï, ç, ñ ...), as it
// stands, or empty when it has none.
std::string FirstAccentedLetter(std::string_view word);

}  // namespace raadsloep::wordlist
