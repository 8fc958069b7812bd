// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A typed text measured with Qt's Unicode segmentation: its characters as the pupil sees them,
// whether it holds a control or format character outside an emoji sequence, whether anything
// in it draws or it is only blanks, whether it breaks the line, and the most combining marks on
// one character.
#pragma once

#include <QString>

#include "host/host.h"

namespace raadsloep::qt {

TextShape ShapeOfText(const QString& text);

}  // namespace raadsloep::qt
