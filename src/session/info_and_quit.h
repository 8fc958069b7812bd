// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's information, rules and keys boxes, the "Stoppen" question and closing the main
// window.
// None of these touches the game: the boxes only show a text, and quitting ends everything. Each
// returns its box or its quitting as an effect.
#pragma once

#include <string_view>

#include "host/effects.h"

namespace raadsloep::session {

// Who made the game, at the end of the information text and on the splash.
inline constexpr std::string_view kContactLine = "Raadsloep, een woordspel voor de basisschool";

// Click on mnuinfo: the information box.
void ShowInformation(Effects& effects);

// The rules box; click on mnuregels calls it.
void ShowRules(Effects& effects);

// Click on mnutoetsen: how to play with the keyboard and a screen reader, which the other two
// boxes do not tell.
void ShowKeys(Effects& effects);

// Click on cmdstop: asks first; the answer goes to AnswerStopQuestion.
void AskStop(Effects& effects);

// Yes ends the program at once; No goes on.
void AnswerStopQuestion(const BoxAnswer& answer, Effects& effects);

// Unload of Form1: ends the program without asking.
void QuitWithoutAsking(Effects& effects);

}  // namespace raadsloep::session
