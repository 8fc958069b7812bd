// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The random choice of a word for a school group and level from that group's word file.
#include "wordstore/word_choice.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "wordstore/line_reader.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_file.h"
#include "wordstore/word_folders.h"

namespace raadsloep::wordstore {

std::string RunningProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

WordChooser::WordChooser(std::string programFolder, RandomSource random, std::string key)
    : WordChooser(WordFolders({}, programFolder), std::move(random), std::move(key)) {}

WordChooser::WordChooser(std::vector<std::string> wordFolders, RandomSource random, std::string key)
    : wordFolders_(std::move(wordFolders)), random_(std::move(random)), key_(std::move(key)) {}

std::string WordChooser::WordFilePath(std::int16_t group) const {
    return FindWordFile(wordFolders_, group).path;
}

WordProblem PlayProblem(const PickedWord& picked) {
    if (picked.problem != WordProblem::kNone) {
        return picked.problem;
    }
    // Tested first because HasOnlyLetters holds for an empty text too.
    if (picked.word.empty()) {
        return WordProblem::kNoWords;
    }
    // Letters go before length, so a long line of other characters counts as no word file, not as
    // too long a word.
    if (!HasOnlyLetters(picked.word)) {
        return WordProblem::kNotWordFile;
    }
    if (picked.word.size() > static_cast<std::size_t>(kMaxWordLength)) {
        return WordProblem::kTooLong;
    }
    return WordProblem::kNone;
}

int BlockOffset(int levelSize, double r) {
    if (levelSize <= 0) {
        return 0;
    }
    const double offset = std::floor(levelSize * r);
    if (!(offset > 0)) {  // also NaN
        return 0;
    }
    // Compared as double, so a value too big for int never reaches the cast. With levelSize 10, r
    // 0.37 gives 3; r 1.0 gives 10, held at 9.
    return offset >= levelSize - 1 ? levelSize - 1 : static_cast<int>(offset);
}

namespace {

// Word line k after the header (from 1) as its place in a level's block.
void PlaceOf(int line, int levelSize, PickedWord& picked) {
    if (levelSize <= 0) {
        picked.wordNumber = line;
        return;
    }
    picked.level = (line - 1) / levelSize + 1;
    picked.wordNumber = (line - 1) % levelSize + 1;
}

// The words of a level's block that can be played, read afresh from the file: no further than the
// block's end, a line too long or the end of the file, so no more lines than a pick of the last
// level reads. A level outside 1 to 5 has no block.
std::vector<std::string> PlayableWordsOfLevel(const std::string& path, int level, int levelSize,
                                              std::string_view key) {
    std::vector<std::string> words;
    LineReader reader;
    std::string line;
    if (level < 1 || level > kLevelCount || reader.Open(path) != OpenResult::kOpened ||
        reader.ReadLine(line) != LineRead::kLine) {
        return words;
    }
    const int first = (level - 1) * levelSize + 1;
    const int last = level * levelSize;
    for (int number = 1; number <= last && reader.ReadLine(line) == LineRead::kLine; ++number) {
        if (number < first) {
            continue;
        }
        std::string word = DecodeText(StripEnds(line), key);
        if (IsPlayableWord(word)) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

}  // namespace

// A bad word drawn and then one of the k good ones: each good word comes with 1 / n + (n - k) / n
// * 1 / k = 1 / k, as if only the good words stood in the block.
std::string WordChooser::OtherWord(const std::string& path, int level, int levelSize) const {
    const std::vector<std::string> words = PlayableWordsOfLevel(path, level, levelSize, key_);
    if (words.empty()) {
        return {};
    }
    const int count = static_cast<int>(words.size());
    return words[static_cast<std::size_t>(BlockOffset(count, random_()))];
}

PickedWord WordChooser::PickWord(std::int16_t group, std::int16_t level) const {
    PickedWord picked;
    picked.path = WordFilePath(group);

    LineReader reader;
    const OpenResult opened = reader.Open(picked.path);

    // One working text holds the line last read; a read that fails leaves it as it was.
    std::string working;
    LineRead read = reader.ReadLine(working);
    const std::int16_t total = ParseCount(DecodeText(StripEnds(working), key_));
    const int levelSize = LevelSize(total);

    const double r = random_();
    const int linesToRead = (level - 1) * levelSize + 1 + BlockOffset(levelSize, r);

    int wordLinesRead = 0;
    while (read != LineRead::kTooLong && wordLinesRead < linesToRead) {
        read = reader.ReadLine(working);
        if (read != LineRead::kLine) {
            break;
        }
        ++wordLinesRead;
    }

    if (opened == OpenResult::kMissing) {
        picked.problem = WordProblem::kNoFile;
    } else if (opened == OpenResult::kUnreadable) {
        picked.problem = WordProblem::kUnreadable;
    } else if (read == LineRead::kTooLong) {
        picked.problem = WordProblem::kDamaged;
    } else if (wordLinesRead == 0) {
        picked.problem = WordProblem::kNoWords;  // a header alone is no word
    } else {
        picked.word = DecodeText(StripEnds(working), key_);
        PlaceOf(wordLinesRead, levelSize, picked);
        if (picked.word.empty()) {
            picked.problem = WordProblem::kNoWords;
        }
        if (levelSize > 0 && !IsPlayableWord(picked.word)) {
            picked.otherWord = OtherWord(picked.path, level, levelSize);
        }
    }
    return picked;
}

}  // namespace raadsloep::wordstore
