// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the list reader on arbitrary bytes. A list it accepts must be one the game can play:
// five levels of 1 to 6553 words of 1 to 16 letters a to z, each repeat noted, which come back
// unchanged through the plain format and the checks of levels in memory, picked alike through a
// written word file read back, and drawn by the game's own word pick. A refusal names real lines
// and prints no control characters.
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

// Only the repeats are said: at each copy after a word's first.
bool OnlyNotesRepeats(const wordlist::Problems& problems, const wordlist::Levels& levels) {
    std::set<std::string> seen;
    std::size_t repeats = 0;
    for (const auto& level : levels) {
        for (const auto& word : level) {
            repeats += seen.insert(word).second ? 0 : 1;
        }
    }
    return problems.size() == repeats &&
           std::all_of(problems.begin(), problems.end(), [](const wordlist::Problem& problem) {
               return problem.kind == ProblemKind::kDuplicate;
           });
}

// The lines of a block of `blockSize` that repeats the words in order.
wordlist::Level Block(const wordlist::Level& words, int blockSize) {
    wordlist::Level block;
    for (int line = 0; line < blockSize; ++line) {
        block.push_back(words[static_cast<std::size_t>(line) % words.size()]);
    }
    return block;
}

void CheckAccepted(const wordlist::ParsedList& parsed) {
    const wordlist::Levels& levels = parsed.levels;
    for (const auto& level : levels) {
        RAADSLOEP_FUZZ_CHECK(!level.empty() &&
                             level.size() <= static_cast<std::size_t>(wordlist::kMaxLevelSize));
        for (const auto& word : level) {
            RAADSLOEP_FUZZ_CHECK(wordstore::IsPlayableWord(word));
        }
    }
    const wordlist::BlockFill fill = wordlist::ChooseBlockFill(wordlist::SizesOf(levels));
    RAADSLOEP_FUZZ_CHECK(fill.blockSize >= 1 && fill.blockSize <= wordlist::kMaxLevelSize);
    RAADSLOEP_FUZZ_CHECK(OnlyNotesRepeats(parsed.problems, levels));
    RAADSLOEP_FUZZ_CHECK(OnlyNotesRepeats(wordlist::CheckLevels(levels), levels));

    const wordlist::ParsedList again = Parse(wordlist::FormatList(levels));
    RAADSLOEP_FUZZ_CHECK(again.levels == levels);
    RAADSLOEP_FUZZ_CHECK(OnlyNotesRepeats(again.problems, levels));

    const std::string key(wordstore::wordFileKey);
    const std::string path = fuzz::Folder() / "db/3.kwl";
    const std::string bytes = wordlist::EncodeWordFile(levels, key);
    RAADSLOEP_FUZZ_CHECK(wordlist::LooksLikeWordFile(bytes, true, key));
    testing::WriteBytes(path, bytes);
    const wordlist::ReadWordFileResult read = wordlist::ReadWordFile(path, key);
    RAADSLOEP_FUZZ_CHECK(read.blockSize == fill.blockSize);
    RAADSLOEP_FUZZ_CHECK(read.problems.empty());
    // Each level comes back as its words, or as a run that fills its block alike (a b for a b a b).
    for (std::size_t level = 0; level < levels.size(); ++level) {
        RAADSLOEP_FUZZ_CHECK(!read.levels[level].empty() &&
                             read.levels[level].size() <= levels[level].size());
        RAADSLOEP_FUZZ_CHECK(Block(read.levels[level], fill.blockSize) ==
                             Block(levels[level], fill.blockSize));
    }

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
