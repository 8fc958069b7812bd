// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the logic asks of the real windows. The window layer implements it with its toolkit;
// tests fake it. Every call returns at once: nothing here waits.
#pragma once

namespace raadsloep::window {

class WindowShell {
  public:
    virtual ~WindowShell() = default;

    // Creates frmsplash and shows it, not modal. Its Timer1 ticks once a second from now on,
    // each tick calling Splash::OnTimer1Tick, until StopSplashTimer.
    virtual void ShowSplash() = 0;
    virtual void StopSplashTimer() = 0;
    // Takes frmsplash off the screen for good. Its unload handler has already run, so a close
    // event that comes back from the toolkit may call Splash::OnUnload again: that is harmless.
    virtual void CloseSplash() = 0;

    // Shows Form1 maximised, with the focus on "Woord raden".
    virtual void ShowMainWindow() = 0;
};

}  // namespace raadsloep::window
