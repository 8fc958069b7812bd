// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a teacher's list file into the editor.
#include "editor/list_import.h"

#include <algorithm>

#include "editor/group_file.h"
#include "wordlist/problem_text.h"

namespace raadsloep::editor {
namespace {

// Problems after which nothing of the list can be trusted: the text itself is not read right.
bool StopsAll(const wordlist::Problem& problem) {
    switch (problem.kind) {
        case wordlist::ProblemKind::kNotText:
        case wordlist::ProblemKind::kNotUtf8:
        case wordlist::ProblemKind::kTooManyWords:
        case wordlist::ProblemKind::kListUnreadable:
            return true;
        default:
            return false;
    }
}

}  // namespace

ImportedList ReadImport(const std::string& path, const wordlist::Levels& current) {
    ImportedList imported;
    const ReadResult file = ReadRegularFile(path, kMostListBytes);
    if (!file.error.empty()) {
        imported.error = file.error;
        return imported;
    }
    wordlist::AnyList read = wordlist::ReadAnyList(file.bytes);
    const auto& problems = read.parsed.problems;
    if (const auto stop = std::find_if(problems.begin(), problems.end(), StopsAll);
        stop != problems.end()) {
        imported.error = wordlist::FormatProblem(path, *stop);
        return imported;
    }
    if (!read.levelList) {
        for (const auto& line : read.lines) {
            imported.plainText += line + '\n';
        }
        return imported;
    }
    imported.levelList = true;
    imported.levels = current;
    for (std::size_t level = 0; level < current.size(); ++level) {
        if (!read.parsed.levels[level].empty()) {
            imported.taken += static_cast<int>(read.parsed.levels[level].size());
            imported.levels[level] = std::move(read.parsed.levels[level]);
        }
    }
    // A repeat is taken, not told here: the editor notes it at its words, as every repeat.
    for (const auto& problem : problems) {
        imported.notTaken.push_back(wordlist::FormatProblem(path, problem));
    }
    return imported;
}

}  // namespace raadsloep::editor
