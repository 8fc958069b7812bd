// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the game can show its windows here, asked before Qt starts, which would abort.
#pragma once

#include <string_view>

namespace raadsloep::qt {

inline constexpr std::string_view kNoDesktopMessage =
    "Raadsloep heeft een grafisch bureaublad nodig, maar kan er hier geen vinden.\n"
    "Start Raadsloep op een computer met een bureaublad, vanuit het menu of een venster daarin.\n";

// True when a platform plugin Qt would use is installed and, for X11 or Wayland, a display
// answers. Reads QT_QPA_PLATFORM and the display variables as Qt does.
bool CanShowWindows();

}  // namespace raadsloep::qt
