// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// One level's words as a Qt list model, with each word's remarks as its icon, colour and
// tooltip; the rows change as the document tells.
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <string>
#include <vector>

#include "editor/word_list_model.h"

namespace raadsloep::editor {

class WordDocument;

// "Fout: …" or "Let op: …", with the suggestions when there are any.
QString RemarkText(const Remark& remark);

// What a fix does to the word it is for: "vervangen door fiets", "weghalen uit nivo 4 (woord 2)".
QString FixText(const Fix& fix);

class LevelListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    LevelListModel(WordDocument& document, int level, QObject* parent);

    int level() const { return level_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Called by the document around its edits of this level.
    void BeginInsert(int row, int count) { beginInsertRows({}, row, row + count - 1); }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(int first, int last) { beginRemoveRows({}, first, last); }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    // The remarks may have changed anywhere: the views repaint what they show.
    void RemarksChanged();
    void WordChanged(int row);

  private:
    WordDocument& document_;
    int level_;
    QIcon refused_;
    QIcon advised_;
    QIcon noted_;                   // a repeat, which harms nothing
    std::vector<char> shownMarks_;  // each row's mark as the views were last told
};

}  // namespace raadsloep::editor
