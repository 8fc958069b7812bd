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

// The menu's Info: the information box.
void ShowInformation(Effects& effects);

// The menu's Spelregels: the rules box.
void ShowRules(Effects& effects);

// The menu's Toetsen: how to play with the keyboard and a screen reader, which the other two
// boxes do not tell.
void ShowKeys(Effects& effects);

// "Stoppen": asks first; the answer goes to AnswerStopQuestion.
void AskStop(Effects& effects);

// Yes ends the program at once; No goes on.
void AnswerStopQuestion(const BoxAnswer& answer, Effects& effects);

// The main window closed: ends the program without asking.
void QuitWithoutAsking(Effects& effects);

}  // namespace raadsloep::session
