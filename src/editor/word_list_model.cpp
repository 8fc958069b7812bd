// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The five levels of one group as the teacher edits them, checked by the rules of word files
// and advised by the Dutch dictionary.
#include "editor/word_list_model.h"

#include <algorithm>
#include <cstdint>

#include "wordlist/likely_word.h"
#include "wordlist/problem_text.h"
#include "wordstore/blanks.h"
#include "wordstore/word_file.h"

namespace raadsloep::editor {
namespace {

Remark FromProblem(wordlist::Problem problem) {
    const Place place{problem.place.level, problem.place.row};
    const bool fatal = wordlist::IsFatal(problem.kind);
    return {place, std::move(problem), false, fatal, {}};
}

// Where a word stands, as one number, for the notes kept at the first copy of a repeat.
std::int64_t Key(int level, int row) {
    // Level in the upper 32 bits, row in the lower: level 2, row 5 gives 2 * 4294967296 + 5 =
    // 8589934597. The unsigned cast keeps a row of -1 from spilling its sign into the level's
    // bits.
    return (static_cast<std::int64_t>(level) << 32) | static_cast<std::uint32_t>(row);
}

}  // namespace

std::optional<Fix> FixOf(const Remark& remark) {
    // Asked first, because the dictionary's advice carries the kind kNotLetters too and would
    // otherwise be taken for a problem of the rules.
    if (remark.unknownWord) {
        if (remark.suggestions.empty()) {
            return std::nullopt;
        }
        return Fix{.kind = Fix::Kind::kReplace, .word = remark.suggestions.front(), .other = {}};
    }
    switch (remark.problem.kind) {
        case wordlist::ProblemKind::kNotLetters:
            if (auto likely = wordlist::LikelyWord(remark.word())) {
                return Fix{.kind = Fix::Kind::kReplace, .word = std::move(*likely), .other = {}};
            }
            return std::nullopt;
        case wordlist::ProblemKind::kDuplicate:
            // The other copy goes, whichever remark is asked: at the first copy that is a later
            // one, at a later copy an earlier one, so the word at the remark's own place stays.
            return Fix{.kind = Fix::Kind::kRemoveOther,
                       .word = {},
                       .other = {remark.problem.other.level, remark.problem.other.row}};
        default:
            return std::nullopt;
    }
}

std::string RemarkMessage(const Remark& remark) {
    if (remark.unknownWord) {
        return "\"" + remark.word() + "\" staat niet in het Nederlandse woordenboek";
    }
    return wordlist::DescribeProblem(remark.problem, wordlist::PlaceStyle::kLevels);
}

WordListModel::WordListModel(const Speller* speller) : speller_(speller) {}

// Answers from what was looked up before and never asks the dictionary. Without a speller
// spelling_ stays empty and every word is pending, but Recheck then skips AdviseOn, so none is
// counted.
WordListModel::RowSpelling WordListModel::SpellingOf(const std::string& word) const {
    const auto spelled = spelling_.find(word);
    if (spelled == spelling_.end()) {
        return RowSpelling::kPending;
    }
    return spelled->second.known ? RowSpelling::kKnown : RowSpelling::kUnknown;
}

WordListModel::RowSpelling WordListModel::LookUp(const std::string& word) {
    if (speller_ == nullptr || !wordstore::IsPlayableWord(word)) {
        return SpellingOf(word);
    }
    // Finds the word's entry or makes one in a single search. Just a new entry asks the
    // dictionary, so a word is asked about once however many rows hold it.
    auto [kept, isNew] = spelling_.try_emplace(word);
    if (isNew) {
        kept->second.known = speller_->Knows(word);
    }
    return kept->second.known ? RowSpelling::kKnown : RowSpelling::kUnknown;
}

// rowSpelling_ runs parallel to levels_, one entry per row, so this must come after the level's
// words are set.
void WordListModel::Respell(int level) {
    auto& spelled = rowSpelling_[level - 1];
    spelled.clear();
    for (const auto& word : levels_[level - 1]) {
        spelled.push_back(SpellingOf(word));
    }
}

void WordListModel::SetLevels(wordlist::Levels levels) {
    ReplaceLevels(std::move(levels));
}

void WordListModel::InsertWords(int level, int row, std::vector<std::string> words) {
    auto& into = levels_.at(level - 1);
    row = std::clamp(row, 0, static_cast<int>(into.size()));
    // A few words typed or moved are looked up at once, which costs less than the check a
    // later look-up would need; a long paste waits for LookUpSome.
    constexpr std::size_t kLookedUpAtOnce = 20;
    std::vector<RowSpelling> spelled;
    // The spellings are worked out first, since the words are moved away below. With 20 words each
    // goes through LookUp; with 21 all take what spelling_ already holds, or stay pending.
    for (const auto& word : words) {
        spelled.push_back(words.size() <= kLookedUpAtOnce ? LookUp(word) : SpellingOf(word));
    }
    auto& rows = rowSpelling_[level - 1];
    rows.insert(rows.begin() + row, spelled.begin(), spelled.end());
    into.insert(into.begin() + row, std::make_move_iterator(words.begin()),
                std::make_move_iterator(words.end()));
    Edited();
}

// Takes rows in any order, drops repeats and skips rows outside the level. The removed words come
// back in ascending row order, which the undo in WordDocument::Remove pairs with its sorted rows.
std::vector<std::string> WordListModel::RemoveRows(int level, std::vector<int> rows) {
    auto& words = levels_.at(level - 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::string> removed;
    std::vector<char> gone(words.size(), 0);
    for (const int row : rows) {
        if (row >= 0 && row < static_cast<int>(words.size())) {
            gone[row] = 1;
            removed.push_back(std::move(words[row]));
        }
    }
    // One pass keeps removing many rows from a long level cheap.
    auto& spelled = rowSpelling_[level - 1];
    std::size_t kept = 0;
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (gone[at] == 0) {
            // With b gone from a, b, c, d: a stays, c moves to 1, d to 2, and kept ends at 3, the
            // new size. The test avoids moving a string onto itself.
            if (kept != at) {
                words[kept] = std::move(words[at]);
                spelled[kept] = spelled[at];
            }
            ++kept;
        }
    }
    words.resize(kept);
    spelled.resize(kept);
    Edited();
    return removed;
}

void WordListModel::SetWord(int level, int row, std::string word) {
    rowSpelling_.at(level - 1).at(row) = LookUp(word);
    levels_.at(level - 1).at(row) = std::move(word);
    Edited();
}

void WordListModel::ReplaceLevels(wordlist::Levels levels) {
    levels_ = std::move(levels);
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        Respell(level);
    }
    Edited();
}

void WordListModel::ReplaceLevel(int level, std::vector<std::string> words) {
    levels_.at(level - 1) = std::move(words);
    Respell(level);
    Edited();
}

void WordListModel::AdviseOn(int level, int row) const {
    switch (rowSpelling_[level - 1][row]) {
        case RowSpelling::kPending:
            ++pending_;
            return;
        case RowSpelling::kKnown:
            return;
        case RowSpelling::kUnknown:
            break;
    }
    // A first copy of a repeat already has its remark here, and the index must stay at the first
    // of the row's remarks, where RemarksAt starts reading.
    if (firstRemark_[level - 1][row] < 0) {
        firstRemark_[level - 1][row] = static_cast<int>(remarks_.size());
    }
    // The problem just carries the word's text; unknownWord is what tells this apart from the
    // rules' own kNotLetters. It is no refusal, so it does not add to refusals_.
    remarks_.push_back(
        {{level, row},
         {.kind = wordlist::ProblemKind::kNotLetters, .text = levels_[level - 1][row]},
         true,
         false,
         {}});
}

// Rebuilds what follows from the words: remarks_, firstRemark_, listed_, marks_ and the counts.
// Remarks of one row end up side by side, rows in list order, those of levels or the whole list
// last; RemarksAt relies on that.
void WordListModel::Recheck() const {
    dirty_ = false;
    const std::size_t before = remarks_.size();
    remarks_.clear();
    remarks_.reserve(before);
    pending_ = 0;
    // The rules' problems come word by word in list order, then those of levels; the
    // dictionary's advice goes in beside the words the rules let pass.
    wordlist::Problems problems = checks_.Check(levels_);
    // The rules note a repeat at each later copy; the first copy is told of it too, so that
    // which copy is first never decides where the note stands. The list of remarks names each
    // repeat once, at the first copy, with how often it stands.
    std::unordered_map<std::int64_t, wordlist::Problem> firstCopies;
    // A word in rows 0, 3 and 7 of one level gives problems at 3 and 7, both with row 0 as other.
    // The first makes the entry, turned round to stand at 0 and point to 3, its count set to 1 and
    // raised to 2; the second raises it to 3.
    for (const auto& problem : problems) {
        if (problem.kind == wordlist::ProblemKind::kDuplicate) {
            auto [first, isNew] =
                firstCopies.try_emplace(Key(problem.other.level, problem.other.row), problem);
            if (isNew) {
                first->second.place = problem.other;
                first->second.other = problem.place;
                first->second.count = 1;
            }
            ++first->second.count;
        }
    }
    // Walks the problems in step with the rows; since both run in the same order, one pass meets
    // each problem at its row.
    std::size_t next = 0;
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        auto& first = firstRemark_[level - 1];
        first.assign(levels_[level - 1].size(), -1);
        for (int row = 0; row < Count(level); ++row) {
            const auto atRow = [&] {
                return next < problems.size() && problems[next].place.level == level &&
                       problems[next].place.row == row;
            };
            const auto firstCopy =
                firstCopies.empty() ? firstCopies.end() : firstCopies.find(Key(level, row));
            if (!atRow() && firstCopy == firstCopies.end()) {
                if (speller_ != nullptr) {
                    AdviseOn(level, row);
                }
                continue;
            }
            first[row] = static_cast<int>(remarks_.size());
            while (atRow()) {
                remarks_.push_back(FromProblem(std::move(problems[next++])));
                // A later copy keeps the remark for its own row but stays out of listed_, where
                // the first copy speaks for the repeat.
                remarks_.back().listed =
                    remarks_.back().problem.kind != wordlist::ProblemKind::kDuplicate;
            }
            if (firstCopy != firstCopies.end()) {
                remarks_.push_back(FromProblem(std::move(firstCopy->second)));
                // The word may be unknown as well, and its advice then follows the repeat's
                // remark. Later copies get none, so a repeated unknown word is advised on once.
                if (speller_ != nullptr) {
                    AdviseOn(level, row);
                }
            }
        }
    }
    for (; next < problems.size(); ++next) {
        remarks_.push_back(FromProblem(std::move(problems[next])));
    }
    listed_.clear();
    refusals_ = 0;
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        marks_[level - 1].assign(levels_[level - 1].size(), 0);
    }
    for (std::size_t at = 0; at < remarks_.size(); ++at) {
        const Remark& remark = remarks_[at];
        refusals_ += remark.refusal ? 1 : 0;
        if (remark.listed) {
            listed_.push_back(static_cast<int>(at));
        }
        if (remark.place.level >= 1 && remark.place.row >= 0) {
            char& mark = marks_[remark.place.level - 1][remark.place.row];
            // The weightiest remark wins: 3 for a refusal, 1 for a note, 2 for what is neither. A
            // row with a note and a refusal ends at 3, in whichever order they come.
            mark = std::max<char>(mark, remark.refusal ? 3 : remark.IsNote() ? 1 : 2);
        }
    }
}

// The limit counts questions to the dictionary, not rows: a new word pending in several levels
// costs one, and its other rows take the kept answer. Rows already done are skipped, so the next
// call goes on from there. Returns whether a word proved unknown.
bool WordListModel::LookUpSome(int most) {
    if (speller_ == nullptr || !LookUpPending()) {
        return false;
    }
    bool unknown = false;
    int asked = 0;
    for (int level = 1; level <= wordstore::kLevelCount && asked < most; ++level) {
        auto& spelled = rowSpelling_[level - 1];
        for (std::size_t row = 0; row < spelled.size() && asked < most; ++row) {
            if (spelled[row] != RowSpelling::kPending) {
                continue;
            }
            const std::string& word = levels_[level - 1][row];
            auto [kept, isNew] = spelling_.try_emplace(word);
            if (isNew) {
                kept->second.known = speller_->Knows(word);
                ++asked;
            }
            spelled[row] = kept->second.known ? RowSpelling::kKnown : RowSpelling::kUnknown;
            unknown = unknown || !kept->second.known;
        }
    }
    // Needed even when every word was known: pending_ is counted in Recheck and would otherwise
    // still include the rows just done.
    Edited();
    return unknown;
}

std::vector<std::string> WordListModel::SuggestionsFor(const std::string& word) const {
    const auto spelled = spelling_.find(word);
    return spelled != spelling_.end() ? spelled->second.suggestions : std::vector<std::string>{};
}

std::vector<Remark> WordListModel::RemarksAt(Place place) const {
    EnsureChecked();
    std::vector<Remark> found;
    // A row's remarks are read from its index in firstRemark_ until the place changes; -1 there
    // means none, and a row past the end gives none either.
    if (place.level >= 1 && place.row >= 0) {
        const auto& first = firstRemark_.at(place.level - 1);
        if (place.row < static_cast<int>(first.size()) && first[place.row] >= 0) {
            for (auto at = static_cast<std::size_t>(first[place.row]);
                 at < remarks_.size() && remarks_[at].place == place; ++at) {
                found.push_back(remarks_[at]);
                if (found.back().unknownWord) {
                    // remarks_ keeps advice without suggestions; they are added to the copy here,
                    // from what Suggest has gathered so far.
                    found.back().suggestions = SuggestionsFor(found.back().word());
                }
            }
        }
        return found;
    }
    std::copy_if(remarks_.begin(), remarks_.end(), std::back_inserter(found),
                 [&](const Remark& remark) { return remark.place == place; });
    return found;
}

std::optional<Fix> WordListModel::FixAt(Place place) const {
    // Order decides: at the first copy of a repeated unknown word the repeat's remark comes first,
    // so the fix removes the other copy rather than replacing the word.
    for (const Remark& remark : RemarksAt(place)) {
        if (auto fix = FixOf(remark)) {
            return fix;
        }
    }
    return std::nullopt;
}

std::string WordListModel::WhyNoSave() const {
    if (RefusalCount() == 0) {
        return {};
    }
    // A refusal of the list as a whole or of a level says most; else the first word's.
    const auto whole = std::find_if(remarks_.begin(), remarks_.end(), [](const Remark& remark) {
        return remark.refusal && remark.place.row < 0;
    });
    const auto first = whole != remarks_.end()
                           ? whole
                           : std::find_if(remarks_.begin(), remarks_.end(),
                                          [](const Remark& remark) { return remark.refusal; });
    std::string reason = RemarkMessage(*first);
    // One refusal adds nothing, two add "(en nog 1 fout)", three add "(en nog 2 fouten)".
    if (refusals_ > 1) {
        reason += " (en nog " + std::to_string(refusals_ - 1) + " fout" +
                  (refusals_ > 2 ? "en" : "") + ")";
    }
    return reason;
}

// Levels are searched from 1 up, so of several copies the first in list order is returned; the
// text must match exactly.
std::optional<Place> WordListModel::Find(std::string_view word) const {
    // A plain search: a few hundred microseconds at the largest list, less than keeping an
    // index up to date through every edit.
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        const auto& words = levels_[level - 1];
        const auto found = std::find(words.begin(), words.end(), word);
        if (found != words.end()) {
            return Place{level, static_cast<int>(found - words.begin())};
        }
    }
    return std::nullopt;
}

// Tries the word as if added at the end of the level, without adding it. The rules go first, then
// repeats, then the dictionary, and the first of them with something to say ends it, so a repeat
// is not also called unknown.
std::vector<Remark> WordListModel::TryWord(int level, std::string_view typed) const {
    const std::string word(wordstore::TrimBlanks(typed));
    if (word.empty()) {
        return {};
    }
    const Place place{level, Count(level)};
    std::vector<Remark> found;
    for (auto& problem : wordlist::CheckWord(word)) {
        problem.place = {.level = place.level, .row = place.row};
        found.push_back(FromProblem(std::move(problem)));
    }
    if (!found.empty()) {
        return found;
    }
    if (const auto there = Find(word)) {
        found.push_back(FromProblem({.kind = wordlist::ProblemKind::kDuplicate,
                                     .place = {.level = place.level, .row = place.row},
                                     .text = word,
                                     .other = {.level = there->level, .row = there->row}}));
        return found;
    }
    if (speller_ != nullptr) {
        // One word is quick to look up; its suggestions are not, and wait to be asked for.
        auto [spelled, isNew] = spelling_.try_emplace(word);
        if (isNew) {
            spelled->second.known = speller_->Knows(word);
        }
        if (!spelled->second.known) {
            Remark unknown;
            unknown.place = place;
            unknown.problem.kind = wordlist::ProblemKind::kNotLetters;
            unknown.problem.text = word;
            unknown.unknownWord = true;
            unknown.refusal = false;
            unknown.suggestions = spelled->second.suggestions;
            found.push_back(std::move(unknown));
        }
    }
    return found;
}

std::vector<std::string> WordListModel::Suggest(const std::string& word) {
    if (speller_ == nullptr) {
        return {};
    }
    auto [kept, isNew] = spelling_.try_emplace(word);
    if (isNew) {
        kept->second.known = speller_->Knows(word);
    }
    Spelling& spelled = kept->second;
    // Marked as asked straight away, so a word without usable suggestions is not asked about
    // again. At most four are kept: of six, with one the word itself and one not playable, the
    // other four remain.
    if (!spelled.suggested) {
        spelled.suggested = true;
        constexpr std::size_t kShown = 4;
        for (auto& suggestion : speller_->Suggest(word)) {
            if (spelled.suggestions.size() < kShown && wordstore::IsPlayableWord(suggestion) &&
                suggestion != word) {
                spelled.suggestions.push_back(std::move(suggestion));
            }
        }
        if (!spelled.suggestions.empty()) {
            Edited();  // the word's advice in the list gets them too
        }
    }
    return spelled.suggestions;
}

// Counts rows, so a word in three levels counts three times.
int WordListModel::Total() const {
    int total = 0;
    for (const auto& words : levels_) {
        total += static_cast<int>(words.size());
    }
    return total;
}

}  // namespace raadsloep::editor
