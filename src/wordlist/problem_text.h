// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch sentences of the word-list problems: the one place where they are made, for the
// command line and the editor alike.
#pragma once

#include <string>
#include <string_view>

#include "wordlist/problem.h"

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

// A text from a file, safe for a terminal: control characters (C0, C1, DEL), bidirectional
// controls, backslashes and bytes that are no UTF-8 are shown escaped (\x1b, \u202e, \\).
std::string Printable(std::string_view text);

// A text from a file in double quotes for a sentence, cut to its first few dozen characters.
std::string QuotedExcerpt(std::string_view text);

}  // namespace raadsloep::wordlist
