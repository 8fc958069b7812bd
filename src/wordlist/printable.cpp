// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from a file shown safely in a sentence.
#include "wordlist/printable.h"

#include <algorithm>
#include <cstdio>

#include "wordlist/list_reader.h"

namespace raadsloep::wordlist {
namespace {

// The code point of a well-formed UTF-8 character of `length` bytes.
unsigned CodePoint(std::string_view character) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(character[k]); };
    switch (character.size()) {
        case 1:
            return byte(0);
        case 2:
            return ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        case 3:
            return ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        default:
            return ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) |
                   ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
    }
}

// Characters that change how a terminal shows what follows: C1 controls, and the marks and
// overrides of bidirectional text (which can make a line read otherwise than it is).
bool IsHiddenControl(unsigned code) {
    return (code >= 0x80 && code < 0xA0) || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Characters that show as nothing, or as a plain blank, and so make a word that looks right
// wrong: the no-break spaces, the soft hyphen, the zero-width spaces, joiners and invisible
// operators, a byte order mark inside a text, the line and paragraph separators.
bool IsInvisible(unsigned code) {
    return code == 0x00A0 || code == 0x00AD || code == 0x034F || code == 0x180E ||
           (code >= 0x200B && code <= 0x200D) || code == 0x2028 || code == 0x2029 ||
           code == 0x202F || (code >= 0x2060 && code <= 0x2064) || code == 0xFEFF;
}

void AppendEscaped(std::string& shown, const char* format, unsigned code) {
    char escaped[12];
    std::snprintf(escaped, sizeof escaped, format, code);
    shown += escaped;
}

}  // namespace

bool HoldsInvisible(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(Utf8CharacterLength(text), 1);
        if (length > 1 && IsInvisible(CodePoint(text.substr(0, length)))) {
            return true;
        }
        text.remove_prefix(length);
    }
    return false;
}

std::string Printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        if (length == 0) {
            AppendEscaped(shown, "\\x%02x", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        const unsigned code = CodePoint(text.substr(0, length));
        if (code == '\\') {
            shown += "\\\\";
        } else if (code < 0x20 || code == 0x7F) {
            AppendEscaped(shown, "\\x%02x", code);
        } else if (IsHiddenControl(code) || IsInvisible(code)) {
            AppendEscaped(shown, "\\u%04x", code);
        } else {
            shown.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return shown;
}

std::string QuotedExcerpt(std::string_view text) {
    constexpr std::size_t kLongestShown = 40;
    if (text.size() <= kLongestShown) {
        return "\"" + Printable(text) + "\"";
    }
    std::size_t cut = kLongestShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;  // not inside a character
    }
    return "\"" + Printable(text.substr(0, cut)) + "\u2026\"";
}

}  // namespace raadsloep::wordlist
