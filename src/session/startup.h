// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the game: the splash, the starting counters, group and level, the
// pupil's name and the first word, and then the main window itself. Each stage goes on once
// what it waits for is over: the start's wait and the splash's, the name's boxes, the box about
// the first word.
#pragma once

#include "host/effects.h"
#include "host/host.h"
#include "pupils/choice_state.h"
#include "pupils/pupils.h"
#include "session/splash.h"
#include "turn/turn_engine.h"

namespace raadsloep::session {

class Startup {
  public:
    enum class Stage {
        kNotStarted,
        kWaiting,    // the splash is up; its tick closes it during the start's own wait
        kNaming,     // the name is asked, and the group's new word laid out
        kFirstWord,  // the first word is laid out
        kDone,       // the main window is up
    };

    Startup(Host& host, turn::TurnEngine& engine, pupils::ChoiceState& choices,
            pupils::Pupils& pupils, Splash& splash);

    Stage stage() const { return stage_; }

    // Runs once, when the main window is created and before it is shown: seeds the random numbers,
    // puts the splash up and starts the start's wait.
    void Start(Effects& effects);
    // The start's own wait is over.
    void OnWaitOver() { waitOver_ = true; }

    // Takes the next stage once what it waits for is over; false when there is nothing to take
    // now. Call only while no box is up. A step that fails is left where it failed and the next
    // one runs, so that the pupil still gets a window.
    bool GoOn(Effects& effects);

    // Asking the name failed on an answer (the group's word could not be drawn): the start goes
    // on with the next step. False when no start is asking.
    bool TakeNamingFailure();

  private:
    void SetStartingCounters();
    void GreyStartingButtons();

    Host& host_;
    turn::TurnEngine& engine_;
    pupils::ChoiceState& choices_;
    pupils::Pupils& pupils_;
    Splash& splash_;
    Stage stage_ = Stage::kNotStarted;
    bool waitOver_ = false;
};

}  // namespace raadsloep::session
