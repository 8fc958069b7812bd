// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window as logic.
#include "session/splash.h"

namespace raadsloep::session {
namespace {

constexpr double kSplashWaitSeconds = 2.0;

}  // namespace

void Splash::Show(Effects& effects) {
    open_ = true;
    timerRunning_ = true;
    effects.emplace_back(effect::ShowSplash{});
}

void Splash::OnTick(Effects& effects) {
    if (waiting_ || !timerRunning_) {
        return;
    }
    waiting_ = true;
    effects.emplace_back(effect::StartWait{.wait = Wait::kSplash, .seconds = kSplashWaitSeconds});
}

void Splash::OnWaitOver(Effects& effects) {
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    if (!open_) {
        return;  // closed from outside during the wait
    }
    OnClosed(effects);
    effects.emplace_back(effect::CloseSplash{});
}

void Splash::OnClosed(Effects& effects) {
    open_ = false;
    if (timerRunning_) {
        timerRunning_ = false;
        effects.emplace_back(effect::StopSplashTimer{});
    }
}

}  // namespace raadsloep::session
