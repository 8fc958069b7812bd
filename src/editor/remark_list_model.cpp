// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's messages as a Qt list.
#include "editor/remark_list_model.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

#include "editor/level_list_model.h"

namespace raadsloep::editor {

// Lists the editor's messages in three parts: the notes given to SetNotes(), then the listed
// remarks up to kMostShown, then one closing row if more remarks remain. Remarks are not stored
// here but read from the word list whenever data() is called, so Refresh() must be called once
// they change. It compares the texts with those in shown_ and resets the model only when they
// differ.
QString WhereText(const Place& place) {
    if (place.level == 0) {
        return QStringLiteral("in de hele lijst");
    }
    if (place.row < 0) {
        return QStringLiteral("in nivo %1").arg(place.level);
    }
    // Rows count from 0, words from 1: level 2, row 3 reads "in nivo 2, woord 4".
    return QStringLiteral("in nivo %1, woord %2").arg(place.level).arg(place.row + 1);
}

RemarkListModel::RemarkListModel(const WordListModel& words, QObject* parent)
    : QAbstractListModel(parent),
      words_(words),
      refused_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      advised_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)),
      noted_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation)) {}

int RemarkListModel::Shown() const {
    return std::min(static_cast<int>(words_.Listed().size()), kMostShown);
}

int RemarkListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // The closing row exists only when something is hidden: 2 notes and 5 remarks more than
    // kMostShown make 2 + kMostShown + 1 rows.
    const int hidden = static_cast<int>(words_.Listed().size()) - Shown();
    return static_cast<int>(notes_.size()) + Shown() + (hidden > 0 ? 1 : 0);
}

QVariant RemarkListModel::data(const QModelIndex& index, int role) const {
    const int notes = static_cast<int>(notes_.size());
    // Negative for a note, from 0 on for a remark: with 3 notes, index row 2 gives -1 and index
    // row 3 gives 0.
    const int row = index.row() - notes;
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (row < 0) {
        switch (role) {
            case Qt::DisplayRole:
                return notes_[index.row()];
            case Qt::DecorationRole:
                return notesRefuse_ ? refused_ : noted_;
            default:
                return {};
        }
    }
    if (row >= Shown()) {
        const auto hidden = words_.Listed().size() - static_cast<std::size_t>(Shown());
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("\u2026 en nog %1 meldingen: "
                                                                 "verbeter eerst deze")
                                                      .arg(hidden))
                                       : QVariant();
    }
    // Listed() holds positions in remarks(), not the remarks themselves. This is a copy, so the
    // suggestions filled in below do not touch the word list's own remark.
    Remark remark =
        words_.remarks()[static_cast<std::size_t>(words_.Listed()[static_cast<std::size_t>(row)])];
    if (remark.unknownWord) {
        remark.suggestions = words_.SuggestionsFor(remark.word());
    }
    switch (role) {
        case Qt::DisplayRole: {
            // "Fout in nivo 2, woord 4: …": the kind, the place, then what is wrong.
            QString text = RemarkText(remark);
            // "Fout: x" is cut at 4 into "Fout" and ": x", with the place set in between. A later
            // colon in the message does no harm, as the first one found is the kind's.
            const auto colon = text.indexOf(QStringLiteral(": "));
            return text.left(colon) + ' ' + WhereText(remark.place) + text.mid(colon);
        }
        case Qt::DecorationRole:
            return remark.refusal ? refused_ : remark.IsNote() ? noted_ : advised_;
        case Qt::ToolTipRole: {
            // A remark on the whole list has no place to go to, so it gets no tip.
            if (remark.place.level < 1) {
                return {};
            }
            if (remark.place.row < 0) {
                return QStringLiteral("Klik of druk op Enter om naar nivo %1 te gaan")
                    .arg(remark.place.level);
            }
            QString tip = QStringLiteral("Klik of druk op Enter om naar het woord te gaan");
            if (const auto fix = words_.FixAt(remark.place)) {  // the remarks' Verbeteren
                tip += QStringLiteral("\nCtrl+Enter: ") + FixText(*fix);
            }
            return tip;
        }
        // Both roles give the bare numbers of the place: the level from 1, or 0 for the whole
        // list, and the row from 0, or negative when no single word is meant.
        case kLevelRole:
            return remark.place.level;
        case kRowRole:
            return remark.place.row;
        default:
            return {};
    }
}

void RemarkListModel::SetNotes(QStringList notes, bool refusal) {
    beginResetModel();
    notes_ = std::move(notes);
    notesRefuse_ = refusal;
    // The reset makes the views read everything again; the next Refresh() fills shown_ anew.
    shown_.clear();
    endResetModel();
}

void RemarkListModel::Refresh() {
    // Laying out wrapped lines costs more than the check: the view is told only when what it
    // shows changed.
    QStringList shown;
    const int rows = rowCount();
    // Notes are skipped, as SetNotes() has told the views of them itself. The closing row is
    // included, so a change in the hidden count alone is noticed too.
    for (int row = static_cast<int>(notes_.size()); row < rows; ++row) {
        shown << index(row).data().toString();
    }
    if (shown != shown_) {
        beginResetModel();
        shown_ = std::move(shown);
        endResetModel();
    }
}

}  // namespace raadsloep::editor
