// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil meets around the boxes: boxes at the window's scale and wide enough for their
// titles, a box destroyed by another program, Qt's texts in Dutch, Enter on a button, the state
// behind a box, the names as Unicode counts them, the splash and the restored frame. Runs on an
// offscreen screen of 3840 x 2160 and writes pictures of the boxes to the build folder.
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "qt/box_fit.h"
#include "qt/dutch_qt_texts.h"
#include "qt/main_window.h"
#include "qt/qt_test_support.h"
#include "qt/text_shape.h"

namespace raadsloep::qt {

// Most tests follow one pattern: Open() lays out a window, OnNextDialog() gets the action for the
// box to come, and then a call on the window's host or a press opens the box and returns once it
// is gone. What the action saw is stored in locals and compared afterwards. Qt Test calls
// cleanup() after each test and data row.
class BoxesTest : public QObject {
    Q_OBJECT

  private:
    // Declared first and so destroyed last: the window works on this folder.
    std::unique_ptr<OneWordDb> db_;
    std::unique_ptr<MainWindow> window_;

    // The window with the first word laid out, at 1:1 or maximised on the large screen.
    MainWindow& Open(bool maximised, const std::string& word = "zes") {
        window_.reset();
        db_ = std::make_unique<OneWordDb>(word);
        window_ = WindowWithFirstWord(*db_, "Sam");
        if (maximised) {
            window_->showMaximized();
        } else {
            window_->show();
            // The same measure as 1:1 in the game, 585 x 417 below the menu bar; the first test
            // checks that it gives a scale of exactly 1.0.
            window_->resize(585, 417 + window_->menuBar()->sizeHint().height());
        }
        QTest::qWait(50);
        return *window_;
    }

    // The box the game shows for a hanging, with the window behind it, as pictures.
    struct Seen {
        // Copies of what the box looked like, since the box itself no longer exists when
        // ShowHanging() returns.
        QFont font;
        QSize size;
        QSize button;
        QString title;
    };
    Seen ShowHanging(const QString& picture) {
        Seen seen;
        // The action may fill seen by reference, because MessageBox() below does not return before
        // the box is answered. The wait gives the box time to get its final size.
        OnNextDialog([&, picture](QWidget* box) {
            QTest::qWait(50);
            seen.font = box->findChild<QLabel*>("qt_msgbox_label")->font();
            seen.size = box->size();
            seen.button = box->findChild<QPushButton*>()->size();
            seen.title = box->windowTitle();
            QVERIFY(box->grab().save(picture + "-box.png"));
            QVERIFY(window_->grab().save(picture + "-window.png"));
            Press(box, "OK");
        });
        window_->host().MessageBox("het goede woord was:  zes",
                                   "Jammer \u2068Samira-Zoë\u2069 , je hangt !", MessageStyle::kOk);
        return seen;
    }

    // The path in the build folder. ShowHanging() adds "-box.png" and "-window.png" to it, so its
    // callers leave out the extension.
    QString Picture(const char* name) const {
        return QStringLiteral(QT_TESTCASE_BUILDDIR "/") + QLatin1String(name);
    }

  private slots:
    void cleanup() {
        window_.reset();
        db_.reset();
    }

    // On a whiteboard the answer is as large as the rest of the game's texts, and the pupil's
    // name in the title shows whole.
    void boxesTakeTheWindowsScaleAndTheirTitlesRoom() {
        Open(false);
        QCOMPARE(window_->scale(), 1.0);
        const Seen small = ShowHanging(Picture("box-1x"));
        Open(true);
        const double scale = window_->scale();
        // 2160 / 417 is about 5.2 before the menu bar and the frame take their part, and 4.5
        // leaves room for those.
        QVERIFY2(scale > 4.5, qPrintable(QString::number(scale)));
        const Seen large = ShowHanging(Picture("box-3840x2160"));

        // Sizes in whole pixels, so the ratio is not exact: 13 pixels growing to 61 gives 4.69.
        // Half a step of scale is allowed for that rounding.
        const double grown =
            QFontInfo(large.font).pixelSize() / double(QFontInfo(small.font).pixelSize());
        QVERIFY2(std::abs(grown - scale) < 0.5, qPrintable(QString::number(grown)));
        QVERIFY(large.button.width() > 4 * small.button.width());
        QVERIFY(large.button.height() > 4 * small.button.height());
        QVERIFY(large.size.height() > 4 * small.size.height());
        // the answer on one line, as at 1:1
        QVERIFY(large.size.width() >
                QFontMetrics(large.font).horizontalAdvance("het goede woord was:  zes"));
        // TitleBarWidth() gets the title and not the scale, so the bound is the same for both
        // boxes, and the small one has the least room to spare.
        for (const Seen& seen : {small, large}) {
            QVERIFY2(seen.size.width() >= TitleBarWidth(seen.title),
                     qPrintable(
                         QString("%1 < %2").arg(seen.size.width()).arg(TitleBarWidth(seen.title))));
        }
    }

    void theNamePromptScalesAndHasRoomForAName() {
        for (const bool maximised : {false, true}) {
            Open(maximised);
            QSize size;
            int field = 0;
            OnNextDialog([&](QWidget* box) {
                QTest::qWait(50);
                size = box->size();
                field = box->findChild<QLineEdit*>()->width();
                QVERIFY(box->grab().save(
                    Picture(maximised ? "prompt-3840x2160.png" : "prompt-1x.png")));
                Press(box, "Annuleren");
            });
            // A cancelled prompt gives an empty text.
            QCOMPARE(window_->host().InputBox("Hoe heet je ?", "Welkom bij Raadsloep !", ""),
                     std::string());
            const double scale = window_->scale();
            // Room for a name is 240 pixels at 1:1 and grows with the window: at a scale of 5 at
            // least 1199, with one pixel for rounding.
            QVERIFY2(field >= 240 * scale - 1, qPrintable(QString::number(field)));
            QVERIFY(size.width() >= TitleBarWidth("Welkom bij Raadsloep !"));
        }
    }

    // Deleted while it waits, or its window destroyed by another program: the game goes on as
    // after a cancel.
    void aDestroyedBoxCountsAsCancelled_data() {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("box deleted") << true;
        QTest::newRow("window destroyed") << false;
    }
    void aDestroyedBoxCountsAsCancelled() {
        QFETCH(bool, deleted);
        Open(false);
        const auto destroy = [deleted](QWidget* box) {
            if (deleted) {
                // Deleted later and not at once, because the box is still waiting in its own event
                // loop while this runs.
                box->deleteLater();
                return;
            }
            // What the X server tells Qt when another program destroys the window.
            xcb_destroy_notify_event_t event{};
            event.response_type = XCB_DESTROY_NOTIFY;
            event.event = static_cast<xcb_window_t>(box->winId());
            event.window = static_cast<xcb_window_t>(box->winId());
            qintptr result = 0;
            QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event,
                                                                    &result);
        };
        // An action serves one box, so it is set again before each of the three.
        OnNextDialog(destroy);
        // Each kind of box has its own answer for a cancel: no for a question, an empty text for a
        // prompt even though "zes" was filled in, and OK where that is the only button.
        QCOMPARE(window_->host().MessageBox("Wil je echt stoppen ?", "Wat maak je me nou ?!",
                                            MessageStyle::kYesNo),
                 MessageAnswer::kNo);
        OnNextDialog(destroy);
        QCOMPARE(window_->host().InputBox("Geef het woord", "Raadsloep", "zes"), std::string());
        OnNextDialog(destroy);
        QCOMPARE(window_->host().MessageBox("Je hebt het GOED!", "Prima !", MessageStyle::kOk),
                 MessageAnswer::kOk);
        // A modal box left behind would keep the window from taking any input.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void qtsOwnTextsAreDutch() {
        QVERIFY(InstallDutchQtTexts(*qApp));
        QLineEdit edit;
        // The caller owns this menu. It is declared after the field and so is deleted before it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // An action's text holds the mark of its access key and, after a tab, the
                // shortcut: "&Undo\tCtrl+Z" becomes "Undo".
                texts << action->text().remove('&').section('\t', 0, 0);  // no shortcut
            }
        }
        QVERIFY2(!texts.contains("Undo") && !texts.contains("Paste"), qPrintable(texts.join(',')));
        QVERIFY2(texts.contains("Plakken"), qPrintable(texts.join(',')));
    }

    void enterPressesTheFocusedButton() {
        Open(false, "kat");
        // Button index 2 is group 5 and knop_3 is level 4, as groups count from 3 and levels from
        // 1. The chosen button is greyed at once.
        QWidget* next = window_->controls().Widget("cmd_2");
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Return);
        QCOMPARE(window_->engine().state().groupNumber, std::int16_t(5));
        QVERIFY(!next->isEnabled());
        QWidget* level = window_->controls().Widget("knop_3");
        level->setFocus();
        QTest::keyClick(level, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window_->engine().state().levelNumber, std::int16_t(4));
    }

    // A box about a word the letter row cannot spell stands over the group already chosen.
    void theWholeStateShowsBehindABox() {
        Open(false, "kat");
        wordlist::Levels capitals;
        // Every level gets one word with a capital, which the letter row cannot spell. It replaces
        // the file of group 4 after the window has opened on group 3, so the trouble only shows
        // when group 4 is chosen.
        for (auto& level : capitals) {
            level = {"Kat"};
        }
        wordlist::WriteWordFile(std::filesystem::path(db_->path()) / "db/4.kwl", capitals,
                                wordstore::wordFileKey);
        bool chosenGreyed = false;
        bool oldEnabled = false;
        QString group;
        QString text;
        // Looks at the window while the box is still open: the new group must be greyed, the old
        // one free again and the caption changed before the box comes up.
        OnNextDialog([&](QWidget* box) {
            chosenGreyed = !window_->controls().Widget("cmd_1")->isEnabled();
            oldEnabled = window_->controls().Widget("cmd_0")->isEnabled();
            group = window_->controls().Get<QLabel>("lblnivo")->text();
            text = LabelText(box);
            Press(box, "OK");
        });
        QTest::mouseClick(window_->controls().Widget("cmd_1"), Qt::LeftButton);
        QVERIFY(chosenGreyed);
        QVERIFY(oldEnabled);
        QCOMPARE(group, QString("groep 4"));
        QVERIFY2(text.contains("geen woordbestand dat Raadsloep kan lezen") &&
                     text.contains("raadsloep-woorden"),
                 qPrintable(text));
    }

    void namesAreCountedAsThePupilSeesThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("plain") << "Tim" << 3 << false;
        QTest::newRow("precomposed") << QString::fromUtf8("Zo\u00EB") << 3 << false;
        // Zoe and a combining mark are four code points but three characters, the same as the
        // precomposed form above.
        QTest::newRow("combining") << QString::fromUtf8("Zoe\u0308") << 3 << false;
        QTest::newRow("two marks") << QString::fromUtf8("e\u0301\u0323n") << 2 << false;
        QTest::newRow("Hebrew") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD") << 4 << false;
        // Three emoji and two joiners, five code points, are seen as one picture. Joiners between
        // emoji do their ordinary work, so they do not count as hidden.
        QTest::newRow("family") << QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467")
                                << 1 << false;
        QTest::newRow("skin tone") << QString::fromUtf8("\U0001F44D\U0001F3FD!") << 2 << false;
        QTest::newRow("heart") << QString::fromUtf8("\u2764\uFE0F") << 1 << false;
        // Four regional letters pair up into two flags.
        QTest::newRow("two flags")
            << QString::fromUtf8("\U0001F1F3\U0001F1F1\U0001F1E7\U0001F1EA") << 2 << false;
        // A black flag with six tag characters behind it, the last of which closes the row: seven
        // code points, one picture.
        QTest::newRow("Scotland")
            << QString::fromUtf8(
                   "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F")
            << 1 << false;
        // 42 letters joined by zero-width joiners: 42 characters, and hidden joiners.
        QString joined;
        for (int i = 0; i < 42; ++i) {
            joined += QStringLiteral("a\u200D");
        }
        QTest::newRow("joined letters") << joined << 42 << true;
        // The bell character counts as a character of its own, so T, i, bell and m make 4.
        QTest::newRow("bell") << QString("Ti\am") << 4 << true;
        QTest::newRow("right-to-left mark") << QString::fromUtf8("Tim\u200F") << 4 << true;
        QTest::newRow("soft hyphen") << QString::fromUtf8("Ti\u00ADm") << 4 << true;
        // At the start there is no letter for the joiner to attach to, so it counts by itself; in
        // the joined letters above each joiner belongs to the letter before it and adds nothing.
        QTest::newRow("leading joiner") << QString::fromUtf8("\u200DTim") << 4 << true;
    }
    void namesAreCountedAsThePupilSeesThem() {
        QFETCH(QString, name);
        QFETCH(int, characters);
        QFETCH(bool, hidden);
        const TextShape shape = ShapeOfText(name);
        // QCOMPARE wants both sides of the same type, hence the conversion.
        QCOMPARE(int(shape.characters), characters);
        QCOMPARE(shape.hidden, hidden);
    }

    void theSplashHasArialTitlesAndADoubleBorder() {
        PictureBook book;
        SplashWindow splash(
            book, [] {}, [] {}, nullptr);
        splash.show();
        QTest::qWait(20);
        for (const char* title : {"Label1", "Label2"}) {
            // Liberation Sans has the same letter widths as Arial and commonly takes its place on
            // Linux. QFontInfo gives the font really used, not the one asked for.
            QCOMPARE(QFontInfo(splash.controls().Get<QLabel>(title)->font()).family(),
                     QString("Liberation Sans"));
        }
        const QImage picture = splash.grab().toImage();
        QVERIFY(picture.save(Picture("splash.png")));
        // The last pixel of the border, counted from 0. The border is a black line at 0, grey from
        // 1 and a second black line here; two pixels further in, the content must have begun.
        const int inner = SplashWindow::kBorder - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(inner, inner),
                                    QPoint(picture.width() - 1, picture.height() - 1)}) {
            QCOMPARE(picture.pixelColor(corner), QColor(Qt::black));
        }
        QCOMPARE(picture.pixelColor(1, 1), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(picture.pixelColor(picture.width() / 2, 1), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(picture.pixelColor(inner + 2, inner + 2) != QColor(Qt::black));
    }

    // Restored from maximised, the outer frame stands where and as large as the game says.
    void theRestoredGeometryIsTheFrames() {
        Open(true);
        window_->showNormal();
        QTest::qWait(50);
        // The position and size include the frame, so this holds only with the frame margins that
        // main() turns on for the offscreen screen.
        QCOMPARE(window_->frameGeometry(), QRect(18, 42, 614, 434));
    }
};

}  // namespace raadsloep::qt

int main(int argc, char** argv) {
    // One large screen, as on a whiteboard, with frames around windows.
    raadsloep::testing::TempFolder folder;
    const std::string config = folder / "screen.json";
    raadsloep::testing::WriteBytes(
        config,
        R"({"windowFrameMargins": true, "screens": [{"name": "whiteboard", "x": 0, "y": 0,)"
        R"( "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Must be set before the QApplication is made, which chooses its platform and reads the screen
    // file then. At 96 dpi and a device pixel ratio of 1, a pixel in a grabbed picture is a pixel
    // in the layout.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
    QApplication app(argc, argv);
    // Style and font are fixed, as the measured boxes would otherwise differ from one desktop to
    // the next.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    raadsloep::qt::IgnoreOffscreenNotices();
    raadsloep::qt::BoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "boxes_test.moc"
