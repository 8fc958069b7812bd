// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of levels that change a little at a time.
#include "wordlist/level_checks.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace raadsloep::wordlist {

// Records a row's word that passed CheckWord. Only the step from one to two matters to rows
// already there: a lone copy turns into a repeat. A third copy changes nothing for the first two.
void LevelChecks::Take(const std::string& word) {
    if (++counts_[word] == 2) {
        crossed_.push_back(word);
    }
}

// Undoes one Take, so the word must have been counted: the result of find is used unchecked. At
// one copy left, the remaining row stops being a repeat; at zero the entry goes.
void LevelChecks::Drop(const std::string& word) {
    const auto counted = counts_.find(word);
    if (--counted->second == 1) {
        crossed_.push_back(word);
    } else if (counted->second == 0) {
        counts_.erase(counted);
    }
}

LevelChecks::Added LevelChecks::Update(int level, const Level& words) {
    Level& before = words_[level - 1];
    std::vector<Row>& rows = rows_[level - 1];
    // What changed is what lies between the rows both keep at the start and at the end.
    std::size_t start = 0;
    while (start < before.size() && start < words.size() && before[start] == words[start]) {
        ++start;
    }
    // Stopping at size minus start keeps the two kept stretches from overlapping. From "kat" to
    // "kat", "kat", start is 1 and end stays 0, so one row is added and none removed.
    std::size_t end = 0;
    while (end < before.size() - start && end < words.size() - start &&
           before[before.size() - 1 - end] == words[words.size() - 1 - end]) {
        ++end;
    }
    const auto gone = static_cast<std::ptrdiff_t>(before.size() - end);
    // Must run before the erasures, which take away the words and rows read here. Rows with
    // problems of their own were never counted.
    for (auto row = static_cast<std::ptrdiff_t>(start); row < gone; ++row) {
        if (rows[row].own.empty()) {
            Drop(before[row]);
        }
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(start), rows.begin() + gone);
    before.erase(before.begin() + static_cast<std::ptrdiff_t>(start), before.begin() + gone);

    // From a, b, c to a, x, c, start and end are both 1, so the count is 3 - 1 - 1 = 1: only x is
    // checked.
    const Added added{start, words.size() - end - start};
    std::vector<Row> came(added.count);
    for (std::size_t at = 0; at < added.count; ++at) {
        const std::string& word = words[start + at];
        came[at].own = CheckWord(word);
        if (came[at].own.empty()) {
            Take(word);
        }
    }
    const auto at = static_cast<std::ptrdiff_t>(start);
    rows.insert(rows.begin() + at, std::make_move_iterator(came.begin()),
                std::make_move_iterator(came.end()));
    before.insert(before.begin() + at, words.begin() + at,
                  words.begin() + at + static_cast<std::ptrdiff_t>(added.count));
    return added;
}

// Refreshes the flag on rows that stayed while another copy came or went.
void LevelChecks::MarkCrossed() {
    if (crossed_.empty()) {
        return;
    }
    std::sort(crossed_.begin(), crossed_.end());
    // A word can cross twice in one check, such as when a copy moves between levels.
    crossed_.erase(std::unique(crossed_.begin(), crossed_.end()), crossed_.end());
    // A word or two, as an edit brings: compared directly; more, as a new list brings: looked up.
    const std::unordered_set<std::string_view> many(crossed_.begin(), crossed_.end());
    const auto crossed = [&](const std::string& word) {
        return crossed_.size() <= 2
                   ? std::find(crossed_.begin(), crossed_.end(), word) != crossed_.end()
                   : many.contains(word);
    };
    for (std::size_t level = 0; level < words_.size(); ++level) {
        for (std::size_t row = 0; row < words_[level].size(); ++row) {
            Row& checked = rows_[level][row];
            if (checked.own.empty() && crossed(words_[level][row])) {
                // Reads the final count, since a word may have crossed both ways.
                checked.repeated = counts_.at(words_[level][row]) > 1;
            }
        }
    }
    crossed_.clear();
}

Problems LevelChecks::Check(const Levels& levels) {
    std::array<Added, wordstore::kLevelCount> added{};
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        added[level - 1] = Update(level, levels[level - 1]);
    }
    // Waits until all levels are updated, so the counts are final.
    MarkCrossed();
    for (std::size_t level = 0; level < added.size(); ++level) {
        for (std::size_t row = added[level].first; row < added[level].first + added[level].count;
             ++row) {
            Row& checked = rows_[level][row];
            // A new third copy crosses nothing, so new rows look up their own count. Testing own
            // first matters: at() throws for a word not counted.
            checked.repeated = checked.own.empty() && counts_.at(words_[level][row]) > 1;
        }
    }

    // Listed as CheckLevels lists them: word by word, then the levels.
    Problems problems;
    RepeatNotes repeats;
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        const Level& words = words_[level - 1];
        for (std::size_t row = 0; row < words.size(); ++row) {
            const Row& checked = rows_[level - 1][row];
            const Place place{.level = level, .row = static_cast<int>(row)};
            // Copied, so the stored problem stays without a place: edits above shift its row.
            for (Problem problem : checked.own) {
                problem.place = place;
                problems.push_back(std::move(problem));
            }
            if (checked.repeated) {
                repeats.Note(words[row], place, problems);
            }
        }
    }
    for (Problem& problem : CheckLevelSizes(words_)) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace raadsloep::wordlist
