// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's steps on words: a word typed and added, words removed, moved and pasted,
// and a word shown where a step or a remark points.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <algorithm>

#include "editor/editor_window.h"
#include "editor/editor_window_parts.h"
#include "editor/level_list_model.h"
#include "editor/paste_into_level.h"
#include "editor/remark_list_model.h"
#include "editor/step_announcer.h"

namespace raadsloep::editor {

// Levels count from 1 and columns_ from 0, hence the minus one here and in the methods below. It
// can be called at any time: Say does nothing while the text stays the same, so a screen reader
// does not hear the same remark twice.
void EditorWindow::CheckTyped(int level) {
    Column& column = columns_[level - 1];
    const QStringList texts = TypedTexts(level);
    Say(column.typed, texts.join('\n'));
}

// Looks up suggestions only for the word the user is at, and the keyboard focus decides which: the
// word just added, the one being typed, or the current one in the list. A column without the focus
// leaves `remarks` empty, so nothing is looked up for it.
void EditorWindow::SuggestForWaitingWord() {
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        const Column& column = columns_[level - 1];
        std::vector<Remark> remarks;
        // An added word counts only while the field is blank; once something new is typed, that
        // text is tried instead.
        const auto added =
            column.newWord->text().trimmed().isEmpty() ? AddedPlace(level) : std::nullopt;
        if (column.newWord->hasFocus() && added) {
            remarks = model().RemarksAt(*added);  // the word just added with Enter
        } else if (column.newWord->hasFocus()) {
            remarks = model().TryWord(level, column.newWord->text().toStdString());
        } else if (column.words->hasFocus() && column.words->currentIndex().isValid()) {
            remarks = model().RemarksAt({level, column.words->currentIndex().row()});
        }
        for (const auto& remark : remarks) {
            // A word that already has suggestions is passed over, so repeated calls do not ask for
            // it again.
            if (remark.unknownWord && remark.suggestions.empty()) {
                document_->Suggest(remark.word());
                CheckTyped(level);
            }
        }
    }
}

// Spaces around the word are dropped, and a blank field does nothing: no step, no announcement.
void EditorWindow::AddTyped(int level) {
    Column& column = columns_[level - 1];
    const std::string word = column.newWord->text().trimmed().toStdString();
    if (word.empty()) {
        return;
    }
    // Noted before Add, while the count is still the row the word will get at the end: with 4
    // words in rows 0 to 3, the new one is row 4. After Add the count would point one row too far.
    added_[level - 1] = Added{{level, model().Count(level)}, word};
    column.newWord->clear();
    document_->Add(level, word);
    // The count is asked again after Add, so it includes the new word.
    steps_->Announce(QStringLiteral("\"%1\" toegevoegd aan nivo %2; er zijn nu %3.")
                         .arg(QString::fromStdString(word))
                         .arg(level)
                         .arg(WordsText(model().Count(level))));
}

// The rows come in the order the selection model gives them, which need not be the list's order; a
// caller that needs order must sort. The result is empty only when nothing is selected and there
// is no current word.
std::vector<int> EditorWindow::SelectedRows(int level) const {
    const QListView* list = columns_[level - 1].words;
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    if (rows.empty() && list->currentIndex().isValid()) {
        rows.push_back(list->currentIndex().row());
    }
    return rows;
}

void EditorWindow::RemoveSelected() {
    const int level = CurrentLevel();
    std::vector<int> rows = SelectedRows(level);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> words;
    // The words are copied before Remove, for the announcement: afterwards the row numbers stand
    // for other words, and `rows` itself has been given away.
    for (const int row : rows) {
        words.push_back(model().Level(level)[row]);
    }
    document_->Remove(level, std::move(rows));
    AnnounceRemoved(level, words, QStringLiteral("verwijderd uit"));
}

// With a levelStep the word goes to the end of the other level; without one it shifts by rowStep
// inside its own. A move past the first or last level or row is dropped silently.
void EditorWindow::MoveCurrent(int levelStep, int rowStep) {
    const int level = CurrentLevel();
    const QModelIndex current = columns_[level - 1].words->currentIndex();
    const int toLevel = level + levelStep;
    if (!current.isValid() || toLevel < 1 || toLevel > wordstore::kLevelCount) {
        return;
    }
    const int row = current.row();
    // The upper bound counts only within the same level: of 5 words, row 4 cannot go one down, but
    // it can go to a level with 2 words, where it becomes row 2.
    if (row + rowStep < 0 || (levelStep == 0 && row + rowStep >= model().Count(level))) {
        return;
    }
    document_->Move(level, row, toLevel, levelStep == 0 ? row + rowStep : model().Count(toLevel));
}

// Pastes below the current word, so with row 2 current the first line lands in row 3; without a
// current word it goes to the end.
void EditorWindow::PasteLines() {
    const int level = CurrentLevel();
    const QListView* list = columns_[level - 1].words;
    const int at =
        list->currentIndex().isValid() ? list->currentIndex().row() + 1 : model().Count(level);
    const auto [count, told] =
        PasteIntoLevel(*document_, *remarkModel_, level, at,
                       QApplication::clipboard()->text().toStdString(), QStringLiteral("plakken"));
    SetStatus(
        QStringLiteral("%1 geplakt in nivo %2.%3").arg(WordsText(count)).arg(level).arg(told));
}

// A start outside the list changes nothing, and a count that runs past the end is cut off there.
void EditorWindow::ShowPlace(int level, int firstRow, int count) {
    QListView* list = columns_[level - 1].words;
    auto* levelModel = document_->Level(level);
    if (firstRow < 0 || firstRow >= levelModel->rowCount()) {
        return;
    }
    const QModelIndex first = levelModel->index(firstRow);
    // Said outright: the view's own choice would follow the keys held, and Ctrl of a Ctrl+V
    // would add the pasted word to the words chosen before.
    list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    if (count > 1) {
        // The last row is included, hence the minus one: from row 3 with count 4 in a list of 5,
        // min(7, 5) - 1 selects rows 3 and 4. Selecting does not move the current index, so the
        // keyboard stays at the first word.
        const QModelIndex last =
            levelModel->index(std::min(firstRow + count, levelModel->rowCount()) - 1);
        list->selectionModel()->select(QItemSelection(first, last),
                                       QItemSelectionModel::ClearAndSelect);
    }
    list->scrollTo(first);
    lastLevel_ = level;
}

void EditorWindow::ShowRemark(const QModelIndex& index) {
    const int level = index.data(RemarkListModel::kLevelRole).toInt();
    const int row = index.data(RemarkListModel::kRowRole).toInt();
    // An index without these data gives 0 as its level, as no real level does, and stops here.
    if (level < 1) {
        return;
    }
    QListView* list = columns_[level - 1].words;
    list->setFocus();
    // A negative row names no single word: the list gets the focus and its selection stays as it
    // was.
    if (row >= 0) {
        ShowPlace(level, row, 1);
    }
}

}  // namespace raadsloep::editor
