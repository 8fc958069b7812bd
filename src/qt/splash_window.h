// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash: the game's name on a window without a title bar for the first seconds, with a timer.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "qt/control_set.h"
#include "qt/picture_book.h"

namespace raadsloep::qt {

class SplashWindow : public QWidget {
  public:
    // The fixed double border inside the window's outer size, around the client area: a black
    // line, a grey band, a black line.
    static constexpr int kBorder = 3;

    // `onTick` runs at every tick of its timer, `onClosed` when the window closes, however.
    SplashWindow(PictureBook& book, std::function<void()> onTick, std::function<void()> onClosed,
                 QWidget* owner);

    const ControlSet& controls() const { return *controls_; }
    void StopTimer() { tickTimer_.stop(); }
    // The timer ticks every `factor` seconds (QtHost::SetPauseFactor).
    void ScaleTick(double factor);
    bool timerActive() const { return tickTimer_.isActive(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* client_;
    std::unique_ptr<ControlSet> controls_;
    QTimer tickTimer_;
    std::function<void()> onClosed_;
};

}  // namespace raadsloep::qt
