// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The five levels of one group as the teacher edits them, checked by the rules of the word-file
// tool and advised by the Dutch dictionary.
#pragma once

#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "editor/speller.h"
#include "wordlist/word_list.h"

namespace raadsloep::editor {

// Level 1 to 5, or 0 for the list as a whole; row from 0, or -1 for the level itself.
struct Place {
    int level = 0;
    int row = -1;
    bool operator==(const Place&) const = default;
};

struct Remark {
    Place place;
    std::string message;
    bool refusal = true;  // false: advice only, saving still works
    std::vector<std::string> suggestions;
};

class WordListModel {
  public:
    // `speller` may be null (no dictionary): then no spelling advice is given.
    explicit WordListModel(const Speller* speller = nullptr);

    const wordlist::Levels& levels() const { return levels_; }
    const std::vector<std::string>& Level(int level) const { return levels_.at(level - 1); }
    void SetLevels(wordlist::Levels levels);  // a freshly loaded list: nothing unsaved

    // Words are taken without surrounding blanks; changing a word to nothing removes it.
    void Add(int level, std::string_view word);
    void Insert(int level, int row, std::string_view word);
    void Change(int level, int row, std::string_view word);
    void Remove(int level, int row);
    // Moves a word within its level or to the end of another; returns its new row.
    int Move(int level, int row, int toLevel, int toRow);
    // One word a line, inserted at `row` of the level; returns how many were added.
    int Paste(int level, int row, std::string_view text);

    // A plain list in the word-file tool's format: the levels it holds replace these (unless it
    // holds no word at all), and what the tool would refuse is told with the list's own line
    // numbers.
    wordlist::Problems Import(std::istream& list);
    std::string Export() const { return wordlist::FormatList(levels_); }

    // Everything the tool would refuse, then the spelling advice, in list order.
    const std::vector<Remark>& remarks() const { return remarks_; }
    std::vector<Remark> RemarksAt(Place place) const;
    bool HasRefusal() const;
    // Why saving is not possible now, or empty when it is.
    std::string WhyNoSave() const;

    // What a word would get if it were added now, by itself (not counting level sizes).
    std::vector<Remark> TryWord(int level, std::string_view word) const;

    int Count(int level) const { return static_cast<int>(Level(level).size()); }
    // How many words the level lacks to be as big as the biggest.
    int Needed(int level) const;
    int Total() const;

    bool Changed() const { return changed_; }
    void MarkSaved() { changed_ = false; }

  private:
    void Edited();
    std::vector<Remark> Check(const wordlist::Levels& levels) const;

    const Speller* speller_;
    wordlist::Levels levels_;
    std::vector<Remark> remarks_;
    bool changed_ = false;
    mutable std::map<std::string, bool> known_;  // the dictionary's answers, kept: it is slow
    mutable std::map<std::string, std::vector<std::string>> suggestions_;
};

}  // namespace raadsloep::editor
