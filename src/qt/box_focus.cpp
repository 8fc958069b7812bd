// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus in the message and input boxes.
#include "qt/box_focus.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "qt/controls.h"

namespace raadsloep::qt {
namespace {

constexpr int kRingPixels = 2;  // at 1:1, as the main window's

// The application's style, with the ring drawn over a focused button or field. Only a ring:
// a default button without the focus keeps the style's own look.
class RingedFocusStyle : public QProxyStyle {
  public:
    explicit RingedFocusStyle(int ring)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), ring_(ring) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            return;  // the faint line; the ring stands in its place
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus) != 0) {
            DrawFocusRing(*painter, option->rect, ring_);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
            DrawFocusRing(*painter, option->rect.adjusted(ring_, ring_, -ring_, -ring_), ring_);
        }
    }

  private:
    int ring_;
};

}  // namespace

void RingTheFocus(QDialog& box, double scale) {
    const int ring = std::max(kRingPixels, static_cast<int>(std::lround(kRingPixels * scale)));
    auto* style = new RingedFocusStyle(ring);
    style->setParent(&box);
    // A widget's style does not pass to its children: each control that takes the focus gets it.
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        button->setStyle(style);
    }
    for (QLineEdit* field : box.findChildren<QLineEdit*>()) {
        field->setStyle(style);
    }
}

}  // namespace raadsloep::qt
