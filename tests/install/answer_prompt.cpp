// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD into the installed game by run_install_checks.sh, so that the program as
// a user gets it, started through its link, plays its own start-up on the offscreen platform:
// this answers the name prompt, reports any message box (a missing word file shows one), checks
// that the first word is laid out, and ends the game with its own "Stoppen" button. The prompt
// and the window count only once the platform has them on the screen (exposed).
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

// Exit codes the checks tell apart; the game's own quit gives 0.
constexpr int kMessageShown = 3;
constexpr int kNoWordLaidOut = 4;

enum class Step { kPrompt, kFirstWord, kStopping };

[[noreturn]] void Fail(int code, const QString& why) {
    std::fprintf(stderr, "answer_prompt: %s\n", qPrintable(why));
    std::fflush(nullptr);
    std::_Exit(code);
}

QPushButton* ButtonCalled(QWidget* parent, const QString& text) {
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

bool OnScreen(const QWidget& widget) {
    return widget.isVisible() && widget.windowHandle() != nullptr &&
           widget.windowHandle()->isExposed();
}

QMainWindow* ShownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && OnScreen(*window)) {
            return window;
        }
    }
    return nullptr;
}

// The cells of the word show one placeholder a letter; the rest are hidden.
void CheckFirstWord(QMainWindow& window) {
    int cells = 0;
    for (auto* cell : window.findChildren<QLabel*>()) {
        if (cell->objectName().startsWith(QLatin1String("letter_")) && cell->isVisible()) {
            if (cell->text() != QLatin1String(" . ")) {
                Fail(kNoWordLaidOut, "a cell of the first word shows \"" + cell->text() + '"');
            }
            ++cells;
        }
    }
    auto* letters = window.findChild<QListView*>(QStringLiteral("lstletters"));
    auto* group = window.findChild<QLabel*>(QStringLiteral("lblnivo"));
    if (cells == 0 || letters == nullptr || letters->model()->rowCount() != 26 ||
        group == nullptr) {
        Fail(kNoWordLaidOut, QStringLiteral("no first word laid out (%1 cells)").arg(cells));
    }
    std::printf("first word laid out: %d cells, %d letters to pick, %s\n", cells,
                letters->model()->rowCount(), qPrintable(group->text()));
    std::fflush(stdout);
}

void Poll(Step& step) {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QPushButton* yes = ButtonCalled(box, QStringLiteral("Ja"));
        if (step != Step::kStopping || yes == nullptr) {
            Fail(kMessageShown, "message box: " + box->text());
        }
        yes->click();  // the game quits from inside this click
        return;
    }
    if (auto* prompt = qobject_cast<QInputDialog*>(modal);
        prompt && step == Step::kPrompt && OnScreen(*prompt)) {
        std::printf("name prompt on the screen (%s)\n", qPrintable(QApplication::platformName()));
        std::fflush(stdout);
        prompt->setTextValue(QStringLiteral("Toets"));
        prompt->accept();
        step = Step::kFirstWord;
        return;
    }
    if (QMainWindow* window = ShownMainWindow(); window && !modal && step == Step::kFirstWord) {
        CheckFirstWord(*window);
        auto* stop = window->findChild<QPushButton*>(QStringLiteral("cmdstop"));
        if (stop == nullptr) {
            Fail(kNoWordLaidOut, QStringLiteral("no \"Stoppen\" button"));
        }
        step = Step::kStopping;
        // Clicked from a fresh event, so that the stop question's own loop does not run inside
        // this poll.
        QTimer::singleShot(0, stop, &QPushButton::click);
    }
}

void StartAnswering() {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [step = Step::kPrompt]() mutable { Poll(step); });
    poll->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartAnswering)
