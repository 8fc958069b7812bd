// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window on screen: every control where it belongs, real clicks and keys reaching the
// game, the frown, a win and a hanging with their messages, the fin swimming, Dutch dialogs
// and quitting from inside a wait.
#include "qt/main_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "qt/qt_test_support.h"

namespace raadsloep::qt {

// Drives a real MainWindow through its controls and reads back places, texts, visibility and
// pixels. Open builds a fresh window around a one-word database; ClickLetter, Cells and CaptionInk
// then act on it or read it. The frown, the message boxes and the swimming fin go on in the event
// loop, so tests wait with QTRY macros or qWait, and set up a box's answer before the click or key
// that opens it. Where a test has a _data twin, the row's name often doubles as the name of the
// control to look up. Quitting runs in a child process through QuitFromInside, because it ends the
// whole program.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // Declared before the window, so that on destruction the window, which was built on this
    // database, goes first.
    std::unique_ptr<OneWordDb> db_;
    std::unique_ptr<MainWindow> window_;

    // A window at 1:1 with the first word of group 3, level 1 laid out.
    MainWindow& Open(const std::string& word = "kat") {
        // The old window must go before its database is replaced on the next line, the same order
        // that cleanup and the member order keep.
        window_.reset();
        db_ = std::make_unique<OneWordDb>(word);
        window_ = WindowWithFirstWord(*db_, "Tim");
        window_->show();
        const int menu = window_->menuBar()->sizeHint().height();
        // 585 x 417 pixels is the playing field at scale 1 with 15 twips to a pixel: the rightmost
        // frames end at 4680 + 4095 = 8775 twips, or 585, and the lowest at 5280 + 975 = 6255, or
        // 417. The menu bar comes on top of that height.
        window_->resize(585, 417 + menu);
        QTest::qWait(20);
        return *window_;
    }
    QWidget* W(const QString& name) const { return window_->controls().Widget(name); }
    template <typename T>
    T* Get(const QString& name) const {
        return window_->controls().Get<T>(name);
    }
    // The widget that a container's children have as their parent: a frame or picture box keeps
    // them on an inner client widget. An empty name stands for the window's own canvas.
    QWidget* ClientOf(const QString& container) const {
        return container.isEmpty() ? window_->findChild<QWidget*>("canvas")
                                   : window_->controls().Find(container)->client();
    }
    LetterRowControl* List() const { return Get<LetterRowControl>("lstletters"); }
    // Clicks the middle of the letter's column as a player would. The letter must still be in the
    // row: for one that is gone RowOf gives -1 and the check fails. That check returns from this
    // helper alone, so the calling test runs on with the failure recorded.
    void ClickLetter(char letter) {
        const int row = List()->RowOf(letter);
        QVERIFY2(row >= 0, qPrintable(QString(QLatin1Char(letter))));
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself.
        const QRect place = List()->visualRect(List()->model()->index(row, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, place.center());
    }
    // The word as the player sees it, each shown cell's text followed by a bar: "kat" with only
    // the a guessed gives " . |a| . |". Hidden cells are left out, so the number of bars is also
    // the length of the word.
    QString Cells() const {
        QString shown;
        for (int i = 0; i < 16; ++i) {
            auto* cell = Get<QLabel>(ArrayName("letter", i));
            // Asks whether the cell is shown within its parent, which holds even when the window
            // itself is not on screen.
            if (cell->isVisibleTo(cell->parentWidget())) {
                shown += cell->text() + '|';
            }
        }
        return shown;
    }

    // The bounding box of the dark ink of a button's caption, away from its edges.
    static QRect CaptionInk(const QImage& face) {
        QRect ink;
        for (int y = 4; y < face.height() - 4; ++y) {
            for (int x = 4; x < face.width() - 4; ++x) {
                if (qGray(face.pixel(x, y)) < 100) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        return ink;
    }

  private slots:
    // Qt Test calls this after each test function and each data row, so no window lives on into
    // the next one.
    void cleanup() {
        window_.reset();
        db_.reset();
    }

    // A button is a raised face with its caption centred; pressed, it sinks, darkens and the
    // caption moves with it; disabled, it stays sunk on a darker face, its caption readable; with
    // the focus, a black ring lies inside.
    void buttonsDrawARaisedFaceThatSinksWhenPressed() {
        Open();
        auto* button = Get<ButtonControl>("cmdstop");
        const auto shot = [button] { return button->grab().toImage(); };
        const QImage up = shot();
        const int middle = up.height() / 2;
        // Raised means lit from the top left: the left edge is lighter than the right one, and the
        // top lighter than the bottom. The pressed and disabled pictures below must show the
        // reverse from left to right.
        QVERIFY(qGray(up.pixel(0, middle)) > qGray(up.pixel(up.width() - 1, middle)));
        QVERIFY(qGray(up.pixel(up.width() / 2, 0)) >
                qGray(up.pixel(up.width() / 2, up.height() - 1)));
        const QRect ink = CaptionInk(up);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(std::abs(ink.center().x() - up.width() / 2) <= 2, "caption centred across");
        QVERIFY2(std::abs(ink.center().y() - middle) <= 2, "caption centred down");

        button->setDown(true);
        const QImage down = shot();
        button->setDown(false);
        QVERIFY(qGray(down.pixel(0, middle)) < qGray(down.pixel(down.width() - 1, middle)));
        // the face itself turns plainly darker, beside the caption and inside the edges
        const int upFace = qGray(up.pixel(8, middle));
        const int downFace = qGray(down.pixel(8, middle));
        QCOMPARE(QColor(up.pixel(8, middle)), button->palette().color(QPalette::Button));
        // Forty grey levels make the change plain to the eye; a darkening of a few levels would
        // pass a simple comparison and still go unnoticed.
        QVERIFY2(downFace <= upFace - 40,
                 qPrintable(QString("%1 -> %2").arg(upFace).arg(downFace)));
        QVERIFY(CaptionInk(down).left() > ink.left());
        QVERIFY(CaptionInk(down).top() > ink.top());

        button->setEnabled(false);
        const QImage greyed = shot();
        // Enabled again before the focus check below, since a disabled widget cannot take the
        // keyboard focus.
        button->setEnabled(true);
        QVERIFY(qGray(greyed.pixel(0, middle)) < qGray(greyed.pixel(greyed.width() - 1, middle)));
        QVERIFY(qGray(greyed.pixel(8, middle)) <= upFace - 40);
        // CaptionInk counts dark pixels only, so a caption greyed out to a light tint would give
        // an empty box, which intersects nothing.
        QVERIFY2(CaptionInk(greyed).intersects(ink), "a disabled caption stays dark, in place");

        // A widget has the focus only while its window is the active one, so the window is
        // activated first.
        window_->activateWindow();
        button->setFocus();
        QVERIFY(button->hasFocus());
        const QImage focused = shot();
        // The ring runs through pixel 3, just outside the area CaptionInk reads. The earlier
        // picture, taken without the focus, must not be black there, which shows that the ring
        // comes from the focus.
        QCOMPARE(qGray(focused.pixel(3, middle)), 0);
        QVERIFY(qGray(up.pixel(3, middle)) > 0);
    }

    // Left, Top, Width, Height in twips as the window's inventory gives them.
    void controlsStandWhereTheyBelong_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("caption");
        // Adds one control under its own name, which the test reads back with currentDataTag to
        // find the widget. The caption is compared for labels and push buttons alone, so rows for
        // pictures and frames can leave it out.
        const auto row = [](const QString& name, const char* container, int l, int t, int w, int h,
                            bool shown, const char* caption = "") {
            QTest::newRow(qPrintable(name))
                << QString(container) << QRect(l, t, w, h) << shown << QString::fromUtf8(caption);
        };
        row("Picture2", "", 360, 120, 1575, 3615, true);
        row("frascore", "", 2040, 120, 2535, 3615, true);
        row("picgalg", "", 4680, 120, 4095, 3615, true);
        row("Frame1", "", 360, 3840, 8415, 1335, true);
        row("fraknoppen", "", 360, 5280, 5055, 975, true);
        row("Frame2", "", 5520, 5280, 3255, 975, true);
        const char* levels[] = {"1", "2", "3", "4", "5"};
        for (int i = 0; i < 5; ++i) {
            // The level buttons climb from the bottom: level 1 has its top at 2280 twips and level
            // 5 at 2280 - 4 * 480 = 360.
            row(ArrayName("knop", i), "Picture2", 120, 2280 - 480 * i, 375, 375, true, levels[i]);
        }
        row("Label4", "Picture2", 120, 0, 1455, 255, true, "Kies een nivo");
        // Both chests count as shown at the start and share one place; a win hides imdicht, which
        // leaves imopen to be seen.
        row("imdicht", "Picture2", 240, 2280, 1020, 1095, true);
        row("imopen", "Picture2", 240, 2280, 1020, 1080, true);
        row("Picture1", "frascore", 120, 240, 2295, 1935, true);
        row("lblnivo", "frascore", 120, 2280, 2295, 735, true, "groep 3");
        row("lblpakket", "frascore", 960, 2640, 735, 255, true, "nivo 1");
        row("lblscore", "frascore", 120, 3000, 735, 255, true, "0");
        row("Label2", "frascore", 840, 3000, 1575, 255, true, "goed  in");
        row("lblpogingen", "frascore", 120, 3240, 735, 255, true, "0");
        row("Label3", "frascore", 840, 3240, 1575, 255, true, "beurten");
        row("imshark", "Picture1", 840, 240, 1215, 1080, false);
        row("imvin", "Picture1", 1560, 1080, 555, 315, false);
        row("imhaai", "Picture1", 120, 1080, 555, 315, true);
        row("imbliksem_0", "Picture1", 360, 120, 480, 480, false);
        row("imzon", "Picture1", 360, 120, 480, 480, true);
        row("imbliksem_1", "Picture1", 240, 480, 480, 480, false);
        row("impiraat", "picgalg", 480, 2640, 795, 780, true);
        row("impirgemeen", "picgalg", 360, 2400, 1935, 975, false);
        row("Shape1", "picgalg", 360, 3360, 3495, 135, true);
        row("imwolk", "picgalg", 240, 120, 480, 480, true);
        row("imregen", "picgalg", 240, 120, 480, 480, false);
        row("Shpgalg_0", "picgalg", 3600, 120, 135, 3255, false);
        row("Shpgalg_1", "picgalg", 2520, 120, 1095, 135, false);
        row("Shpgalg_2", "picgalg", 2880, 240, 15, 495, false);
        row("Shpgalg_3", "picgalg", 2760, 720, 255, 255, false);
        row("Shpgalg_4", "picgalg", 2640, 960, 495, 855, false);
        row("lstletters", "Frame1", 240, 360, 7935, 330, true);
        row("Label1", "Frame1", 240, 840, 1815, 375, true, "Raad het woord:");
        for (int i = 0; i < 16; ++i) {
            // Cells step by 360 twips but are 375 wide, so neighbours share one pixel: 24 pixels
            // apart and 25 wide. With "kat" the first three are shown, each holding the dot of an
            // unguessed letter.
            row(ArrayName("letter", i), "Frame1", 2160 + 360 * i, 840, 375, 375, i < 3,
                i < 3 ? " . " : "");
        }
        row("cmdstop", "fraknoppen", 240, 240, 1215, 615, true, "Stoppen");
        row("cmdnll", "fraknoppen", 1560, 240, 1815, 615, true, "Nieuwe leerling");
        row("cmdwoordraden", "fraknoppen", 3480, 240, 1335, 615, true, "Woord raden");
        // This button lies within the place of cmdwoordraden, so just one of the two may be shown
        // at a time; at the start of a word it is the other one.
        row("CmdNieuwwoord", "fraknoppen", 3600, 240, 1095, 615, false, "Nieuw woord");
        const char* groups[] = {"3", "4", "5", "6", "7", "8"};
        for (int i = 0; i < 6; ++i) {
            row(ArrayName("cmd", i), "Frame2", 240 + 480 * i, 360, 375, 375, true, groups[i]);
        }
    }
    void controlsStandWhereTheyBelong() {
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        QFETCH(bool, shown);
        QFETCH(QString, caption);
        Open();
        // The sums below divide twips by 15, which is right at scale 1 alone, so the scale is
        // checked first.
        QCOMPARE(window_->scale(), 1.0);
        QWidget* w = W(QTest::currentDataTag());
        QVERIFY(w != nullptr);
        QCOMPARE(w->parentWidget(), ClientOf(container));
        // For example cmdstop, at 240, 240 and 1215 by 615 twips, must stand at 16, 16 and measure
        // 81 by 41 pixels within its frame's client.
        QCOMPARE(w->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        QCOMPARE(w->isVisibleTo(w->parentWidget()), shown);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), caption);
            // Plain text keeps a label from reading angle brackets in a word as markup, which a
            // QLabel would otherwise guess at by itself.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->text(), caption);
        }
    }

    // Colours, fonts (pixels at 96 dots an inch) and alignment of the texts.
    void textsLookAsTheWindowSays_data() {
        QTest::addColumn<int>("background");  // -1: transparent
        // Here -1 means that the text colour is not compared.
        QTest::addColumn<int>("text");
        // Pixels are points times 96 / 72, so 8.25 points give 11 pixels, 9.75 give 13 and 12 give
        // 16.
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("centred");
        QTest::newRow("Label4") << -1 << 0x0000FF << 13 << false << false;
        QTest::newRow("lblnivo") << 0xFFC080 << 0x000000 << 16 << false << true;
        QTest::newRow("lblpakket") << -1 << 0x000000 << 11 << false << false;
        QTest::newRow("lblscore") << 0xFFC080 << 0x000000 << 13 << false << true;
        QTest::newRow("Label2") << 0xFFC080 << 0x000000 << 11 << false << false;
        QTest::newRow("lblpogingen") << 0xFFC080 << 0x000000 << 13 << false << true;
        QTest::newRow("Label3") << 0xFFC080 << 0x000000 << 11 << false << false;
        QTest::newRow("Label1") << 0xC0C000 << 0x0000FF << 13 << false << false;
        QTest::newRow("letter_0") << 0xFFFF80 << 0x000000 << 13 << false << true;
        QTest::newRow("letter_10") << 0xFFFF80 << 0x000000 << 13 << false << true;
        // The rows for letter_10 and letter_11 pin both sides of a change in alignment: the one is
        // centred and the other is not. A loop that gives all cells one alignment would fail here.
        QTest::newRow("letter_11") << 0xFFFF80 << 0x000000 << 13 << false << false;
        QTest::newRow("letter_15") << 0xFFFF80 << 0x000000 << 13 << false << false;
        QTest::newRow("Frame1") << 0xC0C000 << 0x0000FF << 13 << true << false;
        QTest::newRow("Frame2") << 0xC0C000 << 0x0000FF << 13 << true << false;
        QTest::newRow("frascore") << 0xC0C000 << 0x0000FF << 11 << false << false;
        QTest::newRow("fraknoppen") << 0xC0C000 << -1 << 11 << false << false;
        QTest::newRow("cmdstop") << -1 << -1 << 11 << false << true;
        QTest::newRow("lstletters") << 0xFFFF80 << 0x000000 << 16 << false << false;
    }
    void textsLookAsTheWindowSays() {
        QFETCH(int, background);
        QFETCH(int, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, centred);
        Open();
        QWidget* w = W(QTest::currentDataTag());
        QCOMPARE(w->font().pixelSize(), pixels);
        QCOMPARE(w->font().bold(), bold);
        // An item view paints its background and text with the Base and Text roles, while other
        // widgets use Window and WindowText, so the roles to compare depend on the kind of widget.
        const QPalette::ColorRole fill =
            qobject_cast<QListView*>(w) != nullptr ? QPalette::Base : QPalette::Window;
        const QPalette::ColorRole ink =
            qobject_cast<QListView*>(w) != nullptr ? QPalette::Text : QPalette::WindowText;
        if (background >= 0) {
            // The list is excused from autoFillBackground, because an item view fills its viewport
            // with Base by itself.
            QVERIFY(w->autoFillBackground() || qobject_cast<QListView*>(w) != nullptr);
            QCOMPARE(w->palette().color(fill), Rgb(background));
        } else if (qobject_cast<QLabel*>(w) != nullptr) {
            QVERIFY(!w->autoFillBackground());  // drawn over what lies beneath
        }
        if (text >= 0 && dynamic_cast<FrameControl*>(w) == nullptr) {
            QCOMPARE(w->palette().color(ink), Rgb(text));
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
        }
    }

    void linesRunBetweenTheirEnds_data() {
        QTest::addColumn<QLine>("twips");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Line3") << QLine(2400, 3480, 2400, 3000) << true;
        QTest::newRow("Line4") << QLine(120, 3480, 120, 3000) << true;
        QTest::newRow("Line5") << QLine(2400, 3480, 120, 3480) << true;
        QTest::newRow("Line1_0") << QLine(2280, 1320, 2640, 1080) << false;
        QTest::newRow("Line1_1") << QLine(3120, 1080, 3360, 1320) << false;
        QTest::newRow("Line1_2") << QLine(3000, 1800, 3120, 2280) << false;
        QTest::newRow("Line1_3") << QLine(2400, 2280, 2760, 1800) << false;
    }
    void linesRunBetweenTheirEnds() {
        QFETCH(QLine, twips);
        QFETCH(bool, shown);
        Open();
        auto* line = Get<LineControl>(QTest::currentDataTag());
        // Line3, for example, goes from 2400, 3480 to 2400, 3000 twips, which is from 160, 232 to
        // 160, 200 in pixels. The direction counts too, since QLine compares its first and second
        // point separately.
        QCOMPARE(line->line(), QLine(twips.p1() / 15, twips.p2() / 15));
        // The widget must cover both ends or they would be cut off. An upright line has one x for
        // both, so a widget as wide as their difference would be 0 pixels wide and show nothing.
        QVERIFY(line->geometry().contains(line->line().p1()));
        QVERIFY(line->geometry().contains(line->line().p2()));
        QCOMPARE(line->isVisibleTo(line->parentWidget()), shown);
    }

    void menuFocusAndHiddenButton() {
        Open();
        QMenu* help = window_->findChild<QMenu*>("mnuhelp");
        QVERIFY(help != nullptr);
        QCOMPARE(help->title(), QString("&Info"));
        QStringList items;
        for (QAction* action : help->actions()) {
            items << action->objectName() + '=' + action->text();
        }
        QCOMPARE(items,
                 QStringList({"mnuinfo=&Info", "mnuregels=Spel&regels", "mnutoetsen=&Toetsen"}));
        window_->activateWindow();
        W("cmdwoordraden")->setFocus();
        QStringList order;
        // Follows the tab order from the first button and notes the widgets that Tab could stop
        // at. Helper widgets without a name, and hidden or disabled ones, are passed over. The
        // chain is a ring, so the walk ends on coming back to its start, or after 19 names.
        for (QWidget* w = W("cmdwoordraden"); order.size() < 19; w = w->nextInFocusChain()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !w->objectName().isEmpty()) {
                order << w->objectName();
            }
            if (order.size() > 1 && w == W("cmdwoordraden")) {
                break;
            }
        }
        // Only the first seven stops are fixed here. The hidden CmdNieuwwoord must not turn up
        // among them, though it shares the place of the first.
        QCOMPARE(order.mid(0, 7), QStringList({"cmdwoordraden", "cmdstop", "lstletters", "picgalg",
                                               "Picture1", "Picture2", "cmd_5"}));
    }

    // "Kies een nivo" stands on open sky: the palm's crown and the cliff keep clear of the
    // caption's text, at 1:1 and larger.
    void theLevelCaptionStandsOnOpenSky() {
        for (const int times : {1, 2, 3}) {
            Open();
            const int menu = window_->menuBar()->sizeHint().height();
            window_->resize(times * 585, times * (417 + menu));
            QTest::qWait(20);
            // Exact whole scales matter here: the caption's text and the picture under it are
            // compared pixel by pixel at each size.
            QCOMPARE(window_->scale(), double(times));
            auto* caption = Get<QLabel>("Label4");
            QWidget* cliff = ClientOf("Picture2");
            // boundingRect measures from the baseline, so its top is negative. Moving it to the
            // label's corner in the cliff's coordinates and then down by the ascent lays it over
            // the drawn text, and the intersection keeps the reads below within the picture.
            const QRect text =
                QFontMetrics(caption->font())
                    .boundingRect(caption->text())
                    .translated(caption->mapTo(cliff, caption->contentsRect().topLeft()))
                    .translated(0, QFontMetrics(caption->font()).ascent())
                    .intersected(cliff->rect());
            QVERIFY(!text.isEmpty());
            // The caption is hidden for the grab, or its own letters would be measured instead of
            // the art beneath them.
            caption->hide();
            const QImage art = cliff->grab().toImage();
            caption->show();
            for (int y = text.top(); y <= text.bottom(); ++y) {
                for (int x = text.left(); x <= text.right(); ++x) {
                    // Sky is told by its blue channel: each pixel behind the text needs at least
                    // 0xD0, or 208 of 255, and the message names the first one that falls short.
                    QVERIFY2(qBlue(art.pixel(x, y)) >= 0xD0,
                             qPrintable(QString("x%1: %2,%3 is %4")
                                            .arg(times)
                                            .arg(x)
                                            .arg(y)
                                            .arg(QColor(art.pixel(x, y)).name())));
                }
            }
        }
    }

    // Every proportion holds at another scale: twice the size gives twice every place.
    void keepsItsProportionsWhenScaled() {
        Open();
        const int menu = window_->menuBar()->sizeHint().height();
        // The extra 40 pixels of width would allow a scale of 1210 / 585, about 2.07, but the
        // height allows just 2. The smaller one must win, and the spare width is split into 20
        // pixels on each side, as the last check of this test confirms.
        window_->resize(2 * 585 + 40, 2 * (417 + menu));  // the menu bar grows too
        QTest::qWait(20);
        QCOMPARE(window_->scale(), 2.0);
        for (Control* control : window_->controls().all()) {
            const ControlSpec& s = control->spec();
            // A line is placed by its two ends and not by a left, top, width and height;
            // linesRunBetweenTheirEnds covers those.
            if (s.kind == ControlKind::kLine) {
                continue;
            }
            // Multiplying before dividing keeps the whole-number sum from losing a fraction too
            // early. A left of 120 twips gives 240 / 15 = 16 pixels.
            QRect expected(2 * s.left / 15, 2 * s.top / 15, 2 * s.width / 15, 2 * s.height / 15);
            if (s.name == "imhaai" || s.name == "imvin") {
                // Only the left side is taken from the widget itself, so the fins' height in the
                // water and their size are still checked.
                expected.moveLeft(control->widget()->x());  // they swim meanwhile
            }
            QCOMPARE(control->widget()->geometry(), expected);
        }
        QCOMPARE(W("lblnivo")->font().pixelSize(), 32);
        QCOMPARE(window_->findChild<QWidget*>("canvas")->geometry().left(), 20);  // centred
    }

    // After a resize every picture gets its rendering of the new size once sizes settle, the
    // hidden ones too (the frowning pirate), so the first frown renders nothing.
    void everyPictureIsRenderedForTheNewSizeShownOrHidden() {
        Open();
        window_->resize(3840, 2160);
        QVERIFY(!W("impirgemeen")->isVisible());
        const auto near = [](QSize a, QSize b) {  // two lightnings share a picture, a pixel apart
            return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
        };
        for (Control* control : window_->controls().all()) {
            if (control->spec().kind == ControlKind::kImage) {
                // Rendering follows some time after the resize, so this keeps trying while events
                // run. Comparing with the widget's size also catches a picture still held at its
                // old size.
                QTRY_VERIFY2(near(window_->pictures().HeldSize(control->spec().picture),
                                  control->widget()->size()),
                             qPrintable(control->spec().name));
            }
        }
        // The frowning pirate is 1935 / 15 = 129 pixels wide at scale 1. More than 600 shows that
        // the controls really grew, so that the comparisons above were made at the large size.
        QVERIFY(W("impirgemeen")->width() > 600);
    }

    void aClickTheSpaceBarAndATypedLetterPickButArrowsDoNot() {
        Open("kat");
        ClickLetter('a');
        QCOMPARE(Cells(), QString(" . |a| . |"));
        QCOMPARE(List()->count(), 25);
        QCOMPARE(List()->RowOf('a'), -1);

        List()->setFocus();
        // With the a gone, row 0 is b. Two steps right reach d, one step left returns to c, and
        // the space bar picks that one.
        List()->setCurrentRow(0);
        QTest::keyClick(List(), Qt::Key_Right);
        QTest::keyClick(List(), Qt::Key_Right);
        QCOMPARE(List()->count(), 25);  // moving picks nothing
        QCOMPARE(List()->LetterAt(List()->currentRow()), 'd');
        QTest::keyClick(List(), Qt::Key_Left);
        QTest::keyClick(List(), Qt::Key_Space);  // " c": wrong, so the pirate frowns a second
        QCOMPARE(List()->count(), 24);
        QCOMPARE(List()->RowOf('c'), -1);
        QVERIFY(W("Shpgalg_0")->isVisible());
        // The next letter has to wait for the frown to end, because picks made during it are
        // ignored.
        QTRY_VERIFY(!window_->scene().Frowning());

        QTest::keyClick(List(), Qt::Key_T);  // typed while the list has the focus
        QCOMPARE(Cells(), QString(" . |a|t|"));
        const auto answering =
            OnNextDialog([](QWidget* box) { Press(box, "OK"); });     // the word is complete
        QTest::keyClick(W("cmdstop"), Qt::Key_K, Qt::ShiftModifier);  // and elsewhere, in capitals
        // The score is read after a wait, since the box is answered in the event loop. QCOMPARE
        // wants both sides of one type, hence the cast to the score's 16 bits.
        QTRY_COMPARE(window_->engine().state().score, std::int16_t(1));
    }

    void aWrongPickFrownsForASecondAndIgnoresClicksMeanwhile() {
        Open("kat");
        bool frownSeen = false;
        int countDuringFrown = 0;
        // Fires 300 milliseconds into the frown, while the wait further down lets events run. Had
        // it never fired, the flag would stay false and the count 0, and the checks would fail.
        QTimer::singleShot(300, this, [&] {
            frownSeen = W("impirgemeen")->isVisible() && !W("impiraat")->isVisible();
            // The k is in "kat", so a click that got through would show in Cells and take a second
            // letter from the row. Both are checked: 25 letters remain and no k appears.
            ClickLetter('k');  // ignored while the pirate frowns
            countDuringFrown = List()->count();
        });
        QElapsedTimer clock;
        clock.start();
        ClickLetter('z');
        // Still frowning straight after the click: handling a pick starts the frown and returns
        // without sitting it out.
        QVERIFY(window_->scene().Frowning());
        QTRY_VERIFY_WITH_TIMEOUT(!window_->scene().Frowning(), 3000);
        const qint64 took = clock.elapsed();
        QVERIFY(frownSeen);
        QCOMPARE(countDuringFrown, 25);
        // The lower bound allows 50 milliseconds under a full second for timer inaccuracy. The
        // upper one catches a frown that is started anew or drags on.
        QVERIFY2(took >= 950 && took < 3000, qPrintable(QString::number(took)));
        QVERIFY(!W("impirgemeen")->isVisible());
        QVERIFY(W("impiraat")->isVisible());
        QCOMPARE(List()->count(), 25);
        QCOMPARE(Cells(), QString(" . | . | . |"));
    }

    void aWinShowsTheWholeWordBehindItsMessage() {
        Open("kat");
        QString text, title, cellsBehind;
        bool chestOpen = false;
        ClickLetter('k');
        ClickLetter('a');
        // Everything is read inside the box's handler, because once OK is pressed the game lays
        // out the next word and the finished one is gone.
        const auto answering = OnNextDialog([&](QWidget* box) {
            text = LabelText(box);
            title = box->windowTitle();
            cellsBehind = Cells();
            chestOpen = !W("imdicht")->isVisible() && W("imshark")->isVisible();
            Press(box, "OK");
        });
        ClickLetter('t');
        // The handler notes the text and presses OK in one go, so when the text is seen here the
        // box has been answered as well.
        QTRY_COMPARE(text, QString("Je hebt het GOED!"));
        // The name stands between U+2068 and U+2069, the Unicode marks that isolate a piece of
        // text, so a name written from right to left cannot reorder the words around it.
        QCOMPARE(title, QString::fromUtf8("Prima \u2068Tim\u2069 !"));
        QCOMPARE(cellsBehind, QString("k|a|t|"));
        QVERIFY(chestOpen);
        QCOMPARE(Get<QLabel>("lblscore")->text(), QString("1"));
        QCOMPARE(Get<QLabel>("lblpogingen")->text(), QString("1"));
        // One turn takes the singular; at 0 the label reads "beurten", as the table of controls
        // has it.
        QCOMPARE(Get<QLabel>("Label3")->text(), QString("beurt"));
        QCOMPARE(Cells(), QString(" . | . | . |"));  // the next word at once
        QCOMPARE(List()->count(), 26);
        QVERIFY(W("imdicht")->isVisible());
    }

    void aHangingShowsTheFullGallowsAndTheStormBehindItsMessage() {
        Open("kat");
        // The gallows has nine parts, the five Shpgalg shapes and the four Line1 lines, so with
        // eight wrong guesses on the count the next one completes it. Setting the count draws
        // nothing by itself, so the parts seen behind the box were put up by this last guess.
        window_->engine().state().wrongCount = 8;  // eight wrong guesses already made
        QString text;
        bool gallowsAndStorm = false;
        const auto answering = OnNextDialog([&](QWidget* box) {
            text = LabelText(box);
            gallowsAndStorm = W("Line1_3")->isVisible() && W("imregen")->isVisible() &&
                              !W("imwolk")->isVisible() && W("imbliksem_1")->isVisible();
            Press(box, "OK");
        });
        ClickLetter('q');
        QTRY_COMPARE(text, QString("het goede woord was:  kat"));
        QVERIFY(gallowsAndStorm);
        QCOMPARE(Get<QLabel>("lblscore")->text(), QString("0"));
        QCOMPARE(Get<QLabel>("lblpogingen")->text(), QString("1"));
        // After the box the gallows is cleared and the row is full again: a lost word leads to a
        // new one just as a win does.
        QVERIFY(!W("Line1_3")->isVisible());
        QCOMPARE(List()->count(), 26);
    }

    void theFinSwimsAndATickRepaintsOnlyTheFin() {
        Open();
        QWidget* fin = W("imhaai");
        const int start = fin->x();
        QMap<QWidget*, int> paints;
        // Counts paint events per widget and returns false, so each event still reaches its widget
        // and the drawing goes on undisturbed. Being a QObject, it drops out as a filter when it
        // is destroyed at the end of the test.
        struct Counter : QObject {
            QMap<QWidget*, int>* paints;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint) {
                    ++(*paints)[static_cast<QWidget*>(o)];
                }
                return false;
            }
        } counter;
        counter.paints = &paints;
        QTest::qWait(100);  // let the first show settle
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            w->installEventFilter(&counter);
        }
        QTest::qWait(400);
        // Either the fin has moved to the right, or it has already given way to imvin. Without
        // this check a fin that stood still, and so painted nothing, would pass the loop below.
        QVERIFY2(fin->x() > start || W("imvin")->isVisible(), "the fin did not move");
        for (auto it = paints.cbegin(); it != paints.cend(); ++it) {
            const QString name = it.key()->objectName();
            // Picture1's client may be painted too: it is the water behind the fin and must be
            // redrawn where the fin has been.
            const bool swimming = name == "imhaai" || name == "imvin" ||
                                  it.key() == window_->controls().Find("Picture1")->client();
            QVERIFY2(swimming, qPrintable(name + " was repainted by a tick"));
        }
    }

    // A resize lays the letter row out at once: it is painted once, not again when a delayed
    // layout of the list's own follows.
    void aResizePaintsTheLetterRowOnce_data() {
        // The scale to go to. The test starts from scale 3, so both rows make the window smaller.
        QTest::addColumn<int>("times");
        QTest::newRow("larger") << 2;
        QTest::newRow("smaller") << 1;
    }
    void aResizePaintsTheLetterRowOnce() {
        QFETCH(int, times);
        Open();
        const int menu = window_->menuBar()->sizeHint().height();
        window_->resize(3 * 585, 3 * (417 + menu));
        // Lets the paints of the first resize pass before counting begins, as they would otherwise
        // be added to those of the second.
        QTest::qWait(200);
        struct Counter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                paints += e->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        // An item view draws its entries on the viewport, so the paint events arrive there and not
        // at the list.
        List()->viewport()->installEventFilter(&counter);
        window_->resize(times * 585, times * (417 + menu));
        QTest::qWait(300);
        QCOMPARE(window_->scale(), double(times));
        QCOMPARE(counter.paints, 1);
    }

    void dialogsSpeakDutchAndShowTextAsTyped() {
        Open();
        QtHost& host = window_->host();
        QString text, buttons, defaultButton;
        auto answering = OnNextDialog([&](QWidget* box) {
            text = LabelText(box);
            for (auto* b : box->findChildren<QPushButton*>()) {
                buttons += b->text() + ' ';
                if (b->isDefault()) {
                    defaultButton = b->text();
                }
            }
            // Return presses the default button, which must be "Nee": a hasty key press never says
            // yes.
            QTest::keyClick(box, Qt::Key_Return);
        });
        // AnswerOf also gives kNo when no answer comes in time, so this value alone does not show
        // that the box was up. The text, buttons and default noted by the handler do.
        QCOMPARE(
            AnswerOf(host, Box::Message("<b>Tim</b>  en", "Vraag", MessageStyle::kYesNo)).button,
            MessageAnswer::kNo);
        // Tags and the double space come through unchanged; read as rich text, the tags would
        // vanish and the two spaces become one.
        QCOMPARE(text, QString("<b>Tim</b>  en"));
        QVERIFY(buttons.contains("Ja ") && buttons.contains("Nee "));
        QCOMPARE(defaultButton, QString("Nee"));

        answering = OnNextDialog([&](QWidget* box) { Press(box, "Ja"); });
        QCOMPARE(AnswerOf(host, Box::Message("Echt?", "Vraag", MessageStyle::kYesNo)).button,
                 MessageAnswer::kYes);

        answering = OnNextDialog([&](QWidget* box) {
            buttons.clear();
            for (auto* b : box->findChildren<QPushButton*>()) {
                buttons += b->text() + ' ';
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // Cancelling gives an empty string, not the proposed "Tim", so the caller can tell it from
        // accepting the proposal.
        QCOMPARE(AnswerOf(host, Box::Prompt("Hoe heet je ?", "Welkom", "Tim")).typed,
                 std::string());
        QVERIFY(buttons.contains("OK ") && buttons.contains("Annuleren "));

        answering = OnNextDialog([&](QWidget* box) {
            auto* edit = box->findChild<QLineEdit*>();
            QCOMPARE(edit->text(), QString("Tim"));
            edit->setText(QString::fromUtf8("Zoë"));
            Press(box, "OK");
        });
        // What was typed comes back as UTF-8: the ë takes two bytes, so the name is four bytes
        // long.
        QCOMPARE(AnswerOf(host, Box::Prompt("Hoe heet je ?", "Welkom", "Tim")).typed,
                 std::string("Zoë"));
    }

    // Pictures of the window in play at 1:1 and on a 3840 x 2160 screen, for looking at them:
    // build/tests/window.png and window-3840x2160.png.
    void drawsTheWindowInPlay_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        // A default QSize is not valid, which the test takes as leaving the window at the 1:1 size
        // that Open gave it.
        QTest::newRow("1:1") << QSize() << "window.png";
        QTest::newRow("3840x2160") << QSize(3840, 2160) << "window-3840x2160.png";
    }
    void drawsTheWindowInPlay() {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        Open("schatkist");
        if (size.isValid()) {
            window_->resize(size);
            QTest::qWait(20);
        }
        for (const char letter : {'s', 'a', 'e', 'k', 'o'}) {  // 'e' and 'o' are wrong
            ClickLetter(letter);
            // Needed after the e and the o, which are not in the word: without the wait the next
            // click would fall within the frown and be lost.
            QTRY_VERIFY(!window_->scene().Frowning());  // a click during the frown picks nothing
        }
        const QImage picture = window_->grab().toImage();
        QCOMPARE(picture.size(), window_->size());
        const QWidget* gallows = W("picgalg");
        // A point within the gallows post, which the first wrong letter put up. The post is 135 /
        // 15 = 9 pixels wide at 1:1, so two pixels past its centre is still inside it.
        const QPoint post =
            gallows->mapTo(window_.get(), W("Shpgalg_0")->geometry().center() + QPoint(2, 2));
        QCOMPARE(picture.pixelColor(post), QColor(0x80, 0x80, 0x80));
        QVERIFY(picture.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/") + file));
    }

    // Closing the window ends the game during a frown or under a box: at once, exit code 0,
    // nothing after.
    void quitsAtOnceFromInsideAWait_data() {
        QTest::addColumn<QString>("inside");
        QTest::newRow("frown") << "frown";
        QTest::newRow("message box") << "message";
    }
    void quitsAtOnceFromInsideAWait() {
        QFETCH(QString, inside);
        QElapsedTimer clock;
        clock.start();
        // A process of its own, because quitting ends the program and would take the remaining
        // tests along. The variable makes main run QuitFromInside instead of the tests.
        const ChildRun child = RunChild("RAADSLOEP_QUIT_INSIDE", inside, "kat", 8000);
        QVERIFY(child.finished);
        QCOMPARE(child.status, QProcess::NormalExit);
        QCOMPARE(child.exitCode, 0);
        QVERIFY(!child.output.contains("went on"));
        // The child closes its window after 300 milliseconds and would otherwise run on for 30
        // seconds, so five seconds leave room for a slow start and still tell the two apart.
        QVERIFY2(clock.elapsed() < 5000, "waited for the pause to end");
    }
};

// The child of quitsAtOnceFromInsideAWait: the window is closed during a frown, or while the
// information box is up, and the game then runs on for long unless it quit.
int QuitFromInside(const QString& inside, int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow window(qEnvironmentVariable("RAADSLOEP_TEST_DB").toStdString());
    // Handing the input straight to Handle lays out a word without Start, so no splash or name
    // prompt comes first.
    window.Handle(game::input::NewWordClicked{});
    window.show();
    // Set before the input is handled, so the window closes 300 milliseconds on, well within the
    // one-second frown, even if handling were to wait.
    QTimer::singleShot(300, &window, [&] { window.close(); });
    if (inside == "frown") {
        // The parent hands over "kat" as the word, so q is wrong and starts the frown.
        window.Handle(game::input::LetterPicked{.letter = 'q'});
    } else {
        window.Handle(game::input::InfoChosen{});
    }
    // No exec() is running here, so a plain quit() would not break off this wait. The program has
    // to end from within it, with exit code 0, or the next lines report that it went on.
    QTest::qWait(30000);
    std::puts("went on");
    return 3;
}

}  // namespace raadsloep::qt

int main(int argc, char** argv) {
    const QString inside = qEnvironmentVariable("RAADSLOEP_QUIT_INSIDE");
    // Decided before the QApplication below is made, because a process can have only one and
    // QuitFromInside makes its own. This fork is also why main is written out here and not left to
    // QTEST_MAIN.
    if (!inside.isEmpty()) {
        return raadsloep::qt::QuitFromInside(inside, argc, argv);
    }
    QApplication app(argc, argv);
    // One fixed style keeps the measured pixels, colours and sizes from depending on the desktop
    // the tests run on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::qt::IgnoreOffscreenNotices();
    raadsloep::qt::MainWindowTest test;
    // It needs a name to live until qExec returns; an unnamed object would be gone before the
    // first test.
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
