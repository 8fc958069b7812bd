// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons, message labels and texts that the editor window's files share.
#include "editor/editor_window_parts.h"

#include <QAccessible>

namespace raadsloep::editor {

QString WordsText(int count) {
    return count == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(count);
}

QPushButton* Button(const QString& text, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    return button;
}

QLabel* MessageLabel(const QString& objectName, const QString& purpose, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAccessibleDescription(purpose);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void Say(QLabel* label, const QString& text) {
    if (label->text() == text) {
        return;
    }
    label->setText(text);
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace raadsloep::editor
