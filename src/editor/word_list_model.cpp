// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The five levels of one group as the teacher edits them, checked by the rules of the word-file
// tool and advised by the Dutch dictionary.
#include "editor/word_list_model.h"

#include <algorithm>
#include <sstream>

#include "wordlist/problem_text.h"
#include "wordstore/word_file.h"

namespace raadsloep::editor {
namespace {

using wordlist::Levels;

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

WordListModel::WordListModel(const Speller* speller) : speller_(speller) {
    Edited();
    changed_ = false;
}

void WordListModel::SetLevels(Levels levels) {
    levels_ = std::move(levels);
    Edited();
    changed_ = false;
}

void WordListModel::Add(int level, std::string_view word) {
    Insert(level, Count(level), word);
}

void WordListModel::Insert(int level, int row, std::string_view word) {
    std::string kept = Trimmed(word);
    if (kept.empty()) {
        return;
    }
    auto& words = levels_.at(level - 1);
    row = std::clamp(row, 0, static_cast<int>(words.size()));
    words.insert(words.begin() + row, std::move(kept));
    Edited();
}

void WordListModel::Change(int level, int row, std::string_view word) {
    auto& words = levels_.at(level - 1);
    if (row < 0 || row >= static_cast<int>(words.size())) {
        return;
    }
    std::string kept = Trimmed(word);
    if (kept.empty()) {
        Remove(level, row);
    } else if (kept != words[row]) {
        words[row] = std::move(kept);
        Edited();
    }
}

void WordListModel::Remove(int level, int row) {
    auto& words = levels_.at(level - 1);
    if (row >= 0 && row < static_cast<int>(words.size())) {
        words.erase(words.begin() + row);
        Edited();
    }
}

int WordListModel::Move(int level, int row, int toLevel, int toRow) {
    auto& from = levels_.at(level - 1);
    auto& to = levels_.at(toLevel - 1);
    if (row < 0 || row >= static_cast<int>(from.size())) {
        return row;
    }
    std::string word = std::move(from[row]);
    from.erase(from.begin() + row);
    toRow = std::clamp(toRow, 0, static_cast<int>(to.size()));
    to.insert(to.begin() + toRow, std::move(word));
    Edited();
    return toRow;
}

int WordListModel::Paste(int level, int row, std::string_view text) {
    std::vector<std::string> words;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (std::string word = Trimmed(line); !word.empty()) {
            words.push_back(std::move(word));
        }
    }
    auto& into = levels_.at(level - 1);
    row = std::clamp(row, 0, static_cast<int>(into.size()));
    into.insert(into.begin() + row, words.begin(), words.end());
    if (!words.empty()) {
        Edited();
    }
    return static_cast<int>(words.size());
}

wordlist::Problems WordListModel::Import(std::istream& list) {
    wordlist::ParsedList parsed = wordlist::ReadList(list);
    const bool anyWord = std::any_of(parsed.levels.begin(), parsed.levels.end(),
                                     [](const auto& words) { return !words.empty(); });
    if (anyWord) {  // a list that gives nothing leaves the levels shown as they are
        levels_ = std::move(parsed.levels);
        Edited();
    }
    return std::move(parsed.problems);
}

std::vector<Remark> WordListModel::Check(const Levels& levels) const {
    std::vector<Remark> remarks;
    for (const auto& problem : wordlist::CheckLevels(levels)) {
        remarks.push_back({{problem.place.level, problem.place.row},
                           wordlist::DescribeProblem(problem, wordlist::PlaceStyle::kLevels),
                           wordlist::IsFatal(problem.kind),
                           {}});
    }
    if (speller_ == nullptr) {
        return remarks;
    }
    // A suggestion costs the dictionary up to a tenth of a second: a check asks for a few new
    // ones, and a long list of unknown words gets its suggestions over the next edits.
    constexpr int kNewSuggestionsPerCheck = 5;
    int newSuggestions = 0;
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        const auto& words = levels[level - 1];
        for (std::size_t row = 0; row < words.size(); ++row) {
            const std::string& word = words[row];
            if (!wordstore::IsPlayableWord(word)) {
                continue;  // refused already; its spelling comes after
            }
            auto [known, isNew] = known_.try_emplace(word, false);
            if (isNew) {
                known->second = speller_->Knows(word);
            }
            if (known->second) {
                continue;
            }
            std::vector<std::string> suggestions;
            if (const auto kept = suggestions_.find(word); kept != suggestions_.end()) {
                suggestions = kept->second;
            } else if (newSuggestions < kNewSuggestionsPerCheck) {
                ++newSuggestions;
                suggestions = suggestions_[word] = speller_->Suggest(word);
            }
            remarks.push_back({{level, static_cast<int>(row)},
                               "\"" + word + "\" staat niet in het Nederlandse woordenboek",
                               false,
                               std::move(suggestions)});
        }
    }
    return remarks;
}

void WordListModel::Edited() {
    remarks_ = Check(levels_);
    changed_ = true;
}

std::vector<Remark> WordListModel::RemarksAt(Place place) const {
    std::vector<Remark> found;
    std::copy_if(remarks_.begin(), remarks_.end(), std::back_inserter(found),
                 [&](const Remark& remark) { return remark.place == place; });
    return found;
}

bool WordListModel::HasRefusal() const {
    return std::any_of(remarks_.begin(), remarks_.end(),
                       [](const Remark& remark) { return remark.refusal; });
}

std::string WordListModel::WhyNoSave() const {
    std::vector<const Remark*> refusals;
    for (const auto& remark : remarks_) {
        if (remark.refusal) {
            refusals.push_back(&remark);
        }
    }
    if (refusals.empty()) {
        return {};
    }
    // The first refusal of the list as a whole (sizes, total) says most; else the first word.
    const auto whole = std::find_if(refusals.begin(), refusals.end(),
                                    [](const Remark* remark) { return remark->place.level == 0; });
    const Remark& first = **(whole != refusals.end() ? whole : refusals.begin());
    std::string reason = first.message;
    if (refusals.size() > 1) {
        reason += " (en nog " + std::to_string(refusals.size() - 1) + " fout" +
                  (refusals.size() > 2 ? "en" : "") + ")";
    }
    return reason;
}

std::vector<Remark> WordListModel::TryWord(int level, std::string_view word) const {
    const std::string kept = Trimmed(word);
    if (kept.empty()) {
        return {};
    }
    (void)level;  // the rules of a word are the same at every level
    // Tried as the list's very last line, so that a word it repeats is the earlier one and the
    // refusal stands at the tried word.
    Levels tried = levels_;
    tried.back().push_back(kept);
    const Place place{wordstore::kLevelCount, static_cast<int>(tried.back().size()) - 1};
    std::vector<Remark> found;
    for (auto& remark : Check(tried)) {
        if (remark.place == place) {
            // The word being typed gets its suggestions at once, whatever the others cost.
            if (!remark.refusal && remark.suggestions.empty() && speller_ != nullptr) {
                auto [cached, isNew] = suggestions_.try_emplace(kept);
                if (isNew) {
                    cached->second = speller_->Suggest(kept);
                }
                remark.suggestions = cached->second;
            }
            found.push_back(std::move(remark));
        }
    }
    return found;
}

int WordListModel::Needed(int level) const {
    int biggest = 0;
    for (const auto& words : levels_) {
        biggest = std::max(biggest, static_cast<int>(words.size()));
    }
    return biggest - Count(level);
}

int WordListModel::Total() const {
    int total = 0;
    for (const auto& words : levels_) {
        total += static_cast<int>(words.size());
    }
    return total;
}

}  // namespace raadsloep::editor
