// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's messages as a Qt list: what the last file, paste or import brought along, then
// every remark of the list, the first few hundred of them.
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>

#include "editor/word_list_model.h"

namespace raadsloep::editor {

// Where a remark stands, for the teacher: "in nivo 2, woord 4", "in nivo 3", "in de hele lijst".
QString WhereText(const Place& place);

class RemarkListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    // A long list of mistakes is not read to the end: the rest is counted.
    static constexpr int kMostShown = 100;

    enum Role { kLevelRole = Qt::UserRole, kRowRole };

    RemarkListModel(const WordListModel& words, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Lines above the remarks: a damaged file's problems, the changes of a paste. `refusal`
    // gives them the icon of a mistake.
    void SetNotes(QStringList notes, bool refusal);
    // The words' remarks changed.
    void Refresh();

  private:
    int Shown() const;

    const WordListModel& words_;
    QStringList notes_;
    QStringList shown_;  // the remarks' lines as the view last got them
    bool notesRefuse_ = false;
    QIcon refused_;
    QIcon advised_;
    QIcon noted_;
};

}  // namespace raadsloep::editor
