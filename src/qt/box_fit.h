// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message and input boxes at the window's scale, wide enough for their titles, shown
// centred over the game's window without waiting for them, so that a box another program
// destroys counts as cancelled.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>

namespace raadsloep::qt {

// The width a title bar needs to show `title` whole: the text in the title font, and room for
// the window manager's icon and buttons.
int TitleBarWidth(const QString& title);

// A message box that keeps the width it is given, where Qt's own would cap it, and once shown
// keeps its size.
class WideMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;
    void SetLeastWidth(int width) { leastWidth_ = width; }
    // Gives the complete box the size it is shown with.
    void TakeFinalSize();

  protected:
    bool event(QEvent* event) override;

  private:
    void KeepFinalSize();

    int leastWidth_ = 0;
    QSize finalSize_;
};

// Scales the box's font and icon by `scale` and makes it at least as wide as its title needs.
// Call when the box is complete, just before it runs.
void FitBox(QDialog& box, double scale);

// Opens the box modal to its window (QDialog::open) and returns at once, the box at its final
// size from the start and centred over the frame of its parent's window (over the screen while
// that window is hidden), wholly on the screen. `finished` is called once: with the box and its
// result when it ends (QDialog::Rejected when its window was destroyed), or with no box and
// QDialog::Rejected when the box is deleted first.
void OpenBox(QDialog& box, std::function<void(QDialog* box, int result)> finished);

}  // namespace raadsloep::qt
