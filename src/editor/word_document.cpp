// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The group being edited, its views' models and its undo steps.
#include "editor/word_document.h"

#include <QTimer>
#include <QUndoCommand>
#include <algorithm>
#include <memory>

#include "wordstore/blanks.h"

namespace raadsloep::editor {
namespace {

// One step of the teacher's, with what undoes it.
class EditStep final : public QUndoCommand {
  public:
    EditStep(const QString& what, std::function<void()> redo, std::function<void()> undo)
        : QUndoCommand(what), redo_(std::move(redo)), undo_(std::move(undo)) {}
    void redo() override { redo_(); }
    void undo() override { undo_(); }

  private:
    // Both run long after the method that made them, so what they need is captured by value, or
    // shared between the two as in Remove.
    std::function<void()> redo_;
    std::function<void()> undo_;
};

// The dictionary is asked about this many words at a time between other events: a few
// milliseconds, so typing never waits for it.
constexpr int kLookUpsAtATime = 150;

}  // namespace

WordDocument::WordDocument(const Speller* speller, QObject* parent)
    : QObject(parent), words_(speller), undo_(this), lookUps_(new QTimer(this)) {
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        levels_[level - 1] = new LevelListModel(*this, level, this);
    }
    // An interval of 0 fires once the waiting events are handled, so one batch of look-ups runs
    // per pass of the event loop.
    lookUps_->setInterval(0);
    connect(lookUps_, &QTimer::timeout, this, [this] {
        // True means a word turned out unknown; words found known add no remark, so the views need
        // not be told.
        if (words_.LookUpSome(kLookUpsAtATime)) {
            for (auto* level : levels_) {
                level->RemarksChanged();
            }
            emit changed();
        }
        if (!words_.LookUpPending()) {
            lookUps_->stop();
        }
    });
}

// The old steps go first, since their rows and words belong to the list being replaced. Clearing
// the stack also makes it clean, so Modified() is false afterwards.
void WordDocument::Load(wordlist::Levels levels) {
    undo_.clear();
    for (auto* level : levels_) {
        level->BeginReset();
    }
    words_.SetLevels(std::move(levels));
    for (auto* level : levels_) {
        level->EndReset();
    }
    AfterEdit();
}

// push() runs redo before it returns: callers hand over the change and must not make it themselves
// first.
void WordDocument::Push(const QString& what, std::function<void()> redo,
                        std::function<void()> undo) {
    undo_.push(new EditStep(what, std::move(redo), std::move(undo)));  // the stack owns it
}

// Every level is told, not just the edited one, because a repeat links words of different levels:
// removing a copy in one can take away a remark in another.
void WordDocument::AfterEdit() {
    for (auto* level : levels_) {
        level->RemarksChanged();
    }
    LookUpLater();
    emit changed();
}

void WordDocument::LookUpLater() {
    if (words_.LookUpPending()) {
        lookUps_->start();
    }
}

// The row must already lie within the level, as Insert sees to: the view is told it before the
// words go in, and a row clamped later would no longer match.
void WordDocument::DoInsert(int level, int row, const std::vector<std::string>& words) {
    if (words.empty()) {
        return;
    }
    Level(level)->BeginInsert(row, static_cast<int>(words.size()));
    words_.InsertWords(level, row, words);
    Level(level)->EndInsert();
    AfterEdit();
    emit touched(level, row, static_cast<int>(words.size()));
}

// Needs rows sorted, distinct and within the level, as Remove and Insert make them.
std::vector<std::string> WordDocument::DoRemove(int level, const std::vector<int>& rows) {
    if (rows.empty()) {
        return {};
    }
    // Rows 3, 4, 5 give 5 - 3 + 1 = 3, their number, so one run; rows 3 and 5 give 3 against 2, so
    // not.
    const bool oneRun = rows.back() - rows.front() + 1 == static_cast<int>(rows.size());
    // One run of rows keeps the view's place; rows here and there are told as a new list.
    oneRun ? Level(level)->BeginRemove(rows.front(), rows.back()) : Level(level)->BeginReset();
    auto removed = words_.RemoveRows(level, rows);
    oneRun ? Level(level)->EndRemove() : Level(level)->EndReset();
    AfterEdit();
    // The word that moved up is shown, or the new last one: taking rows 3 and 4 from five words
    // leaves three, so row 2. An emptied level gives row -1.
    emit touched(level, std::min(rows.front(), words_.Count(level) - 1), 1);
    return removed;
}

void WordDocument::DoReplace(const wordlist::Levels& levels) {
    for (auto* level : levels_) {
        level->BeginReset();
    }
    words_.ReplaceLevels(levels);
    for (auto* level : levels_) {
        level->EndReset();
    }
    AfterEdit();
}

void WordDocument::Add(int level, const std::string& word) {
    Insert(level, words_.Count(level), {word}, QStringLiteral("woord toevoegen"));
}

void WordDocument::Insert(int level, int row, std::vector<std::string> words, const QString& what) {
    std::vector<std::string> kept;
    for (auto& word : words) {
        if (std::string trimmed(wordstore::TrimBlanks(word)); !trimmed.empty()) {
            kept.push_back(std::move(trimmed));
        }
    }
    if (kept.empty()) {
        return;
    }
    // Clamped before the rows for undo are worked out: row 9 in a level of five becomes 5, and two
    // words then take rows 5 and 6.
    row = std::clamp(row, 0, words_.Count(level));
    const int count = static_cast<int>(kept.size());
    std::vector<int> rows(kept.size());
    for (int at = 0; at < count; ++at) {
        rows[at] = row + at;
    }
    Push(
        what, [this, level, row, kept] { DoInsert(level, row, kept); },
        [this, level, rows] { DoRemove(level, rows); });
}

void WordDocument::Change(int level, int row, const std::string& word) {
    if (row < 0 || row >= words_.Count(level)) {
        return;
    }
    std::string now(wordstore::TrimBlanks(word));
    const std::string before = words_.Level(level)[row];
    if (now.empty()) {
        Remove(level, {row});
        return;
    }
    if (now == before) {
        return;
    }
    auto set = [this, level, row](const std::string& text) {
        words_.SetWord(level, row, text);
        Level(level)->WordChanged(row);
        AfterEdit();
        emit touched(level, row, 1);
    };
    Push(
        QStringLiteral("woord wijzigen"), [set, now] { set(now); }, [set, before] { set(before); });
}

void WordDocument::Remove(int level, std::vector<int> rows, const QString& what) {
    // DoRemove and the undo below count on this: 4, 2, 2, 99 in a level of six becomes 2, 4.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [&](int row) { return row < 0 || row >= words_.Count(level); });
    if (rows.empty()) {
        return;
    }
    // Filled by each redo and read by undo; shared because the two functions are separate objects.
    auto removed = std::make_shared<std::vector<std::string>>();
    Push(
        !what.isEmpty()    ? what
        : rows.size() == 1 ? QStringLiteral("woord verwijderen")
                           : QStringLiteral("woorden verwijderen"),
        [this, level, rows, removed] { *removed = DoRemove(level, rows); },
        [this, level, rows, removed] {
            if (rows.back() - rows.front() + 1 == static_cast<int>(rows.size())) {
                DoInsert(level, rows.front(), *removed);  // one run: its rows put back
                return;
            }
            // The level made again in one pass, each removed word back where it stood.
            const auto& now = words_.Level(level);
            std::vector<std::string> merged;
            merged.reserve(now.size() + rows.size());
            std::size_t kept = 0;
            std::size_t back = 0;
            // With a, c, e left and b, d taken from rows 1 and 3: a goes to 0, b to its row 1, c
            // to 2, d to 3, then e. Since the rows ascend and lay within the old level, neither
            // list runs out early.
            while (kept < now.size() || back < rows.size()) {
                if (back < rows.size() && rows[back] == static_cast<int>(merged.size())) {
                    merged.push_back((*removed)[back++]);
                } else {
                    merged.push_back(now[kept++]);
                }
            }
            Level(level)->BeginReset();
            words_.ReplaceLevel(level, std::move(merged));
            Level(level)->EndReset();
            AfterEdit();
            emit touched(level, rows.front(), static_cast<int>(rows.size()));
        });
}

void WordDocument::ClearLevel(int level) {
    std::vector<int> rows(static_cast<std::size_t>(words_.Count(level)));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = static_cast<int>(row);
    }
    Remove(level, std::move(rows), QStringLiteral("nivo leegmaken"));
}

void WordDocument::Move(int level, int row, int toLevel, int toRow) {
    if (row < 0 || row >= words_.Count(level) || toLevel < 1 || toLevel > wordstore::kLevelCount) {
        return;
    }
    // toRow counts with the word already taken out: in its own level of five it reaches 4, in
    // another level of five it reaches 5.
    const int last = words_.Count(toLevel) - (toLevel == level ? 1 : 0);
    toRow = std::clamp(toRow, 0, last);
    if (toLevel == level && toRow == row) {
        return;
    }
    // Undo is the same move with its ends swapped: a, b, c with row 0 moved to 2 gives b, c, a,
    // and 2 to 0 gives a, b, c again. The removal is closed before the insertion opens, as Qt's
    // row changes in one model may not overlap.
    auto move = [this](int fromLevel, int fromRow, int intoLevel, int intoRow) {
        Level(fromLevel)->BeginRemove(fromRow, fromRow);
        const auto word = words_.RemoveRows(fromLevel, {fromRow});
        Level(fromLevel)->EndRemove();
        Level(intoLevel)->BeginInsert(intoRow, 1);
        words_.InsertWords(intoLevel, intoRow, word);
        Level(intoLevel)->EndInsert();
        AfterEdit();
        emit touched(intoLevel, intoRow, 1);
    };
    Push(
        QStringLiteral("woord verplaatsen"),
        [move, level, row, toLevel, toRow] { move(level, row, toLevel, toRow); },
        [move, level, row, toLevel, toRow] { move(toLevel, toRow, level, row); });
}

void WordDocument::FillAll(int fromLevel) {
    wordlist::Levels filled;
    filled.fill(words_.Level(fromLevel));
    Replace(std::move(filled), QStringLiteral("in alle nivo's zetten"));
}

void WordDocument::Replace(wordlist::Levels levels, const QString& what) {
    if (levels == words_.levels()) {
        return;
    }
    // The old words are copied while the capture is made, ahead of push() running DoReplace.
    Push(
        what, [this, levels] { DoReplace(levels); },
        [this, before = words_.levels()] { DoReplace(before); });
}

// No undo step: the words stay as they are, but their remarks can now offer a fix, so the views
// are told.
std::vector<std::string> WordDocument::Suggest(const std::string& word) {
    auto suggestions = words_.Suggest(word);
    if (!suggestions.empty()) {
        for (auto* level : levels_) {
            level->RemarksChanged();
        }
        emit changed();
    }
    return suggestions;
}

}  // namespace raadsloep::editor
