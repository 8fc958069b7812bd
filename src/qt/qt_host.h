// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The host of the game logic on Qt: the random numbers and the shape of a text; and for the
// effects, message and input boxes with Dutch buttons that do not wait, and quitting at once.
#pragma once

#include <functional>
#include <random>

#include "host/effects.h"
#include "host/host.h"

class QWidget;

namespace raadsloep::qt {

class QtHost : public Host {
  public:
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
    // The scale of the window's layout, which the boxes take too.
    void SetBoxScale(std::function<double()> scale) { boxScale_ = std::move(scale); }
    // Every wait the main window starts, and the splash's tick, lasts `factor` times its time.
    // The game keeps 1; a test of what comes after the start-up shortens the splash with it.
    void SetPauseFactor(double factor) { pauseFactor_ = factor; }
    double pauseFactor() const { return pauseFactor_; }

    // Shows the box and returns at once; `answered` gets its answer when the pupil gives it, or
    // a cancel when the box disappears otherwise.
    void ShowBox(const Box& box, std::function<void(const BoxAnswer&)> answered);
    // Ends the program at once: no handler, timer or box runs on.
    [[noreturn]] void Quit();
    double Random() override;
    void SeedRandom() override;
    TextShape ShapeOf(std::string_view utf8) override;

  private:
    void ShowMessage(const Box& message, std::function<void(const BoxAnswer&)> answered);
    void ShowPrompt(const Box& prompt, std::function<void(const BoxAnswer&)> answered);
    QWidget* VisibleParent() const;
    double BoxScale() const;

    QWidget* dialogParent_ = nullptr;
    std::function<double()> boxScale_;
    double pauseFactor_ = 1.0;
    std::mt19937_64 random_;
};

}  // namespace raadsloep::qt
