// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a word file so that it is never left half written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wordlist/problem.h"
#include "wordlist/word_list.h"

namespace raadsloep::wordlist {

// A folder its group shares (rwxrwsr-x): set-group-ID, so that every file made there keeps the
// group, and group-writable, so that the group's teachers may replace those files.
inline constexpr unsigned kSharedFolderMode = 02775;

struct WriteOptions {
    // Replace any regular file at the target, not only a word file or an empty file.
    bool replaceAnyFile = false;
    // A file the write must never replace, under whatever name: the list it was made from.
    std::string keepIntact{};
    // Make the target's folder, and those above it, when they are missing: rwxr-xr-x whatever
    // the umask (rwxrwsr-x inside a shared folder).
    bool makeFolder = false;
};

// Writes into a temporary file ".raadsloep-XXXXXX" beside the target and renames it over the
// target, so an existing file is either kept whole or replaced whole; an interrupt (SIGINT,
// SIGTERM, SIGHUP) or a file size limit (SIGXFSZ) during the write removes the temporary file.
// A kill that cannot be caught leaves it; the next write into that folder removes its own
// stale temporary files (older than an hour). A symbolic link is written through. Only a
// regular file is ever replaced, keeping its mode and (for root) its owner; and unless
// replaceAnyFile, only a word file (LooksLikeWordFile with `key`) or an empty file. A new file
// gets rw-r--r--. In a folder its group shares (set-group-ID and group-writable) every file
// written gets rw-rw-r--: readable by every pupil, and the group's teachers may replace it.
// Returns the problem that stopped the write, or nothing when the file is written.
std::optional<Problem> WriteWordFile(const std::string& target, const Levels& levels,
                                     std::string_view key, const WriteOptions& options = {});

// The same for bytes already encoded (EncodeWordFile).
std::optional<Problem> WriteFileReplacing(const std::string& target, std::string_view bytes,
                                          std::string_view key, const WriteOptions& options = {});

}  // namespace raadsloep::wordlist
