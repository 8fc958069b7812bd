// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to device-independent pixels at the window's current scale. Every edge is rounded on
// its own, so controls that meet or overlap at 1:1 still meet or overlap at any scale.
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "qt/control_table.h"

namespace raadsloep::qt {

class Scaler {
  public:
    explicit Scaler(double scale = 1.0) : scale_(scale) {}

    double scale() const { return scale_; }
    int Px(int twips) const {
        return static_cast<int>(std::lround(twips * scale_ / kTwipsPerPixel));
    }
    QPoint Point(int left, int top) const { return {Px(left), Px(top)}; }
    QRect Rect(int left, int top, int width, int height) const {
        return QRect(QPoint(Px(left), Px(top)), QPoint(Px(left + width) - 1, Px(top + height) - 1));
    }
    // A pen or border of `pixels` at 1:1, never thinner than one pixel.
    int Pen(int pixels) const {
        return std::max(1, static_cast<int>(std::lround(pixels * scale_)));
    }
    // Font sizes are pixels at 96 dots an inch, so a screen's own dpi does not change the layout.
    int FontPixels(double points) const {
        return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale_)));
    }

  private:
    double scale_;
};

}  // namespace raadsloep::qt
