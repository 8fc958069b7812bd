// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The room of a message that comes and goes as the teacher types (what the word being typed
// would get): kept, so that a message appearing, changing or going never lays out and repaints
// the whole window.
#pragma once

#include <QLabel>
#include <QWidget>

namespace raadsloep::editor {

// Holds one label. Its height is that of `lines` lines, or of the longest message shown at
// this width if that needed more; it grows for a longer one, and is measured afresh only when
// the width changes.
class MessageRoom : public QWidget {
  public:
    MessageRoom(int lines, QWidget* parent);

    // The label shown in the room, made a child of it.
    void Hold(QLabel* label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int Needed() const;
    void Grow();

    QLabel* label_ = nullptr;
    int least_;  // the height of `lines` lines
    int room_;   // the height kept
};

}  // namespace raadsloep::editor
