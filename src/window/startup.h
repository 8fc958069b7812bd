// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The load handler of the main window: the splash, the starting counters, group and level, the
// pupil's name and the first word, and then the main window itself.
#pragma once

#include "host/host.h"
#include "turn/turn_engine.h"
#include "window/pupils.h"
#include "window/splash.h"
#include "window/window_shell.h"
#include "window/window_state.h"

namespace raadsloep::window {

class Startup {
  public:
    Startup(Host& host, turn::TurnEngine& engine, WindowState& window, Pupils& pupils,
            Splash& splash, WindowShell& shell);

    // Runs once, when Form1 is created and before it is shown. A step that fails is left
    // where it failed and the next one runs, so that the pupil still gets a window.
    void OnForm1Load();

  private:
    void SetStartingCounters();
    void GreyStartingButtons();

    Host& host_;
    turn::TurnEngine& engine_;
    WindowState& window_;
    Pupils& pupils_;
    Splash& splash_;
    WindowShell& shell_;
};

}  // namespace raadsloep::window
