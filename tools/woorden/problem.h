// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the word-file tool found wrong in an input, with the line it stands on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace raadsloep::woorden {

struct Problem {
    int line = 0;  // 0: the file as a whole
    std::string message;
    bool fatal = true;  // false: worth saying, but the file still works
};

using Problems = std::vector<Problem>;

bool HasFatal(const Problems& problems);

// "FILE:LINE: message" (or "FILE: message"), the way compilers report, so editors can jump there.
std::string FormatProblem(std::string_view fileName, const Problem& problem);

// A text from a file, shown safely in a message: control and non-ASCII bytes as \xNN.
std::string Printable(std::string_view text);

// A text from a file in double quotes for a message, cut to its first few dozen characters.
std::string QuotedExcerpt(std::string_view text);

}  // namespace raadsloep::woorden
