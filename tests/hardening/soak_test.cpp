// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in the real window on the offscreen platform: an hour's worth of fin ticks
// (the timers run flat out) and 1,000 turns won by letters typed and by whole words, with group,
// level and pupil changes between them. Memory stays where it was after the first 100 turns,
// and Qt warns of nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QtTest>
#include <cstdio>
#include <string>

#include "hardening/window_support.h"
#include "qt/game_waits.h"
#include "qt/main_window.h"
#include "raadsloep/word_file_key.h"
#include "support/temp_folder.h"
#include "wordlist/word_file.h"

namespace raadsloep::hardening {
namespace {

constexpr int kTurns = 1000;
constexpr int kSettledAfter = 100;
// One hour of 55 ms ticks, spread over the turns.
constexpr int kTicks = 3600 * 1000 / qt::MainWindow::kFinTickMilliseconds;
constexpr int kTicksPerTurn = kTicks / kTurns + 1;
constexpr long long kMostGrowth = 2 * 1024 * 1024;

QStringList qtWarnings;
QtMessageHandler testMessages = nullptr;

// Keeps every warning for the verdict and passes it on to the test's own output.
void KeepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The offscreen platform says this of every window it shows; it says nothing about the game.
    if (text.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg) {
        qtWarnings << text;
    }
    testMessages(type, context, text);
}

// Six word files of words from 1 to 16 letters, five a level.
class SoakDb {
  public:
    SoakDb() {
        const wordlist::Levels levels{
            wordlist::Level{"a", "kat", "maan", "vis", "boom"},
            wordlist::Level{"roos", "schip", "zee", "golf", "strand"},
            wordlist::Level{"piraat", "schatkist", "haai", "eiland", "kompas"},
            wordlist::Level{"zeemeeuw", "vuurtoren", "anker", "touw", "zeil"},
            wordlist::Level{"abcdefghijklmnop", "scheepsbeschuit", "kapitein", "storm", "kist"}};
        for (int group = 3; group <= 8; ++group) {
            testing::WriteBytes(folder_ / ("db/" + std::to_string(group) + ".kwl"),
                                wordlist::EncodeWordFile(levels, wordstore::wordFileKey));
        }
    }
    std::string path() const { return folder_.path().string(); }

  private:
    testing::TempFolder folder_;
};

double Megabytes(long long bytes) {
    return double(bytes) / (1024.0 * 1024.0);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testMessages = qInstallMessageHandler(KeepWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(testMessages); }

    void aThousandTurnsAndAnHourOfFinTicks() {
        QElapsedTimer clock;
        clock.start();
        SoakDb db;
        qt::MainWindow window(db.path());
        auto& state = window.engine().state();
        Pupil pupil(
            [&](const QString& prompt) {
                return prompt == "Hoe heet je ?" ? QStringLiteral("Tim")
                                                 : QString::fromStdString(state.currentWord);
            },
            1);
        QVERIFY(qt::Started(window));
        QCOMPARE(pupil.prompts, QStringList{"Hoe heet je ?"});

        // From here the fin ticks as often as the event loop comes round.
        int ticks = 0;
        for (const char* name : {"Timer4", "Timer5"}) {
            auto* timer = window.findChild<QTimer*>(name);
            QVERIFY(timer != nullptr);
            timer->setInterval(0);
            connect(timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        }

        const auto widget = [&](const QString& name) { return window.controls().Widget(name); };
        const auto label = [&](const QString& name) {
            return window.controls().Get<QLabel>(name)->text();
        };
        long long settled = 0;
        int wonSinceReset = 0;
        for (int turn = 1; turn <= kTurns; ++turn) {
            if (turn % 100 == 50) {
                // A new group and level, and now and then a new pupil: the count starts afresh.
                const int group = (state.groupNumber - 3 + 1) % 6;
                const int level = (state.levelNumber - 1 + 1) % 5;
                QTest::mouseClick(widget(qt::ArrayName("cmd", group)), Qt::LeftButton);
                QTest::mouseClick(widget(qt::ArrayName("knop", level)), Qt::LeftButton);
                QCOMPARE(label("lblnivo"), QString("groep %1").arg(group + 3));
                QCOMPARE(label("lblpakket"), QString("nivo %1").arg(level + 1));
                if (turn % 300 == 150) {
                    QTest::mouseClick(widget("cmdnll"), Qt::LeftButton);
                    QVERIFY(qt::BoxesGone());
                }
                wonSinceReset = 0;
            }
            const std::string word = state.currentWord;
            QVERIFY2(!word.empty(), "no word laid out");
            // Only this turn's boxes, so that the test's own notes do not grow with the soak.
            pupil.messages.clear();
            pupil.prompts.clear();
            if (turn % 2 == 0) {
                QTest::mouseClick(widget("cmdwoordraden"), Qt::LeftButton);
            } else {
                // Typed where the focus is, as the pupil types; only right letters, so no frown.
                for (const char letter : word) {
                    if (QApplication::activeModalWidget() != nullptr || !pupil.messages.isEmpty()) {
                        break;  // won before the last letter, which the word has twice
                    }
                    QWidget* focus = QApplication::focusWidget();
                    QTest::keyClick(focus != nullptr ? focus : &window, letter);
                }
            }
            ++wonSinceReset;
            QVERIFY(qt::BoxesGone());
            QCOMPARE(pupil.messages, QStringList{"Prima \u2068Tim\u2069 !|Je hebt het GOED!"});
            QCOMPARE(label("lblscore"), QString::number(wonSinceReset));
            QCOMPARE(label("lblpogingen"), QString::number(wonSinceReset));

            const int tickTarget = turn * kTicksPerTurn;
            QElapsedTimer stalled;
            stalled.start();
            while (ticks < tickTarget) {
                QCoreApplication::processEvents();
                QVERIFY2(stalled.elapsed() < 5000, "the fin stopped swimming");
            }
            if (turn == kSettledAfter) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                settled = ResidentBytes();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long long end = ResidentBytes();

        const auto& scene = window.scene().state();
        QVERIFY(scene.sharkSwims != scene.finSwims);
        QVERIFY(ticks >= kTicks);
        std::printf(
            "soak: %d turns, %d fin ticks (%.0f minutes at %d ms), resident %.2f MB after "
            "turn %d and %.2f MB at the end (%+.2f MB), %.1f s\n",
            kTurns, ticks, ticks * double(qt::MainWindow::kFinTickMilliseconds) / 60000.0,
            qt::MainWindow::kFinTickMilliseconds, Megabytes(settled), kSettledAfter, Megabytes(end),
            Megabytes(end - settled), double(clock.elapsed()) / 1000.0);
        QVERIFY2(qtWarnings.isEmpty(), qPrintable(qtWarnings.join('\n')));
        if (kMemoryIsQuarantined) {
            std::printf(
                "soak: memory not compared: AddressSanitizer keeps freed blocks on "
                "purpose, and LeakSanitizer judges leaks in this build\n");
            return;
        }
        QVERIFY2(
            end - settled <= kMostGrowth,
            qPrintable(QString("resident memory grew by %1 MB").arg(Megabytes(end - settled))));
    }
};

}  // namespace raadsloep::hardening

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::hardening::SoakTest test;
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
