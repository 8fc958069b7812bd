// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The random choice of a word for a school group and level from that group's word file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raadsloep/word_file_key.h"

namespace raadsloep::wordstore {

// Why a pick gave no word. The empty word stays the result; this only says why, so that
// the caller can tell the pupil or teacher.
enum class WordProblem {
    kNone,
    kNoFile,       // the db folder or the group's file is missing
    kUnreadable,   // it is there but cannot be opened or read (a folder, no permission)
    kNoWords,      // it opens but holds no word line (empty file, header only)
    kNotWordFile,  // the word holds a character the letter row cannot spell (not a to z)
    kTooLong,      // the word has more letters than the cells can hold
    kDamaged,      // a line runs on far past any word: the file is broken off or no word file
};

struct PickedWord {
    std::string word;
    WordProblem problem = WordProblem::kNone;
    std::string path;  // the file that was read, for a message
    // Where the word line stands, so that a message can say which word to mend: its number
    // within its level's block (from 1) and that level, 0 when the header names no levels.
    // The number is 0 when no word line was read.
    int wordNumber = 0;
    int level = 0;
    // Set when a word line was read from a file with levels and its word cannot be played: a word
    // of the asked level that can, drawn at random from those the level's block holds, to be
    // played in its place; the empty text when the block holds none. Not set when the file
    // itself cannot be played (see WordProblem) or names no levels.
    std::optional<std::string> otherWord = std::nullopt;
};

// Why the picked word cannot be played, or kNone: what the pick said, else what is wrong with
// the word itself. Only 1 to 16 letters a to z can be won by picking letters.
WordProblem PlayProblem(const PickedWord& picked);

// Uniform in [0, 1). Called once per pick, and once more when another word is drawn in place of
// one that cannot be played.
using RandomSource = std::function<double()>;

// The folder that holds the running program, or the empty text when it cannot be found.
std::string RunningProgramFolder();

class WordChooser {
  public:
    // Reads only the db folder beside the program.
    WordChooser(std::string programFolder, RandomSource random,
                std::string key = std::string(wordFileKey));
    // Reads each group's file from the first of `wordFolders` that holds it (see WordFolders).
    WordChooser(std::vector<std::string> wordFolders, RandomSource random,
                std::string key = std::string(wordFileKey));

    // One line at random from the level's block of the group's file, decoded. Reads the file
    // from the start each time and keeps nothing, so an edited file counts at the next word.
    // When that word cannot be played, reads the level's block once more for another word.
    PickedWord PickWord(std::int16_t group, std::int16_t level) const;

    // The file a pick for the group reads now.
    std::string WordFilePath(std::int16_t group) const;

  private:
    // A word of the level's block that can be played, drawn as a pick draws, or the empty text.
    std::string OtherWord(const std::string& path, int level, int levelSize) const;

    std::vector<std::string> wordFolders_;
    RandomSource random_;
    std::string key_;
};

// floor(n * r), kept within 0 to n - 1 whatever r and rounding do (0 when n is 0).
int BlockOffset(int levelSize, double r);

}  // namespace raadsloep::wordstore
