// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the editor's window, the menus of its lists, and the copy and cut they offer.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "editor/editor_window.h"
#include "editor/editor_window_parts.h"
#include "editor/level_list_model.h"
#include "editor/remark_list_model.h"
#include "editor/step_announcer.h"

namespace raadsloep::editor {
namespace {

QString Quoted(const std::string& word) {
    return QStringLiteral("\"%1\"").arg(Q(word));
}

void ChooseFirstEntry(QMenu& menu) {
    const QList<QAction*> entries = menu.actions();
    const auto first = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
        return entry->isEnabled() && !entry->isSeparator();
    });
    if (first != entries.end() && menu.activeAction() == nullptr) {
        menu.setActiveAction(*first);
    }
}

// Opened by the keys, a menu starts on its first entry that can be chosen, as the menus of the
// menu bar do: a screen reader hears of a menu only by the entry that has the focus, and Qt's
// context menu has none. The entry is chosen once the menu's window has the keyboard, after Qt
// has told that the main window came forward: an entry told before that is said and then left
// for the main window, where the screen reader stays.
void OpenMenu(QMenu& menu, const QPoint& at, bool byKeys) {
    QMetaObject::Connection chooser;
    if (byKeys) {
        chooser = QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, &menu, [&menu](const QWindow* window) {
                if (window != nullptr && window == menu.windowHandle()) {
                    QTimer::singleShot(0, &menu, [&menu] { ChooseFirstEntry(menu); });
                }
            });
    }
    menu.exec(at);
    QObject::disconnect(chooser);
}

}  // namespace

void EditorWindow::BuildKeys() {
    // Ctrl+1 to Ctrl+5: to a level's words from anywhere in the window.
    auto* levels = menuBar()->addMenu(QStringLiteral("&Nivo's"));
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        QAction* go = levels->addAction(QStringLiteral("Naar nivo &%1").arg(level),
                                        QKeySequence(Qt::CTRL | (Qt::Key_1 + level - 1)), this,
                                        [this, level] { GoToLevel(level); });
        go->setObjectName(QStringLiteral("naarnivo%1").arg(level));
    }
    // Cut and copy in a list, beside its paste; in a text field the keys keep their meaning.
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        QListView* list = columns_[level - 1].words;
        const auto add = [&](const QString& text, QKeySequence::StandardKey key,
                             void (EditorWindow::*run)(int)) {
            auto* action = new QAction(text, list);
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetShortcut);
            connect(action, &QAction::triggered, this, [this, run, level] { (this->*run)(level); });
            list->addAction(action);
        };
        add(QStringLiteral("Knippen"), QKeySequence::Cut, &EditorWindow::CutSelected);
        add(QStringLiteral("Kopiëren"), QKeySequence::Copy, &EditorWindow::CopySelected);
        connect(columns_[level - 1].words, &EditorListView::MenuAsked, this,
                [this, level](const QPoint& at, bool byKeys) { ShowWordMenu(level, at, byKeys); });
    }
    connect(remarks_, &EditorListView::MenuAsked, this, &EditorWindow::ShowRemarkMenu);
    // One click or Enter on a remark goes to its word.
    connect(remarks_, &QAbstractItemView::clicked, this, &EditorWindow::ShowRemark);
    remarks_->setAccessibleDescription(
        QStringLiteral("Klik op een melding of druk op Enter om naar het woord te gaan"));
    // The steps undone and done again are told, as the steps themselves are.
    auto& stack = document_->undoStack();
    for (QAction* action : findChildren<QAction*>()) {
        if (action->objectName() == QStringLiteral("ongedaan") ||
            action->objectName() == QStringLiteral("opnieuw")) {
            const bool undo = action->objectName() == QStringLiteral("ongedaan");
            connect(action, &QAction::triggered, this, [this, undo, &stack] {
                const QString done = stack.text(stack.index() - (undo ? 0 : 1));
                steps_->Announce((undo ? QStringLiteral("Ongedaan gemaakt: %1")
                                       : QStringLiteral("Opnieuw gedaan: %1"))
                                     .arg(done));
            });
        }
    }
}

void EditorWindow::GoToLevel(int level) {
    QListView* list = columns_[level - 1].words;
    list->setFocus(Qt::ShortcutFocusReason);
    if (!list->currentIndex().isValid() && list->model()->rowCount() > 0) {
        list->setCurrentIndex(list->model()->index(0, 0));
    }
    lastLevel_ = level;
}

QMenu& EditorWindow::ListMenu() {
    if (listMenu_ == nullptr) {
        listMenu_ = new QMenu(this);
    }
    listMenu_->clear();
    return *listMenu_;
}

void EditorWindow::FillWordMenu(QMenu& menu, int level) {
    QListView* list = columns_[level - 1].words;
    const bool chosen = !SelectedRows(level).empty();
    const auto add = [&](const QString& text, const QKeySequence& key, bool enabled,
                         std::function<void()> run) {
        QAction* action = menu.addAction(text, this, std::move(run));
        action->setShortcut(key);  // shown beside the entry, as a hint
        action->setEnabled(enabled);
    };
    add(QStringLiteral("&Wijzigen"), QKeySequence(Qt::Key_F2), list->currentIndex().isValid(),
        [list] {
            list->setFocus();
            list->edit(list->currentIndex());
        });
    add(QStringLiteral("&Verwijderen"), QKeySequence::Delete, chosen, [this] { RemoveSelected(); });
    add(QStringLiteral("&Knippen"), QKeySequence::Cut, chosen,
        [this, level] { CutSelected(level); });
    add(QStringLiteral("K&opiëren"), QKeySequence::Copy, chosen,
        [this, level] { CopySelected(level); });
    add(QStringLiteral("&Plakken"), QKeySequence::Paste,
        !QApplication::clipboard()->text().trimmed().isEmpty(), [this] { PasteLines(); });
    // The quick fix of the word, the list's Ctrl+Enter, also by mouse.
    const int row = list->currentIndex().isValid() ? list->currentIndex().row() : -1;
    const std::optional<Fix> fix = row >= 0 ? model().FixAt({level, row}) : std::optional<Fix>();
    add(fix ? QStringLiteral("Ver&beteren: %1").arg(FixText(*fix)) : QStringLiteral("Ver&beteren"),
        QKeySequence(Qt::CTRL | Qt::Key_Enter), fix.has_value(), [this, level, row] {
            ApplyFix({level, row});
        });
}

void EditorWindow::ShowWordMenu(int level, const QPoint& at, bool byKeys) {
    lastLevel_ = level;
    QMenu& menu = ListMenu();
    FillWordMenu(menu, level);
    OpenMenu(menu, at, byKeys);
}

void EditorWindow::ShowRemarkMenu(const QPoint& at, bool byKeys) {
    // The menu of a remark is that of its word, or of its level for a remark about the level.
    const QPoint where = remarks_->viewport()->mapFromGlobal(at);
    const QModelIndex pointed = remarks_->indexAt(where);
    const QModelIndex remark = pointed.isValid() ? pointed : remarks_->currentIndex();
    const int level = remark.data(RemarkListModel::kLevelRole).toInt();
    const int row = remark.data(RemarkListModel::kRowRole).toInt();
    QMenu& menu = ListMenu();
    if (level >= 1) {
        lastLevel_ = level;
        QListView* list = columns_[level - 1].words;
        if (row >= 0) {
            ShowPlace(level, row, 1);
        } else {
            list->clearSelection();
            list->setCurrentIndex({});
        }
        FillWordMenu(menu, level);
    } else {
        FillWordMenu(menu, CurrentLevel());
        for (QAction* action : menu.actions()) {
            action->setEnabled(false);  // a remark about the whole list has no word to act on
        }
    }
    const QRect rowArea = remarks_->visualRect(remark);
    OpenMenu(menu,
             pointed.isValid() || !rowArea.isValid()
                 ? at
                 : remarks_->viewport()->mapToGlobal(rowArea.center()),
             byKeys);
}

void EditorWindow::CopySelected(int level) {
    std::vector<int> rows = SelectedRows(level);
    std::sort(rows.begin(), rows.end());
    if (rows.empty()) {
        return;
    }
    QStringList words;
    for (const int row : rows) {
        words << QString::fromStdString(model().Level(level)[row]);
    }
    QApplication::clipboard()->setText(words.join('\n') + '\n');
    steps_->Announce(rows.size() == 1
                         ? QStringLiteral("%1 gekopieerd").arg(words.front())
                         : QStringLiteral("%1 gekopieerd").arg(WordsText(words.size())));
}

void EditorWindow::CutSelected(int level) {
    std::vector<int> rows = SelectedRows(level);
    std::sort(rows.begin(), rows.end());
    if (rows.empty()) {
        return;
    }
    std::vector<std::string> words;
    QStringList copied;
    for (const int row : rows) {
        words.push_back(model().Level(level)[row]);
        copied << QString::fromStdString(words.back());
    }
    QApplication::clipboard()->setText(copied.join('\n') + '\n');
    document_->Remove(level, rows, QStringLiteral("knippen"));
    AnnounceRemoved(level, words, QStringLiteral("geknipt uit"));
}

void EditorWindow::AnnounceRemoved(int level, const std::vector<std::string>& words,
                                   const QString& how) {
    if (words.empty()) {
        return;
    }
    steps_->Announce(QStringLiteral("%1 %2 nivo %3; er zijn nu %4.")
                         .arg(words.size() == 1 ? Quoted(words.front())
                                                : WordsText(static_cast<int>(words.size())),
                              how)
                         .arg(level)
                         .arg(WordsText(model().Count(level))));
}

}  // namespace raadsloep::editor
