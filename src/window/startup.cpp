// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The load handler of the main window.
#include "window/startup.h"

namespace raadsloep::window {
namespace {

constexpr double kStartupWaitSeconds = 2.0;

// Nothing is reported: a start-up that half failed still gives a window to play in.
template <typename Step>
void RunStep(Step step) {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

Startup::Startup(Host& host, turn::TurnEngine& engine, WindowState& window, Pupils& pupils,
                 Splash& splash, WindowShell& shell)
    : host_(host),
      engine_(engine),
      window_(window),
      pupils_(pupils),
      splash_(splash),
      shell_(shell) {}

void Startup::OnForm1Load() {
    // Seeded before any word is drawn, so that two starts give different words.
    RunStep([&] { host_.SeedRandom(); });
    RunStep([&] { splash_.Show(); });
    // The splash's own tick closes it during this wait.
    RunStep([&] { host_.Pause(kStartupWaitSeconds); });
    RunStep([&] { SetStartingCounters(); });
    RunStep([&] { GreyStartingButtons(); });
    RunStep([&] { pupils_.NewPupil(engine_.state().groupNumber - kFirstGroup); });
    // Lays out the first word also when the pupil took the name back and no group was chosen.
    RunStep([&] {
        engine_.FillLetterList();
        engine_.NewWord();
    });
    RunStep([&] { window_.frascore = ScoreCaption(engine_.state().pupilName); });
    shell_.ShowMainWindow();
}

void Startup::SetStartingCounters() {
    turn::TurnState& turn = engine_.state();
    turn.score = 0;
    turn.turnCount = 0;
    turn.groupNumber = kFirstGroup;
    turn.levelNumber = kFirstLevel;
}

void Startup::GreyStartingButtons() {
    window_.cmdEnabled[0] = false;
    window_.knopEnabled[0] = false;
}

}  // namespace raadsloep::window
