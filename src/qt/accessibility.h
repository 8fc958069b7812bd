// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers get from the windows: frames and picture boxes that speak their names and
// list only the controls that speak for themselves, and setters that tell a reader of a change.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

namespace raadsloep::qt {

// Installs the interfaces of the game's own containers; calling it again does nothing more.
void InstallAccessibility();

// Set only on a change: each set tells the screen reader that the name or description changed.
// A widget with the focus keeps its texts until it has lost it: call again then.
void SetSpokenName(QWidget* widget, const QString& name);
void SetSpokenDescription(QWidget* widget, const QString& description);
inline void SetSpokenName(QWidget* widget, const std::string& name) {
    SetSpokenName(widget, QString::fromStdString(name));
}
inline void SetSpokenDescription(QWidget* widget, const std::string& description) {
    SetSpokenDescription(widget, QString::fromStdString(description));
}

}  // namespace raadsloep::qt
