// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The five levels of one group as the teacher edits them, checked by the rules of word files
// and advised by the Dutch dictionary. Checks are values; their Dutch text is made at the edge.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/speller.h"
#include "wordlist/level_checks.h"
#include "wordlist/word_list.h"

namespace raadsloep::editor {

// Level 1 to 5, or 0 for the list as a whole; row from 0, or -1 for the level itself.
struct Place {
    int level = 0;
    int row = -1;
    bool operator==(const Place&) const = default;
};

// A problem of the word-list rules at its word or level, or the dictionary's advice.
struct Remark {
    Place place;
    wordlist::Problem problem;  // for advice only its text, the word
    bool unknownWord = false;   // not in the Dutch dictionary: advice only
    bool refusal = true;        // false: worth saying, but saving still works
    std::vector<std::string> suggestions;
    // False for a repeat's note at every copy but the first: the list of remarks names a repeat
    // once, each copy's own tooltip names it too.
    bool listed = true;

    const std::string& word() const { return problem.text; }
    // A note harms nothing (a word that stands more than once): no refusal, no advice.
    bool IsNote() const { return !refusal && !unknownWord; }
};

// The remark in Dutch, without its place: "\"vis\" staat ook in nivo 1 (woord 1)".
std::string RemarkMessage(const Remark& remark);

// One action that mends what a remark is about.
struct Fix {
    enum class Kind {
        kReplace,      // the word becomes `word`
        kRemoveOther,  // the copy at `other` goes
    };
    Kind kind = Kind::kReplace;
    std::string word;
    Place other;
    bool operator==(const Fix&) const = default;
};

// The fix for a remark, if it has one: the likely word for one refused for a digit, an
// apostrophe, a hyphen, a blank or a capital; the dictionary's first suggestion; for a repeat
// the removal of the other copy it names.
std::optional<Fix> FixOf(const Remark& remark);

class WordListModel {
  public:
    // `speller` may be null (no dictionary): then no spelling advice is given.
    explicit WordListModel(const Speller* speller = nullptr);

    const wordlist::Levels& levels() const { return levels_; }
    const std::vector<std::string>& Level(int level) const { return levels_.at(level - 1); }
    void SetLevels(wordlist::Levels levels);  // a freshly loaded list: nothing unsaved

    // The edits the editor's undo steps are made of. Words are taken as given.
    void InsertWords(int level, int row, std::vector<std::string> words);
    // `rows` in any order; returns the removed words in row order.
    std::vector<std::string> RemoveRows(int level, std::vector<int> rows);
    void SetWord(int level, int row, std::string word);
    void ReplaceLevels(wordlist::Levels levels);
    void ReplaceLevel(int level, std::vector<std::string> words);

    // Everything that keeps the list from becoming a word file, and the spelling advice, in
    // list order: the list as a whole, then each level and its words.
    const std::vector<Remark>& remarks() const {
        EnsureChecked();
        return remarks_;
    }
    std::vector<Remark> RemarksAt(Place place) const;
    // The remarks the list of remarks shows, as indexes into remarks(): each but a repeat's
    // notes after the first.
    const std::vector<int>& Listed() const {
        EnsureChecked();
        return listed_;
    }
    // The first fix of the word's remarks (suggestions included), if any.
    std::optional<Fix> FixAt(Place place) const;
    // The marks of all the level's words, in row order. 0: nothing to say about the word, 1: a
    // note, 2: advice, 3: a refusal.
    const std::vector<char>& Marks(int level) const {
        EnsureChecked();
        return marks_.at(level - 1);
    }
    bool HasRefusal() const { return RefusalCount() > 0; }
    int RefusalCount() const {
        EnsureChecked();
        return refusals_;
    }
    // Why saving is not possible now, or empty when it is.
    std::string WhyNoSave() const;

    // What a word would get if it were added now to the level, by itself: cheap, for every
    // keystroke. Suggestions come only once asked for with Suggest().
    std::vector<Remark> TryWord(int level, std::string_view word) const;
    // The dictionary's suggestions for the word (slow: asked for once the teacher waits), only
    // words the editor would accept; kept, and shown with the word's advice from then on.
    std::vector<std::string> Suggest(const std::string& word);
    // The suggestions asked for so far; remarks() leaves them out, RemarksAt() has them.
    std::vector<std::string> SuggestionsFor(const std::string& word) const;

    // The first place of the word in the list, if it is there.
    std::optional<Place> Find(std::string_view word) const;

    // The dictionary is asked about each word once, a few at a time after an edit, so that a
    // long list never keeps the editor waiting. Returns true when advice changed.
    bool LookUpSome(int most);
    bool LookUpPending() const {
        EnsureChecked();
        return pending_ > 0;
    }

    int Count(int level) const { return static_cast<int>(Level(level).size()); }
    int Total() const;

  private:
    // Edits only mark the list; the checks run once when something asks for them, so that an
    // undo step of several edits costs one check.
    void Edited() { dirty_ = true; }
    void EnsureChecked() const {
        if (dirty_) {
            Recheck();
        }
    }
    void Recheck() const;
    void AdviseOn(int level, int row) const;

    const Speller* speller_;
    wordlist::Levels levels_;
    mutable wordlist::LevelChecks checks_;  // looks again only at the words an edit changed
    mutable bool dirty_ = true;
    mutable std::vector<Remark> remarks_;
    mutable std::vector<int> listed_;
    mutable int refusals_ = 0;
    mutable int pending_ = 0;  // words the dictionary was not asked about yet
    // For each word the index of its first remark in remarks_, or -1: a view asks per row.
    mutable std::array<std::vector<int>, wordstore::kLevelCount> firstRemark_;
    mutable std::array<std::vector<char>, wordstore::kLevelCount> marks_;
    // What the dictionary said about a word, kept: asking it is slow, this is one look-up.
    struct Spelling {
        bool known = true;
        bool suggested = false;
        std::vector<std::string> suggestions;
    };
    mutable std::unordered_map<std::string, Spelling> spelling_;
    // The answer for each word of the list, kept beside it through every edit, so that a check
    // asks no map about every word.
    enum class RowSpelling : char { kPending, kKnown, kUnknown };
    std::array<std::vector<RowSpelling>, wordstore::kLevelCount> rowSpelling_;
    RowSpelling SpellingOf(const std::string& word) const;  // what is known, without asking
    RowSpelling LookUp(const std::string& word);            // asking the dictionary if need be
    void Respell(int level);
};

}  // namespace raadsloep::editor
