// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's one mark of the keyboard focus: a black ring, on lists and fields as on buttons.
#pragma once

#include <QString>
#include <QWidget>

namespace raadsloep::editor {

// The style sheet of lists and fields: the border keeps its width with and without the focus,
// so nothing moves.
QString FocusRingSheet();

// Gives the buttons and choice boxes in `root` (the window or a box) the same black ring in
// place of the style's faint line; call once they are all made.
void RingFocusedButtons(QWidget& root);

}  // namespace raadsloep::editor
