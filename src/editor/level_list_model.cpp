// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// One level's words as a Qt list model.
#include "editor/level_list_model.h"

#include <QApplication>
#include <QColor>
#include <QStringList>
#include <QStyle>

#include "editor/word_document.h"
#include "wordlist/problem_text.h"

namespace raadsloep::editor {

// Shows one level's words to Qt's views, with the remarks on each word as its icon, colour and
// texts. The words stay in the document: data() reads them anew at each call, and setData() hands
// an edit to the document instead of storing it. The only state kept between calls is shownMarks_,
// which RemarksChanged() compares with the document's marks to tell the views of the rows that
// differ. The two text functions in front also serve the list of remarks.
QString RemarkText(const Remark& remark) {
    // The first colon with a blank must come right after the kind: RemarkListModel::data() cuts
    // the text there to put the place in between.
    QString text = (remark.refusal ? QStringLiteral("Fout: ") : QStringLiteral("Let op: ")) +
                   QString::fromStdString(RemarkMessage(remark));
    if (!remark.suggestions.empty()) {
        QStringList shown;
        for (const auto& suggestion : remark.suggestions) {
            shown << QString::fromStdString(suggestion);
        }
        text += QStringLiteral(" (bedoelt u: %1?)").arg(shown.join(QStringLiteral(", ")));
    }
    return text;
}

QString FixText(const Fix& fix) {
    if (fix.kind == Fix::Kind::kReplace) {
        return QStringLiteral("vervangen door %1").arg(QString::fromStdString(fix.word));
    }
    // Rows count from 0 and the teacher's words from 1, so row 1 is told as "woord 2".
    return QStringLiteral("weghalen uit nivo %1 (woord %2)")
        .arg(fix.other.level)
        .arg(fix.other.row + 1);
}

LevelListModel::LevelListModel(WordDocument& document, int level, QObject* parent)
    : QAbstractListModel(parent),
      document_(document),
      level_(level),
      refused_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      advised_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)),
      noted_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation)) {}

int LevelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : document_.words().Count(level_);
}

QVariant LevelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const int row = index.row();
    const std::string& word = document_.words().Level(level_)[row];
    if (role == Qt::DisplayRole) {
        // A damaged file's control characters are shown as escapes, never drawn.
        return QString::fromStdString(wordlist::Printable(word));
    }
    // The editor gets the word as it is, not the escaped form, or an edit would write the escapes
    // into the word.
    if (role == Qt::EditRole) {
        return QString::fromStdString(word);
    }
    // Other roles leave here, before any remarks are looked up.
    if (role != Qt::DecorationRole && role != Qt::ForegroundRole && role != Qt::ToolTipRole &&
        role != Qt::AccessibleDescriptionRole) {
        return {};
    }
    const auto remarks = document_.words().RemarksAt({level_, row});
    if (remarks.empty()) {
        return {};
    }
    // One refusal decides the mark, whatever else is said of the word. Without one, the milder
    // note icon needs every remark to be a note: a note and an advice together give the warning
    // icon.
    const bool refused =
        std::any_of(remarks.begin(), remarks.end(), [](const Remark& r) { return r.refusal; });
    const bool noteOnly =
        std::all_of(remarks.begin(), remarks.end(), [](const Remark& r) { return r.IsNote(); });
    switch (role) {
        case Qt::DecorationRole:
            return refused ? refused_ : noteOnly ? noted_ : advised_;
        case Qt::ForegroundRole:
            return refused ? QVariant(QColor(0xa0, 0, 0)) : QVariant();
        default: {
            QStringList texts;
            std::optional<Fix> fix;
            for (const auto& remark : remarks) {
                texts << RemarkText(remark);
                // The first remark that has a fix wins; later ones only add their text.
                fix = fix ? fix : FixOf(remark);
            }
            if (fix) {  // the key is the list's Verbeteren action's
                texts << QStringLiteral("Ctrl+Enter: ") + FixText(*fix);
            }
            return texts.join(role == Qt::ToolTipRole ? QChar('\n') : QChar(' '));
        }
    }
}

bool LevelListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) {
        return false;
    }
    // No signal is sent from here: the document tells the views through WordChanged() and the
    // other calls it makes.
    document_.Change(level_, index.row(), value.toString().toStdString());
    return true;
}

Qt::ItemFlags LevelListModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) |
           (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

void LevelListModel::RemarksChanged() {
    // Only the rows whose mark changed are painted again: repainting five long lists after
    // every edit would cost more than the check itself.
    const std::vector<char>& marks = document_.words().Marks(level_);
    if (marks == shownMarks_) {
        return;  // after most edits: a comparison of bytes
    }
    // Neighbouring changed rows are joined into runs of first and last row, both included: changes
    // in rows 3, 4, 5 and 9 give {3, 5} and {9, 9}.
    std::vector<std::pair<int, int>> changed;
    for (int row = 0; row < rowCount(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        // A row beyond the marks last told counts as changed, which also keeps the index within
        // shownMarks_.
        if (at < shownMarks_.size() && shownMarks_[at] == marks[at]) {
            continue;
        }
        if (!changed.empty() && changed.back().second == row - 1) {
            changed.back().second = row;
        } else {
            changed.emplace_back(row, row);
        }
    }
    shownMarks_ = marks;
    constexpr std::size_t kMostRuns = 20;
    if (changed.size() > kMostRuns) {
        // Above the limit one signal spans everything from the first changed row to the last,
        // unchanged rows in between included; exactly 20 runs are still told one by one.
        changed = {{changed.front().first, changed.back().second}};
    }
    for (const auto& [first, last] : changed) {
        emit dataChanged(index(first), index(last));
    }
}

void LevelListModel::WordChanged(int row) {
    emit dataChanged(index(row), index(row));
}

}  // namespace raadsloep::editor
