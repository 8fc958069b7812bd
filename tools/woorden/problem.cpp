// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the word-file tool found wrong in an input, with the line it stands on.
#include "woorden/problem.h"

#include <algorithm>
#include <cstdio>

#include "woorden/list_reader.h"

namespace raadsloep::woorden {

// Turns problems into message text and makes text from a file fit to show in it. One fatal problem
// is enough for HasFatal; an empty list has none. QuotedExcerpt shortens first and then passes the
// rest through Printable, so its limit counts bytes before escaping.
bool HasFatal(const Problems& problems) {
    return std::any_of(problems.begin(), problems.end(), [](const Problem& p) { return p.fatal; });
}

std::string FormatProblem(std::string_view fileName, const Problem& problem) {
    std::string text(fileName);
    if (problem.line > 0) {
        text += ':' + std::to_string(problem.line);
    }
    text += ": ";
    if (!problem.fatal) {
        text += "let op: ";
    }
    text += problem.message;
    return text;
}

std::string Printable(std::string_view text) {
    // Judged over the whole text: a single invalid byte makes the other bytes from 128 up appear
    // escaped too.
    const bool utf8 = IsUtf8(text);
    std::string shown;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so a literal \x0A in the text cannot be mistaken for
        // an escaped newline.
        if ((code >= 32 && code < 127 && c != '\\') || (utf8 && code >= 128)) {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            shown += escaped;
        }
    }
    return shown;
}

std::string QuotedExcerpt(std::string_view text) {
    constexpr std::size_t kLongestShown = 40;
    if (text.size() <= kLongestShown) {
        return "\"" + Printable(text) + "\"";
    }
    std::size_t cut = kLongestShown;
    if (IsUtf8(text)) {
        // Steps back over UTF-8 continuation bytes: with a three-byte character at 39 to 41, cut
        // goes from 40 to 39 and the character is left out whole.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;  // not inside a character
        }
    }
    return "\"" + Printable(text.substr(0, cut)) + "\u2026\"";
}

}  // namespace raadsloep::woorden
