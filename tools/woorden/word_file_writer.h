// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a word file: the scrambled lines, and a write that never leaves half a file.
#pragma once

#include <string>
#include <string_view>

#include "woorden/word_list.h"

namespace raadsloep::woorden {

// The bytes of a word file: CR LF lines, each a scrambled text in double quotes; line 1 the
// total word count, then the five levels in order.
std::string EncodeWordFile(const Levels& levels, std::string_view key);

struct WriteOptions {
    // Replace any regular file at the target, not only a word file or an empty file.
    bool replaceAnyFile = false;
    // A file the write must never replace, under whatever name: the list it was made from.
    std::string keepIntact;
    // Added to the refusal of a file that is no word file: how the user can replace it anyway.
    std::string howToReplaceAnyway;
};

// Writes into a temporary file beside the target and renames it over the target, so an
// existing file is either kept whole or replaced whole; an interrupt (SIGINT, SIGTERM, SIGHUP)
// or a file size limit (SIGXFSZ) during the write removes the temporary file. A symbolic link
// is written through: the file it points to gets the new contents. Only a regular file is
// ever replaced, keeping its mode and (for root) its owner; and unless replaceAnyFile, only
// a word file (its first line in double quotes) or an empty file. Returns an error text
// ("PATH: what is wrong"), or empty.
std::string WriteFileReplacing(const std::string& target, std::string_view bytes,
                               const WriteOptions& options = {});

}  // namespace raadsloep::woorden
