// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil meets around the boxes: boxes at the window's scale and wide enough for their
// titles, a box destroyed by another program, Qt's texts in Dutch, Enter on a button, the state
// behind a box, the names as Unicode counts them, the splash and the restored frame; and that a
// test's answer to a box ends with the test. Runs on an offscreen screen of 3840 x 2160 and
// writes pictures of the boxes to the build folder.
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "qt/box_fit.h"
#include "qt/dutch_qt_texts.h"
#include "qt/main_window.h"
#include "qt/qt_test_support.h"
#include "qt/text_shape.h"

namespace raadsloep::qt {
namespace {

// What the X server tells Qt when the window is destroyed.
void SendDestroyed(WId window) {
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = static_cast<xcb_window_t>(window);
    event.window = static_cast<xcb_window_t>(window);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

// Counts how often a window is moved or resized while it is watched.
class GeometryChanges : public QObject {
  public:
    explicit GeometryChanges(QWidget& window) : window_(window) {
        window_.installEventFilter(this);
    }
    ~GeometryChanges() override { window_.removeEventFilter(this); }
    GeometryChanges(const GeometryChanges&) = delete;
    GeometryChanges& operator=(const GeometryChanges&) = delete;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            ++count;
        }
        return false;
    }

    int count = 0;

  private:
    QWidget& window_;
};

}  // namespace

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
        const auto answering = OnNextDialog([&, picture](QWidget* box) {
            QTest::qWait(50);
            seen.font = box->findChild<QLabel*>("qt_msgbox_label")->font();
            seen.size = box->size();
            seen.button = box->findChild<QPushButton*>()->size();
            seen.title = box->windowTitle();
            QVERIFY(box->grab().save(picture + "-box.png"));
            QVERIFY(window_->grab().save(picture + "-window.png"));
            Press(box, "OK");
        });
        AnswerOf(window_->host(),
                 Box::Message("het goede woord was:  zes",
                              "Jammer \u2068Samira-Zoë\u2069 , je hangt !", MessageStyle::kOk));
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
            const auto answering = OnNextDialog([&](QWidget* box) {
                QTest::qWait(50);
                size = box->size();
                field = box->findChild<QLineEdit*>()->width();
                QVERIFY(box->grab().save(
                    Picture(maximised ? "prompt-3840x2160.png" : "prompt-1x.png")));
                Press(box, "Annuleren");
            });
            QCOMPARE(AnswerOf(window_->host(),
                              Box::Prompt("Hoe heet je ?", "Welkom bij Raadsloep !", ""))
                         .typed,
                     std::string());
            const double scale = window_->scale();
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
                box->deleteLater();
                return;
            }
            SendDestroyed(box->winId());
        };
        auto answering = OnNextDialog(destroy);
        QCOMPARE(
            AnswerOf(window_->host(), Box::Message("Wil je echt stoppen ?", "Wat maak je me nou ?!",
                                                   MessageStyle::kYesNo))
                .button,
            MessageAnswer::kNo);
        answering = OnNextDialog(destroy);
        QCOMPARE(AnswerOf(window_->host(), Box::Prompt("Geef het woord", "Raadsloep", "zes")).typed,
                 std::string());
        answering = OnNextDialog(destroy);
        QCOMPARE(AnswerOf(window_->host(),
                          Box::Message("Je hebt het GOED!", "Prima !", MessageStyle::kOk))
                     .button,
                 MessageAnswer::kOk);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // A box is a window of its own; the controls of the game's window stay drawn by it, not
    // turned into windows of their own by the box.
    void noControlBecomesANativeWindowAfterABox() {
        Open(false);
        {
            const auto answering = OnNextDialog([](QWidget* box) { Press(box, "OK"); });
            AnswerOf(window_->host(),
                     Box::Message("Je hebt het GOED!", "Prima !", MessageStyle::kOk));
        }
        {
            const auto answering = OnNextDialog([](QWidget* box) { Press(box, "Annuleren"); });
            AnswerOf(window_->host(), Box::Prompt("Geef het woord", "Raadsloep", ""));
        }
        QStringList native;
        for (const QWidget* widget : window_->findChildren<QWidget*>()) {
            if (!widget->isWindow() &&
                (widget->internalWinId() != 0 || widget->testAttribute(Qt::WA_NativeWindow))) {
                native << widget->objectName() + "/" + widget->metaObject()->className();
            }
        }
        QVERIFY2(native.isEmpty(), qPrintable(native.join(", ")));
    }

    // On a whiteboard "Info" is as large as the rest of the game: the menu bar, its menu and
    // a text field's context menu grow with the layout, and the layout still fits below the bar.
    void theMenusGrowWithTheLayout() {
        struct Menus {
            int bar = 0;
            int barFont = 0;
            QSize help;
            int fieldMenuFont = 0;
            QSize fieldMenu;
        };
        const auto measure = [this](bool maximised) {
            Open(maximised);
            Menus seen;
            seen.bar = window_->menuBar()->height();
            seen.barFont = QFontInfo(window_->menuBar()->font()).pixelSize();
            seen.help = window_->findChild<QMenu*>("mnuhelp")->sizeHint();
            const auto answering = OnNextDialog([&](QWidget* box) {
                auto* field = box->findChild<QLineEdit*>();
                QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                        field->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(field, &click);
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    seen.fieldMenuFont = QFontInfo(menu->font()).pixelSize();
                    seen.fieldMenu = menu->size();
                    menu->close();
                }
                Press(box, "Annuleren");
            });
            AnswerOf(window_->host(), Box::Prompt("Hoe heet je ?", "Welkom bij Raadsloep !", ""));
            return seen;
        };
        const Menus small = measure(false);
        const Menus large = measure(true);
        const double scale = window_->scale();
        QVERIFY2(scale > 4.5, qPrintable(QString::number(scale)));
        const auto grewBy = [scale](double large, double small, const char* what) {
            const double grown = large / small;
            QVERIFY2(grown > 0.9 * scale && grown < 1.1 * scale,
                     qPrintable(QString("%1: %2 -> %3").arg(what).arg(small).arg(large)));
        };
        grewBy(large.bar, small.bar, "bar height");
        grewBy(large.barFont, small.barFont, "bar font");
        grewBy(large.help.height(), small.help.height(), "menu height");
        grewBy(large.help.width(), small.help.width(), "menu width");
        QVERIFY(small.fieldMenuFont > 0 && large.fieldMenuFont > 0);
        grewBy(large.fieldMenuFont, small.fieldMenuFont, "context menu font");
        grewBy(large.fieldMenu.height(), small.fieldMenu.height(), "context menu height");
        grewBy(large.fieldMenu.width(), small.fieldMenu.width(), "context menu width");
        // the whole layout below the bar
        const QWidget* stage = window_->centralWidget();
        QVERIFY(window_->menuBar()->geometry().bottom() < stage->geometry().top());
        QVERIFY(stage->rect().contains(window_->findChild<QWidget*>("canvas")->geometry()));
        QVERIFY(window_->grab().save(Picture("menu-3840x2160.png")));
    }

    // At every scale a box is as tall as its text and its button need, and its icon grows
    // with its text: the information, the rules, the keys, and a word file refused.
    void boxesFitTheirTextAtEveryScale_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("information") << "mnuinfo";
        QTest::newRow("rules") << "mnuregels";
        QTest::newRow("keys") << "mnutoetsen";
        QTest::newRow("refused word file") << "cmd_1";
    }
    void boxesFitTheirTextAtEveryScale() {
        QFETCH(QString, box);
        struct Seen {
            QSize size;
            int text = 0;  // the height the text needs at the box's width
            int rows = 0;  // the text's and the button's heights, and the layout's room
            int icon = 0;
            int font = 0;
        };
        const auto show = [&](bool maximised) {
            Open(maximised, "kat");
            Seen seen;
            const auto answering = OnNextDialog([&](QWidget* shown) {
                QTest::qWait(50);
                seen.size = shown->size();
                auto* text = shown->findChild<QLabel*>("qt_msgbox_label");
                seen.text = text->heightForWidth(text->width());
                seen.font = QFontInfo(text->font()).pixelSize();
                auto* icon = shown->findChild<QLabel*>("qt_msgboxex_icon_label");
                if (icon != nullptr && !icon->pixmap().isNull()) {
                    seen.icon = icon->pixmap().deviceIndependentSize().toSize().height();
                }
                const QMargins m = shown->layout()->contentsMargins();
                seen.rows = seen.text + shown->findChild<QPushButton*>()->height() + m.top() +
                            m.bottom() + 2 * shown->layout()->spacing();
                QVERIFY(shown->grab().save(
                    Picture(qPrintable(box + (maximised ? "-3840x2160.png" : "-1x.png")))));
                Press(shown, "OK");
            });
            if (box.startsWith("mnu")) {
                window_->findChild<QAction*>(box)->trigger();
            } else {
                wordlist::Levels capitals;
                for (auto& level : capitals) {
                    level = {"Kat"};
                }
                wordlist::WriteWordFile(std::filesystem::path(db_->path()) / "db/4.kwl", capitals,
                                        wordstore::wordFileKey);
                QTest::mouseClick(window_->controls().Widget(box), Qt::LeftButton);
            }
            if (!BoxesGone() || seen.font == 0) {
                qWarning("the box was not answered");
            }
            return seen;
        };
        const Seen small = show(false);
        const Seen large = show(true);
        const double scale = window_->scale();
        for (const Seen& seen : {small, large}) {
            QVERIFY2(seen.size.height() <= seen.rows + seen.font,
                     qPrintable(QString("%1 high for %2").arg(seen.size.height()).arg(seen.rows)));
        }
        if (box == "mnuinfo" || box == "mnutoetsen") {
            QVERIFY(small.icon > 0);
            const double grown = large.icon / double(small.icon);
            QVERIFY2(grown > 0.9 * scale && grown < 1.1 * scale,
                     qPrintable(QString("%1 -> %2").arg(small.icon).arg(large.icon)));
        }
    }

    // A test that ends before its box came leaves nothing behind to answer a later test's box.
    void anAnswerEndsWithItsTest() {
        int answered = 0;
        {
            const auto answering = OnNextDialog([&answered](QWidget*) { ++answered; });
            QTest::qWait(30);  // it polls meanwhile and finds no box
        }
        QMessageBox box(QMessageBox::Information, "Raadsloep", "Een latere vraag");
        const AwaitingBox closedByItsTimer;
        QTimer::singleShot(200, &box, &QDialog::accept);
        box.exec();
        QCOMPARE(answered, 0);
    }

    // A box that no test asked for, opened as the game opens its boxes (without waiting for its
    // answer), fails the running test within seconds and is closed: the program goes on.
    void anUnaskedBoxFailsItsTestAndIsClosed() {
        const ChildRun child = RunChild("RAADSLOEP_UNASKED_BOX", "1", "maan", 60000);
        QVERIFY2(child.finished, child.output.constData());
        QCOMPARE(child.status, QProcess::NormalExit);
        QVERIFY2(child.exitCode != 0, child.output.constData());
        QVERIFY2(child.output.contains(
                     "a box that no test asked for came up: \"Raadsloep\": Niemand vroeg hierom"),
                 child.output.constData());
        QVERIFY2(child.output.contains("the box was closed"), child.output.constData());
    }

    // The window of an answered box may be destroyed before the box returns (with an
    // accessibility client running): the answer counts all the same.
    void anAnsweredBoxKeepsItsAnswer() {
        Open(false);
        const auto answerThenDestroy = [](const QString& typed, const QString& button) {
            return [typed, button](QWidget* box) {
                if (auto* edit = box->findChild<QLineEdit*>()) {
                    edit->setText(typed);
                }
                const WId shown = box->winId();  // hiding the box may take its window
                Press(box, button);
                SendDestroyed(shown);
            };
        };
        const auto word = OnNextDialog(answerThenDestroy("kat", "OK"));
        QCOMPARE(AnswerOf(window_->host(), Box::Prompt("Geef het woord", "Raadsloep", "")).typed,
                 std::string("kat"));
        const auto name = OnNextDialog(answerThenDestroy("Anna", "OK"));
        QCOMPARE(AnswerOf(window_->host(),
                          Box::Prompt("Hoe heet je ?", "Welkom bij Raadsloep !", "Toets"))
                     .typed,
                 std::string("Anna"));
        const auto stop = OnNextDialog(answerThenDestroy("", "Ja"));
        QCOMPARE(
            AnswerOf(window_->host(), Box::Message("Wil je echt stoppen ?", "Wat maak je me nou ?!",
                                                   MessageStyle::kYesNo))
                .button,
            MessageAnswer::kYes);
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

    // A box shows at its final size, centred over the window, and stays so while it is up,
    // also after a layout request: a window manager frames it once, where it belongs. The
    // information box is wider than Qt's own box would be; the word box is Qt's input box.
    void aBoxStaysWhereItShows_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("information") << "mnuinfo";
        QTest::newRow("stop question") << "cmdstop";
        QTest::newRow("word box") << "cmdwoordraden";
    }
    void aBoxStaysWhereItShows() {
        QFETCH(QString, box);
        Open(true, "kat");
        QRect shown;
        QRect later;
        int changes = -1;
        const auto answering = OnNextDialog([&](QWidget* dialog) {
            shown = dialog->frameGeometry();
            const GeometryChanges watch(*dialog);
            QCoreApplication::postEvent(dialog, new QEvent(QEvent::LayoutRequest));
            QTest::qWait(50);
            changes = watch.count;
            later = dialog->frameGeometry();
            Press(dialog, box == "cmdstop" ? "Nee" : box == "cmdwoordraden" ? "Annuleren" : "OK");
        });
        if (box.startsWith("mnu")) {
            window_->findChild<QAction*>(box)->trigger();
        } else {
            QTest::mouseClick(window_->controls().Widget(box), Qt::LeftButton);
        }
        QTRY_COMPARE(changes, 0);
        QCOMPARE(later, shown);
        const QPoint off = shown.center() - window_->frameGeometry().center();
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                 qPrintable(QString("%1, %2 from centred").arg(off.x()).arg(off.y())));
    }

    // A box about a word the letter row cannot spell stands over the group already chosen.
    void theWholeStateShowsBehindABox() {
        Open(false, "kat");
        wordlist::Levels capitals;
        for (auto& level : capitals) {
            level = {"Kat"};
        }
        wordlist::WriteWordFile(std::filesystem::path(db_->path()) / "db/4.kwl", capitals,
                                wordstore::wordFileKey);
        bool chosenGreyed = false;
        bool oldEnabled = false;
        QString group;
        QString text;
        const auto answering = OnNextDialog([&](QWidget* box) {
            chosenGreyed = !window_->controls().Widget("cmd_1")->isEnabled();
            oldEnabled = window_->controls().Widget("cmd_0")->isEnabled();
            group = window_->controls().Get<QLabel>("lblnivo")->text();
            text = LabelText(box);
            Press(box, "OK");
        });
        QTest::mouseClick(window_->controls().Widget("cmd_1"), Qt::LeftButton);
        QVERIFY(BoxesGone());
        QVERIFY(chosenGreyed);
        QVERIFY(oldEnabled);
        QCOMPARE(group, QString("groep 4"));
        QVERIFY2(text.contains("Nivo 1 van groep 4 heeft geen woord dat gespeeld kan worden") &&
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

    // 7185 by 4260 twips outside, the border included; every control at its place inside the
    // border and whole, the grey frame's right and bottom lines too.
    void theSplashsBorderLiesInsideItsOuterSize() {
        PictureBook book;
        SplashWindow splash(
            book, [] {}, [] {}, nullptr);
        splash.show();
        QTest::qWait(20);
        QCOMPARE(splash.frameGeometry().size(), QSize(479, 284));
        const int border = SplashWindow::kBorder;
        const QRect client = splash.rect().adjusted(border, border, -border, -border);
        const QPoint title = splash.controls().Widget("Label2")->mapTo(&splash, QPoint(0, 0));
        QCOMPARE(title, client.topLeft() + QPoint(208, 72));
        for (Control* control : splash.controls().all()) {
            QWidget* widget = control->widget();
            QRect place(widget->mapTo(&splash, QPoint(0, 0)), widget->size());
            if (auto* line = dynamic_cast<LineControl*>(control)) {
                place = QRect(line->line().p1(), line->line().p2())
                            .normalized()
                            .translated(client.topLeft());
            }
            QVERIFY2(client.contains(place), qPrintable(control->spec().name));
        }
        const QImage picture = splash.grab().toImage();
        const QColor frame(0x80, 0x80, 0x80);
        QCOMPARE(picture.pixelColor(client.left() + 472, client.top() + 100), frame);  // Line3
        QCOMPARE(picture.pixelColor(client.left() + 100, client.top() + 272), frame);  // Line2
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

// The child of anUnaskedBoxFailsItsTestAndIsClosed: a box that nobody answers.
class UnaskedBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void aBoxThatNobodyAnswers() {
        QtHost host;
        bool closed = false;
        host.ShowBox(Box::Message("Niemand vroeg hierom", "Raadsloep", MessageStyle::kOk),
                     [&closed](const BoxAnswer&) { closed = true; });
        if (QTest::qWaitFor([&closed] { return closed; }, 30000)) {
            std::puts("the box was closed");
            std::fflush(stdout);
        }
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
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    raadsloep::qt::IgnoreOffscreenNotices();
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    if (qEnvironmentVariableIsSet("RAADSLOEP_UNASKED_BOX")) {
        raadsloep::qt::UnaskedBoxTest child;
        return QTest::qExec(&child, 1, argv);
    }
    raadsloep::qt::BoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "boxes_test.moc"
