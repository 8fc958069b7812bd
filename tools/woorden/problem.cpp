// What the word-file tool found wrong in an input, with the line it stands on.
#include "woorden/problem.h"

#include <algorithm>
#include <cstdio>

namespace raadsloep::woorden {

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

namespace {

// Whether the text is well-formed UTF-8 (then its letters, say "é", are shown as they are).
bool IsUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t extra = 0;
        if (lead >= 0xF0 && lead < 0xF8) {
            extra = 3;
        } else if (lead >= 0xE0) {
            extra = lead < 0xF0 ? 2 : 9;
        } else if (lead >= 0xC2) {
            extra = 1;
        } else if (lead >= 0x80) {
            return false;  // a continuation byte, or an overlong lead, where a character starts
        }
        if (extra == 9 || (extra > 0 && at + extra >= text.size())) {
            return false;  // no such lead byte, or the text ends inside the character
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        at += extra + 1;
    }
    return true;
}

}  // namespace

std::string Printable(std::string_view text) {
    const bool utf8 = IsUtf8(text);
    std::string shown;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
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

}  // namespace raadsloep::woorden
