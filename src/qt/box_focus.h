// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus in the message and input boxes, shown as clearly as in the main window.
#pragma once

#include <QDialog>

namespace raadsloep::qt {

// Gives the box's buttons and text field the main window's black focus ring, as wide as the
// window's at `scale`, in place of the style's faint line. Call when the box is complete.
void RingTheFocus(QDialog& box, double scale);

}  // namespace raadsloep::qt
