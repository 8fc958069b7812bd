// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader and a keyboard meet it: Dutch names for every control that takes
// the focus, the word and the gallows told as the turn goes, every guess and choice announced,
// picking by selection, the whole game by keys, the boxes' titles and icons, focus rings that
// stand out in the window at 1:1 and on a 3840 x 2160 screen and in the boxes, and the chosen
// group and level that read as clearly as the others. That it all reaches a screen reader is
// tested on the real bus, with Orca too (tests/accessibility).
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>
#include <memory>

#include "qt/main_window.h"
#include "qt/qt_test_support.h"

namespace raadsloep::qt {
namespace {

// WCAG 2.1 relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
    // Undoes the sRGB curve, so that the weights below work on linear light: 0xC0 is 0.753 as
    // stored and about 0.527 here.
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}
// Takes the colours in either order, as the lighter one goes on top. Black has luminance 0, so
// against black a ratio of 3 needs a luminance of at least 0.1; the olive has about 0.49 and
// reaches about 10.8.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window's background, compared exactly with the pixel just above the gallows in the focus
// ring test.
const QColor kOlive(0xC0, 0xC0, 0x00);

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private:
    // Declared before window_, so that it is destroyed after it: the window was given this
    // folder's path.
    std::unique_ptr<OneWordDb> db_;
    std::unique_ptr<MainWindow> window_;

    // A window with the first word of group 3, level 1 laid out, group 3 and level 1 greyed.
    void Open(const std::string& word = "kat", QSize size = {}) {
        window_.reset();
        db_ = std::make_unique<OneWordDb>(word);
        window_ = std::make_unique<MainWindow>(db_->path());
        auto& choices = window_->choices();
        choices.canChooseGroup[0] = false;
        choices.canChooseLevel[0] = false;
        window_->engine().state().levelNumber = 1;
        window_->Handle(game::input::GroupChosen{.index = 0});
        window_->engine().state().pupilName = "Tim";
        choices.scoreCaption = pupils::ScoreCaption("Tim");
        window_->Render();
        window_->show();
        const int menu = window_->menuBar()->sizeHint().height();
        window_->resize(size.isValid() ? size : QSize(585, 417 + menu));
        QApplication::setActiveWindow(window_.get());
        W("cmdwoordraden")->setFocus();  // where the window shows it, not where the choice put it
        QTest::qWait(20);
    }
    QWidget* W(const QString& name) const { return window_->controls().Widget(name); }
    static QAccessibleInterface* Spoken(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    }
    QString Name(const QString& control) const {
        return Spoken(W(control))->text(QAccessible::Name);
    }
    QStringList ChildNames(const QString& control) const {
        QAccessibleInterface* container = Spoken(W(control));
        QStringList names;
        for (int i = 0; i < container->childCount(); ++i) {
            names << container->child(i)->text(QAccessible::Name);
        }
        return names;
    }
    void Pick(const QString& letter) {
        QAccessibleInterface* list = Spoken(W("lstletters"));
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* entry = list->child(i);
            if (entry->text(QAccessible::Name) == letter) {
                const std::size_t before = window_->engine().state().lettersLeft.size();
                entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                QTRY_COMPARE(window_->engine().state().lettersLeft.size(), before - 1);
                return;
            }
        }
        QFAIL(qPrintable("no entry " + letter));
    }

  private slots:
    // Runs after a failed test too, so no window is left to take the focus in the next one. The
    // window goes first, as in Open().
    void cleanup() {
        window_.reset();
        db_.reset();
    }

    void everyControlThatTakesTheFocusHasADutchName() {
        Open();
        // Eight single controls, six group buttons and five level buttons make 19 names. The
        // gallows' name holds its state, 0 parts for a new word.
        QMap<QString, QString> expected{{"CmdNieuwwoord", "Nieuw woord"},
                                        {"cmdwoordraden", "Woord raden"},
                                        {"cmdstop", "Stoppen"},
                                        {"cmdnll", "Nieuwe leerling"},
                                        {"lstletters", "Letters om te kiezen"},
                                        {"picgalg", "Galg: 0 van de 9 delen"},
                                        {"Picture1", "De zee"},
                                        {"Picture2", "De rots met de schatkist"}};
        for (int i = 0; i < 6; ++i) {
            // The arrays count from 0 and the captions do not: cmd 0 is "Groep 3" and cmd 5 is
            // "Groep 8"; knop 0 is "Nivo 1".
            expected.insert(ArrayName("cmd", i), QStringLiteral("Groep %1").arg(i + 3));
        }
        for (int i = 0; i < 5; ++i) {
            expected.insert(ArrayName("knop", i), QStringLiteral("Nivo %1").arg(i + 1));
        }
        QStringList focusable;
        for (Control* control : window_->controls().all()) {
            QWidget* widget = control->widget();
            if (widget->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            focusable << widget->objectName();
            // A control that takes the focus but is not in the map is compared with "?" and so
            // fails with its own name in view.
            QCOMPARE(Name(widget->objectName()), expected.value(widget->objectName(), "?"));
            QVERIFY(!Spoken(widget)->text(QAccessible::Description).isEmpty() ||
                    widget->objectName() == "CmdNieuwwoord");
        }
        // The other direction: a control in the map that no longer takes the focus was skipped
        // above, and only the count shows it.
        QCOMPARE(focusable.size(), expected.size());
        QCOMPARE(Spoken(W("picgalg"))->role(), QAccessible::Graphic);
        QCOMPARE(Spoken(W("frascore"))->role(), QAccessible::Grouping);
    }

    // Pictures, shapes, lines and the cells are told by the control that holds or reads them.
    void eachThingIsToldOnce() {
        Open();
        QCOMPARE(Spoken(W("picgalg"))->childCount(), 0);
        QCOMPARE(ChildNames("frascore"),
                 QStringList({"0 goed in 0 beurten", "groep 3", "nivo 1", "De zee"}));
        QCOMPARE(ChildNames("Frame1"),
                 QStringList({"Raad het woord: 3 letters, nog geen letter geraden",
                              "Letters om te kiezen"}));
        QCOMPARE(ChildNames("Picture2"),
                 QStringList({"Kies een nivo", "Nivo 1", "Nivo 2", "Nivo 3", "Nivo 4", "Nivo 5"}));
        QCOMPARE(ChildNames("Frame2").size(), 6);
        QCOMPARE(Name("Frame2"), QString("In welke groep zit je ?"));
        QCOMPARE(Name("frascore"), QString("Score van Tim"));
        QAccessibleInterface* nivo3 = Spoken(W("knop_2"));
        QCOMPARE(nivo3->parent()->indexOfChild(nivo3), 3);
    }

    void theWordAndTheGallowsAreToldAsTheTurnGoes_data() {
        QTest::addColumn<QString>("picks");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("gallows");
        QTest::addColumn<QString>("told");
        QTest::newRow("right") << "a"
                               << "open, a, open"
                               << "0"
                               << "a is goed";
        QTest::newRow("right, wrong") << "ae"
                                      << "open, a, open"
                                      << "1"
                                      << "e is fout";
        QTest::newRow("right, wrong, right, wrong") << "aekq"
                                                    << "k, a, open"
                                                    << "2"
                                                    << "q is fout";
    }
    void theWordAndTheGallowsAreToldAsTheTurnGoes() {
        QFETCH(QString, picks);
        QFETCH(QString, word);
        QFETCH(QString, gallows);
        QFETCH(QString, told);
        Open("kat");
        for (const QChar letter : picks) {
            Pick(letter);
            QTRY_VERIFY(!window_->scene().state().pirateFrowns);  // the frown is over
        }
        const QString turn = "3 letters: " + word + ". Galg: " + gallows + " van de 9 delen.";
        QCOMPARE(Name("Label1"), "Raad het woord: 3 letters: " + word);
        QCOMPARE(Name("picgalg"), "Galg: " + gallows + " van de 9 delen");
        QStringList tried = picks.split("", Qt::SkipEmptyParts);
        tried.sort();
        // The word is the word row's alone: entering the letter row reads both.
        QCOMPARE(Spoken(W("lstletters"))->text(QAccessible::Description),
                 "Galg: " + gallows + " van de 9 delen. Al geprobeerd: " + tried.join(", ") +
                     ". Groep 3, nivo 1.");
        QCOMPARE(window_->announcer().said(), told + ". " + turn);
        QVERIFY(qobject_cast<QListView*>(W("lstletters"))
                    ->selectionModel()
                    ->selectedIndexes()
                    .isEmpty());
    }

    // The announcement is a notification, which a screen reader reads as it comes up. A letter
    // typed again is told only to the screen reader; a wrong word is told too.
    void everyGuessIsToldWhereverTheFocusIs() {
        Open("kat");
        QAccessibleInterface* told = Spoken(const_cast<Announcer*>(&window_->announcer()));
        QCOMPARE(told->role(), QAccessible::Notification);
        W("cmdwoordraden")->setFocus();
        QTest::keyClick(W("cmdwoordraden"), Qt::Key_A);
        QCOMPARE(told->text(QAccessible::Name),
                 QString("a is goed. 3 letters: open, a, open. Galg: 0 van de 9 delen."));
        const turn::TurnState before = window_->engine().state();
        QTest::keyClick(W("cmdwoordraden"), Qt::Key_A);
        QCOMPARE(told->text(QAccessible::Name), QString("a had je al."));
        QVERIFY(window_->engine().state() == before);
        QVERIFY(!told->state().invisible);

        const auto answering = OnNextDialog([](QWidget* box) {
            box->findChild<QLineEdit*>()->setText("boom");
            Press(box, "OK");
        });
        QTest::keyClick(W("cmdwoordraden"), Qt::Key_Return);
        QTRY_COMPARE(told->text(QAccessible::Name),
                     QString("boom is fout. 3 letters: open, a, open. Galg: 1 van de 9 delen."));
        QTRY_VERIFY(!window_->scene().state().pirateFrowns);
    }

    // While a box is up, or another window has the focus, what happens in the game is held back
    // and told when the window is back: every sentence, in the order told, before a newer one.
    void sentencesHeldBackAreToldInTheirOrderNoneLost() {
        Open("kater");
        QTRY_VERIFY(!window_->announcer().said().isEmpty());  // the first word, told on showing
        QStringList said;                                     // each sentence as it comes up
        QTimer listening;
        connect(&listening, &QTimer::timeout, this,
                [&, last = window_->announcer().said()]() mutable {
                    if (window_->announcer().said() != last) {
                        last = window_->announcer().said();
                        said << last;
                    }
                });
        listening.start(5);
        QWidget* keys = W("cmdwoordraden");
        const auto typing = OnNextDialog([&](QWidget* box) {
            QTest::keyClick(keys, Qt::Key_A);
            QTest::keyClick(keys, Qt::Key_A);
            QTest::qWait(20);
            const bool held = said.isEmpty();  // not over the box
            Press(box, "OK");
            QVERIFY(held);
        });
        AnswerOf(window_->host(), Box::Message("Raadsloep", "Info", MessageStyle::kOkInformation));
        QTRY_COMPARE(said, QStringList({"a is goed. 5 letters: open, a, 3 open. Galg: 0 van de 9 "
                                        "delen. a had je al."}));

        // A sentence that comes as the window is back, before the held one is told: after it.
        said.clear();
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTest::keyClick(keys, Qt::Key_K);
        QApplication::setActiveWindow(window_.get());
        QTest::keyClick(keys, Qt::Key_T);
        QTest::qWait(600);  // past the longest hold: nothing more comes
        QCOMPARE(said,
                 QStringList({"k is goed. 5 letters: k, a, 3 open. Galg: 0 van de 9 delen. t "
                              "is goed. 5 letters: k, a, t, 2 open. Galg: 0 van de 9 delen."}));
    }

    // During the frown the row takes no click and no space bar, and says so; typed letters are
    // kept, each once, and judged in the order typed when the frown is over.
    void lettersTypedDuringTheFrownAreJudgedAfterIt() {
        Open("kat");
        auto* letters = qobject_cast<LetterRowControl*>(W("lstletters"));
        letters->setFocus();
        QStringList said;  // each sentence as it comes up
        QTimer listening;
        connect(&listening, &QTimer::timeout, this, [&] {
            if (said.isEmpty() || said.back() != window_->announcer().said()) {
                said << window_->announcer().said();
            }
        });
        listening.start(5);
        std::size_t leftDuringFrown = 0;
        QTimer::singleShot(100, this, [&] {
            QVERIFY(window_->scene().state().pirateFrowns);
            QTest::keyClick(letters, Qt::Key_Space);
            QTest::mouseClick(letters->viewport(), Qt::LeftButton, {},
                              letters->visualRect(letters->model()->index(0, 0)).center());
            for (const auto key : {Qt::Key_T, Qt::Key_O, Qt::Key_T, Qt::Key_E}) {
                QTest::keyClick(letters, key);
            }
            leftDuringFrown = window_->engine().state().lettersLeft.size();
        });
        QTest::keyClick(letters, Qt::Key_E);  // wrong: the pirate frowns, and then for "o"
        QTRY_COMPARE(said.size(), 4);
        QCOMPARE(said, QStringList({"e is fout. 3 letters, nog geen letter geraden. Galg: 1 van "
                                    "de 9 delen.",
                                    "wacht even",
                                    "t is goed. o is fout. 3 letters: 2 open, t. Galg: 2 "
                                    "van de 9 delen.",
                                    "e had je al."}));
        QCOMPARE(leftDuringFrown, 25U);  // nothing but "e" was taken during the frown
        QCOMPARE(window_->engine().state().lettersLeft.size(), 23U);
        QCOMPARE(Name("picgalg"), QString("Galg: 2 van de 9 delen"));
    }

    // After a choice by keys the focus is in the letter row, not on a neighbouring button where
    // a second press would choose again; the choice and the new word are told, and the current
    // buttons say they are chosen.
    void aChoiceMovesTheFocusToTheLetterRowAndIsTold() {
        Open("kat");
        W("knop_1")->setFocus();
        QTest::keyClick(W("knop_1"), Qt::Key_Space);
        QCOMPARE(window_->choices().levelCaption, std::string("nivo 2"));
        auto* letters = qobject_cast<QListView*>(W("lstletters"));
        QCOMPARE(QApplication::focusWidget(), letters);
        QVERIFY(letters->currentIndex().isValid());
        QCOMPARE(window_->announcer().said(),
                 QString("groep 3, nivo 2: een nieuw woord van 3 letters."));
        QCOMPARE(Spoken(W("knop_1"))->text(QAccessible::Description), QString("Gekozen"));
        QCOMPARE(Spoken(W("cmd_0"))->text(QAccessible::Description), QString("Gekozen"));
        QVERIFY(Spoken(W("knop_0"))->text(QAccessible::Description).startsWith("Woorden van"));
        QVERIFY(Spoken(W("lstletters"))->text(QAccessible::Description).endsWith("nivo 2."));
        // The focused row keeps its description, as a change would trip the screen reader up,
        // and takes the new one when the focus leaves.
        const QString before = Spoken(W("lstletters"))->text(QAccessible::Description);
        Pick("k");
        QCOMPARE(QApplication::focusWidget(), letters);
        QCOMPARE(Spoken(W("lstletters"))->text(QAccessible::Description), before);
        W("cmdwoordraden")->setFocus();
        QTRY_VERIFY(
            Spoken(W("lstletters"))->text(QAccessible::Description).contains("geprobeerd: k."));

        W("cmd_2")->setFocus();
        QTest::keyClick(W("cmd_2"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), letters);
        QCOMPARE(window_->announcer().said(),
                 QString("groep 5, nivo 2: een nieuw woord van 3 letters."));
        QCOMPARE(window_->choices().groupCaption, std::string("groep 5"));

        // A second press of the space bar that chose picks nothing, until the pupil moves.
        const std::size_t all = window_->engine().state().lettersLeft.size();
        QTest::keyClick(letters, Qt::Key_Space);
        QCOMPARE(window_->engine().state().lettersLeft.size(), all);
        QTest::keyClick(letters, Qt::Key_Right);
        QTest::keyClick(letters, Qt::Key_Space);
        QCOMPARE(window_->engine().state().lettersLeft.size(), all - 1);
    }

    // A level without a word to play: after its box the pupil hears what to do.
    void aChoiceWithoutAWordSaysWhatToDo() {
        const auto answering = OnNextDialog([](QWidget* box) { Press(box, "OK"); });
        Open("Kat");
        QVERIFY(BoxesGone());
        const auto answeringAgain = OnNextDialog([](QWidget* box) { Press(box, "OK"); });
        W("knop_1")->setFocus();
        QTest::keyClick(W("knop_1"), Qt::Key_Space);
        QTRY_COMPARE(window_->announcer().said(),
                     QString("groep 3, nivo 2: geen woord om te raden. Kies een ander nivo of "
                             "een andere groep."));
    }

    // The boxes' titles are said without the marks around the name; the info icon has a name.
    void theBoxesSayTheirTitlesAndIcons() {
        Open("kat");
        QString title;
        QString icon;
        const auto answeringWin = OnNextDialog([&](QWidget* box) {
            title = Spoken(box)->text(QAccessible::Name);
            if (auto* label = box->findChild<QLabel*>("qt_msgboxex_icon_label")) {
                icon = Spoken(label)->text(QAccessible::Name);
            }
            Press(box, "OK");
        });
        AnswerOf(window_->host(),
                 Box::Message("Je hebt het GOED!", "Prima \u2068Tim\u2069 !", MessageStyle::kOk));
        QCOMPARE(title, QString("Prima Tim !"));
        const auto answeringInfo = OnNextDialog([&](QWidget* box) {
            icon =
                Spoken(box->findChild<QLabel*>("qt_msgboxex_icon_label"))->text(QAccessible::Name);
            Press(box, "OK");
        });
        AnswerOf(window_->host(), Box::Message("Raadsloep", "Info", MessageStyle::kOkInformation));
        QCOMPARE(icon, QString("Informatie"));
        QCOMPARE(Name("frascore"), QString("Score van Tim"));
    }

    void theScoreLineIsToldAsOne() {
        Open("ja");
        const auto answering = OnNextDialog([](QWidget* box) { Press(box, "OK"); });
        QTest::keyClick(W("cmdwoordraden"), Qt::Key_J);
        QTest::keyClick(W("cmdwoordraden"), Qt::Key_A);
        QTRY_COMPARE(Name("lblscore"), QString("1 goed in 1 beurt"));
        // The focus is back on a button after the box: the new word waiting is told.
        QTRY_COMPARE(window_->announcer().said(), QString("Een nieuw woord van 2 letters."));
    }

    // Tab goes the window's order, Return and the space bar press buttons, Alt+I opens the menu
    // and T in it the box that tells all this.
    void theWholeGameGoesByKeys() {
        Open("kat");
        W("cmdwoordraden")->setFocus();
        QStringList order{window_->focusWidget()->objectName()};
        for (int i = 0; i < 16; ++i) {
            QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
            order << window_->focusWidget()->objectName();
        }
        QCOMPARE(order,
                 QStringList({"cmdwoordraden", "cmdstop", "lstletters", "picgalg", "Picture1",
                              "Picture2", "cmd_5", "cmd_4", "cmd_3", "cmd_2", "cmd_1", "cmdnll",
                              "knop_4", "knop_3", "knop_2", "knop_1", "cmdwoordraden"}));

        W("cmd_2")->setFocus();
        QTest::keyClick(W("cmd_2"), Qt::Key_Return);
        QTRY_COMPARE(window_->choices().groupCaption, std::string("groep 5"));
        W("knop_3")->setFocus();
        QTest::keyClick(W("knop_3"), Qt::Key_Space);
        QTRY_COMPARE(window_->choices().levelCaption, std::string("nivo 4"));

        QString asked;
        const auto answering = OnNextDialog([&](QWidget* box) {
            asked = LabelText(box);
            QTest::keyClick(box, Qt::Key_Escape);  // cancelled: no guess
        });
        W("cmdwoordraden")->setFocus();
        QTest::keyClick(W("cmdwoordraden"), Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(asked.contains("Geef het woord"));

        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_->focusWidget(), Qt::Key_I, Qt::AltModifier);
        auto* menu = window_->findChild<QMenu*>("mnuhelp");
        QTRY_VERIFY(menu->isVisible());
        QString keys;
        const auto reading = OnNextDialog([&](QWidget* box) {
            keys = static_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(menu, Qt::Key_T);  // as the box itself says
        QTRY_VERIFY2(keys.startsWith("Zo speel je met het toetsenbord."), qPrintable(keys));
        QTRY_VERIFY(!menu->isVisible());
    }

    // The boxes ring the focused field or button in black, as the main window does; a button
    // without the focus has no ring, the default one neither.
    void theBoxesRingTheFocus() {
        Open("kat");
        const int ring = 2;
        const auto onRing = [&](QWidget* control) {
            return control->grab().toImage().pixelColor(control->width() / 2, ring + ring / 2);
        };
        QColor field;
        QColor ok;
        QColor cancel;
        const auto answering = OnNextDialog([&](QWidget* box) {
            QTest::qWait(20);
            auto* edit = box->findChild<QLineEdit*>();
            QTRY_VERIFY(edit->hasFocus());
            field = edit->grab().toImage().pixelColor(edit->width() / 2, ring / 2);
            box->grab().save(QT_TESTCASE_BUILDDIR "/focus-word-box.png");
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                if (button->text() == "OK") {
                    button->setFocus();
                    ok = onRing(button);
                } else {
                    cancel = onRing(button);
                }
            }
            box->grab().save(QT_TESTCASE_BUILDDIR "/focus-word-box-ok.png");
            Press(box, "Annuleren");
        });
        AnswerOf(window_->host(), Box::Prompt("Geef het woord", "Raadsloep", ""));
        QCOMPARE(field, QColor(Qt::black));
        QCOMPARE(ok, QColor(Qt::black));
        QVERIFY2(cancel != QColor(Qt::black), qPrintable(cancel.name()));
    }

    // The chosen group and level take no click, yet their numbers read at 4.5:1 or more, as the
    // others' do, and they look pressed in on a darker face. Pictures go to the build folder.
    void chosenButtonsReadAndStandApart_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("1:1") << QSize() << "1x";
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << "3840x2160";
    }
    void chosenButtonsReadAndStandApart() {
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        Open("kat", size);
        const QImage picture = window_->grab().toImage();
        picture.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/chosen-%1.png").arg(suffix));
        struct Look {
            QColor face;
            QColor ink;  // the caption's colour that stands out most from the face
            QColor topEdge;
        };
        const auto look = [&](const QString& name) {
            const QWidget* button = W(name);
            const QRect area(button->mapTo(window_.get(), QPoint(0, 0)), button->size());
            Look seen{.face = picture.pixelColor(area.left() + area.width() / 6, area.center().y()),
                      .ink = {},
                      .topEdge = picture.pixelColor(area.center().x(), area.top())};
            seen.ink = seen.face;
            for (int y = area.top() + area.height() / 4; y < area.bottom() - area.height() / 4;
                 ++y) {
                for (int x = area.left() + area.width() / 4; x < area.right() - area.width() / 4;
                     ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    seen.ink =
                        Contrast(c, seen.face) > Contrast(seen.ink, seen.face) ? c : seen.ink;
                }
            }
            return seen;
        };
        for (const auto& [chosen, other] : {std::pair{"cmd_0", "cmd_1"}, {"knop_0", "knop_1"}}) {
            QVERIFY(!W(chosen)->isEnabled() && W(other)->isEnabled());
            const Look off = look(chosen);
            const Look on = look(other);
            QVERIFY2(Contrast(off.ink, off.face) >= 4.5,
                     qPrintable(chosen + (": " + off.ink.name()) + " on " + off.face.name()));
            QVERIFY2(Contrast(on.ink, on.face) >= 4.5, qPrintable(on.ink.name()));
            QVERIFY2(Contrast(off.face, on.face) >= 2.0,
                     qPrintable(off.face.name() + " beside " + on.face.name()));
            // Sunken: the top edge darker than the face; raised: lighter.
            QVERIFY(Luminance(off.topEdge) < Luminance(off.face));
            QVERIFY(Luminance(on.topEdge) > Luminance(on.face));
        }
    }

    // The ring is black, at least 3:1 on the olive background and on the button's face, and as
    // much wider as the window is larger. Pictures go to the build folder to be looked at.
    void focusRingsStandOutAtEveryScale_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("1:1") << QSize() << "1x";
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << "3840x2160";
    }
    void focusRingsStandOutAtEveryScale() {
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        Open("kat", size);
        const int ring = std::max(1, static_cast<int>(std::lround(2 * window_->scale())));
        const auto grab = [&](const QString& focus, const QString& file) {
            W(focus)->setFocus();
            QTest::qWait(20);
            const QImage picture = window_->grab().toImage();
            picture.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/focus-%1-%2.png").arg(file, suffix));
            return picture;
        };
        const auto at = [&](const QImage& picture, const QString& control, QPoint inside) {
            return picture.pixelColor(W(control)->mapTo(window_.get(), inside));
        };

        const QImage button = grab("cmdwoordraden", "button");
        const QPoint onRing(W("cmdwoordraden")->width() / 2, ring + ring / 2);
        const QColor face = at(button, "cmdwoordraden", onRing + QPoint(0, ring + 1));
        QCOMPARE(at(button, "cmdwoordraden", onRing), QColor(Qt::black));
        QVERIFY2(Contrast(Qt::black, face) >= 3.0, qPrintable(face.name()));
        QVERIFY(Contrast(Qt::black, kOlive) >= 3.0);

        const QImage picture = grab("picgalg", "picture");
        QCOMPARE(at(picture, "picgalg", QPoint(W("picgalg")->width() / 2, ring / 2)),
                 QColor(Qt::black));
        QCOMPARE(at(picture, "picgalg", QPoint(W("picgalg")->width() / 2, ring + ring / 2)),
                 QColor(Qt::white));
        QCOMPARE(at(picture, "picgalg", QPoint(W("picgalg")->width() / 2, -1)), kOlive);

        // In the letter row a ring frames the column and leaves the yellow inside unfilled.
        auto* list = window_->controls().Get<LetterRowControl>("lstletters");
        list->setCurrentRow(1);
        const QImage letters = grab("lstletters", "letters");
        QCOMPARE(list->count(), 26);  // moving the focus picks nothing
        const QRect entry = list->visualRect(list->currentIndex());
        const auto inRow = [&](int x, int y) {
            return letters.pixelColor(list->viewport()->mapTo(window_.get(), QPoint(x, y)));
        };
        const QColor yellow(0xFF, 0xFF, 0x80);
        QCOMPARE(inRow(entry.left() + ring / 2, list->viewport()->height() / 2), QColor(Qt::black));
        QCOMPARE(inRow(entry.left() + ring + 1, ring + 1), yellow);
        QVERIFY(Contrast(Qt::black, yellow) >= 3.0);
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(at(letters, "cmdwoordraden", onRing) != QColor(Qt::black));
    }
};

}  // namespace raadsloep::qt

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::qt::IgnoreOffscreenNotices();
    raadsloep::qt::AccessibilityTest test;
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
