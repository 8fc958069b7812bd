// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word a teacher most likely meant by one the game cannot play.
#include "wordlist/likely_word.h"

#include <algorithm>
#include <array>

#include "wordlist/list_reader.h"
#include "wordstore/blanks.h"
#include "wordstore/word_file.h"

namespace raadsloep::wordlist {
namespace {

// Characters that stand for one of the plain ones below, as word processors write them.
struct Stand {
    std::string_view written;
    char plain;
};
// Characters that show as nothing are dropped as a hyphen is.
constexpr std::array<Stand, 15> kStandIns{{{"\u2019", '\''},  // ’
                                           {"\u2018", '\''},  // ‘
                                           {"\u2010", '-'},   // hyphen
                                           {"\u2011", '-'},   // non-breaking hyphen
                                           {"\u00a0", ' '},   // no-break space
                                           {"\u202f", ' '},   // narrow no-break space
                                           {"\u2028", ' '},   // line separator
                                           {"\u2029", ' '},   // paragraph separator
                                           {"\u00ad", '-'},   // soft hyphen
                                           {"\u200b", '-'},   // zero-width space
                                           {"\u200c", '-'},   // zero-width non-joiner
                                           {"\u200d", '-'},   // zero-width joiner
                                           {"\u2060", '-'},   // word joiner
                                           {"\ufeff", '-'},   // byte order mark
                                           {"\t", ' '}}};

constexpr std::string_view kDropped = "0123456789'- .,;:!?\"()`";

// The word in lower case with every character one of a to z or kDropped, or nothing when it
// holds another.
std::optional<std::string> Plain(std::string_view word) {
    std::string plain;
    while (!word.empty()) {
        const char c = word.front();
        if (c >= 'A' && c <= 'Z') {
            plain += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || kDropped.find(c) != std::string_view::npos) {
            plain += c;
        } else if (word.starts_with("\u0133") || word.starts_with("\u0132")) {
            plain += "ij";  // the Dutch ligature ĳ
            word.remove_prefix(1);
        } else {
            const auto stand = std::find_if(kStandIns.begin(), kStandIns.end(),
                                            [&](auto& s) { return word.starts_with(s.written); });
            if (stand == kStandIns.end()) {
                return std::nullopt;
            }
            plain += stand->plain;
            word.remove_prefix(stand->written.size() - 1);
        }
        word.remove_prefix(1);
    }
    return plain;
}

}  // namespace

std::optional<std::string> LikelyWord(std::string_view word) {
    if (wordstore::IsPlayableWord(word)) {
        return std::nullopt;
    }
    const std::optional<std::string> plain = Plain(word);
    if (!plain) {
        return std::nullopt;
    }
    std::string_view rest = wordstore::TrimBlanks(*plain);
    // "de kat" is the word kat; "auto's" the word auto, written more than once.
    for (const std::string_view article : {"de ", "het ", "een ", "'t "}) {
        if (rest.starts_with(article) && rest.size() > article.size()) {
            rest = wordstore::TrimBlanks(rest.substr(article.size()));
            break;
        }
    }
    if (rest.ends_with("'s")) {
        rest.remove_suffix(2);
    }
    std::string likely;
    for (const char c : rest) {
        if (c >= 'a' && c <= 'z') {
            likely += c;
        }
    }
    if (!wordstore::IsPlayableWord(likely)) {
        return std::nullopt;
    }
    return likely;
}

std::string FirstAccentedLetter(std::string_view word) {
    while (!word.empty()) {
        const std::size_t length = Utf8CharacterLength(word);
        if (length == 0) {
            word.remove_prefix(1);
            continue;
        }
        // À to ɏ, the Latin letters with marks, but for × and ÷.
        const auto lead = static_cast<unsigned char>(word[0]);
        const auto next = length > 1 ? static_cast<unsigned char>(word[1]) : 0U;
        const unsigned code = length == 2 ? ((lead & 0x1Fu) << 6) | (next & 0x3Fu) : 0U;
        if (code >= 0xC0 && code < 0x250 && code != 0xD7 && code != 0xF7) {
            return std::string(word.substr(0, length));
        }
        word.remove_prefix(length);
    }
    return {};
}

}  // namespace raadsloep::wordlist
