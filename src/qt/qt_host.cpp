// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The host of the game logic on Qt.
#include "qt/qt_host.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "qt/box_fit.h"
#include "qt/box_focus.h"
#include "qt/text_shape.h"
#include "speech/spoken_texts.h"

namespace raadsloep::qt {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A screen reader says the title without the marks around a pupil's name.
void SetSpokenTitle(QWidget& box, std::string_view title) {
    box.setAccessibleName(QString::fromStdString(speech::WithoutDirectionMarks(title)));
}

// Every label of a dialog shows its text as typed, never as markup.
void ShowLabelsAsPlainText(QWidget& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
}

constexpr double kLongestPause = 24.0 * 3600.0;
constexpr int kNameFieldWidth = 240;

}  // namespace

QtHost::QtHost(std::function<void()> beforeWait) : beforeWait_(std::move(beforeWait)) {}

// Before the window is up (the name prompt at start-up) a box stands in the middle of the
// screen rather than over the corner where the hidden window would be.
QWidget* QtHost::VisibleParent() const {
    return dialogParent_ != nullptr && dialogParent_->isVisible() ? dialogParent_ : nullptr;
}

MessageAnswer QtHost::MessageBox(std::string_view text, std::string_view title,
                                 MessageStyle style) {
    beforeWait_();
    // On the heap, with a guard: another program may destroy the box while it waits.
    QPointer<WideMessageBox> box = new WideMessageBox(VisibleParent());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setWindowTitle(FromUtf8(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(FromUtf8(text));
    box->setIcon(style == MessageStyle::kOkInformation ? QMessageBox::Information
                                                       : QMessageBox::NoIcon);
    QPushButton* yes = nullptr;
    if (style == MessageStyle::kYesNo) {
        yes = box->addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* no = box->addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        box->setDefaultButton(no);
        box->setEscapeButton(no);
    } else {
        QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        icon != nullptr && style == MessageStyle::kOkInformation) {
        icon->setAccessibleName(QStringLiteral("Informatie"));
    }
    SetSpokenTitle(*box, title);
    ShowLabelsAsPlainText(*box);
    FitBox(*box, BoxScale());
    RingTheFocus(*box, BoxScale());
    RunBox(box.data());
    const bool saidYes = box != nullptr && yes != nullptr && box->clickedButton() == yes;
    delete box.data();
    if (style == MessageStyle::kYesNo) {
        return saidYes ? MessageAnswer::kYes : MessageAnswer::kNo;
    }
    return MessageAnswer::kOk;
}

std::string QtHost::InputBox(std::string_view prompt, std::string_view title,
                             std::string_view defaultText) {
    beforeWait_();
    QPointer<QInputDialog> dialog = new QInputDialog(VisibleParent());
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(FromUtf8(title));
    dialog->setLabelText(FromUtf8(prompt));
    dialog->setTextValue(FromUtf8(defaultText));
    dialog->setOkButtonText(QStringLiteral("OK"));
    dialog->setCancelButtonText(QStringLiteral("Annuleren"));
    ShowLabelsAsPlainText(*dialog);
    if (auto* edit = dialog->findChild<QLineEdit*>()) {
        // room for a name without scrolling
        edit->setMinimumWidth(static_cast<int>(std::lround(kNameFieldWidth * BoxScale())));
        edit->setAccessibleName(FromUtf8(prompt));  // a screen reader says it with the field
    }
    SetSpokenTitle(*dialog, title);
    FitBox(*dialog, BoxScale());
    RingTheFocus(*dialog, BoxScale());
    const bool accepted = RunBox(dialog.data()) == QDialog::Accepted && dialog != nullptr;
    std::string typed = accepted ? dialog->textValue().toStdString() : std::string();
    delete dialog.data();
    return typed;
}

double QtHost::BoxScale() const {
    return boxScale_ ? boxScale_() : 1.0;
}

// Sleeps in a nested event loop until the deadline, handling whatever comes meanwhile. An
// inner pause that outlasts this one ends first; this one then returns at once, as its
// deadline has passed.
void QtHost::Pause(double seconds) {
    if (!(seconds > 0)) {
        return;
    }
    beforeWait_();
    const auto milliseconds =
        static_cast<qint64>(std::min(seconds, kLongestPause) * pauseFactor_ * 1000.0 + 0.5);
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!deadline.hasExpired()) {
        timer.start(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        loop.exec();
    }
}

void QtHost::Quit() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);  // at once: no handler, pause or dialog runs on
}

double QtHost::Random() {
    // generate_canonical may round up to 1 itself; the word store wants [0, 1).
    return std::min(std::generate_canonical<double, 53>(random_), std::nextafter(1.0, 0.0));
}

void QtHost::SeedRandom() {
    std::random_device device;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq seed{device(), device(), static_cast<unsigned>(now),
                       static_cast<unsigned>(now >> 32)};
    random_.seed(seed);
}

TextShape QtHost::ShapeOf(std::string_view utf8) {
    return ShapeOfText(FromUtf8(utf8));
}

}  // namespace raadsloep::qt
