// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor window's files share: its buttons and message labels, and the texts they
// all use.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string>

namespace raadsloep::editor {

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// "1 woord", "3 woorden".
QString WordsText(int count);

// A button with its name for a screen reader.
QPushButton* Button(const QString& text, const QString& accessibleName, QWidget* parent);

// A label whose text is what a screen reader says: no fixed name of its own, so the text is
// its name and each new text is announced; what it is for goes into its description.
QLabel* MessageLabel(const QString& objectName, const QString& purpose, QWidget* parent);

// A new text for a message label, told to a screen reader as the label's new name.
void Say(QLabel* label, const QString& text);

}  // namespace raadsloep::editor
