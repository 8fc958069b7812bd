// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the list reader on arbitrary bytes. A list it accepts must be one the game can play:
// five levels of 1 to 6553 distinct words of 1 to 16 letters a to z, which come back unchanged
// through the plain format, through a written word file read back, through the checks of
// levels in memory and through the game's own word pick. A refusal names real lines and prints
// no control characters.
#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "fuzz/drawn_words.h"
#include "fuzz/fuzz_support.h"
#include "support/temp_folder.h"
#include "wordlist/level_fill.h"
#include "wordlist/problem_text.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"
#include "wordstore/word_file.h"

namespace {

using namespace raadsloep;
using wordlist::ProblemKind;

wordlist::ParsedList Parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    return wordlist::ReadList(in);
}

bool OnlyWarnsOfFill(const wordlist::Problems& problems, const wordlist::BlockFill& fill) {
    return problems.empty() ||
           (!fill.exact && problems.size() == 1 && problems[0].kind == ProblemKind::kUnevenFill &&
            problems[0].count == fill.blockSize);
}

void CheckAccepted(const wordlist::ParsedList& parsed) {
    const wordlist::Levels& levels = parsed.levels;
    std::set<std::string> seen;
    for (const auto& level : levels) {
        RAADSLOEP_FUZZ_CHECK(!level.empty() &&
                             level.size() <= static_cast<std::size_t>(wordlist::kMaxLevelSize));
        for (const auto& word : level) {
            RAADSLOEP_FUZZ_CHECK(wordstore::IsPlayableWord(word));
            RAADSLOEP_FUZZ_CHECK(seen.insert(word).second);
        }
    }
    const wordlist::BlockFill fill = wordlist::ChooseBlockFill(wordlist::SizesOf(levels));
    RAADSLOEP_FUZZ_CHECK(fill.blockSize >= 1 && fill.blockSize <= wordlist::kMaxLevelSize);
    RAADSLOEP_FUZZ_CHECK(OnlyWarnsOfFill(parsed.problems, fill));
    RAADSLOEP_FUZZ_CHECK(OnlyWarnsOfFill(wordlist::CheckLevels(levels), fill));

    const wordlist::ParsedList again = Parse(wordlist::FormatList(levels));
    RAADSLOEP_FUZZ_CHECK(again.levels == levels);
    RAADSLOEP_FUZZ_CHECK(OnlyWarnsOfFill(again.problems, fill));

    const std::string key(wordstore::wordFileKey);
    const std::string path = fuzz::Folder() / "db/3.kwl";
    const std::string bytes = wordlist::EncodeWordFile(levels, key);
    RAADSLOEP_FUZZ_CHECK(wordlist::LooksLikeWordFile(bytes, true, key));
    testing::WriteBytes(path, bytes);
    const wordlist::ReadWordFileResult read = wordlist::ReadWordFile(path, key);
    RAADSLOEP_FUZZ_CHECK(read.levels == levels);
    RAADSLOEP_FUZZ_CHECK(read.blockSize == fill.blockSize);
    RAADSLOEP_FUZZ_CHECK(!wordlist::HasFatal(read.problems));
    // An inexact fill is told once for each level whose size does not divide the block.
    const auto uneven = std::count_if(levels.begin(), levels.end(), [&](const auto& level) {
        return fill.blockSize % static_cast<int>(level.size()) != 0;
    });
    RAADSLOEP_FUZZ_CHECK(static_cast<long>(read.problems.size()) == uneven);

    fuzz::CheckDrawnWords(levels, fill.blockSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const wordlist::ParsedList parsed = Parse(text);
    if (!wordlist::HasFatal(parsed.problems)) {
        CheckAccepted(parsed);
        return 0;
    }
    // Every line end (LF, CR or CR LF, also in UTF-16) holds one of these bytes: an upper bound.
    const auto lineCount =
        static_cast<int>(std::count_if(text.begin(), text.end(),
                                       [](char c) { return c == '\n' || c == '\r'; })) +
        1;
    for (const wordlist::Problem& problem : parsed.problems) {
        RAADSLOEP_FUZZ_CHECK(problem.place.line >= 0 && problem.place.line <= lineCount);
        RAADSLOEP_FUZZ_CHECK(problem.other.line >= 0 && problem.other.line < lineCount);
        RAADSLOEP_FUZZ_CHECK(problem.place.level >= 0 &&
                             problem.place.level <= wordstore::kLevelCount);
        const std::string shown = wordlist::FormatProblem("lijst.txt", problem);
        RAADSLOEP_FUZZ_CHECK(fuzz::PrintsSafely(shown, false));
        RAADSLOEP_FUZZ_CHECK(shown.size() < 400);  // quoted lines are cut short
        RAADSLOEP_FUZZ_CHECK(fuzz::PrintsSafely(
            wordlist::DescribeProblem(problem, wordlist::PlaceStyle::kLevels), false));
    }
    RAADSLOEP_FUZZ_CHECK(parsed.problems.size() <= wordlist::kMostProblemsListed + 1);
    return 0;
}
