// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a group's word file into the editor and writing it, and the files around it: a
// teacher's list to import, the copy kept when the own words go, and whether a file changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raadsloep/word_file_key.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"

namespace raadsloep::editor {

// No word file the tool writes comes near this size; a bigger one is not read at all.
inline constexpr std::uintmax_t kMostWordFileBytes = 1U << 20U;

// The words of the file and what is wrong with it, as `raadsloep-woorden lees` finds them;
// a file bigger than kMostWordFileBytes is refused unread.
struct GroupFile {
    wordlist::Levels levels;
    std::vector<std::string> problems;  // "nivo 2, woord 5: what is wrong", in a teacher's Dutch
    bool fatal = false;                 // the game refuses the file, or it is no word file
};
GroupFile ReadGroupFile(const std::string& path, std::string_view key = wordstore::wordFileKey);

// Makes the file's folder when needed and replaces the file whole; returns an error text, or
// empty when the file is written. Only a word file or an empty one is replaced, unless
// `replaceAnyFile`.
std::string WriteGroupFile(const std::string& path, const wordlist::Levels& levels,
                           std::string_view key = wordstore::wordFileKey,
                           bool replaceAnyFile = false);

// The levels as a plain list, written like a word file and by the same rules: never into a
// folder, a FIFO or a device, and over a file that is no word file only with `replaceAnyFile`.
std::string ExportList(const std::string& path, const wordlist::Levels& levels,
                       bool replaceAnyFile);

// Whether the start of the file reads as a word file (the word-list library's test).
bool IsWordFile(const std::string& path, std::string_view key = wordstore::wordFileKey);

// Keeps the word file as PATH.bak (replacing an older copy) and removes it, in one rename:
// nothing is written, so even a full disk loses neither copy. Returns an error text, or empty
// (also when there was no file). A file that is no word file stays, unless `evenIfDamaged`.
std::string BackUpAndRemove(const std::string& path, bool evenIfDamaged = false,
                            std::string_view key = wordstore::wordFileKey);

// Whether PATH.bak is there to be put back.
bool HasBackup(const std::string& path);

// Puts PATH.bak back as PATH. A file at PATH becomes the copy in its place, so that nothing is
// lost and the same step brings it back. Returns an error text, or empty.
std::string RestoreBackup(const std::string& path);

// The whole of a regular file of at most `most` bytes. A folder, FIFO or device is refused at
// once, without waiting for it; returns the bytes or an error text in Dutch.
struct ReadResult {
    std::string bytes;
    std::string error;
};
ReadResult ReadRegularFile(const std::string& path, std::uintmax_t most);

// What a file looked like when it was read, to see later whether someone else changed it.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::uint64_t inode = 0;    // a file renamed over it is another file
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& path);

}  // namespace raadsloep::editor
