// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's quick fixes: the likely word for one refused for a digit or an apostrophe, a
// spelling suggestion, the other copy of a repeat removed, each by one action.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyle>

#include "editor/editor_window.h"
#include "editor/editor_window_parts.h"
#include "editor/level_list_model.h"
#include "editor/remark_list_model.h"
#include "wordstore/blanks.h"

namespace raadsloep::editor {
namespace {

// Offers one-action fixes from three places: a word in a level's list, the field for a new word,
// and the list of remarks. The lists go straight to ApplyFix, which acts on a word that already
// has a place. The field goes to ApplyTypedFix, which adds or moves a word, or hands over to
// ApplyFix when the field is empty and the word last added there still stands. TypedTexts decides
// whether the field's button shows and what it says; the fix itself is worked out again when it is
// triggered. Levels count from 1, while the arrays they share, columns_, typedFix_ and added_,
// count from 0.
const QList<QKeySequence> kFixKeys{QKeySequence(Qt::CTRL | Qt::Key_Return),
                                   QKeySequence(Qt::CTRL | Qt::Key_Enter)};

QString KeyText() {
    return QStringLiteral("Ctrl+Enter");  // as the key is named on Dutch keyboards
}

// The first fix of the remarks. For a word being typed, a repeat's fix fetches the other copy
// into this level, which a copy in this level already cannot be.
bool FirstFix(const std::vector<Remark>& remarks, int level, bool typed, Fix& fix) {
    for (const Remark& remark : remarks) {
        // Only the first remark that has a fix counts. If that fix is refused the search stops,
        // and fix has been filled in all the same, so callers must go by the result.
        if (const auto found = FixOf(remark)) {
            fix = *found;
            return !(typed && fix.kind == Fix::Kind::kRemoveOther && fix.other.level == level);
        }
    }
    return false;
}

}  // namespace

// Needs the level's column to be built, and for level 1 remarks_ as well.
void EditorWindow::AddFixActions(int level) {
    const Column& column = columns_[level - 1];
    auto* fixWord = new QAction(QStringLiteral("Verbeteren"), column.words);
    fixWord->setShortcuts(kFixKeys);
    // The same keys serve several widgets. A wider context would make them ambiguous to Qt, and
    // then none of the actions would be triggered.
    fixWord->setShortcutContext(Qt::WidgetShortcut);
    column.words->addAction(fixWord);
    connect(fixWord, &QAction::triggered, this, [this, level] {
        const QModelIndex current = columns_[level - 1].words->currentIndex();
        if (current.isValid()) {
            ApplyFix({level, current.row()});
        }
    });

    // In the field a button, shown only while there is something to take.
    auto* fixTyped = column.newWord->addAction(
        style()->standardIcon(QStyle::SP_DialogApplyButton),  // the tick the manual names
        QLineEdit::TrailingPosition);
    fixTyped->setShortcuts(kFixKeys);
    fixTyped->setShortcutContext(Qt::WidgetShortcut);
    // Hiding the action also switches off its keys, so Ctrl+Enter does nothing here until
    // TypedTexts shows it.
    fixTyped->setVisible(false);
    connect(fixTyped, &QAction::triggered, this, [this, level] { ApplyTypedFix(level); });
    typedFix_[level - 1] = fixTyped;

    if (level == 1) {  // the remarks have one
        auto* fixRemark = new QAction(QStringLiteral("Verbeteren"), remarks_);
        fixRemark->setShortcuts(kFixKeys);
        fixRemark->setShortcutContext(Qt::WidgetShortcut);
        remarks_->addAction(fixRemark);
        connect(fixRemark, &QAction::triggered, this, [this] {
            const QModelIndex index = remarks_->currentIndex();
            const int at = index.data(RemarkListModel::kLevelRole).toInt();
            const int row = index.data(RemarkListModel::kRowRole).toInt();
            // Without a current remark both roles read as 0, and a remark about a whole level or
            // list names no row; neither has a word to fix.
            if (index.isValid() && at >= 1 && row >= 0) {
                ApplyFix({at, row});
            }
        });
    }
}

void EditorWindow::ApplyFix(Place place) {
    const std::optional<Fix> fix = model().FixAt(place);
    if (!fix || place.row >= model().Count(place.level)) {
        return;
    }
    // Copied before the change, because afterwards the row no longer holds the word that the
    // message names.
    const std::string word = model().Level(place.level)[static_cast<std::size_t>(place.row)];
    if (fix->kind == Fix::Kind::kReplace) {
        document_->Change(place.level, place.row, fix->word);
        SetStatus(QStringLiteral("\"%1\" is nu \"%2\".").arg(Q(word), Q(fix->word)));
        return;
    }
    // The word at place stays and its double goes: with place in level 2 and the double in level
    // 4, the word leaves level 4.
    document_->Remove(fix->other.level, {fix->other.row}, QStringLiteral("ander woord weghalen"));
    SetStatus(QStringLiteral("\"%1\" is weggehaald uit nivo %2; het staat nog in nivo %3.")
                  .arg(Q(word))
                  .arg(fix->other.level)
                  .arg(place.level));
}

void EditorWindow::ApplyTypedFix(int level) {
    QLineEdit* field = columns_[level - 1].newWord;
    const std::string typed = field->text().trimmed().toStdString();
    if (typed.empty()) {
        if (const auto added = AddedPlace(level)) {
            ApplyFix(*added);
        }
        return;
    }
    Fix fix;
    if (!FirstFix(model().TryWord(level, typed), level, true, fix)) {
        return;
    }
    field->clear();
    if (fix.kind == Fix::Kind::kReplace) {
        // The count before the add is the row just past the last word, where the new word is
        // expected; AddedPlace checks that it is really there.
        added_[level - 1] = Added{{level, model().Count(level)}, fix.word};
        document_->Add(level, fix.word);
        SetStatus(QStringLiteral("\"%1\" is toegevoegd aan nivo %2.").arg(Q(fix.word)).arg(level));
    } else {
        // FirstFix has refused a double in this same level, so taking the word out of the other
        // level cannot shift the row counted here.
        document_->Move(fix.other.level, fix.other.row, level, model().Count(level));
        SetStatus(QStringLiteral("\"%1\" staat nu in nivo %2, niet meer in nivo %3.")
                      .arg(Q(typed))
                      .arg(level)
                      .arg(fix.other.level));
    }
}

std::optional<Place> EditorWindow::AddedPlace(int level) const {
    const auto& added = added_[level - 1];
    // The row is checked before it is used as an index. If a word added at row 12 is undone, the
    // count is 12 again and the place is dropped; a different word in that row drops it too.
    if (!added || added->place.row >= model().Count(added->place.level) ||
        model().Level(added->place.level)[static_cast<std::size_t>(added->place.row)] !=
            added->word) {
        return std::nullopt;
    }
    return added->place;
}

QStringList EditorWindow::TypedTexts(int level) {
    const std::string typed = columns_[level - 1].newWord->text().toStdString();
    const std::optional<Place> added =
        wordstore::TrimBlanks(typed).empty() ? AddedPlace(level) : std::nullopt;
    const std::vector<Remark> remarks =
        added ? model().RemarksAt(*added) : model().TryWord(level, typed);
    QStringList texts;
    for (const Remark& remark : remarks) {
        texts << RemarkText(remark);
    }
    Fix fix;
    // A word that already has its place is not being typed, so for it a double in the same level
    // may be removed.
    const bool fixable = FirstFix(remarks, level, !added, fix);
    QString does;
    if (fixable && added) {
        does = FixText(fix);
    } else if (fixable) {
        does = fix.kind == Fix::Kind::kReplace
                   ? QStringLiteral("%1 toevoegen").arg(Q(fix.word))
                   : QStringLiteral("uit nivo %1 hierheen halen").arg(fix.other.level);
    }
    QAction* button = typedFix_[level - 1];
    if (button != nullptr) {
        button->setVisible(fixable);
        button->setText(does);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(does, KeyText()));
    }
    if (fixable) {
        texts << QStringLiteral("%1: %2").arg(KeyText(), does);
    }
    return texts;
}

}  // namespace raadsloep::editor
