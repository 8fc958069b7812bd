// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting in the window tests for what the game does without waiting: its start, its boxes.
// Each lets events run until the thing is done, and says whether it came in time.
#pragma once

#include <QApplication>
#include <QtTest>
#include <optional>

#include "qt/main_window.h"

namespace raadsloep::qt {

inline constexpr int kLongestBoxWaitMilliseconds = 10000;

// Starts the game: the splash's seconds, the name prompt (answered by the test) and the first
// word, until the window is up.
[[nodiscard]] inline bool Started(MainWindow& window) {
    window.Start();
    return QTest::qWaitFor([&window] { return window.isVisible(); },
                           2 * kLongestBoxWaitMilliseconds);
}

// Until no box is up: the boxes a click opened are answered (by a DialogAnswer, say), and the
// game has taken their answers.
[[nodiscard]] inline bool BoxesGone() {
    return QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                           kLongestBoxWaitMilliseconds);
}

// Shows `box` as the game shows its boxes, and lets events run until it is answered: its answer,
// or a cancel when none came in time.
inline BoxAnswer AnswerOf(QtHost& host, const Box& box) {
    std::optional<BoxAnswer> answer;
    host.ShowBox(box, [&answer](const BoxAnswer& given) { answer = given; });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, kLongestBoxWaitMilliseconds)) {
        qWarning("the box was not answered");
    }
    return answer.value_or(BoxAnswer::Button(MessageAnswer::kNo));
}

}  // namespace raadsloep::qt
