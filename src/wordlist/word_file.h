// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole word file as bytes, and read back as the list it was written from.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "wordlist/level_fill.h"
#include "wordlist/word_list.h"
#include "wordstore/line_reader.h"
#include "wordstore/word_file.h"

namespace raadsloep::wordlist {

// The bytes of a word file: CR LF lines, each a scrambled text in double quotes; line 1 the
// total word count, then the five level blocks of ChooseBlockFill's size, each level's words
// repeated in their order. Levels must keep the rules (CheckLevels without a fatal problem).
std::string EncodeWordFile(const Levels& levels, std::string_view key);

struct ReadWordFileResult {
    Levels levels;      // each level's words in their order, as far as the file has them: the
                        // list the game picks from as it picks from the file
    int blockSize = 0;  // the header's level size
    Problems problems;  // what keeps the game from reading it as intended; places are file lines
};

// Past the five levels the game reads no line: no more lines than a whole word file holds are
// read or counted there, so that a file of any length after them costs no more than that.
inline constexpr int kMostLinesAfterLevels = wordstore::kMaxWordCount;

// Reads the file line by line like the game does; never fails on any bytes. A file written by
// EncodeWordFile gives back the levels it was written from, but for a level that is itself a
// run of words repeated (a b a b): that gives the run once (a b), which is picked alike.
ReadWordFileResult ReadWordFile(const std::string& path, std::string_view key);

// The same for lines from anywhere, given one by one as LineReader::ReadLine gives them.
using NextLine = std::function<wordstore::LineRead(std::string& line)>;
ReadWordFileResult ReadWordFileLines(const NextLine& next, std::string_view key);

// Whether the start of a file reads as a word file: its first line decodes to a word count and
// every line after it is a quoted, scrambled line. `start` is a bounded first part of the file;
// `whole` says it is the entire file (else its last, unfinished line is not judged).
bool LooksLikeWordFile(std::string_view start, bool whole, std::string_view key);

// Reads at most the first 64 KB of the open file `fd` and judges them with LooksLikeWordFile;
// an empty file counts as a word file only when `emptyCounts`. kUnreadable when reading fails,
// with errno saying why.
enum class StartOfFile { kWordFile, kOther, kUnreadable };
StartOfFile JudgeStart(int fd, std::string_view key, bool emptyCounts = false);
inline bool StartReadsAsWordFile(int fd, std::string_view key, bool emptyCounts = false) {
    return JudgeStart(fd, key, emptyCounts) == StartOfFile::kWordFile;
}

}  // namespace raadsloep::wordlist
