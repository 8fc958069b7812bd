// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Raadsloep woordenlijsten as a teacher uses it, offscreen, with real keys and clicks: the
// shipped words of a group, a week's words in place of a level's, a copied list pasted and
// imported, undo, the way back to the shipped words, damaged and special files, a file that
// someone else changed, and the window's Dutch, its messages and its focus.
#include "editor/editor_window.h"

#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "editor/editor_test.h"
#include "editor/group_file.h"
#include "editor/remark_list_model.h"
#include "qt/dutch_qt_texts.h"
#include "qt/qt_test_support.h"
#include "support/temp_folder.h"

namespace raadsloep::editor {

using qt::OnNextDialog;
using qt::Press;

// QtTest runs init before each slot and cleanup after it, so each test starts from a fresh folder
// and a new, unchanged window on group 5, and leaves nothing for the next. The private helpers act
// through widgets found by object name, so a renamed widget fails the tests that look it up.
// Levels count from 1 in these helpers, rows from 0. Most checks compare label texts literally, so
// a changed message has to be changed here too.
class EditorWindowTest : public EditorTest {
    Q_OBJECT

  private:
    // Read in Open from level 1 alone. Other tests use it for levels 3 and 4 too, which holds
    // because the shipped levels are equally long, as the first test checks.
    int n_ = 0;  // the size of each shipped level of group 5

    std::string SchoolFile() const { return *root_ / "school/raadsloep/db/5.kwl"; }

    // The caller owns the window, and window_ is left alone, so a test can destroy the old window
    // before it makes the next. The fixed size keeps the layout and the screenshots comparable
    // between runs.
    std::unique_ptr<EditorWindow> NewWindow() const {
        auto window = std::make_unique<EditorWindow>(Folders(), DutchSpeller());
        window->resize(1280, 800);
        window->show();
        return window;
    }

    // The user's and the school's folders are the test's own, and so are the settings; the
    // shipped words are the build's.
    void Open() {
        // The folder has to be new before the window is made, because NewWindow hands Folders() to
        // the constructor.
        FreshFolder();
        window_ = NewWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The steps below count from here: with nothing remembered the window starts at group 3,
        // so two presses of Down go by way of 4 to 5. Another starting group would make them end
        // elsewhere.
        QCOMPARE(window_->group(), 3);
        auto* group = Find<QComboBox>("groep");
        group->setFocus();
        QTest::keyClick(group, Qt::Key_Down);
        QTest::keyClick(group, Qt::Key_Down);  // groep 5
        QCOMPARE(window_->group(), 5);
        n_ = List(1)->model()->rowCount();
        QVERIFY(n_ > 1);
    }

    // Rows count from 0, but the window's messages count words from 1: Word(3, 1) is the word that
    // a remark calls "nivo 3 (woord 2)".
    QString Word(int level, int row) const {
        return List(level)->model()->index(row, 0).data().toString();
    }
    // Return adds the word at the end of the level, whatever its faults. On a freshly opened
    // window it gets row n_, which the remarks call word n_ + 1.
    void TypeWord(int level, const QString& word) {
        auto* entry = Find<QLineEdit>(QStringLiteral("nieuw%1").arg(level));
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClicks(entry, word);
        QTest::keyClick(entry, Qt::Key_Return);
    }

    // Only the key itself is taken from the text, so modifiers must go in the second argument:
    // "Ctrl+A" as text would lose its Ctrl. The event is sent straight to the list of the level,
    // whichever widget has the focus.
    void Key(const char* key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int level = 2) {
        QTest::keyClick(List(level), QKeySequence(QString::fromLatin1(key))[0].key(), modifiers);
    }

    // These must stay plain lower-case words that occur nowhere else in the shipped levels.
    // Otherwise the paste would report changes or repeats, and the exact status compared in
    // tenWordsReplaceALevel would no longer match.
    static QStringList TenWords() {
        return {"eikel",      "laarzen",   "herfstblad",  "kastanjeboom", "eikeltje",
                "regenlaars", "herfstbui", "wolkenlucht", "beukennoot",   "dennenappel"};
    }

  private slots:
    void initTestCase() { qt::IgnoreOffscreenNotices(); }
    void init() { Open(); }
    void cleanup() { Close(); }

    void theShippedWordsOfTheGroupStandSideBySide() {
        QVERIFY(Text("bron").contains("meegeleverde woorden"));
        QVERIFY(Text("bron").contains(QString(RAADSLOEP_BUILD_DIR) + "/db/5.kwl"));
        for (int level = 1; level <= 5; ++level) {
            QCOMPARE(List(level)->model()->rowCount(), n_);
            QCOMPARE(Text(QStringLiteral("aantal%1").arg(level)),
                     QStringLiteral("%1 woorden").arg(n_));
        }
        // Saving is possible without any change, which is how a teacher turns the shipped words
        // into an own file. backToTheShippedWordsKeepsACopyAndNoIsTheDefault begins with exactly
        // that click.
        QVERIFY(Find<QPushButton>("opslaan")->isEnabled());
        QVERIFY(!Find<QPushButton>("terug")->isEnabled());  // there is no own file yet
        QVERIFY(Text("volgorde").contains(QString::fromStdString(*root_ / "home/raadsloep/db")));
        // The program is named once; the desktop adds nothing to a title that ends with it.
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Groep 5[*] \u2013 Raadsloep woordenlijsten"));
        // Each inherits gives 0 or 1, so a sum above 0 means that the widget is at least one of
        // the four kinds. The check reads the accessibleName property, which stays empty until it
        // is set: a button's own text does not count here.
        for (auto* widget : window_->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
                widget->inherits("QAbstractButton") + widget->inherits("QLineEdit") +
                        widget->inherits("QAbstractItemView") + widget->inherits("QComboBox") >
                    0) {
                QVERIFY2(!widget->accessibleName().isEmpty(), widget->metaObject()->className());
            }
        }
        Shoot("editor-groep5");
    }

    // A screen reader hears the messages themselves, not a fixed name.
    void theMessagesAreWhatAScreenReaderReads() {
        TypeWord(1, "Maan");
        for (const char* name : {"reden", "controle1", "aantal1", "status", "bron"}) {
            auto* label = Find<QLabel>(name);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            QVERIFY(face != nullptr);
            // Qt falls back on a label's text when no accessible name is set, so a fixed name on
            // one of these labels would make the comparison fail. A label that is empty at this
            // moment has nothing to compare.
            if (!label->text().isEmpty()) {
                QCOMPARE(face->text(QAccessible::Name), label->text());
            }
        }
        // The faulty word is in the list and counted; only saving is held back, with the reason in
        // this label.
        QVERIFY(Text("reden").startsWith("Opslaan kan niet: "));
        QCOMPARE(Text("aantal1"), QStringLiteral("%1 woorden").arg(n_ + 1));
        QVERIFY(Remarks().contains(
            QStringLiteral("Fout in nivo 1, woord %1: \"Maan\" mag alleen de kleine letters a tot "
                           "en met z bevatten (geen hoofdletters, accenten, cijfers, spaties, "
                           "streepjes of apostrofs)")
                .arg(n_ + 1)));
    }

    void aCapitalIsRefusedAsItIsTyped() {
        auto* entry = Find<QLineEdit>("nieuw1");
        QTest::mouseClick(entry, Qt::LeftButton);
        // Return is not pressed: the check has to follow the typing itself. Four backspaces then
        // take the four letters away, and the message must go with them.
        QTest::keyClicks(entry, "Maan");
        QVERIFY(Text("controle1").contains("\"Maan\" mag alleen de kleine letters a tot en met z"));
        for (int left = 4; left > 0; --left) {
            QTest::keyClick(entry, Qt::Key_Backspace);
        }
        QVERIFY(Text("controle1").isEmpty());
        // A word that stands in another level is only a warning, so it begins with "Let op". Row 1
        // is reported as word 2.
        const QString existing = Word(3, 1);
        QTest::keyClicks(entry, existing);
        QCOMPARE(Text("controle1"), QStringLiteral("Let op: \"%1\" staat ook in nivo 3 (woord 2)\n"
                                                   "Ctrl+Enter: uit nivo 3 hierheen halen")
                                        .arg(existing));
    }

    void anUnknownWordIsAdviceWithSuggestionsOfPlayableWords() {
        if (!DutchSpeller()) {
            QSKIP("hunspell-nl is not installed");
        }
        ClickItem(2, 3);
        QTest::keyClick(List(2), Qt::Key_F2);
        // The editor that F2 opens in the list is a child made on the spot without a name to find
        // it by, so it is reached through the focus.
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr && editor->inherits("QLineEdit"));
        // With everything selected the typed letters replace the old word; otherwise they could be
        // added to it.
        static_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClicks(editor, "dolfein");
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegates queue the commit after Return, so the model changes only once the
        // event loop has run. A plain QCOMPARE here could still see the old word.
        QTRY_COMPARE(window_->model().Level(2).at(3), std::string("dolfein"));
        QString advice;
        // The assignment inside the macro is repeated on each try, so advice ends up holding the
        // remark that matched. While there is no such remark, value(0) gives an empty string and
        // the waiting goes on. Row 3 is "woord 4" in the text.
        QTRY_VERIFY((advice = Remarks()
                                  .filter("Let op in nivo 2, woord 4: \"dolfein\" staat niet "
                                          "in het Nederlandse woordenboek (bedoelt u: ")
                                  .value(0))
                        .contains("dolfijn"));
        const auto remarks = window_->model().RemarksAt({2, 3});
        // This must come before front(): a failed QCOMPARE returns from the test, so front() is
        // not called on an empty list.
        QCOMPARE(remarks.size(), 1U);
        // A dictionary can propose names, hyphens or accents. A suggestion that the game's own
        // rules refuse would lead the teacher from a piece of advice to an error.
        for (const auto& suggestion : remarks.front().suggestions) {
            QVERIFY2(wordstore::IsPlayableWord(suggestion), suggestion.c_str());
        }
        QVERIFY(Find<QPushButton>("opslaan")->isEnabled());  // advice, not a refusal
    }

    // The teacher's task: this week's ten words in level 2, the other levels as they were.
    void tenWordsReplaceALevel() {
        ClickItem(2, 0);                // a click in level 2
        Key("A", Qt::ControlModifier);  // Ctrl+A
        Key("Del");                     // Delete
        QCOMPARE(List(2)->model()->rowCount(), 0);
        QCOMPARE(Text("aantal2"), QString("0 woorden"));
        // An empty level may exist while editing, but not in a saved file, so saving is blocked
        // until the paste fills it.
        QVERIFY(Text("reden").contains("nivo 2 heeft geen woorden"));
        QApplication::clipboard()->setText(TenWords().join('\n'));
        Key("V", Qt::ControlModifier);  // Ctrl+V
        QCOMPARE(Text("aantal2"), QString("10 woorden"));
        QCOMPARE(Text("status"), QString("10 woorden geplakt in nivo 2."));
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);  // Ctrl+S
        QVERIFY2(!window_->Modified(), qPrintable(Text("reden") + Text("status")));
        // The result is read back from disk and not from the model, so the writing is tested as
        // well. The levels array counts from 0: levels[1] is level 2 and levels[0] is the
        // untouched level 1.
        const auto read = ReadGroupFile(UserFile());
        QVERIFY2(read.problems.empty(), read.problems.empty() ? "" : read.problems.front().c_str());
        QCOMPARE(read.levels[1].size(), 10U);
        QCOMPARE(QString::fromStdString(read.levels[1][9]), QString("dennenappel"));
        QCOMPARE(static_cast<int>(read.levels[0].size()), n_);
        Shoot("editor-tien-woorden");
    }

    void selectedWordsGoTogetherAndEveryStepIsUndone() {
        const QString first = Word(4, 0);
        const QString third = Word(4, 2);
        ClickItem(4, 0);
        // Ctrl adds row 2 to the selection and leaves row 1 out, so the deletion covers two
        // separate rows and must still be a single undo step.
        QTest::mouseClick(List(4)->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          List(4)->visualRect(List(4)->model()->index(2, 0)).center());
        Key("Del", {}, 4);
        QCOMPARE(List(4)->model()->rowCount(), n_ - 2);
        QVERIFY(window_->Modified());
        Key("Z", Qt::ControlModifier, 4);
        QCOMPARE(Word(4, 0), first);
        QCOMPARE(Word(4, 2), third);
        QVERIFY(!window_->Modified());  // back where the file was
        // Ctrl+Shift+Z is redo, so the rest of this test starts with level 4 two words short.
        Key("Z", Qt::ControlModifier | Qt::ShiftModifier, 4);
        QCOMPARE(List(4)->model()->rowCount(), n_ - 2);

        // Moving, clearing and filling, each one step back.
        ClickItem(3, 0);
        const QString moved = Word(3, 0);
        QTest::keyClick(List(3), Qt::Key_Right, Qt::AltModifier);
        // A moved word goes to the end of the next level. Level 4 has n_ - 2 words at this point,
        // so with n_ = 50 its last row was 47 and the moved word gets row 48, which is n_ - 2.
        QCOMPARE(Word(4, n_ - 2), moved);
        QTest::mouseClick(Find<QPushButton>("leegmaken"), Qt::LeftButton);  // level 4, shown last
        QCOMPARE(List(4)->model()->rowCount(), 0);
        ClickItem(1, 0);
        // The button copies the level last worked in to the others; the click in level 1 just
        // before makes that level the source.
        QTest::mouseClick(Find<QPushButton>("alle"), Qt::LeftButton);
        for (int level = 2; level <= 5; ++level) {
            QCOMPARE(window_->model().Level(level), window_->model().Level(1));
        }
        QVERIFY(Find<QPushButton>("opslaan")->isEnabled());  // every word five times: no harm
        // Four steps are on the stack: deleting, moving, clearing, filling. After the first two
        // undos level 4 has its n_ - 2 words and the moved one again, so n_ - 1. Undoing the
        // deletion as well reaches the state of the file, and the window counts as unmodified.
        auto& undo = window_->document().undoStack();
        undo.undo();  // filling
        undo.undo();  // clearing
        QCOMPARE(List(4)->model()->rowCount(), n_ - 1);
        undo.undo();  // moving
        QCOMPARE(Word(3, 0), moved);
        undo.undo();  // deleting
        QCOMPARE(List(4)->model()->rowCount(), n_);
        QVERIFY(!window_->Modified());
    }

    void lettersJumpAndEnterEditsButNothingIsTypedOver() {
        ClickItem(1, 0);
        const auto& words = window_->model().Level(1);
        // A word with the same first letter as the current row would not show whether the key
        // jumped, so the first word with another letter is looked for. Starting at the second word
        // is possible because Open demands more than one.
        const auto target = std::find_if(words.begin() + 1, words.end(), [&](const std::string& w) {
            return w.front() != words.front().front();
        });
        QVERIFY(target != words.end());
        QTest::keyClick(List(1), target->front());
        // All words before target share the first word's letter, so this is target's own row.
        const int expected = static_cast<int>(
            std::find_if(words.begin(), words.end(),
                         [&](const std::string& w) { return w.front() == target->front(); }) -
            words.begin());
        QCOMPARE(List(1)->currentIndex().row(), expected);
        QVERIFY(!window_->Modified());
        QTest::keyClick(List(1), Qt::Key_Return);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr && editor->inherits("QLineEdit"));
        static_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClicks(editor, "zeilboot");
        QTest::keyClick(editor, Qt::Key_Return);
        // The row count must stay n_: editing replaces the word in its row and adds none.
        QTRY_COMPARE(Word(1, expected), QString("zeilboot"));
        QCOMPARE(List(1)->model()->rowCount(), n_);
        QTest::keyClick(List(1), Qt::Key_F2);  // a word made empty is removed
        editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr && editor->inherits("QLineEdit"));
        static_cast<QLineEdit*>(editor)->clear();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(List(1)->model()->rowCount(), n_ - 1);
        QVERIFY(std::find(words.begin(), words.end(), "zeilboot") == words.end());
    }

    void aCopiedListIsCleanedAndTheChangesListed() {
        QApplication::clipboard()->setText("1. Kastanje\n2. eikel,\n\u2022 caf\u00e9\n- \u0133s");
        ClickItem(4, 1);
        Key("V", Qt::ControlModifier, 4);
        QCOMPARE(Word(4, 2), QString("kastanje"));
        QCOMPARE(Word(4, 5), QString("ijs"));
        const QStringList remarks = Remarks();
        QVERIFY(remarks.contains("1. Kastanje \u2192 kastanje"));
        QVERIFY(remarks.contains("- \u0133s \u2192 ijs"));
        QVERIFY(remarks.filter("Fout in nivo 4, woord 5: \"caf\u00e9\" heeft een \u00e9").size() ==
                1);
        QCOMPARE(Text("status"), QString("4 woorden geplakt in nivo 4. 4 woorden zijn aangepast "
                                         "en 1 woord staat ook elders in de lijst; zie de "
                                         "meldingen."));
        QApplication::clipboard()->setText("storm");
        Key("V", Qt::ControlModifier, 4);
        QCOMPARE(Text("status"), QString("1 woord geplakt in nivo 4."));

        // No more than a level can hold: the rest is told, not taken.
        QStringList book;
        // The digits become letters because a word may not contain digits. This gives many
        // repeats, which does not matter: the limit counts words, not different words.
        for (int n = 0; n < wordlist::kMaxLevelSize; ++n) {
            book << QStringLiteral("woord%1").arg(n).replace(QRegularExpression("[0-9]"), "x");
        }
        QApplication::clipboard()->setText(book.join(' '));
        // Level 4 already holds n_ + 5 words: the shipped ones, the four pasted first, and
        // "storm". As many words as a level can hold are offered, so exactly n_ + 5 find no room.
        // With n_ = 50 the level has 55, takes 6498 and refuses 55.
        Key("V", Qt::ControlModifier, 4);
        QCOMPARE(List(4)->model()->rowCount(), wordlist::kMaxLevelSize);
        QVERIFY2(
            Text("status").contains(QStringLiteral("geplakt in nivo 4. %1 niet: een nivo heeft "
                                                   "hoogstens 6553 woorden.")
                                        .arg(n_ + 5)),
            qPrintable(Text("status")));
    }

    void aPlainListIsImportedIntoTheLevelShownAndSaysWhatItTook() {
        const std::string list = *root_ / "herfst.txt";
        // Semicolons and line ends both separate words, which makes five. The three repeats are
        // both occurrences of "herfstbladeren" and the word borrowed from level 1; only the
        // capital needs changing.
        testing::WriteBytes(list, "Kastanjeboom; herfstbladeren; caf\u00e9\n" +
                                      Word(1, 0).toStdString() + "\nherfstbladeren\n");
        ClickItem(3, 0);
        window_->ImportFrom(QString::fromStdString(list));
        // Taken as a paste is: every word, what is wrong shown at it, repeats noted.
        QCOMPARE(List(3)->model()->rowCount(), n_ + 5);
        // Unlike a paste, an import goes to the end of the level, although row 0 is the current
        // one.
        QCOMPARE(Word(3, n_), QString("kastanjeboom"));
        QCOMPARE(Text("status"),
                 QString("5 woorden ingelezen in nivo 3. 1 woord is aangepast en 3 "
                         "woorden staan ook elders in de lijst; zie de meldingen."));
        QVERIFY(Remarks().contains("Kastanjeboom \u2192 kastanjeboom"));
        // The whole import is one undo step.
        window_->document().undoStack().undo();
        QCOMPARE(List(3)->model()->rowCount(), n_);

        // A blank line and a bare list number leave no word after cleaning.
        testing::WriteBytes(list, "\n1.\n");
        window_->ImportFrom(QString::fromStdString(list));
        QCOMPARE(Text("status"),
                 QStringLiteral("Niets ingelezen uit %1.").arg(QString::fromStdString(list)));

        // A list with levels replaces them; what it refuses is told.
        testing::WriteBytes(list,
                            "[nivo 1]\nmaan\nMars\n[nivo 2]\nkat\n[nivo 3]\nzon\n"
                            "[nivo 4]\nster\n[nivo 5]\nkomeet\n");
        window_->ImportFrom(QString::fromStdString(list));
        QCOMPARE(window_->model().Level(1), std::vector<std::string>{"maan"});
        QVERIFY(Text("status").startsWith("5 woorden ingelezen uit"));
        QVERIFY(Remarks().filter(QString::fromStdString(list) + ":3: \"Mars\" mag alleen").size() ==
                1);
    }

    void specialFilesAreRefusedAtOnce() {
        const std::string fifo = *root_ / "lijst.txt";
        // Opening a pipe for reading normally waits until something writes to it, so a window that
        // simply opened the path would hang here.
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        QString told;
        // The answer is arranged before the call, because the box opens and closes within
        // ImportFrom. The lambda fills told by reference, so told can be checked as soon as the
        // call returns.
        auto answering = OnNextDialog([&](QWidget* box) {
            told = qt::LabelText(box);
            Press(box, "OK");
        });
        window_->ImportFrom(QString::fromStdString(fifo));
        QVERIFY2(told.contains("geen gewoon bestand"), qPrintable(told));
        QVERIFY(Text("status").startsWith("Niets ingelezen: "));
        answering = OnNextDialog([&](QWidget* box) {
            told = qt::LabelText(box);
            Press(box, "OK");
        });
        window_->ExportTo(QString::fromStdString(fifo), true);
        QVERIFY2(Text("status").startsWith("Niet geëxporteerd: "), qPrintable(Text("status")));
        // The pipe must still be a pipe: an export that renamed a new file over the path would
        // have replaced it.
        QCOMPARE(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);

        const std::string notes = *root_ / "notities.txt";
        testing::WriteBytes(notes, "mijn aantekeningen\n");
        // An existing file that is no word list is overwritten only after a yes. After "Nee" its
        // bytes must be the same as before.
        answering = OnNextDialog([](QWidget* box) { Press(box, "Nee"); });
        window_->ExportTo(QString::fromStdString(notes));
        QCOMPARE(testing::ReadBytes(notes), std::string("mijn aantekeningen\n"));
        answering = OnNextDialog([](QWidget* box) { Press(box, "Ja"); });
        window_->ExportTo(QString::fromStdString(notes));
        QVERIFY(testing::ReadBytes(notes).starts_with("[nivo 1]\n"));
    }

    void aSaveThatFailsSaysSoAndKeepsTheWords() {
        // A plain file in the folder's place makes the save fail for any user, root included,
        // which a read-only folder would not.
        testing::WriteBytes(*root_ / "home/raadsloep/db", "a file where the folder should be");
        TypeWord(1, "zeilboot");
        QString told;
        auto answering = OnNextDialog([&](QWidget* box) {
            told = qt::LabelText(box);
            Press(box, "OK");
        });
        QVERIFY(!window_->Save());
        QVERIFY(told.startsWith("De woorden zijn niet opgeslagen: "));
        QVERIFY(Text("status").startsWith("De woorden zijn niet opgeslagen: "));
        QVERIFY(window_->Modified());
        QCOMPARE(window_->model().Level(1).back(), std::string("zeilboot"));
    }

    void aDamagedOwnFileShowsTwentyProblemsAndWhatTheGameDoes() {
        // The shipped file, opened in a text editor as Latin-1 and saved again as UTF-8.
        std::string damaged;
        for (const char c : testing::ReadBytes(std::string(RAADSLOEP_BUILD_DIR) + "/db/5.kwl")) {
            // A char may be signed, and then bytes from 0x80 up would be negative and pass the
            // comparison below as ASCII.
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                damaged += c;
            } else {
                damaged += static_cast<char>(0xC0 | (byte >> 6));
                damaged += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        testing::WriteBytes(UserFile(), damaged);
        window_->resize(1, 1);  // as small as it goes
        auto* group = Find<QComboBox>("groep");
        // The damaged file was written after the window had opened group 5. Going to another group
        // and back makes the window read it.
        QTest::keyClick(group, Qt::Key_Up);
        QTest::keyClick(group, Qt::Key_Down);
        QVERIFY(Text("bron").contains("eigen woorden van deze gebruiker"));
        QVERIFY2(Text("status").contains("Het spel speelt geen woord dat niet in orde is"),
                 qPrintable(Text("status")));
        const QStringList remarks = Remarks();
        QVERIFY(remarks.size() <= 21 + RemarkListModel::kMostShown + 1);
        QVERIFY(!remarks.filter(QRegularExpression("en nog \\d+ fouten")).isEmpty());
        // The levels and the buttons that mend the file stay in the window.
        for (const char* name : {"terug", "opslaan", "nieuw5"}) {
            auto* widget = Find<QWidget>(name);
            // The widget's own corner is translated to window coordinates first, since its
            // position is relative to its parent.
            const QRect inWindow(widget->mapTo(window_.get(), QPoint()), widget->size());
            QVERIFY2(window_->rect().contains(inWindow), name);
        }
        Shoot("editor-beschadigd");
    }

    void backToTheShippedWordsKeepsACopyAndNoIsTheDefault() {
        QTest::mouseClick(Find<QPushButton>("opslaan"), Qt::LeftButton);
        const std::string saved = testing::ReadBytes(UserFile());
        QString normal;
        auto answering = OnNextDialog([&](QWidget* box) {
            // The default button is noted first and then Return is pressed, so both its text and
            // its effect are tested: the file must still be there.
            normal = static_cast<QMessageBox*>(box)->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(Find<QPushButton>("terug"), Qt::LeftButton);
        QCOMPARE(normal, QString("Nee"));
        QVERIFY(std::filesystem::exists(UserFile()));
        answering = OnNextDialog([&](QWidget* box) { Press(box, "Ja"); });
        QTest::mouseClick(Find<QPushButton>("terug"), Qt::LeftButton);
        QVERIFY(!std::filesystem::exists(UserFile()));
        QCOMPARE(testing::ReadBytes(UserFile() + ".bak"), saved);
        QVERIFY(Text("status").contains(QString::fromStdString(UserFile()) + ".bak"));
        QVERIFY(Text("bron").contains("meegeleverde woorden"));
    }

    void aFileChangedElsewhereIsAskedAbout() {
        // Saving first gives the window an own file of which it knows the state; only then can a
        // change by someone else be noticed.
        QVERIFY(window_->Save());
        wordlist::Levels other = window_->model().levels();
        other[0][0] = "zeilboot";
        QCOMPARE(WriteGroupFile(UserFile(), other), std::string());  // a second editor saves
        TypeWord(2, "vuurtoren");
        auto answering = OnNextDialog([](QWidget* box) { Press(box, "De nieuwe woorden nemen"); });
        // Taking the other words means that nothing was written, so Save returns false. The window
        // then shows what is in the file and is no longer modified, and "vuurtoren" is gone.
        QVERIFY(!window_->Save());
        QCOMPARE(window_->model().Level(1).front(), std::string("zeilboot"));
        QVERIFY(!window_->Modified());

        QCOMPARE(WriteGroupFile(UserFile(), {{{"een"}, {"twee"}, {"drie"}, {"vier"}, {"vijf"}}}),
                 std::string());
        TypeWord(2, "vuurtoren");
        answering = OnNextDialog([](QWidget* box) { Press(box, "Mijn woorden opslaan"); });
        // The other choice does write: Save returns true and the file equals the model again, so
        // the five words written from outside are lost.
        QVERIFY(window_->Save());
        QCOMPARE(ReadGroupFile(UserFile()).levels, window_->model().levels());
    }

    void unsavedChangesAreAskedAboutOnClosing() {
        ClickItem(4, 2);
        // Alt+Down moves the word one place within its level. The order belongs to the file, so
        // this too is a change to ask about.
        QTest::keyClick(List(4), Qt::Key_Down, Qt::AltModifier);
        QVERIFY(window_->Modified());
        QString asked;
        auto answering = OnNextDialog([&](QWidget* box) {
            asked = qt::LabelText(box);
            Press(box, "Annuleren");
        });
        // close() returns false when the window refuses the close event, which is what "Annuleren"
        // must bring about.
        QVERIFY(!window_->close());
        QVERIFY(asked.contains("De woorden van groep 5 zijn gewijzigd. Wilt u ze opslaan?"));
        answering = OnNextDialog([](QWidget* box) { Press(box, "Nee"); });
        QVERIFY(window_->close());
        QVERIFY(!std::filesystem::exists(UserFile()));
    }

    void theEditorOpensAtTheGroupLastWorkedOn() {
        // NewWindow is used and not Open, because Open would make a fresh folder and start at
        // group 3 again.
        window_.reset();
        window_ = NewWindow();
        QCOMPARE(window_->group(), 5);
    }

    void theSchoolListIsPutInAndTakenOutWhereTheProgramMayWrite() {
        auto* forAll = Find<QPushButton>("opslaanvooralle");
        QVERIFY(!forAll->isHidden());  // the test's own school folder can be written
        QVERIFY(!Find<QPushButton>("schoolweg")->isEnabled());
        // No answer is arranged, because this save asks nothing; a box that appeared here would be
        // caught by the BoxWatch in main. Removing the list, further down, does ask.
        QTest::mouseClick(forAll, Qt::LeftButton);
        QVERIFY(std::filesystem::exists(SchoolFile()));
        QVERIFY(Text("bron").contains("woorden van de school"));
        auto answering = OnNextDialog([](QWidget* box) { Press(box, "Ja"); });
        QTest::mouseClick(Find<QPushButton>("schoolweg"), Qt::LeftButton);
        QVERIFY(!std::filesystem::exists(SchoolFile()));
        QVERIFY(std::filesystem::exists(SchoolFile() + ".bak"));
        QVERIFY(Text("bron").contains("meegeleverde woorden"));

        const testing::TempFolder other;
        testing::WriteBytes(other / "school", "a file where a folder should be");
        EditorWindow locked({other / "home/raadsloep/db", other / "school/raadsloep/db",
                             std::string(RAADSLOEP_BUILD_DIR) + "/db"},
                            nullptr);
        // This window is never shown, so isVisible would be false for every button in it. isHidden
        // tells whether the button itself was hidden.
        QVERIFY(locked.findChild<QPushButton*>("opslaanvooralle")->isHidden());
        QVERIFY(locked.findChild<QPushButton*>("schoolweg")->isHidden());
    }

    void theFileDialogSpeaksDutch() {
        QString buttons;
        auto answering = OnNextDialog([&](QWidget* dialog) {
            // The separator keeps the texts apart, so the end of one and the start of the next
            // cannot form a word that is looked for.
            for (auto* button : dialog->findChildren<QPushButton*>()) {
                buttons += button->text() + '|';
            }
            // The dialog has to be closed here, or the trigger that opened it would not return.
            static_cast<QDialog*>(dialog)->reject();
        });
        // Import is found by its place, the first action of the first menu, so reordering that
        // menu breaks this test.
        QAction* import = window_->menuBar()->actions().front()->menu()->actions().front();
        import->trigger();
        QVERIFY2(buttons.contains("Annuleren") && buttons.contains("Openen"), qPrintable(buttons));
    }

    void theFocusIsABlackRing() {
        ClickItem(2, 0);
        const QImage focused = List(2)->grab().toImage();
        // The pixel is next to the left edge at half height, away from the corners and the text,
        // so it shows the ring itself.
        QCOMPARE(focused.pixelColor(1, focused.height() / 2), QColor(Qt::black));
        QTest::mouseClick(Find<QLineEdit>("nieuw2"), Qt::LeftButton);
        const QImage unfocused = List(2)->grab().toImage();
        QVERIFY(unfocused.pixelColor(1, unfocused.height() / 2) != QColor(Qt::black));
        const QImage field = Find<QLineEdit>("nieuw2")->grab().toImage();
        QCOMPARE(field.pixelColor(1, field.height() / 2), QColor(Qt::black));
    }

    // Last: changes the application font, as a desktop set to large letters would.
    void atTheSmallestSizeAndLarge() {
        window_->resize(1, 1);  // as small as it goes
        // The layout has to be settled before sizes are measured.
        QApplication::processEvents();
        auto* entry = Find<QLineEdit>("nieuw1");
        QVERIFY(entry->width() >= entry->fontMetrics().horizontalAdvance("paddenstoel"));
        QVERIFY(List(1)->height() >= List(1)->fontMetrics().height() * 3);
        Shoot("editor-klein");
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * 2.2);
        QApplication::setFont(font);
        // A new window is needed, so that it is built with the large font. Called from here, a
        // failed check in Open returns only from Open and not from this test.
        Open();
        window_->resize(3840, 2160);
        QApplication::processEvents();
        QListView* list = List(1);
        QVERIFY(list->visualRect(list->model()->index(0, 0)).height() >=
                QFontMetrics(font).height());
        // The lists take the window's height: most of it goes to the words.
        QVERIFY(list->height() > window_->height() / 2);
        Shoot("editor-groot");
    }
};

}  // namespace raadsloep::editor

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A fixed style makes the pixel and size checks independent of the desktop on which the tests
    // run.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::qt::InstallDutchQtTexts(app);
    raadsloep::editor::EditorWindowTest test;
    // It must live as long as qExec runs, so it is a named local and not a temporary.
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    return QTest::qExec(&test, argc, argv);
}

#include "editor_window_test.moc"
