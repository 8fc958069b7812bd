// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message and input boxes at the window's scale.
#include "qt/box_fit.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "qt/menu_scale.h"

namespace raadsloep::qt {
namespace {

// What Qt's message box would give its text at 1:1 before it wraps.
constexpr int kWrapWidth = 500;
constexpr int kScreenMargin = 40;

QFont Scaled(QFont font, double scale) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    } else {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

int LongestLine(const QFontMetrics& metrics, const QString& text) {
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        longest = std::max(longest, metrics.horizontalAdvance(line));
    }
    return longest;
}

// The icon drawn at the scale; the box keeps saying which icon it shows.
int ScaleIcon(QMessageBox& box, double scale) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (box.icon() != QMessageBox::Information || label == nullptr) {
        return 0;
    }
    QStyle* style = box.style();
    const int side =
        static_cast<int>(std::lround(style->pixelMetric(QStyle::PM_MessageBoxIconSize) * scale));
    const QIcon icon = style->standardIcon(QStyle::SP_MessageBoxInformation);
    const qreal ratio = label->devicePixelRatioF();
    QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
    // A themed icon comes at any size; the style's own only up to its largest picture, which
    // is then enlarged, so the icon keeps its share of the box.
    if (pixmap.deviceIndependentSize().width() < side) {
        pixmap =
            pixmap.scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    label->setPixmap(pixmap);
    return side;
}

void AddLeastWidth(QDialog& box, int width) {
    auto* spacer = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (box.layout() != nullptr) {
        box.layout()->addItem(spacer);
    } else {
        delete spacer;
    }
}

// The box's window, made as showing it would make it. winId() would mark the box native, and
// Qt then turns every control of its parent, the game's window, into a window of its own.
WId CreatedWindow(QDialog& box) {
    box.createWinId();
    return box.internalWinId();
}

// Sees the X server report a box's window destroyed (by another program) and rejects the box,
// which Qt itself would go on waiting for. A box that has its answer is hidden and keeps it: with
// an accessibility client running, its window may be destroyed before exec() returns.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
  public:
    explicit DestroyedWindowWatch(QDialog& box) : box_(&box), window_(CreatedWindow(box)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestroyedWindowWatch() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) {
            return false;
        }
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (destroyed->window == window_ && box_ != nullptr && box_->isVisible()) {
            box_->reject();
        }
        return false;
    }

  private:
    QPointer<QDialog> box_;
    WId window_;
};

}  // namespace

int TitleBarWidth(const QString& title) {
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // The window manager's icon and three buttons, each about a title bar high, and padding.
    const int titleBar = std::max(metrics.height() + 8,
                                  QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return metrics.horizontalAdvance(title) + 4 * titleBar + 2 * metrics.height();
}

// Qt's box sets its own fixed size when it shows and whenever its layout or font changes.
// The box may be deleted inside its own event (a deferred delete), so look again before using it.
bool WideMessageBox::event(QEvent* event) {
    const QPointer<WideMessageBox> alive(this);
    const bool handled = QMessageBox::event(event);
    if (alive.isNull()) {
        return handled;
    }
    // Qt measured the height for its own, narrower width; at the width given the text needs
    // fewer lines, and the box is as tall as they are.
    if (isVisible() && width() < leastWidth_) {
        const int height = layout()->hasHeightForWidth()
                               ? layout()->totalHeightForWidth(leastWidth_)
                               : this->height();
        setFixedSize(leastWidth_, height);
    }
    return handled;
}

int ScaledPixels(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

// The buttons, margins and spaces grow with the text, as the window's own buttons do.
void ScaleRoom(QDialog& box, double scale) {
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        const QSize hint = button->sizeHint();
        button->setMinimumSize(ScaledPixels(hint.width(), scale),
                               ScaledPixels(hint.height(), scale));
    }
    if (QLayout* layout = box.layout()) {
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(ScaledPixels(m.left(), scale), ScaledPixels(m.top(), scale),
                                   ScaledPixels(m.right(), scale), ScaledPixels(m.bottom(), scale));
        layout->setSpacing(ScaledPixels(std::max(0, layout->spacing()), scale));
    }
}

void FitBox(QDialog& box, double scale) {
    ScaleRoom(box, scale);  // measured at 1:1, before the font grows
    const QFont font = Scaled(QApplication::font(&box), scale);
    box.setFont(font);
    const QFontMetrics metrics(font);
    int least = TitleBarWidth(box.windowTitle());
    if (auto* message = qobject_cast<QMessageBox*>(&box)) {
        ScaleIcon(*message, scale);
        const int icon =
            message->iconPixmap().isNull()
                ? 0
                : static_cast<int>(message->iconPixmap().deviceIndependentSize().width());
        const int text = std::min(LongestLine(metrics, message->text()),
                                  static_cast<int>(std::lround(kWrapWidth * scale)));
        least = std::max(least, text + icon + 4 * metrics.height());
    }
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QApplication::primaryScreen();
    if (screen != nullptr) {
        least = std::min(least, screen->availableGeometry().width() - kScreenMargin);
    }
    AddLeastWidth(box, least);
    ScaleContextMenus(box, scale);
    if (auto* wide = dynamic_cast<WideMessageBox*>(&box)) {
        wide->SetLeastWidth(least);
    }
}

int RunBox(const QPointer<QDialog>& box) {
    if (box == nullptr) {
        return QDialog::Rejected;
    }
    const DestroyedWindowWatch watch(*box);
    const int result = box->exec();
    return box == nullptr ? QDialog::Rejected : result;
}

}  // namespace raadsloep::qt
