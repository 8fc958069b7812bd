// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything that reaches the game logic from outside, as data: what the pupil does in the
// window, a box's answer, the end of a wait, a timer's tick.
#pragma once

#include <cstdint>
#include <variant>

#include "host/effects.h"

namespace raadsloep::game {
namespace input {

// The main window is made, not shown yet: the start begins.
struct Loaded {};
// A letter picked on the letter row: a click, the space bar, or a screen reader's selection.
struct LetterPicked {
    char letter = '\0';
};
// A key typed anywhere in the main window, in lower case.
struct LetterTyped {
    char letter = '\0';
};
struct GuessWordClicked {};  // "Woord raden"
struct NewWordClicked {};    // the hidden "Nieuw woord"
struct NewPupilClicked {};   // "Nieuwe leerling"
struct GroupChosen {         // the group buttons, 0 for group 3
    int index = 0;
};
struct LevelChosen {  // the level buttons, 0 for level 1
    int index = 0;
};
struct StopClicked {};  // "Stoppen"
struct InfoChosen {};   // the menu's Info, Spelregels and Toetsen
struct RulesChosen {};
struct KeysChosen {};
struct MainWindowClosed {};
// The answer to box `box`, the number its ShowBox carried.
struct BoxAnswered {
    std::uint64_t box = 0;
    BoxAnswer answer;
};
struct WaitOver {
    Wait wait = Wait::kFrown;
};
struct SharkTick {};   // the shark's timer: the shark swims right
struct FinTick {};     // the fin's timer: the fin swims left
struct SplashTick {};  // the splash's timer
// The splash window is gone, however it went.
struct SplashClosed {};

}  // namespace input

using Input =
    std::variant<input::Loaded, input::LetterPicked, input::LetterTyped, input::GuessWordClicked,
                 input::NewWordClicked, input::NewPupilClicked, input::GroupChosen,
                 input::LevelChosen, input::StopClicked, input::InfoChosen, input::RulesChosen,
                 input::KeysChosen, input::MainWindowClosed, input::BoxAnswered, input::WaitOver,
                 input::SharkTick, input::FinTick, input::SplashTick, input::SplashClosed>;

}  // namespace raadsloep::game
