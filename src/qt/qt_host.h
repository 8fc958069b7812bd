// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The host of the game logic on Qt: message and input boxes with Dutch buttons, a pause that
// sleeps in a nested event loop, quitting at once, the random numbers and the shape of a text.
#pragma once

#include <functional>
#include <random>

#include "host/host.h"

class QWidget;

namespace raadsloep::qt {

class QtHost : public Host {
  public:
    // `beforeWait` brings the windows up to date before any wait, so the pupil sees the state
    // that the message or pause is about.
    explicit QtHost(std::function<void()> beforeWait);

    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
    // The scale of the window's layout, which the boxes take too.
    void SetBoxScale(std::function<double()> scale) { boxScale_ = std::move(scale); }
    // Every pause, and the splash's tick, lasts `factor` times its time. The game keeps 1; a
    // test of what comes after the start-up shortens the three seconds of the splash with it.
    void SetPauseFactor(double factor) { pauseFactor_ = factor; }
    double pauseFactor() const { return pauseFactor_; }

    MessageAnswer MessageBox(std::string_view text, std::string_view title,
                             MessageStyle style) override;
    std::string InputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText) override;
    void Pause(double seconds) override;
    [[noreturn]] void Quit() override;
    double Random() override;
    void SeedRandom() override;
    TextShape ShapeOf(std::string_view utf8) override;

  private:
    QWidget* VisibleParent() const;
    double BoxScale() const;

    std::function<void()> beforeWait_;
    QWidget* dialogParent_ = nullptr;
    std::function<double()> boxScale_;
    double pauseFactor_ = 1.0;
    std::mt19937_64 random_;
};

}  // namespace raadsloep::qt
