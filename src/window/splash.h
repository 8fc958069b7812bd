// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window frmsplash as logic: it goes up at start-up, its Timer1 tick waits two
// seconds and closes it, and its unload stops the timer. The window layer owns the real window
// and calls these handlers.
#pragma once

#include "host/host.h"
#include "window/window_shell.h"

namespace raadsloep::window {

class Splash {
  public:
    Splash(Host& host, WindowShell& shell);

    // Creates and shows the splash; its timer starts ticking.
    void Show();

    // Timer1's tick. A tick that falls due while an earlier one still waits is dropped, and so
    // is one after the unload, so the splash is closed exactly once.
    void OnTimer1Tick();

    // Unload of frmsplash, whether our tick closed it or something outside did.
    void OnUnload();

    bool open() const { return open_; }
    bool timerRunning() const { return timerRunning_; }

  private:
    void Close();

    Host& host_;
    WindowShell& shell_;
    bool open_ = false;
    bool timerRunning_ = false;
    bool tickRunning_ = false;
};

}  // namespace raadsloep::window
