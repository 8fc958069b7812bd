// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one of the shipped word files at build time, straight from the word-list library:
//   raadsloep-build-word-file LIST.txt FILE.kwl
// Any problem with a shipped list stops the build, a warning too (a shipped list holds no word
// twice), and so does a list whose levels do not fill the file's blocks exactly.
#include <iostream>
#include <string>

#include "raadsloep/word_file_key.h"
#include "wordlist/file_writer.h"
#include "wordlist/level_fill.h"
#include "wordlist/problem_text.h"
#include "wordlist/word_list.h"

int main(int argc, char** argv) {
    using namespace raadsloep;
    if (argc != 3) {
        std::cerr << "usage: raadsloep-build-word-file LIST.txt FILE.kwl\n";
        return 2;
    }
    const std::string list = argv[1];
    const std::string file = argv[2];
    const wordlist::ParsedList parsed = wordlist::ReadListFile(list);
    for (const auto& problem : parsed.problems) {
        std::cerr << wordlist::FormatProblem(list, problem) << '\n';
    }
    if (!parsed.problems.empty()) {
        return 1;
    }
    if (!wordlist::ChooseBlockFill(wordlist::SizesOf(parsed.levels)).exact) {
        std::cerr << list << ": the level sizes have no common multiple within a word file\n";
        return 1;
    }
    // The build folder is its own: whatever stands at the target is an older build's file.
    if (const auto problem =
            wordlist::WriteWordFile(file, parsed.levels, wordstore::wordFileKey,
                                    {.replaceAnyFile = true, .makeFolder = true})) {
        std::cerr << wordlist::FormatProblem(file, *problem) << '\n';
        return 1;
    }
    return 0;
}
