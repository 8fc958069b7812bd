// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's message boxes: a question with the teacher's answers as its buttons, and a
// warning with OK.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace raadsloep::editor {

// Asks `text` over `window` with one button per answer; `normal` is the one Enter takes, the
// last one the one Escape takes. Returns the answer chosen, or an empty text when none was.
QString AskTeacher(QWidget* window, const QString& text, const QStringList& answers,
                   const QString& normal);

// Tells `text` over `window` until the teacher takes it in with OK.
void TellTeacher(QWidget* window, const QString& text);

}  // namespace raadsloep::editor
