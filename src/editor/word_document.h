// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The group being edited: its words, a list model per level for the views, and every change
// the teacher makes as one step that can be undone.
#pragma once

#include <QObject>
#include <QUndoStack>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/level_list_model.h"
#include "editor/word_list_model.h"

class QTimer;

namespace raadsloep::editor {

class WordDocument : public QObject {
    Q_OBJECT

  public:
    WordDocument(const Speller* speller, QObject* parent);

    const WordListModel& words() const { return words_; }
    LevelListModel* Level(int level) const { return levels_.at(level - 1); }
    QUndoStack& undoStack() { return undo_; }

    // A list read from a file: the undo history starts anew, and nothing is unsaved.
    void Load(wordlist::Levels levels);
    bool Modified() const { return !undo_.isClean(); }
    void MarkSaved() { undo_.setClean(); }

    // The teacher's changes, each an undo step. Words are taken without surrounding blanks;
    // changing a word to nothing removes it.
    void Add(int level, const std::string& word);
    void Insert(int level, int row, std::vector<std::string> words, const QString& what);
    void Change(int level, int row, const std::string& word);
    void Remove(int level, std::vector<int> rows, const QString& what = {});
    void ClearLevel(int level);
    // The word moves within its level, or to the end of another.
    void Move(int level, int row, int toLevel, int toRow);
    // The level's words in all five levels.
    void FillAll(int fromLevel);
    void Replace(wordlist::Levels levels, const QString& what);

    // The dictionary's suggestions for a word, asked for when the teacher waits.
    std::vector<std::string> Suggest(const std::string& word);

  signals:
    // After every change and every undo: the counts, the remarks and Save are out of date.
    void changed();
    // Where a change, an undo or a redo left the words: to be shown and selected.
    void touched(int level, int firstRow, int count);

  private:
    void Push(const QString& what, std::function<void()> redo, std::function<void()> undo);
    void DoInsert(int level, int row, const std::vector<std::string>& words);
    std::vector<std::string> DoRemove(int level, const std::vector<int>& rows);
    void DoReplace(const wordlist::Levels& levels);
    void AfterEdit();
    void LookUpLater();

    WordListModel words_;
    std::array<LevelListModel*, wordstore::kLevelCount> levels_{};
    QUndoStack undo_;
    QTimer* lookUps_;
};

}  // namespace raadsloep::editor
