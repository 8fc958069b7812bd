// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, its menus and the text fields' context menus at the layout's scale.
#pragma once

#include <QFont>
#include <QMenuBar>
#include <QProxyStyle>
#include <QWidget>

namespace raadsloep::qt {

// `font` grown or shrunk by `scale`, in the unit it was given in.
QFont ScaledFont(QFont font, double scale);

// The style's margins, spacings and item sizes of menus grown by a scale, so that a menu keeps
// its proportions as its font grows. Drawing stays the application style's.
class MenuScaleStyle : public QProxyStyle {
  public:
    explicit MenuScaleStyle(double scale = 1.0) : scale_(scale) {}
    void SetScale(double scale) { scale_ = scale; }
    double scale() const { return scale_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;

  private:
    double scale_;
};

// Gives the bar and every menu in it the scale: the font of 1:1 grown, and the room around it.
void ScaleMenuBar(QMenuBar& bar, double scale);

// The context menus of the text fields in `root` open at the scale, like the rest of a box.
void ScaleContextMenus(QWidget& root, double scale);

}  // namespace raadsloep::qt
