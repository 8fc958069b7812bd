// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message and input boxes at the window's scale.
#include "qt/box_fit.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "qt/menu_scale.h"

namespace raadsloep::qt {
namespace {

// What Qt's message box would give its text at 1:1 before it wraps.
constexpr int kWrapWidth = 500;
constexpr int kScreenMargin = 40;
constexpr int kLongestFrameWaitMilliseconds = 200;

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
// an accessibility client running, its window may be destroyed before the answer is taken. Lives
// as long as the box, a child of it.
class DestroyedWindowWatch : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit DestroyedWindowWatch(QDialog& box)
        : QObject(&box), box_(&box), window_(CreatedWindow(box)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestroyedWindowWatch() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    WId window() const { return window_; }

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

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

PropertyReply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                       xcb_atom_t type, uint32_t longs) {
    return PropertyReply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, longs), nullptr),
        &std::free);
}

bool WindowManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    constexpr uint32_t kMostAtoms = 1024;
    const PropertyReply supported =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, kMostAtoms);
    if (supported == nullptr || supported->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

// The frame the window manager will put round the window once it is shown, asked of it before
// (_NET_REQUEST_FRAME_EXTENTS): a box can then be centred by its frame, title bar included. No
// margins where there is no X11 window manager that answers.
QMargins FrameToCome(WId box) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return {};
    }
    const auto window = static_cast<xcb_window_t>(box);
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (tree == nullptr) {
        return {};
    }
    const xcb_window_t root = tree->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || !WindowManagerAnswers(connection, root, request)) {
        return {};
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The window manager answers at once; one that does not costs the pupil a moment only.
    const QDeadlineTimer deadline(kLongestFrameWaitMilliseconds);
    do {
        const PropertyReply reply = Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
        if (reply != nullptr && reply->format == 32 &&
            xcb_get_property_value_length(reply.get()) == 16) {
            const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            // left, right, top, bottom
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                            static_cast<int>(sides[1]), static_cast<int>(sides[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (!deadline.hasExpired());
    return {};
}

// `wanted` moved as little as needed to lie within `area`; its top left stays inside where it
// cannot be wholly, so that the title bar can be reached.
QRect Within(QRect wanted, const QRect& area) {
    wanted.moveLeft(
        std::max(area.left(), std::min(wanted.left(), area.right() + 1 - wanted.width())));
    wanted.moveTop(
        std::max(area.top(), std::min(wanted.top(), area.bottom() + 1 - wanted.height())));
    return wanted;
}

// The box at the size it will be shown with, its frame centred over the frame of its parent's
// window, or over the screen while that is hidden, and on the screen. All before the box is
// shown: the window manager then frames it where it belongs, and it never moves.
void SizeAndPlace(QDialog& box, WId window) {
    box.ensurePolished();
    if (auto* wide = dynamic_cast<WideMessageBox*>(&box)) {
        wide->TakeFinalSize();
    } else {
        box.adjustSize();  // what Qt does as it shows the box
    }
    const QWidget* parent = box.parentWidget() != nullptr ? box.parentWidget()->window() : nullptr;
    const bool overParent = parent != nullptr && parent->isVisible();
    const QScreen* screen = overParent ? parent->screen() : box.screen();
    if (screen == nullptr) {
        screen = QApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect over = overParent ? parent->frameGeometry() : area;
    const QMargins margins = FrameToCome(window);
    const QSize frame = box.size().grownBy(margins);
    const QRect centred(over.left() + (over.width() - frame.width()) / 2,
                        over.top() + (over.height() - frame.height()) / 2, frame.width(),
                        frame.height());
    const QRect placed = Within(centred, area);
    box.setGeometry(QRect(placed.topLeft() + QPoint(margins.left(), margins.top()), box.size()));
}

}  // namespace

int TitleBarWidth(const QString& title) {
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // The window manager's icon and three buttons, each about a title bar high, and padding.
    const int titleBar = std::max(metrics.height() + 8,
                                  QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return metrics.horizontalAdvance(title) + 4 * titleBar + 2 * metrics.height();
}

void WideMessageBox::TakeFinalSize() {
    KeepFinalSize();  // wrapped, so that the height below is the one for the width
    layout()->activate();
    int width = std::max(leastWidth_, layout()->totalMinimumSize().width());
    if (const QScreen* screen = this->screen()) {
        width = std::min(width, screen->availableGeometry().width() - kScreenMargin);
    }
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    finalSize_ = QSize(width, height);
    setFixedSize(finalSize_);
}

// The text wraps at the box's width, and the box has the size it was placed with.
void WideMessageBox::KeepFinalSize() {
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setWordWrap(true);
    }
    if (finalSize_.isValid()) {
        setFixedSize(finalSize_);
    }
}

// Qt's box sets a fixed size of its own, capped and unwrapped, when it shows and after each
// layout request. As it shows, its window is not on the screen yet and takes the final size back
// at once. Once it is up, its layout requests do not resize it: a resize sent just after the
// window manager framed the window carries the place Qt believed in meanwhile, and can move the
// box to the screen's corner. The box may be deleted inside its own event (a deferred delete),
// so look again before using it.
bool WideMessageBox::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && isVisible() && finalSize_.isValid()) {
        return QDialog::event(event);  // its layout has been laid out already
    }
    const QPointer<WideMessageBox> alive(this);
    const bool handled = QMessageBox::event(event);
    if (!alive.isNull() && isVisible() && finalSize_.isValid() && size() != finalSize_) {
        KeepFinalSize();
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

void OpenBox(QDialog& box, std::function<void(QDialog* box, int result)> finished) {
    auto* watch = new DestroyedWindowWatch(box);
    SizeAndPlace(box, watch->window());
    // Answered once: by the box's end, or as cancelled when the box is deleted before it. A box
    // being deleted is no dialog any more, so it is not handed on.
    auto once = std::make_shared<std::function<void(QDialog*, int)>>(std::move(finished));
    const auto answer = [once](QDialog* ended, int result) {
        if (*once) {
            std::exchange(*once, nullptr)(ended, result);
        }
    };
    QObject::connect(&box, &QDialog::finished, &box,
                     [answer, ended = &box](int result) { answer(ended, result); });
    QObject::connect(&box, &QObject::destroyed, [answer] { answer(nullptr, QDialog::Rejected); });
    box.open();
}

}  // namespace raadsloep::qt
