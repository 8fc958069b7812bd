// frmsplash: the game's name on a borderless window for the first seconds, with Timer1.
#include "qt/splash_window.h"

#include <QCloseEvent>

namespace raadsloep::qt {

SplashWindow::SplashWindow(PictureBook& book, std::function<void()> onTick,
                           std::function<void()> onUnload, QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), onUnload_(std::move(onUnload)) {
    const WindowSpec& spec = SplashWindowSpec();
    setObjectName(spec.name);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette p = palette();
    p.setColor(QPalette::Window, Rgb(spec.background));
    setPalette(p);
    setAutoFillBackground(true);
    const Scaler oneToOne(1.0);
    controls_ = std::make_unique<ControlSet>(spec, book, this, oneToOne);
    // Placed where it stands on the screen, not centred.
    setGeometry(QRect(oneToOne.Point(1050, 1470),
                      QSize(oneToOne.Px(spec.clientWidth), oneToOne.Px(spec.clientHeight))));
    setFixedSize(size());

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, std::move(onTick));
    timer1_.start();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    timer1_.stop();
    onUnload_();
    event->accept();
}

}  // namespace raadsloep::qt
