// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's name as the score frame shows it: names that only look empty, or would show only
// their first line, are refused as Qt measures them, and a name of twelve wide letters stands whole
// in "Score van …", as does a name with emoji, in colour. Writes pictures of the frame to the
// build folder.
#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "pupils/name_rules.h"
#include "pupils/pupils.h"
#include "qt/controls.h"
#include "qt/main_window.h"
#include "qt/qt_test_support.h"
#include "qt/text_shape.h"

Q_DECLARE_METATYPE(raadsloep::pupils::NameProblem)

namespace raadsloep::qt {
namespace {

using pupils::NameProblem;

// The columns of the caption's text: where any of it is painted, blue on the olive frame.
struct Ink {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};

Ink CaptionInk(const QImage& frame, int bandHeight) {
    Ink ink;
    for (int y = 0; y < bandHeight; ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            if (c.blue() - c.red() > 60) {
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
            }
        }
    }
    return ink;
}

}  // namespace

class ScoreNameTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<OneWordDb> db_;
    std::unique_ptr<MainWindow> window_;

    // The frame as the pupil sees it after giving `name`, at 1:1 or maximised.
    QImage Frame(const std::string& name, bool maximised, const QString& picture) {
        window_.reset();
        db_ = std::make_unique<OneWordDb>("kat");
        window_ = WindowWithFirstWord(*db_, name);
        window_->choices().scoreCaption = pupils::ScoreCaption(name);
        window_->Render();
        if (maximised) {
            window_->showMaximized();
        } else {
            window_->show();
            window_->resize(585, 417 + window_->menuBar()->sizeHint().height());
        }
        QTest::qWait(50);
        const QImage frame = window_->controls().Widget("frascore")->grab().toImage();
        frame.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/") + picture);
        return frame;
    }

  private slots:
    void namesThatDoNotShowAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NameProblem>("problem");
        QTest::newRow("plain") << "Tim" << NameProblem::kNone;
        QTest::newRow("blanks around") << " Tim " << NameProblem::kNone;
        QTest::newRow("three blanks") << "   " << NameProblem::kNone;
        QTest::newRow("no-break and ideographic blanks")
            << QString::fromUtf8("\u00A0\u3000 ") << NameProblem::kNone;
        QTest::newRow("blanks around a filler")
            << QString::fromUtf8(" \u3164 ") << NameProblem::kShowsNothing;
        QTest::newRow("a mark on a blank")
            << QString::fromUtf8("  \u0301") << NameProblem::kShowsNothing;
        QTest::newRow("three Hangul fillers")
            << QString::fromUtf8("\u3164\u3164\u3164") << NameProblem::kShowsNothing;
        QTest::newRow("halfwidth filler and braille blank")
            << QString::fromUtf8("\uFFA0\u2800") << NameProblem::kShowsNothing;
        QTest::newRow("a filler beside a letter")
            << QString::fromUtf8("\u3164a") << NameProblem::kNone;
        QTest::newRow("line separator")
            << QString::fromUtf8("Pim\u2028Jan") << NameProblem::kBreaksLine;
        QTest::newRow("paragraph separator")
            << QString::fromUtf8("Pim\u2029") << NameProblem::kBreaksLine;
        QTest::newRow("new line") << "Pim\nJan" << NameProblem::kHidden;
        QTest::newRow("two marks on a letter")
            << QString::fromUtf8("Ngu\u00EA\u0323n e\u0301\u0323") << NameProblem::kNone;
        QTest::newRow("three marks on a letter")
            << QString::fromUtf8("Ze\u0301\u0323\u0302n") << NameProblem::kPiledMarks;
        QTest::newRow("a pile of marks")
            << QString::fromUtf8("a\u0300\u0301\u0302\u0303\u0304\u0305\u0306\u0307")
            << NameProblem::kPiledMarks;
        QTest::newRow("only marks")
            << QString::fromUtf8("\u0301\u0301") << NameProblem::kShowsNothing;
        QTest::newRow("keycap") << QString::fromUtf8("1\uFE0F\u20E3") << NameProblem::kNone;
        QTest::newRow("heart") << QString::fromUtf8("\u2764\uFE0F") << NameProblem::kNone;
        QTest::newRow("family") << QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467")
                                << NameProblem::kNone;
        QTest::newRow("Hebrew") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD")
                                << NameProblem::kNone;
        QTest::newRow("Devanagari")
            << QString::fromUtf8("\u0915\u093F\u0902") << NameProblem::kNone;
        QTest::newRow("thirteen blanks") << QString(13, ' ') << NameProblem::kTooLong;
        QTest::newRow("thirteen letters") << "Anne-Mariekes" << NameProblem::kTooLong;
    }
    void namesThatDoNotShowAreRefused() {
        QFETCH(QString, name);
        QFETCH(NameProblem, problem);
        QCOMPARE(pupils::JudgeName(ShapeOfText(name)), problem);
    }

    // Emoji in a name show in their own colours, from the colour emoji font the game recommends
    // (fonts-noto-color-emoji): Qt falls back to it for what the caption's font lacks, here the
    // flag's red stripe. Without it they would stand as empty boxes.
    void aNameWithEmojiShowsThemInColour_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("1:1") << false;
        QTest::newRow("maximised") << true;
    }
    void aNameWithEmojiShowsThemInColour() {
        QFETCH(bool, maximised);
        const std::string name = "Tim\U0001F34E\U0001F1F3\U0001F1F1";
        QCOMPARE(pupils::JudgeName(ShapeOfText(QString::fromStdString(name))), NameProblem::kNone);
        const QImage frame =
            Frame(name, maximised, maximised ? "score-emoji-max.png" : "score-emoji-1.png");
        const int band = QFontMetrics(window_->controls().Widget("frascore")->font()).height();
        // The caption's blue on the olive frame mixes to red as much as green: red stands out
        // only in an emoji.
        int red = 0;
        for (int y = 0; y < band; ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QColor c = frame.pixelColor(x, y);
                red += c.red() > 120 && c.red() - std::max(c.green(), c.blue()) > 60 ? 1 : 0;
            }
        }
        QVERIFY2(red >= band / 2,
                 qPrintable(QString("%1 red pixels: is a colour emoji font installed?").arg(red)));
    }

    // Twelve W's are the widest name the game takes: the caption shrinks to hold all of it
    // inside the frame's edge, and a short name keeps the frame's own size.
    void aNameOfTwelveWideLettersStandsWhole_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("1:1") << false;
        QTest::newRow("maximised") << true;
    }
    void aNameOfTwelveWideLettersStandsWhole() {
        QFETCH(bool, maximised);
        const QString scale = maximised ? "max" : "1";
        const QImage shortName = Frame("Tim", maximised, "score-Tim-" + scale + ".png");
        auto* frame = window_->controls().Widget("frascore");
        const int captionBand = QFontMetrics(frame->font()).height();
        const Ink tim = CaptionInk(shortName, captionBand);

        const QImage wide = Frame("WWWWWWWWWWWW", maximised, "score-12W-" + scale + ".png");
        const Ink ws = CaptionInk(wide, captionBand);
        frame = window_->controls().Widget("frascore");
        QVERIFY(tim.right > tim.left && ws.right > ws.left);
        QCOMPARE(ws.left, tim.left);  // "S" starts where it did
        // Inside the frame, as far from its right edge as the text starts from the left one.
        const int textLeft = QFontMetrics(frame->font()).averageCharWidth();
        QVERIFY2(ws.right < frame->width() - textLeft + 1,
                 qPrintable(QString("ink to %1 of %2").arg(ws.right).arg(frame->width())));
        // Smaller letters, but no smaller than needed: the caption fills the width.
        QVERIFY(ws.bottom - ws.top < tim.bottom - tim.top);
        QVERIFY2(ws.right > frame->width() * 3 / 4, qPrintable(QString::number(ws.right)));
    }
};

}  // namespace raadsloep::qt

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::qt::IgnoreOffscreenNotices();
    raadsloep::qt::ScoreNameTest test;
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    return QTest::qExec(&test, argc, argv);
}

#include "score_name_test.moc"
