// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch sentences about word lists and word files: the one place where they are made, for
// the game, the command line and the editor alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "wordlist/printable.h"
#include "wordlist/problem.h"
#include "wordstore/word_choice.h"

namespace raadsloep::wordlist {

// How another place is named in a sentence: by the line of the list or file (the command line),
// or by level and word number (the editor, which shows no lines: a word file's problems are
// then told without its lines, header or blocks).
enum class PlaceStyle { kLines, kLevels };

// The sentence of one problem, without the file name or the place it stands at, starting in
// lower case: "\"Kat\" mag alleen de kleine letters a tot en met z bevatten (...)". Texts from a
// file are shown through Printable.
std::string DescribeProblem(const Problem& problem, PlaceStyle style = PlaceStyle::kLines);

// "FILE:LINE: sentence" (or "FILE: sentence"; "let op: " before a warning), the way compilers
// report, so editors can jump there. The file name is shown through Printable too.
std::string FormatProblem(std::string_view fileName, const Problem& problem);

// The sentence of a word file's problem for a teacher: "Nivo 2, woord 5: dit woord is
// beschadigd", or the sentence alone for the file as a whole ("Het bestand is leeg").
std::string FormatProblemInLevels(const Problem& problem);

// The message to a pupil about a picked word that cannot be played, for the group and level
// asked: the word skipped for another of its level, a level without a word to play, or a group
// whose file cannot be played. It names the file, and the word that is wrong and why.
std::string NoWordsMessage(const wordstore::PickedWord& picked, std::int16_t group,
                           std::int16_t level);

// What went wrong with a file around a group's word file: reading it whole, or keeping and
// putting back its copy. `path` is the file the sentence names first.
enum class FileTroubleKind {
    kTooBigForWordFile,  // bytes: its size; most: the largest word file
    kMissing,
    kNotRegularOrForbidden,
    kReadFailed,        // systemError
    kTooBigForList,     // most: the largest list
    kNotWordFileStays,  // it is no word file, and so not removed
    kCopyNotRegular,    // path: the copy, no regular file; nothing removed
    kCannotRemove,      // systemError
    kNoCopy,            // path: the copy, or empty when no file is named
    kCannotRestore,     // path: the copy; systemError
    kNotRegularKept,    // no regular file where the copy goes back
    kAsideInTheWay,     // path: the name the file would go aside under
    kLeftAside,         // path: where the replaced words are; other: the copy, where they belong
};

struct FileTrouble {
    FileTroubleKind kind;
    std::string path{};
    std::string other{};
    std::uintmax_t bytes = 0;
    std::uintmax_t most = 0;
    int systemError = 0;
};

// "3.kwl bestaat niet": the sentence for the editor, starting with the file where it names one.
std::string DescribeFileTrouble(const FileTrouble& trouble);

}  // namespace raadsloep::wordlist
