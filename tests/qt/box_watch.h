// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The watch over the modal boxes of a Qt test program: a box that comes up while no answer of a
// test waits for one fails the running test and is closed, where it would otherwise keep the
// program in its exec() until ctest's timeout.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

namespace raadsloep::qt {

// How many answers in this program wait for a box or are busy with one.
inline int& AwaitedBoxes() {
    static int count = 0;
    return count;
}

// One answer that waits for a box, or answers one, for as long as this lives.
class AwaitingBox {
  public:
    AwaitingBox() { ++AwaitedBoxes(); }
    ~AwaitingBox() { --AwaitedBoxes(); }
    AwaitingBox(const AwaitingBox&) = delete;
    AwaitingBox& operator=(const AwaitingBox&) = delete;
};

// The texts of a box's labels, joined by "|".
inline QString LabelText(QWidget* dialog) {
    QStringList texts;
    for (auto* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts.join('|');
}

// Started in a test program's main, after the application: checks the modal box every tick. A
// box is unasked for once it has stood, with no answer waiting, for both a number of ticks and
// a time, so that a box that an answer has just closed, or a frozen moment of a busy machine,
// is never taken for one.
class BoxWatch : public QObject {
  public:
    static constexpr int kTickMilliseconds = 50;
    static constexpr int kTicksUnasked = 10;
    static constexpr int kMillisecondsUnasked = 2000;

    BoxWatch() {
        tick_.setInterval(kTickMilliseconds);
        connect(&tick_, &QTimer::timeout, this, &BoxWatch::Check);
        tick_.start();
    }

  private:
    void Check() {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || AwaitedBoxes() > 0) {
            seen_ = nullptr;
            return;
        }
        if (box != seen_) {
            seen_ = box;
            ticks_ = 0;
            since_.start();
            return;
        }
        if (++ticks_ < kTicksUnasked || since_.elapsed() < kMillisecondsUnasked) {
            return;
        }
        seen_ = nullptr;
        const QString what = QStringLiteral("a box that no test asked for came up: \"%1\": %2")
                                 .arg(box->windowTitle(), LabelText(box));
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(box)) {
            dialog->reject();
        } else {
            box->close();
        }
    }

    QTimer tick_;
    QPointer<QWidget> seen_;
    int ticks_ = 0;
    QElapsedTimer since_;
};

}  // namespace raadsloep::qt
