// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message and input boxes at the window's scale, wide enough for their titles, and
// run so that a box another program destroys counts as cancelled.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>

namespace raadsloep::qt {

// The width a title bar needs to show `title` whole: the text in the title font, and room for
// the window manager's icon and buttons.
int TitleBarWidth(const QString& title);

// A message box that keeps the width it is given, where Qt's own would cap it.
class WideMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;
    void SetLeastWidth(int width) { leastWidth_ = width; }

  protected:
    bool event(QEvent* event) override;

  private:
    int leastWidth_ = 0;
};

// Scales the box's font and icon by `scale` and makes it at least as wide as its title needs.
// Call when the box is complete, just before it runs.
void FitBox(QDialog& box, double scale);

// Runs the box modally. Returns QDialog::Rejected when the box was deleted or its window was
// destroyed meanwhile.
int RunBox(const QPointer<QDialog>& box);

}  // namespace raadsloep::qt
