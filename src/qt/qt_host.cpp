// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The host of the game logic on Qt.
#include "qt/qt_host.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

constexpr int kNameFieldWidth = 240;

}  // namespace

// Before the window is up (the name prompt at start-up) a box stands in the middle of the
// screen rather than over the corner where the hidden window would be.
QWidget* QtHost::VisibleParent() const {
    return dialogParent_ != nullptr && dialogParent_->isVisible() ? dialogParent_ : nullptr;
}

void QtHost::ShowBox(const Box& box, std::function<void(const BoxAnswer&)> answered) {
    if (box.kind == Box::Kind::kTextPrompt) {
        ShowPrompt(box, std::move(answered));
    } else {
        ShowMessage(box, std::move(answered));
    }
}

void QtHost::ShowMessage(const Box& message, std::function<void(const BoxAnswer&)> answered) {
    auto* box = new WideMessageBox(VisibleParent());
    box->setWindowTitle(FromUtf8(message.title));
    box->setTextFormat(Qt::PlainText);
    box->setText(FromUtf8(message.text));
    box->setIcon(message.style == MessageStyle::kOkInformation ? QMessageBox::Information
                                                               : QMessageBox::NoIcon);
    QPushButton* yes = nullptr;
    if (message.style == MessageStyle::kYesNo) {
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
        icon != nullptr && message.style == MessageStyle::kOkInformation) {
        icon->setAccessibleName(QStringLiteral("Informatie"));
    }
    SetSpokenTitle(*box, message.title);
    ShowLabelsAsPlainText(*box);
    FitBox(*box, BoxScale());
    RingTheFocus(*box, BoxScale());
    const MessageStyle style = message.style;
    OpenBox(*box, [yes, style, answered = std::move(answered)](QDialog* ended, int) {
        auto* shown = qobject_cast<QMessageBox*>(ended);
        const bool saidYes = shown != nullptr && yes != nullptr && shown->clickedButton() == yes;
        if (ended != nullptr) {
            ended->deleteLater();
        }
        answered(BoxAnswer::Button(style != MessageStyle::kYesNo ? MessageAnswer::kOk
                                   : saidYes                     ? MessageAnswer::kYes
                                                                 : MessageAnswer::kNo));
    });
}

void QtHost::ShowPrompt(const Box& prompt, std::function<void(const BoxAnswer&)> answered) {
    auto* dialog = new QInputDialog(VisibleParent());
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(FromUtf8(prompt.title));
    dialog->setLabelText(FromUtf8(prompt.text));
    dialog->setTextValue(FromUtf8(prompt.defaultText));
    dialog->setOkButtonText(QStringLiteral("OK"));
    dialog->setCancelButtonText(QStringLiteral("Annuleren"));
    ShowLabelsAsPlainText(*dialog);
    if (auto* edit = dialog->findChild<QLineEdit*>()) {
        // room for a name without scrolling
        edit->setMinimumWidth(static_cast<int>(std::lround(kNameFieldWidth * BoxScale())));
        edit->setAccessibleName(FromUtf8(prompt.text));  // a screen reader says it with the field
    }
    SetSpokenTitle(*dialog, prompt.title);
    FitBox(*dialog, BoxScale());
    RingTheFocus(*dialog, BoxScale());
    OpenBox(*dialog, [answered = std::move(answered)](QDialog* ended, int result) {
        std::string typed;
        if (auto* shown = qobject_cast<QInputDialog*>(ended);
            shown != nullptr && result == QDialog::Accepted) {
            typed = shown->textValue().toStdString();
        }
        if (ended != nullptr) {
            ended->deleteLater();
        }
        answered(BoxAnswer::Typed(std::move(typed)));
    });
}

double QtHost::BoxScale() const {
    return boxScale_ ? boxScale_() : 1.0;
}

void QtHost::Quit() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);  // at once: no handler, timer or box runs on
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
