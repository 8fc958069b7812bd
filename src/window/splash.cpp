// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window's handlers.
#include "window/splash.h"

namespace raadsloep::window {
namespace {

constexpr double kSplashWaitSeconds = 2.0;

// Clears the busy mark however the tick ends, so that a failure inside its wait cannot leave
// the splash on the screen for good: the next tick closes it.
class TickMark {
  public:
    explicit TickMark(bool& running) : running_(running) { running_ = true; }
    ~TickMark() { running_ = false; }
    TickMark(const TickMark&) = delete;
    TickMark& operator=(const TickMark&) = delete;

  private:
    bool& running_;
};

}  // namespace

Splash::Splash(Host& host, WindowShell& shell) : host_(host), shell_(shell) {}

void Splash::Show() {
    open_ = true;
    timerRunning_ = true;
    shell_.ShowSplash();
}

void Splash::OnTimer1Tick() {
    if (tickRunning_ || !timerRunning_) {
        return;
    }
    {
        const TickMark mark(tickRunning_);
        host_.Pause(kSplashWaitSeconds);
    }
    Close();
}

void Splash::Close() {
    if (!open_) {
        return;  // closed from outside during the wait
    }
    OnUnload();
    shell_.CloseSplash();
}

void Splash::OnUnload() {
    open_ = false;
    if (timerRunning_) {
        timerRunning_ = false;
        shell_.StopSplashTimer();
    }
}

}  // namespace raadsloep::window
