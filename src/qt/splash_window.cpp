// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash: the game's name on a window without a title bar for the first seconds, with a timer.
#include "qt/splash_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <cmath>

namespace raadsloep::qt {
namespace {

constexpr int kTickMilliseconds = 1000;

}  // namespace

SplashWindow::SplashWindow(PictureBook& book, std::function<void()> onTick,
                           std::function<void()> onClosed, QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint),
      client_(new QWidget(this)),
      onClosed_(std::move(onClosed)) {
    const WindowSpec& spec = SplashWindowSpec();
    setObjectName(spec.name);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette p = palette();
    p.setColor(QPalette::Window, Rgb(spec.background));
    client_->setPalette(p);
    client_->setAutoFillBackground(true);
    const Scaler oneToOne(1.0);
    controls_ = std::make_unique<ControlSet>(spec, book, client_, oneToOne);
    // Placed where it stands on the screen, not centred. The outer size holds the border; the
    // controls stand in the client area inside it.
    const QRect outer(oneToOne.Point(1050, 1470),
                      QSize(oneToOne.Px(spec.clientWidth), oneToOne.Px(spec.clientHeight)));
    setGeometry(outer);
    setFixedSize(size());
    client_->setGeometry(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder));

    tickTimer_.setObjectName(QStringLiteral("Timer1"));
    tickTimer_.setInterval(kTickMilliseconds);
    connect(&tickTimer_, &QTimer::timeout, this, std::move(onTick));
    tickTimer_.start();
}

void SplashWindow::ScaleTick(double factor) {
    tickTimer_.setInterval(static_cast<int>(std::lround(kTickMilliseconds * factor)));
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawRect(rect().adjusted(kBorder - 1, kBorder - 1, -kBorder, -kBorder));
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    tickTimer_.stop();
    onClosed_();
    event->accept();
}

}  // namespace raadsloep::qt
