// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's lists.
#include "editor/editor_list_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTimer>

namespace raadsloep::editor {
namespace {

// Every row is a word of one line beside its mark: its size measured once for the font, not
// shaped anew each time a long list is laid out after an edit.
class RowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!size_.isValid() || font_ != option.font) {
            size_ = QStyledItemDelegate::sizeHint(option, index);
            font_ = option.font;
        }
        return size_;
    }

  private:
    mutable QSize size_;
    mutable QFont font_;
};

}  // namespace

EditorListView::EditorListView(QWidget* parent) : QListView(parent) {
    setItemDelegate(new RowDelegate(this));
}

void EditorListView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    // A row taken away under the keyboard leaves a screen reader on the list: the row the
    // keyboard is on now is told after it.
    const auto tellLater = [this] {
        if (hasFocus()) {
            QTimer::singleShot(0, this, &EditorListView::TellCurrent);
        }
    };
    connect(model, &QAbstractItemModel::rowsRemoved, this, tellLater);
    connect(model, &QAbstractItemModel::modelReset, this, tellLater);
}

void EditorListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QListView::currentChanged(current, previous);
        return;
    }
    // Qt's list tells a screen reader that the focus is on the new row, also when the keyboard
    // is elsewhere (a word added from its field): the view's own work without that lie.
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
}

void EditorListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // The row the keyboard is on, heard with the list: told after Qt has told of the list.
    QTimer::singleShot(0, this, &EditorListView::TellCurrent);
}

void EditorListView::TellCurrent() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !hasFocus() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}

void EditorListView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key comes to the list, a right click to its viewport: where they are on the
    // screen is the same to both.
    emit MenuAsked(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
    event->accept();
}

void EditorListView::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 opens the menu as the menu key does, at the current row.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QModelIndex current = currentIndex();
        const QRect row = current.isValid() ? visualRect(current) : QRect();
        emit MenuAsked(
            viewport()->mapToGlobal(row.isValid() ? row.center() : viewport()->rect().center()),
            true);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace raadsloep::editor
