// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's black focus ring.
#include "editor/focus_ring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace raadsloep::editor {
namespace {

// As wide as the lists' and fields' border with the focus.
constexpr int kRing = 3;

// The application's style, with the ring drawn over a button or choice box that has the
// keyboard. Only a ring: the faces keep the style's own look.
class RingStyle : public QProxyStyle {
  public:
    RingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            return;  // the faint line; the ring stands in its place
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
            Ring(*painter, option->rect);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && (option->state & State_HasFocus) != 0) {
            Ring(*painter, option->rect);
        }
    }

  private:
    static void Ring(QPainter& painter, const QRect& area) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, kRing, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const double half = kRing / 2.0;
        painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
        painter.restore();
    }
};

}  // namespace

QString FocusRingSheet() {
    return QStringLiteral(
               "QListView, QLineEdit { border: 1px solid #767676; padding: 2px; }"
               "QListView:focus, QLineEdit:focus { border: %1px solid black; padding: 0px; }")
        .arg(kRing);
}

void RingFocusedButtons(QWidget& root) {
    auto* style = new RingStyle;
    style->setParent(&root);
    // A widget's style does not pass to its children: each control that takes the focus gets it.
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        button->setStyle(style);
    }
    for (QComboBox* choice : root.findChildren<QComboBox*>()) {
        choice->setStyle(style);
    }
}

}  // namespace raadsloep::editor
