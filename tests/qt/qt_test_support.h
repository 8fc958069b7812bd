// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests: a db folder with a known word, and answering the next dialog.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "qt/box_watch.h"
#include "qt/game_waits.h"
#include "qt/main_window.h"
#include "qt/offscreen_notices.h"
#include "raadsloep/word_file_key.h"
#include "support/temp_folder.h"
#include "wordlist/file_writer.h"

namespace raadsloep::qt {

// A db folder whose six files hold one word at every level.
class OneWordDb {
  public:
    explicit OneWordDb(const std::string& word) {
        std::filesystem::create_directory(folder_.path() / "db");
        wordlist::Levels levels;
        for (auto& level : levels) {
            level = {word};
        }
        for (int group = 3; group <= 8; ++group) {
            wordlist::WriteWordFile(folder_ / ("db/" + std::to_string(group) + ".kwl"), levels,
                                    wordstore::wordFileKey);
        }
    }
    std::string path() const { return folder_.path().string(); }

  private:
    testing::TempFolder folder_;
};

// The window on `db`, not shown yet, with group 3, level 1 and its first word laid out for
// `pupil`.
inline std::unique_ptr<MainWindow> WindowWithFirstWord(const OneWordDb& db,
                                                       const std::string& pupil) {
    auto window = std::make_unique<MainWindow>(db.path());
    auto& state = window->engine().state();
    state.groupNumber = 3;
    state.levelNumber = 1;
    state.pupilName = pupil;
    window->Handle(game::input::NewWordClicked{});
    return window;
}

// Runs this test program again as a child that reads `variable` = `value` and the db folder
// from RAADSLOEP_TEST_DB. The folder is made here: the child ends at once and cleans nothing up.
struct ChildRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray output;
};
inline ChildRun RunChild(const QString& variable, const QString& value, const std::string& word,
                         int timeoutMilliseconds) {
    const OneWordDb db(word);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    env.insert("RAADSLOEP_TEST_DB", QString::fromStdString(db.path()));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    ChildRun run;
    run.finished = child.waitForFinished(timeoutMilliseconds);
    run.status = child.exitStatus();
    run.exitCode = child.exitCode();
    run.output = child.readAllStandardOutput();
    return run;
}

// Runs `answer` on the next modal dialog once it is up, from inside its own event loop, for as
// long as the returned object lives: a test that fails before its dialog comes leaves no timer
// behind to answer, with references to the test's gone locals, a dialog of a later test. Until
// its answer is done it tells the program's BoxWatch that a box is asked for.
class DialogAnswer {
  public:
    explicit DialogAnswer(std::function<void(QWidget*)> answer)
        : waiting_(std::make_unique<Waiting>()) {
        QTimer& poll = waiting_->poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll,
                         [waiting = waiting_.get(), answer = std::move(answer)] {
                             if (QWidget* dialog = QApplication::activeModalWidget()) {
                                 waiting->poll.stop();
                                 const QPointer<QTimer> stillThere(&waiting->poll);
                                 answer(dialog);
                                 if (stillThere != nullptr) {  // not let go inside the answer
                                     waiting->awaiting.reset();
                                 }
                             }
                         });
        poll.start();
    }

  private:
    // On the heap, where the poll's handler finds it however the answer is moved.
    struct Waiting {
        QTimer poll;
        std::optional<AwaitingBox> awaiting{std::in_place};
    };
    std::unique_ptr<Waiting> waiting_;
};

[[nodiscard]] inline DialogAnswer OnNextDialog(std::function<void(QWidget*)> answer) {
    return DialogAnswer(std::move(answer));
}

inline void Press(QWidget* dialog, const QString& button) {
    for (auto* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == button) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    // Another box than the one the test waited for: it fails, and does not stay up.
    const QString what = QStringLiteral("no button %1 in the box \"%2\": %3")
                             .arg(button, dialog->windowTitle(), LabelText(dialog));
    if (auto* box = qobject_cast<QDialog*>(dialog)) {
        box->reject();
    }
    QFAIL(qPrintable(what));
}

}  // namespace raadsloep::qt
