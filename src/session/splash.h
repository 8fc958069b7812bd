// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window as logic: it goes up at start-up, its timer's tick starts a wait of
// two seconds whose end closes it, and its closing stops the timer. The window layer owns the real
// window, does the effects and feeds the ticks, the wait's end and its closing back.
#pragma once

#include "host/effects.h"

namespace raadsloep::session {

class Splash {
  public:
    // Creates and shows the splash; its timer starts ticking.
    void Show(Effects& effects);

    // The timer's tick: the two seconds' wait begins. A tick while that wait runs is dropped, and
    // so is one after it closed, so the splash is closed exactly once.
    void OnTick(Effects& effects);

    // The two seconds are over: the splash closes, unless something outside closed it already.
    void OnWaitOver(Effects& effects);

    // The splash window is gone, whether our wait closed it or something outside did.
    void OnClosed(Effects& effects);

    bool open() const { return open_; }
    bool timerRunning() const { return timerRunning_; }
    // Between a tick and the end of its wait: the start-up waits for it.
    bool waiting() const { return waiting_; }

  private:
    bool open_ = false;
    bool timerRunning_ = false;
    bool waiting_ = false;
};

}  // namespace raadsloep::session
