// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the word-file tool's list parser on arbitrary bytes. A list it accepts must be one the
// game can play: five equal levels of distinct words of 1 to 16 letters a to z, which come back
// unchanged through the plain format, through a written word file read back by "lees", and
// through the game's own word pick. A refusal names real lines and prints no control bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "fuzz/drawn_words.h"
#include "fuzz/fuzz_support.h"
#include "woorden/problem.h"
#include "woorden/word_file_inspector.h"
#include "woorden/word_file_writer.h"
#include "woorden/word_list.h"
#include "wordstore/word_choice.h"
#include "wordstore/word_file.h"

namespace {

using namespace raadsloep;

woorden::ParsedList Parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    return woorden::ParseWordList(in);
}

bool PrintsSafely(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127;
    });
}

void CheckAccepted(const woorden::Levels& levels) {
    const std::size_t levelSize = levels[0].size();
    RAADSLOEP_FUZZ_CHECK(levelSize >= 1);
    RAADSLOEP_FUZZ_CHECK(levelSize * levels.size() <=
                         static_cast<std::size_t>(wordstore::kMaxWordCount));
    std::set<std::string> seen;
    for (const auto& level : levels) {
        RAADSLOEP_FUZZ_CHECK(level.size() == levelSize);
        for (const auto& word : level) {
            RAADSLOEP_FUZZ_CHECK(wordstore::IsPlayableWord(word));
            RAADSLOEP_FUZZ_CHECK(seen.insert(word).second);
        }
    }

    const woorden::ParsedList again = Parse(woorden::FormatWordList(levels));
    RAADSLOEP_FUZZ_CHECK(again.problems.empty());
    RAADSLOEP_FUZZ_CHECK(again.levels == levels);

    const std::string key(wordstore::wordFileKey);
    const std::string path = fuzz::Folder() / "db/3.kwl";
    testing::WriteBytes(path, woorden::EncodeWordFile(levels, key));
    const woorden::InspectedFile read = woorden::InspectWordFile(path, key);
    RAADSLOEP_FUZZ_CHECK(read.problems.empty());
    RAADSLOEP_FUZZ_CHECK(read.levels == levels);

    // The first and the last word of every level, as the game draws them.
    fuzz::CheckDrawnWords(levels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const woorden::ParsedList parsed = Parse(text);
    if (parsed.problems.empty()) {
        CheckAccepted(parsed.levels);
        return 0;
    }
    // Every line end (LF, CR or CR LF, also in UTF-16) holds one of these bytes: an upper bound.
    const auto lineCount =
        static_cast<int>(std::count_if(text.begin(), text.end(),
                                       [](char c) { return c == '\n' || c == '\r'; })) +
        1;
    for (const woorden::Problem& problem : parsed.problems) {
        RAADSLOEP_FUZZ_CHECK(problem.fatal);
        RAADSLOEP_FUZZ_CHECK(problem.line >= 0 && problem.line <= lineCount);
        RAADSLOEP_FUZZ_CHECK(PrintsSafely(woorden::FormatProblem("lijst.txt", problem)));
        RAADSLOEP_FUZZ_CHECK(problem.message.size() < 400);  // quoted lines are cut short
    }
    RAADSLOEP_FUZZ_CHECK(parsed.problems.size() <= 22);
    return 0;
}
