// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's lists (a level's words, the messages): a screen reader hears of a new current
// row only while the list has the keyboard, the menu opens from the keyboard too, and rows are
// laid out without measuring each word.
#pragma once

#include <QListView>

namespace raadsloep::editor {

class EditorListView : public QListView {
    Q_OBJECT

  public:
    explicit EditorListView(QWidget* parent);
    void setModel(QAbstractItemModel* model) override;

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void TellCurrent();
};

}  // namespace raadsloep::editor
