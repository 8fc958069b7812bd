// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the editor beyond Qt's own: the announcer as a notification,
// and choice boxes whose chosen item it can read.
#pragma once

namespace raadsloep::editor {

// Installs the editor's accessible interfaces; calling it again does nothing more.
void InstallEditorAccessibility();

}  // namespace raadsloep::editor
