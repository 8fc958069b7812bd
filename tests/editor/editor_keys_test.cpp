// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Raadsloep woordenlijsten by keyboard and menu, offscreen: the keys to a level, to clear and to
// fill one, the menus of the lists and the remarks, remarks that lead to their word, the black
// ring on every stop of the focus, and a window that fits its screen.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyleFactory>
#include <QtTest>
#include <array>
#include <memory>

#include "editor/editor_test.h"
#include "editor/editor_window.h"
#include "editor/group_file.h"
#include "qt/dutch_qt_texts.h"
#include "qt/offscreen_notices.h"
#include "support/temp_folder.h"

namespace raadsloep::editor {

class EditorKeysTest : public EditorTest {
    Q_OBJECT

  private:
    // The editor at group 5, the user's own file holding `own` if it is not empty; `sized`:
    // at 1280 x 800, else at the size it takes by itself.
    void Open(const std::string& own = {}, bool sized = true) {
        FreshFolder(5);
        if (!own.empty()) {
            testing::WriteBytes(UserFile(), own);
        }
        window_ = std::make_unique<EditorWindow>(Folders(), nullptr);
        if (sized) {
            window_->resize(1280, 800);
        }
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    QListView* RemarkView() const { return Find<QListView>("meldingen"); }
    QString Word(int level, int row) const {
        return List(level)->model()->index(row, 0).data().toString();
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    // A right click as the window system makes it: the press, the menu asked for, the release.
    static void RightClick(QListView* list, const QModelIndex& index) {
        list->scrollTo(index);
        const QPoint at = list->visualRect(index).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &menu);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
    }
    void RightClickItem(int level, int row) {
        RightClick(List(level), List(level)->model()->index(row, 0));
    }

    // The menu key as the window system passes it on: a menu asked for at the current row.
    static void MenuKey(QListView* list) {
        const QPoint at = list->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at));
        QApplication::sendEvent(list, &menu);
    }

    // Runs `answer` on the next menu once it is up, from inside its own event loop; the
    // answer picks its entry with the keys, as a teacher would.
    struct MenuSeen {
        QStringList entries;  // "&Wijzigen F2", disabled ones in brackets
        QString chosen;       // the entry the menu was on before the answer, if any
    };
    static void OnNextMenu(MenuSeen& seen, const QString& pick) {
        auto* poll = new QTimer(qApp);
        poll->setInterval(10);
        QObject::connect(
            poll, &QTimer::timeout, poll, [poll, &seen, pick, keyboard = false]() mutable {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr) {
                    return;
                }
                // The answer comes a moment after the menu's window has the keyboard, as a
                // teacher's first key would: what the menu has done by itself is done by then.
                if (!keyboard) {
                    keyboard = QGuiApplication::focusWindow() == menu->windowHandle();
                    return;
                }
                poll->deleteLater();
                poll->stop();
                seen.chosen = menu->activeAction() != nullptr ? menu->activeAction()->text() : "";
                for (QAction* action : menu->actions()) {
                    const QString entry = action->text() + ' ' +
                                          action->shortcut().toString(QKeySequence::NativeText);
                    seen.entries << (action->isEnabled() ? entry : '[' + entry + ']');
                }
                for (QAction* action : menu->actions()) {
                    if (action->text() == pick && action->isEnabled()) {
                        menu->setActiveAction(action);
                        QTest::keyClick(menu, Qt::Key_Return);
                        return;
                    }
                }
                QTest::keyClick(menu, Qt::Key_Escape);
            });
        poll->start();
    }

    // The colour just inside the left edge of a control, half-way down: where the ring is.
    static QColor Edge(QWidget* widget) {
        const QImage image = widget->grab().toImage();
        return image.pixelColor(1, image.height() / 2);
    }

  private slots:
    void initTestCase() { qt::IgnoreOffscreenNotices(); }
    void init() { Open(); }
    void cleanup() { Close(); }

    // Ctrl+1 to Ctrl+5 go to a level's words from anywhere, on its first word when none was
    // chosen there yet, and leave the word chosen before alone.
    void ctrlAndANumberGoesToALevel() {
        auto* group = Find<QComboBox>("groep");
        group->setFocus();
        QTest::keyClick(Focus(), Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(Focus(), List(3));
        QCOMPARE(List(3)->currentIndex().row(), 0);
        ClickItem(5, 4);
        QTest::mouseClick(Find<QLineEdit>("nieuw1"), Qt::LeftButton);
        QTest::keyClick(Focus(), Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(Focus(), List(5));
        QCOMPARE(List(5)->currentIndex().row(), 4);
        QTest::keyClick(Focus(), Qt::Key_Delete);  // the keys of the list work there at once
        QCOMPARE(List(5)->model()->rowCount(), List(4)->model()->rowCount() - 1);
    }

    // The level chosen last is cleared and filled by keys, each one step back; the buttons say
    // what they do and which key does it.
    void clearingAndFillingALevelHaveKeys() {
        const int n = List(2)->model()->rowCount();
        QTest::keyClick(Focus(), Qt::Key_2, Qt::ControlModifier);
        QTest::keyClick(Focus(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(List(2)->model()->rowCount(), 0);
        QTest::keyClick(Focus(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(List(2)->model()->rowCount(), n);
        QTest::keyClick(Focus(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        for (int level = 1; level <= 5; ++level) {
            QCOMPARE(window_->model().Level(level), window_->model().Level(2));
        }
        const QString clear = Find<QPushButton>("leegmaken")->toolTip();
        const QString fill = Find<QPushButton>("alle")->toolTip();
        QVERIFY2(clear.contains("alle woorden van het gekozen nivo weg") &&
                     clear.contains("Ctrl+Shift+L"),
                 qPrintable(clear));
        QVERIFY2(fill.contains("in alle vijf de nivo's") && fill.contains("Ctrl+Shift+N"),
                 qPrintable(fill));
    }

    // A right click on a word gives its menu; each entry does what it says, and the keys it
    // names do the same in the list.
    void theMenuOfAWord() {
        QApplication::clipboard()->setText("zeilboot");
        const QString third = Word(4, 2);
        MenuSeen seen;
        OnNextMenu(seen, "K&opiëren");
        RightClickItem(4, 2);
        QTRY_VERIFY(!seen.entries.isEmpty());
        QCOMPARE(seen.entries,
                 QStringList({"&Wijzigen F2", "&Verwijderen Del", "&Knippen Ctrl+X",
                              "K&opiëren Ctrl+C", "&Plakken Ctrl+V", "[Ver&beteren Ctrl+Enter]"}));
        QCOMPARE(seen.chosen, QString());  // by the mouse it starts on no entry
        QCOMPARE(QApplication::clipboard()->text(), third + '\n');

        const int n = List(4)->model()->rowCount();
        seen = {};
        OnNextMenu(seen, "&Knippen");
        RightClickItem(4, 0);
        QTRY_COMPARE(List(4)->model()->rowCount(), n - 1);
        QVERIFY(QApplication::clipboard()->text().endsWith('\n'));
        const QString cut = QApplication::clipboard()->text().trimmed();
        QCOMPARE(Word(4, 1), third);  // the rest moved up

        seen = {};
        OnNextMenu(seen, "&Plakken");
        RightClickItem(4, 1);  // after the word clicked
        QTRY_COMPARE(List(4)->model()->rowCount(), n);
        QCOMPARE(Word(4, 2), cut);

        seen = {};
        OnNextMenu(seen, "&Verwijderen");
        RightClickItem(4, 2);
        QTRY_COMPARE(List(4)->model()->rowCount(), n - 1);

        seen = {};
        List(4)->window()->activateWindow();  // as the menu before left it
        QVERIFY(QTest::qWaitForWindowActive(List(4)->window()));
        OnNextMenu(seen, "&Wijzigen");
        RightClickItem(4, 0);
        QTRY_VERIFY(Focus() != nullptr && Focus()->inherits("QLineEdit") &&
                    Focus()->parentWidget() == List(4)->viewport());

        // Ctrl+X and Ctrl+C in a list, as in the menu; Ctrl+V puts them back after the word.
        QTest::keyClick(Focus(), Qt::Key_Escape);
        ClickItem(1, 0);
        const QString first = Word(1, 0);
        QTest::keyClick(List(1), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), first + '\n');
        QVERIFY(Word(1, 0) != first);
        QTest::keyClick(List(1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Word(1, 1), first);
        QTest::keyClick(List(1), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), first + '\n');
    }

    // The menu comes with Shift+F10 and the menu key too, for the word the keyboard is on, and
    // starts on its first entry that can be chosen, for a screen reader to tell; with nothing
    // chosen only pasting is offered.
    void theMenuByKeys() {
        ClickItem(3, 5);
        for (const bool menuKey : {false, true}) {
            MenuSeen seen;
            OnNextMenu(seen, {});
            if (menuKey) {
                MenuKey(List(3));
            } else {
                QTest::keyClick(List(3), Qt::Key_F10, Qt::ShiftModifier);
            }
            QTRY_COMPARE(seen.entries.size(), 6);
            QVERIFY2(!seen.entries.mid(0, 5).join(' ').contains('['),
                     qPrintable(seen.entries.join(' ')));
            QCOMPARE(seen.chosen, QString("&Wijzigen"));
        }
        QApplication::clipboard()->setText("zeilboot");
        List(3)->clearSelection();
        List(3)->setCurrentIndex({});
        MenuSeen seen;
        OnNextMenu(seen, {});
        QTest::keyClick(List(3), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(seen.entries, QStringList({"[&Wijzigen F2]", "[&Verwijderen Del]",
                                                "[&Knippen Ctrl+X]", "[K&opiëren Ctrl+C]",
                                                "&Plakken Ctrl+V", "[Ver&beteren Ctrl+Enter]"}));
        QCOMPARE(seen.chosen, QString("&Plakken"));
    }

    // The quick fix of Ctrl+Enter is in the menus of the word and of its remark too.
    void theQuickFixIsInTheMenus() {
        const int n = List(1)->model()->rowCount();
        auto* entry = Find<QLineEdit>("nieuw1");
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClicks(entry, "fiets2");
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(Word(1, n), QString("fiets2"));
        const QString fix = QStringLiteral("Ver&beteren: vervangen door fiets");
        MenuSeen seen;
        OnNextMenu(seen, fix);
        RightClickItem(1, n);
        QTRY_COMPARE(Word(1, n), QString("fiets"));
        QCOMPARE(seen.entries.last(), fix + " Ctrl+Enter");

        // The key goes by the window's shortcut, which needs the window active again once the
        // menu is gone; the offscreen platform does not always give it back by itself.
        List(1)->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(List(1)->window()));
        QTest::keyClick(List(1), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(Word(1, n), QString("fiets2"));
        QListView* remarks = RemarkView();
        QModelIndex refused;
        for (int row = 0; row < remarks->model()->rowCount() && !refused.isValid(); ++row) {
            const QModelIndex index = remarks->model()->index(row, 0);
            refused = index.data().toString().contains("fiets2") ? index : QModelIndex();
        }
        QVERIFY(refused.isValid());
        const QString tip = refused.data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.endsWith("\nCtrl+Enter: vervangen door fiets"), qPrintable(tip));
        seen = {};
        OnNextMenu(seen, fix);
        RightClick(remarks, refused);
        QTRY_COMPARE(Word(1, n), QString("fiets"));
    }

    // One click or Enter on a remark goes to its word; its tooltip says so; its menu, by the keys
    // or the mouse, acts on that word.
    void aRemarkLeadsToItsWord() {
        const int n = List(1)->model()->rowCount();
        auto* entry = Find<QLineEdit>("nieuw1");
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClicks(entry, "Vis");
        QTest::keyClick(entry, Qt::Key_Return);
        QListView* remarks = RemarkView();
        QModelIndex capital;
        for (int row = 0; row < remarks->model()->rowCount(); ++row) {
            const QModelIndex index = remarks->model()->index(row, 0);
            if (index.data().toString().contains(QStringLiteral("nivo 1, woord %1").arg(n + 1))) {
                capital = index;
            }
        }
        QVERIFY(capital.isValid());
        QVERIFY2(capital.data(Qt::ToolTipRole).toString().contains("naar het woord"),
                 qPrintable(capital.data(Qt::ToolTipRole).toString()));
        ClickItem(3, 0);
        QTest::mouseClick(remarks->viewport(), Qt::LeftButton, {},
                          remarks->visualRect(capital).center());
        QCOMPARE(Focus(), List(1));
        QCOMPARE(List(1)->currentIndex().row(), n);

        remarks->setFocus();
        remarks->setCurrentIndex(capital);
        QTest::keyClick(remarks, Qt::Key_Return);
        QCOMPARE(Focus(), List(1));

        MenuSeen seen;  // by the menu key, at the remark the keyboard is on
        OnNextMenu(seen, {});
        MenuKey(remarks);
        QTRY_COMPARE(seen.entries.size(), 6);
        QCOMPARE(seen.chosen, QString("&Wijzigen"));
        QCOMPARE(List(1)->currentIndex().row(), n);

        seen = {};
        OnNextMenu(seen, "&Verwijderen");
        RightClick(remarks, capital);
        QTRY_COMPARE(List(1)->model()->rowCount(), n);
        QVERIFY(window_->model().Level(1).back() != "Vis");
    }

    // Most of a taller window goes to the words, and some to the remarks.
    void theRemarksGrowWithTheWindow() {
        QApplication::processEvents();
        const int small = RemarkView()->height();
        const int words = List(1)->height();
        window_->resize(1280, 1600);
        QApplication::processEvents();
        QVERIFY2(RemarkView()->height() > small + 100,
                 qPrintable(QStringLiteral("%1 → %2").arg(small).arg(RemarkView()->height())));
        QVERIFY(List(1)->height() - words > RemarkView()->height() - small);
    }

    // The check of the word being typed comes, changes and goes without moving the lists: its
    // room is kept, so typing never lays out the window again. Only a longer message than any
    // before may make the room of its own level taller, once.
    void typingMovesNothing() {
        QApplication::processEvents();
        std::array<QRect, 5> before;
        for (int level = 1; level <= 5; ++level) {
            before[level - 1] = List(level)->geometry();
        }
        auto* entry = Find<QLineEdit>("nieuw2");
        QTest::mouseClick(entry, Qt::LeftButton);
        const QString existing = Word(4, 0);
        QSet<int> heights;
        for (const QString& typed : {QStringLiteral("Maan"), existing, QStringLiteral("Maan")}) {
            for (const QChar letter : typed) {
                QTest::keyClick(entry, letter.toLatin1());
                QApplication::processEvents();
                heights << List(2)->height();
            }
            QVERIFY(!Find<QLabel>("controle2")->text().isEmpty());
            for (qsizetype left = typed.size(); left > 0; --left) {
                QTest::keyClick(entry, Qt::Key_Backspace);
                QApplication::processEvents();
                heights << List(2)->height();
            }
            QVERIFY(Find<QLabel>("controle2")->text().isEmpty());
        }
        QVERIFY2(heights.size() <= 2, qPrintable(QString::number(heights.size())));
        for (const int level : {1, 3, 4, 5}) {
            QCOMPARE(List(level)->geometry(), before[level - 1]);
        }
    }

    // Every stop of Tab, buttons and the group choice too, shows the black ring.
    void everyStopOfTheFocusShowsTheRing() {
        auto* group = Find<QComboBox>("groep");
        group->setFocus();
        QStringList stops;
        do {
            QWidget* now = Focus();
            QVERIFY(now != nullptr);
            stops << now->objectName() + '/' + now->metaObject()->className();
            QVERIFY2(Edge(now) == QColor(Qt::black), qPrintable(stops.back()));
            QTest::keyClick(now, Qt::Key_Tab);
        } while (Focus() != group && stops.size() < 60);
        QVERIFY2(stops.size() > 20 && stops.join(' ').contains("opslaan/QPushButton") &&
                     stops.join(' ').contains("toevoegen3/QPushButton") &&
                     stops.join(' ').contains("leegmaken/QPushButton"),
                 qPrintable(stops.join(' ')));
        // A button without the keyboard has no ring.
        QVERIFY(Edge(Find<QPushButton>("opslaan")) != QColor(Qt::black));
    }

    // A screen reader can read the group chosen, and hears each step of the teacher's: another
    // group, a word added or deleted, the save.
    void whatAScreenReaderHears() {
        auto* group = Find<QComboBox>("groep");
        QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(group);
        QVERIFY(choice != nullptr && choice->textInterface() != nullptr);
        QCOMPARE(choice->role(), QAccessible::ComboBox);
        QCOMPARE(choice->textInterface()->text(0, choice->textInterface()->characterCount()),
                 QString("groep 5"));
        auto* told = Find<QWidget>("announcer");
        const auto said = [told] { return told->accessibleName(); };

        group->setFocus();
        QTest::keyClick(group, Qt::Key_Down);
        QTRY_COMPARE(said(), QString("groep 6"));
        QCOMPARE(choice->textInterface()->text(0, choice->textInterface()->characterCount()),
                 QString("groep 6"));

        const int n = List(1)->model()->rowCount();
        auto* entry = Find<QLineEdit>("nieuw1");
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClicks(entry, "zeilboot");
        QTest::keyClick(entry, Qt::Key_Return);
        QTRY_COMPARE(said(), QStringLiteral("\"zeilboot\" toegevoegd aan nivo 1; er zijn nu %1 "
                                            "woorden.")
                                 .arg(n + 1));
        QTest::keyClick(entry, Qt::Key_Tab, Qt::ShiftModifier);  // the list, at the word added
        QTest::keyClick(Focus(), Qt::Key_Delete);
        QTRY_COMPARE(said(), QStringLiteral("\"zeilboot\" verwijderd uit nivo 1; er zijn nu %1 "
                                            "woorden.")
                                 .arg(n));
        QTest::keyClick(Focus(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY2(said().startsWith("Opgeslagen"), qPrintable(said()));
    }

    // A damaged file's long messages never make the window taller than its screen, and the
    // buttons that mend the file stay on it.
    void theWindowFitsItsScreen() {
        Open("not a word file, but the teacher's notes", false);
        QApplication::processEvents();
        const QRect screen = window_->screen()->availableGeometry();
        QVERIFY2(window_->height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 on a screen of %2")
                                .arg(window_->height())
                                .arg(screen.height())));
        for (const char* name : {"terug", "opslaan"}) {
            auto* button = Find<QWidget>(name);
            const QRect place(button->mapTo(window_.get(), QPoint()), button->size());
            QVERIFY2(window_->rect().contains(place), name);
        }
    }
};

}  // namespace raadsloep::editor

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::qt::InstallDutchQtTexts(app);
    raadsloep::editor::EditorKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "editor_keys_test.moc"
