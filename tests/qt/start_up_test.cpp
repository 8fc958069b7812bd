// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the pupil meets it: the splash, the name prompt alone, the window maximised
// with the first word; the group buttons, the menu's boxes, and "Stoppen" and closing.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "qt/main_window.h"
#include "qt/qt_test_support.h"

namespace raadsloep::qt {

// The pauses of a start-up whose timing is not what is tested: the splash stays 30 ms.
constexpr double kShortStart = 0.01;

// Most tests call StartAs, which builds a one-word database and a window and answers the name
// prompt; they then click real widgets and read captions back. The tests about ending the program
// use separate processes instead, because a quit or a failed start cannot be observed from inside
// the process it ends.
class StartUpTest : public QObject {
    Q_OBJECT

  private:
    // The order of these two matters: members are destroyed in reverse, so the window goes before
    // the database whose path it was given.
    std::unique_ptr<OneWordDb> db_;
    std::unique_ptr<MainWindow> window_;

    // Runs the start-up with `name` typed at the prompt; returns how long the prompt took. The
    // pauses of the start-up last `pauses` times their time: the splash's three seconds are not
    // waited for where they are not what is tested.
    qint64 StartAs(const QString& name, const std::string& word = "maan",
                   double pauses = kShortStart) {
        db_ = std::make_unique<OneWordDb>(word);
        window_ = std::make_unique<MainWindow>(db_->path());
        QElapsedTimer clock;
        clock.start();
        // Stays -1 when no prompt ever comes up, which fails the lower bound of the timing test.
        qint64 promptAfter = -1;
        // Arranged before the start-up runs, because the prompt appears and is answered inside
        // Started() below; afterwards it would be too late.
        const auto answering = OnNextDialog([&, name](QWidget* prompt) {
            promptAfter = clock.elapsed();
            // Both window states are read here, while the prompt is still up. Once OK is pressed
            // the main window appears, and the two flags could no longer show that the prompt
            // stood alone. A splash counts as gone whether it was destroyed or only hidden.
            splashGoneAtPrompt_ =
                window_->splashWindow() == nullptr || !window_->splashWindow()->isVisible();
            mainHiddenAtPrompt_ = !window_->isVisible();
            promptTitle_ = prompt->windowTitle();
            prompt->findChild<QLineEdit*>()->setText(name);
            Press(prompt, "OK");
        });
        // The factor has to be set before Started(), whose waits it shortens, and goes back to 1.0
        // afterwards so that waits during the test proper last their normal time.
        window_->host().SetPauseFactor(pauses);
        // Only a warning, because QVERIFY returns without a value and so cannot be used in a
        // function that returns one. The checks of the calling test have to catch the failure.
        if (!Started(*window_)) {
            qWarning("the window never came up");
        }
        window_->host().SetPauseFactor(1.0);
        return promptAfter;
    }
    QWidget* W(const QString& name) const { return window_->controls().Widget(name); }
    QString Caption(const QString& name) const {
        return window_->controls().Get<QLabel>(name)->text();
    }

    // Written by the handler in StartAs at the moment of the prompt. One test object serves all
    // test functions and cleanup() does not reset these, so read them only after a StartAs in the
    // same test.
    bool splashGoneAtPrompt_ = false;
    bool mainHiddenAtPrompt_ = false;
    QString promptTitle_;

  private slots:
    // Qt Test calls this after each test function and after each data row, also when a check
    // failed, so StartAs begins with both pointers empty. The window is released first, as it was
    // opened on the database's path.
    void cleanup() {
        window_.reset();
        db_.reset();
    }

    void theSplashThenTheNameAloneThenTheWindowWithTheFirstWord() {
        // The factor 1.0 keeps the splash's real three seconds. The range allows a timer to fire
        // 100 ms early and a slow machine to take up to twice the time.
        const qint64 promptAfter = StartAs(QString::fromUtf8("Zoë"), "maan", 1.0);
        QVERIFY2(promptAfter >= 2900 && promptAfter < 6000,
                 qPrintable(QString::number(promptAfter)));
        QVERIFY(splashGoneAtPrompt_);
        QVERIFY(mainHiddenAtPrompt_);
        QCOMPARE(promptTitle_, QString("Welkom bij Raadsloep !"));
        QVERIFY(window_->isVisible());
        QVERIFY(window_->windowState() & Qt::WindowMaximized);
        QCOMPARE(window_->focusWidget(), W("cmdwoordraden"));
        // The name stands between the Unicode marks U+2068 and U+2069, which isolate its writing
        // direction from the words around it. They are invisible, but the comparison fails without
        // them.
        QCOMPARE(window_->controls().Get<FrameControl>("frascore")->caption(),
                 QString::fromUtf8("Score van \u2068Zoë\u2069"));
        QCOMPARE(Caption("lblnivo"), QString("groep 3"));
        QCOMPARE(Caption("lblpakket"), QString("nivo 1"));
        // The button of the current choice is disabled. The buttons count from 0: cmd_0 is groep 3
        // and knop_0 is nivo 1.
        QVERIFY(!W("cmd_0")->isEnabled() && W("cmd_1")->isEnabled());
        QVERIFY(!W("knop_0")->isEnabled() && W("knop_4")->isEnabled());
        QCOMPARE(Caption("letter_0"), QString(" . "));
        // "maan" has four letters, so cells 0 to 3 are shown and cell 4 is the first hidden one.
        QVERIFY(W("letter_3")->isVisible() && !W("letter_4")->isVisible());
    }

    void theSplashStandsWhereItIsPlaced() {
        db_ = std::make_unique<OneWordDb>("maan");
        window_ = std::make_unique<MainWindow>(db_->path());
        QString splashTitle;
        QRect splashPlace;
        QString name;
        // The splash has gone by the time Started() returns, so a timer reads it halfway. No pause
        // factor is set in this test: with kShortStart the splash would be over after 30 ms, long
        // before these 500.
        QTimer::singleShot(500, this, [&] {
            SplashWindow* splash = window_->splashWindow();
            // A failure here leaves only the lambda, not the test, but it is recorded all the
            // same.
            QVERIFY(splash != nullptr && splash->isVisible());
            splashPlace = splash->geometry();
            splashTitle = splash->windowTitle();
            name = splash->controls().Get<QLabel>("Label2")->text();
        });
        const auto answering = OnNextDialog([](QWidget* prompt) {
            prompt->findChild<QLineEdit*>()->setText("Tim");
            Press(prompt, "OK");
        });
        QVERIFY(Started(*window_));
        QCOMPARE(splashPlace, QRect(70, 98, 479, 284));  // the double border inside
        QVERIFY(splashTitle.isEmpty());
        QCOMPARE(name, QString("Raadsloep"));
    }

    void aGroupButtonStartsTheCountAfresh() {
        StartAs("Tim");
        // Index 2 gives groep 5, as the groups begin at 3; below, index 3 gives nivo 4, as the
        // levels begin at 1. Each click must also enable the button of the earlier choice again.
        QTest::mouseClick(W("cmd_2"), Qt::LeftButton);
        QCOMPARE(Caption("lblnivo"), QString("groep 5"));
        QVERIFY(!W("cmd_2")->isEnabled() && W("cmd_0")->isEnabled());
        QCOMPARE(Caption("lblscore"), QString("0"));
        QTest::mouseClick(W("knop_3"), Qt::LeftButton);
        QCOMPARE(Caption("lblpakket"), QString("nivo 4"));
        QVERIFY(!W("knop_3")->isEnabled() && W("knop_0")->isEnabled());
    }

    // Qt Test runs the function of the same name without _data once for each row. Only the opening
    // of each text is compared here.
    void theMenuOpensTheInformationTheRulesAndTheKeys_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("icon");
        QTest::newRow("mnuinfo") << "mnuinfo"
                                 << "Met Kobalde's Raadsloep voor Linux"
                                 << int(QMessageBox::Information);
        QTest::newRow("mnuregels")
            << "mnuregels"
            << "Bij Raadsloep moet je een door de computer" << int(QMessageBox::NoIcon);
        QTest::newRow("mnutoetsen")
            << "mnutoetsen"
            << "Zo speel je met het toetsenbord.\nTyp een letter" << int(QMessageBox::Information);
    }
    void theMenuOpensTheInformationTheRulesAndTheKeys() {
        QFETCH(QString, item);
        QFETCH(QString, opening);
        QFETCH(int, icon);
        StartAs("Tim");
        // Kept to show that opening and closing a box leaves the word on the screen as it was.
        const QString cellsBefore = Caption("letter_0") + Caption("letter_1");
        QString title, text;
        // Not 0, because that is QMessageBox::NoIcon and the row of the rules would then pass
        // without a box having been read.
        int shownIcon = -1;
        const auto answering = OnNextDialog([&](QWidget* box) {
            title = box->windowTitle();
            text = static_cast<QMessageBox*>(box)->text();
            shownIcon = static_cast<QMessageBox*>(box)->icon();
            Press(box, "OK");
        });
        window_->findChild<QAction*>(item)->trigger();
        // Waits in the event loop until the handler has run. The handler fills the text and the
        // icon in the same call as the title, so plain comparisons are enough after this.
        QTRY_COMPARE(title, QString("Kobalde's Raadsloep"));
        QVERIFY2(text.startsWith(opening), qPrintable(text));
        QCOMPARE(shownIcon, icon);
        QCOMPARE(Caption("letter_0") + Caption("letter_1"), cellsBefore);
    }

    void enterAtTheStopQuestionAnswersNoAndTheGameGoesOn() {
        StartAs("Tim");
        QString title, buttons;
        const auto answering = OnNextDialog([&](QWidget* box) {
            title = box->windowTitle();
            // The key goes to the box itself and not to a chosen button, so it is the default
            // button that answers.
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(W("cmdstop"), Qt::LeftButton);
        QTRY_COMPARE(title, QString("Wat maak je me nou ?!"));
        QVERIFY(BoxesGone());
        QVERIFY(window_->isVisible());
        // All 26 letters are still on offer, so the question cost the pupil nothing.
        QCOMPARE(window_->controls().Get<LetterRowControl>("lstletters")->count(), 26);
    }

    // Without a desktop the game and the editor say so in Dutch and end with 1, where Qt would
    // abort.
    void withoutADesktopTheGameSaysSoInDutch_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::newRow("no display at all") << ""
                                           << "";
        QTest::newRow("a display nobody answers") << ""
                                                  << ":987";
        QTest::newRow("X11 asked for, no display") << "xcb"
                                                   << "";
        QTest::newRow("Wayland asked for, no compositor") << "wayland"
                                                          << "";
        QTest::newRow("a platform that is not installed") << "bestaatniet"
                                                          << ":987";
    }
    void withoutADesktopTheGameSaysSoInDutch() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test program may itself run with these variables set, and the child processes would
        // inherit them. They are removed first, and only the values given by the row are put back.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            env.remove(name);
        }
        if (!platform.isEmpty()) {
            env.insert("QT_QPA_PLATFORM", platform);
        }
        if (!display.isEmpty()) {
            env.insert("DISPLAY", display);
        }
        // As in a login without a desktop; without it the Wayland library complains on its own.
        const QTemporaryDir runtime;
        // A fresh, empty directory holds no Wayland socket to connect to. It is deleted when the
        // test function returns, after the programs have ended.
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        // The word-list editor, started from a terminal without a desktop, says so too.
        const std::pair<const char*, const char*> programs[] = {
            {RAADSLOEP_GAME, "Raadsloep heeft een grafisch bureaublad nodig"},
            {RAADSLOEP_EDITOR, "Raadsloep woordenlijsten heeft een grafisch bureaublad nodig"}};
        for (const auto& [program, expected] : programs) {
            QProcess started;
            started.setProcessEnvironment(env);
            started.start(QString::fromUtf8(program), {});
            QVERIFY(started.waitForFinished(15000));
            // An abort would be reported as CrashExit, so this comes before the exit code, which
            // means something only after a normal exit.
            QCOMPARE(started.exitStatus(), QProcess::NormalExit);
            QCOMPARE(started.exitCode(), 1);
            const QString said = QString::fromUtf8(started.readAllStandardError());
            // Compared from the very first character, so any message printed earlier on standard
            // error fails the test.
            QVERIFY2(said.startsWith(expected), qPrintable(said));
            QVERIFY2(!said.contains("reinstall"), qPrintable(said));
        }
    }

    // Yes to "Stoppen", or closing the window, ends the program at once with exit code 0.
    void stopYesAndClosingTheWindowEndTheProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("stop yes") << "stop";
        QTest::newRow("close window") << "close";
        QTest::newRow("yes inside the frown") << "frown";
    }
    void stopYesAndClosingTheWindowEndTheProgram() {
        QFETCH(QString, how);
        // The child is this same program: main() sees the variable and runs EndBy instead of the
        // tests. EndBy waits ten seconds before it reports that the game went on, which fits
        // within the 15000 given here.
        const ChildRun child = RunChild("RAADSLOEP_END_BY", how, "maan", 15000);
        QVERIFY(child.finished);
        QCOMPARE(child.status, QProcess::NormalExit);
        QCOMPARE(child.exitCode, 0);
        // "started" shows that the window had come up before the program ended, and the absence of
        // "went on" that it ended during the wait.
        QVERIFY2(child.output.contains("started") && !child.output.contains("went on"),
                 child.output.constData());
    }
};

// The child of stopYesAndClosingTheWindowEndTheProgram.
int EndBy(const QString& how) {
    MainWindow window(qEnvironmentVariable("RAADSLOEP_TEST_DB").toStdString());
    const auto answering = OnNextDialog([](QWidget* prompt) {
        prompt->findChild<QLineEdit*>()->setText("Tim");
        Press(prompt, "OK");
    });
    window.host().SetPauseFactor(kShortStart);
    if (!Started(window)) {
        // Differs from the 3 at the end, so the exit code tells a start that failed from a program
        // that did not quit.
        return 4;
    }
    window.host().SetPauseFactor(1.0);  // the frown of "yes inside the frown" lasts its second
    std::puts("started");
    // Output to a pipe is buffered, and the word must reach the parent however abruptly the
    // process ends.
    std::fflush(stdout);
    auto* stop = window.controls().Get<ButtonControl>("cmdstop");
    // Set up before the click, since the box has to be answered while it is open.
    const auto sayingYes = OnNextDialog([](QWidget* box) { Press(box, "Ja"); });
    if (how == "close") {
        window.close();
    } else if (how == "stop") {
        stop->click();
    } else {
        // Stop is clicked while the pirate frowns about a wrong letter, and answered Yes.
        QTimer::singleShot(300, &window, [&] {
            QVERIFY(window.scene().Frowning());
            stop->click();
        });
        auto* list = window.controls().Get<LetterRowControl>("lstletters");
        // "maan" has no z, so this is a wrong guess and brings on the frown. visualRect() gives
        // viewport coordinates, which is why the click goes to the viewport and not to the list.
        const QRect place = list->visualRect(list->model()->index(list->RowOf('z'), 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }
    QTest::qWait(10000);  // the game runs on, unless it quit
    std::puts("went on");
    return 3;
}

}  // namespace raadsloep::qt

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A fixed style keeps the look and the measures of the widgets independent of the desktop the
    // tests run on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Set only in the child processes of stopYesAndClosingTheWindowEndTheProgram, which must take
    // this way out before any test starts.
    const QString how = qEnvironmentVariable("RAADSLOEP_END_BY");
    if (!how.isEmpty()) {
        return raadsloep::qt::EndBy(how);
    }
    raadsloep::qt::StartUpTest test;
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    return QTest::qExec(&test, argc, argv);
}

#include "start_up_test.moc"
