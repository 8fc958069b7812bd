// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's information, rules and keys boxes, the "Stoppen" question and closing the main
// window.
// None of these touches the game: the boxes only show a text, and quitting ends everything.
#pragma once

#include <string_view>

#include "host/host.h"

namespace raadsloep::window {

// Who made the game, at the end of the information text and on the splash.
inline constexpr std::string_view kContactLine = "Raadsloep, een woordspel voor de basisschool";

// Click on mnuinfo: the information box.
void OnMnuinfoClick(Host& host);

// The rules box; click on mnuregels calls it.
void ShowRules(Host& host);

// Click on mnutoetsen: how to play with the keyboard and a screen reader, which the other two
// boxes do not tell.
void ShowKeys(Host& host);

// Click on cmdstop: asks first, ends the program on Yes.
void OnCmdstopClick(Host& host);

// Unload of Form1: ends the program without asking.
void OnForm1Unload(Host& host);

}  // namespace raadsloep::window
