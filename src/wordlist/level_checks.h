// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of levels that change a little at a time, as the editor's do: the problems
// CheckLevels finds, with only the words added or taken away since the last check looked at
// again, so that an edit of the largest list does not check all its words.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "wordlist/word_list.h"

namespace raadsloep::wordlist {

class LevelChecks {
  public:
    // Every problem of `levels`, as CheckLevels(levels) gives them and in its order.
    Problems Check(const Levels& levels);

  private:
    struct Row {
        Problems own;           // the word's own problems (CheckWord), placed when listed
        bool repeated = false;  // a word without problems that stands more than once
    };
    struct Added {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    Added Update(int level, const Level& words);
    void Take(const std::string& word);
    void Drop(const std::string& word);
    void MarkCrossed();

    Levels words_;  // the levels as last checked
    std::array<std::vector<Row>, wordstore::kLevelCount> rows_;
    // How often each word without problems stands in the levels.
    std::unordered_map<std::string, int> counts_;
    // Words that came to stand twice, or back to once, in this check.
    std::vector<std::string> crossed_;
};

}  // namespace raadsloep::wordlist
