// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's lists (a level's words, the messages): a screen reader hears of a new current
// row only while the list has the keyboard, the menu opens from the keyboard too and says whether
// the keys or the mouse asked for it, and rows are laid out without measuring each word.
#pragma once

#include <QListView>

namespace raadsloep::editor {

class EditorListView : public QListView {
    Q_OBJECT

  public:
    explicit EditorListView(QWidget* parent);
    void setModel(QAbstractItemModel* model) override;

  signals:
    // The list's menu is asked for at `at` (on the screen): by the menu key or Shift+F10 when
    // `byKeys`, else by the mouse.
    void MenuAsked(const QPoint& at, bool byKeys);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void TellCurrent();
};

}  // namespace raadsloep::editor
