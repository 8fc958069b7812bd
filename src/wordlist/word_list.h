// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain word list a teacher writes (one word a line, "[nivo N]" before each level), and
// the rules its words and levels keep.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "wordlist/problem.h"
#include "wordstore/word_file.h"

namespace raadsloep::wordlist {

using Level = std::vector<std::string>;
using Levels = std::array<Level, wordstore::kLevelCount>;

// Five equal blocks of at most this many lines fit a word file's kMaxWordCount words: no level can
// hold more words than one block.
inline constexpr int kMaxLevelSize = wordstore::kMaxWordCount / wordstore::kLevelCount;

// At most this many problems are listed when a list is read; then one kMoreProblems.
inline constexpr std::size_t kMostProblemsListed = 20;

struct ParsedList {
    Levels levels;      // the words that can be played, in list order
    Problems problems;  // no fatal one when the list can become a word file
};

// Reads a list from a stream (UTF-8, or UTF-16 as Windows saves "Unicode"; lines end in LF,
// CR LF or CR): "#" starts a comment, blank lines are ignored, surrounding blanks dropped, and
// "[nivo N]" is also read written "[Nivo N]", "[ nivo N ]" or "[niveau N]". Levels come in the
// order 1 to 5, each with at least one word and at most kMaxLevelSize; levels may differ in
// size. Problems carry the list's line numbers. Memory stays bounded whatever the input. A
// word that stands again is kept, and noted unless `noteRepeats` is false (for a reader that
// notes repeats itself, as the editor does).
ParsedList ReadList(std::istream& in, bool noteRepeats = true);

// The same from a file; a missing file, a folder or a read error is a problem too.
ParsedList ReadListFile(const std::string& path);

// Whether a line of a list, as ListReader gives it, is a level line: after blanks a "[", be it
// a level ReadList knows or not. A list with level lines is one ReadList reads.
bool IsLevelLine(std::string_view line);

// A list as a teacher may have saved it: with level lines, or a plain list of words without
// any. Both are read as ReadList reads text (UTF-8 or UTF-16, any line ends, "#" comments).
struct AnyList {
    bool levelList = false;
    ParsedList parsed;               // a level list as ReadList reads it, repeats kept without
                                     // a note; for a plain list only why it could not be read
                                     // (kNotText, kNotUtf8)
    std::vector<std::string> lines;  // a plain list: its lines without comments and surrounding
                                     // blanks, empty ones left out; no line when it was refused
};
AnyList ReadAnyList(std::string_view text);

// The rules of one word by itself (letters a to z, at most 16): kNotLetters, kTooLong.
Problems CheckWord(std::string_view word);

// All rules for levels held in memory (the editor's): every word by itself, empty and too big
// levels, and the kDuplicate warning at each later copy of a word (other: its first place).
// Places are level and row; line stays 0. Every problem is listed.
Problems CheckLevels(const Levels& levels);

// Of those only the rules of the levels' sizes, which the words themselves do not touch.
Problems CheckLevelSizes(const Levels& levels);

// The kDuplicate notes of CheckLevels, for whoever goes through levels word by word in list
// order: each word's first place is kept, and each later copy noted with it.
class RepeatNotes {
  public:
    explicit RepeatNotes(std::size_t words = 0) { firstPlace_.reserve(words); }
    // `word` is kept by view: it must outlive this.
    void Note(std::string_view word, const Place& place, Problems& problems) {
        const auto [seen, isNew] = firstPlace_.emplace(word, place);
        if (!isNew) {
            problems.push_back({.kind = ProblemKind::kDuplicate,
                                .place = place,
                                .text = std::string(word),
                                .other = seen->second});
        }
    }

  private:
    std::unordered_map<std::string_view, Place> firstPlace_;
};

// The plain format back, so that reading a word file gives the list it was written from.
std::string FormatList(const Levels& levels);

}  // namespace raadsloep::wordlist
