// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, its menus and the text fields' context menus at the layout's scale.
#include "qt/menu_scale.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

namespace raadsloep::qt {
namespace {

int Grown(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

// A menu is a window of its own, so neither font nor style reach it from its bar or field.
void ScaleMenu(QMenu& menu, MenuScaleStyle& style, const QFont& font) {
    menu.setStyle(&style);
    menu.setFont(font);
}

// One style per bar or field, made on first use and owned by it.
MenuScaleStyle& StyleOf(QWidget& owner, double scale) {
    auto* style = owner.findChild<MenuScaleStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (style == nullptr) {
        style = new MenuScaleStyle(scale);
        style->setParent(&owner);
    }
    style->SetScale(scale);
    return *style;
}

// Opens the field's own context menu at the scale, where the field would open it at 1:1.
class ContextMenuAtScale : public QObject {
  public:
    ContextMenuAtScale(QLineEdit& field, double scale)
        : QObject(&field), field_(field), scale_(scale) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &field_ || event->type() != QEvent::ContextMenu) {
            return false;
        }
        QMenu* menu = field_.createStandardContextMenu();
        if (menu == nullptr) {
            return false;
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        ScaleMenu(*menu, StyleOf(field_, scale_), ScaledFont(QApplication::font(menu), scale_));
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

  private:
    QLineEdit& field_;
    double scale_;
};

}  // namespace

QFont ScaledFont(QFont font, double scale) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, Grown(font.pixelSize(), scale)));
    } else {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

int MenuScaleStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_MenuBarPanelWidth:
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_MenuPanelWidth:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuScrollerHeight:
        case PM_SmallIconSize:
            return Grown(base, scale_);
        default:
            return base;
    }
}

// An item is its text and the style's room around it; the room grows with the text.
QSize MenuScaleStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                       const QSize& contents, const QWidget* widget) const {
    const QSize base = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type != CT_MenuBarItem && type != CT_MenuItem) {
        return base;
    }
    // The shortcuts' column, which the style adds to an item with a shortcut, is text of the
    // grown font already, not room.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const bool shortcut = item != nullptr && item->text.contains(QLatin1Char('\t'));
    const QSize text = contents + QSize(shortcut ? item->reservedShortcutWidth : 0, 0);
    const QSize room = base - text;
    if (room.width() < 0 || room.height() < 0) {
        return base;  // a style that counts otherwise: leave it be
    }
    return text + QSize(Grown(room.width(), scale_), Grown(room.height(), scale_));
}

void ScaleMenuBar(QMenuBar& bar, double scale) {
    MenuScaleStyle& style = StyleOf(bar, scale);
    const QFont font = ScaledFont(QApplication::font(&bar), scale);
    bar.setStyle(&style);
    bar.setFont(font);
    for (QMenu* menu : bar.findChildren<QMenu*>()) {
        ScaleMenu(*menu, style, ScaledFont(QApplication::font(menu), scale));
    }
    bar.updateGeometry();
}

void ScaleContextMenus(QWidget& root, double scale) {
    for (QLineEdit* field : root.findChildren<QLineEdit*>()) {
        field->installEventFilter(new ContextMenuAtScale(*field, scale));
    }
}

}  // namespace raadsloep::qt
