// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as the tests see them: every request is written down in order, and a test may
// look at the game at the moment the main window comes up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "window/window_shell.h"

namespace raadsloep::window::testing {

class FakeShell : public WindowShell {
  public:
    void ShowSplash() override { calls.emplace_back("ShowSplash"); }
    void StopSplashTimer() override { calls.emplace_back("StopSplashTimer"); }
    void CloseSplash() override { calls.emplace_back("CloseSplash"); }
    void ShowMainWindow() override {
        calls.emplace_back("ShowMainWindow");
        if (whenMainWindowShown) {
            whenMainWindowShown();
        }
    }

    std::vector<std::string> calls;
    std::function<void()> whenMainWindowShown;
};

}  // namespace raadsloep::window::testing
