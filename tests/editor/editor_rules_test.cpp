// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's rules as a teacher meets them, offscreen, with real keys and clicks: words that
// stand twice never stop a save, a sound list opens without remarks, a refused or misspelt word
// is mended with one key, and a list saved by Notepad imports whole. Each task: its steps, then
// what the word file holds.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "editor/editor_test.h"
#include "editor/editor_window.h"
#include "editor/group_file.h"
#include "qt/dutch_qt_texts.h"
#include "qt/qt_test_support.h"
#include "support/temp_folder.h"

namespace raadsloep::editor {

class EditorRulesTest : public EditorTest {
    Q_OBJECT

  private:
    int n_ = 0;  // the size of each shipped level of group 5

    // Group 5 of the shipped words, with the user's and the school's folders the test's own.
    void Open() {
        FreshFolder(5);
        window_ = std::make_unique<EditorWindow>(Folders(), DutchSpeller());
        window_->resize(1280, 800);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(window_->group(), 5);
        n_ = List(1)->model()->rowCount();
    }

    // Group 4 and back: the editor reads the group's file again.
    void Reopen() {
        auto* group = Find<QComboBox>("groep");
        group->setFocus();
        QTest::keyClick(group, Qt::Key_Up);
        QTest::keyClick(group, Qt::Key_Down);
        QCOMPARE(window_->group(), 5);
    }

    QLineEdit* Field(int level) const {
        return Find<QLineEdit>(QStringLiteral("nieuw%1").arg(level));
    }
    std::string Word(int level, int row) const {
        return window_->model().Level(level).at(static_cast<std::size_t>(row));
    }
    QString Tip(int level, int row) const {
        return List(level)->model()->index(row, 0).data(Qt::ToolTipRole).toString();
    }
    // The texts a teacher reads: none of them speaks of how the file is made.
    void SaysNothingOfTheFile() const {
        const QString told = Remarks().join('\n') + Text("status") + Text("reden");
        QVERIFY2(!told.contains("blok") && !told.contains("regel"), qPrintable(told));
    }

    void Type(int level, const QString& word) {
        QTest::mouseClick(Field(level), Qt::LeftButton);
        QTest::keyClicks(Field(level), word);
    }
    void CtrlEnter(QWidget* where) { QTest::keyClick(where, Qt::Key_Return, Qt::ControlModifier); }
    void Save() {
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(!window_->Modified(), qPrintable(Text("reden") + Text("status")));
    }

  private slots:
    void initTestCase() { qt::IgnoreOffscreenNotices(); }
    void init() { Open(); }
    void cleanup() { Close(); }

    // Ten autumn words for level 2; two of them the shipped levels 4 and 5 hold already.
    void tenWordsWithTwoRepeatsAreSavedAndOneKeyRemovesTheOtherCopy() {
        const std::string inFour = Word(4, 3);
        const std::string inFive = Word(5, 7);
        const QStringList ten{"eikel",       "laarzen",     QString::fromStdString(inFour),
                              "herfstbui",   "regenlaars",  "wolkenlucht",
                              "beukennoot",  "dennenappel", QString::fromStdString(inFive),
                              "kastanjeboom"};
        ClickItem(2, 0);
        QTest::keyClick(List(2), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(List(2), Qt::Key_Delete);
        QApplication::clipboard()->setText(ten.join('\n'));
        QTest::keyClick(List(2), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Text("status"), QString("10 woorden geplakt in nivo 2. 2 woorden staan ook "
                                         "elders in de lijst; zie de meldingen."));
        QVERIFY(Text("reden").isEmpty());
        QVERIFY(Find<QPushButton>("opslaan")->isEnabled());
        // Both copies are told of the other, quietly: neither is the wrong one.
        QVERIFY(Tip(2, 2).startsWith(QStringLiteral("Let op: \"%1\" staat ook in nivo 4 (woord 4)")
                                         .arg(QString::fromStdString(inFour))));
        QVERIFY(Tip(4, 3).startsWith(QStringLiteral("Let op: \"%1\" staat ook in nivo 2 (woord 3)")
                                         .arg(QString::fromStdString(inFour))));
        QCOMPARE(window_->model().Marks(2).at(2), 1);  // a note, not a refusal
        Shoot("editor-herhaald");

        // On her word, one key takes the shipped copy away.
        QVERIFY(Tip(2, 2).endsWith("Ctrl+Enter: weghalen uit nivo 4 (woord 4)"));
        ClickItem(2, 2);
        CtrlEnter(List(2));
        QCOMPARE(List(4)->model()->rowCount(), n_ - 1);
        QVERIFY(Text("status").contains("is weggehaald uit nivo 4"));
        Save();

        const GroupFile file = ReadGroupFile(UserFile());
        QVERIFY(file.problems.empty());
        QCOMPARE(file.levels[1].size(), 10U);
        QCOMPARE(file.levels[1][2], inFour);
        QVERIFY(std::count(file.levels[3].begin(), file.levels[3].end(), inFour) == 0);
        QCOMPARE(file.levels[4][7], inFive);  // the other repeat stays: it harms nothing
        QCOMPARE(file.levels[1][8], inFive);
    }

    // Seven words in all five levels: 35 copies, seven quiet lines, and the list is saved.
    void wordsInAllLevelsAreSaved() {
        ClickItem(1, 0);
        QTest::keyClick(List(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(List(1), Qt::Key_Delete);
        QApplication::clipboard()->setText("maan\nzon\nster\nkomeet\nplaneet\nraket\nheelal");
        QTest::keyClick(List(1), Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(Find<QPushButton>("alle"), Qt::LeftButton);
        QVERIFY(Find<QPushButton>("opslaan")->isEnabled());
        QCOMPARE(Remarks().filter("staat ook in nivo 2 (woord").size(), 7);
        QCOMPARE(Remarks().value(0), QString("Let op in nivo 1, woord 1: \"maan\" staat ook in "
                                             "nivo 2 (woord 1) en nog 3 keer"));
        // One key on a remark takes that other copy away; one undo brings it back.
        auto* remarks = Find<QListView>("meldingen");
        remarks->setFocus();
        remarks->setCurrentIndex(remarks->model()->index(0, 0));
        CtrlEnter(remarks);
        QCOMPARE(window_->model().Count(2), 6);
        QTest::keyClick(remarks, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->model().Count(2), 7);
        Save();
        const GroupFile file = ReadGroupFile(UserFile());
        QVERIFY(file.problems.empty());
        for (const auto& level : file.levels) {
            QCOMPARE(level, window_->model().Level(1));
        }
    }

    // Her own list of 61, 10, 63, 25 and 61 words: opened again, and a word deleted.
    void aSoundListOpensWithoutRemarks() {
        wordlist::Levels levels;
        for (int level = 1; level <= 5; ++level) {
            levels[level - 1] = window_->model().Level(level);
        }
        levels[0].resize(61);
        levels[1].resize(10);
        levels[2].resize(63);
        levels[3].resize(25);
        levels[4].resize(61);
        QCOMPARE(WriteGroupFile(UserFile(), levels), std::string());
        Reopen();
        QVERIFY(Text("bron").contains("eigen woorden van deze gebruiker"));
        QCOMPARE(window_->model().levels(), levels);
        QCOMPARE(Text("status"), QString());
        QCOMPARE(Remarks(), QStringList());
        ClickItem(3, 0);
        QTest::keyClick(List(3), Qt::Key_Delete);
        QCOMPARE(Remarks(), QStringList());
        SaysNothingOfTheFile();
        Save();
        Reopen();
        QCOMPARE(Remarks(), QStringList());
        QCOMPARE(window_->model().Count(3), 62);
    }

    // A damaged file is told in levels and words; lines after the five levels, which the game
    // never reaches, are no remark at all.
    void aDamagedFileIsToldInLevelsAndWords() {
        QCOMPARE(WriteGroupFile(UserFile(), window_->model().levels()), std::string());
        const std::string sound = testing::ReadBytes(UserFile());
        std::string bytes = sound;
        std::size_t at = 0;
        for (int line = 1; line < 1 + n_ + 5; ++line) {  // to the 5th word of level 2
            at = bytes.find("\r\n", at) + 2;
        }
        bytes.erase(at, 1);  // its opening quote
        testing::WriteBytes(UserFile(), bytes);
        Reopen();
        QVERIFY2(Remarks().contains("Nivo 2, woord 5: dit woord is beschadigd"),
                 qPrintable(Remarks().join(QChar(0x7c))));
        QVERIFY(Text("status").contains("is niet in orde"));
        SaysNothingOfTheFile();

        testing::WriteBytes(UserFile(), sound + sound.substr(sound.find("\r\n") + 2, 40));
        Reopen();
        QCOMPARE(Remarks(), QStringList());
        QCOMPARE(Text("status"), QString());
    }

    void aRefusedWordOffersTheLikelyWordByOneKey() {
        Type(1, "fiets2");
        QCOMPARE(Text("controle1").section('\n', 1), QString("Ctrl+Enter: fiets toevoegen"));
        QAction* button = Field(1)->actions().value(0);
        QVERIFY(button != nullptr && button->isVisible());
        Shoot("editor-verbeteren");
        CtrlEnter(Field(1));
        QCOMPARE(Word(1, n_), std::string("fiets"));
        QCOMPARE(Field(1)->text(), QString());
        QVERIFY(!button->isVisible());

        // A pasted word at its place in the list.
        QApplication::clipboard()->setText("Auto's");
        ClickItem(3, 0);
        QTest::keyClick(List(3), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Word(3, 1), std::string("auto's"));
        QVERIFY(Tip(3, 1).endsWith("Ctrl+Enter: vervangen door auto"));
        QCOMPARE(List(3)->currentIndex().row(), 1);
        CtrlEnter(List(3));
        QCOMPARE(Word(3, 1), std::string("auto"));
        QCOMPARE(Text("status"), QString("\"auto's\" is nu \"auto\"."));
        window_->document().undoStack().undo();
        QCOMPARE(Word(3, 1), std::string("auto's"));

        // A letter the game does not have is said plainly, with nothing offered.
        Type(2, "idee");
        QTest::sendKeyEvent(QTest::Click, Field(2), Qt::Key_Ediaeresis, QStringLiteral("\u00eb"),
                            Qt::NoModifier);
        QTest::keyClicks(Field(2), "n");
        QCOMPARE(Text("controle2"),
                 QStringLiteral("Fout: \"idee\u00ebn\" heeft een \u00eb, en de letterrij van het "
                                "spel heeft alleen a tot en met z"));
    }

    void aWordTypedTwiceCanBeFetchedFromItsLevel() {
        const std::string word = Word(3, 1);
        Type(1, QString::fromStdString(word));
        QVERIFY(Text("controle1").endsWith("Ctrl+Enter: uit nivo 3 hierheen halen"));
        CtrlEnter(Field(1));
        QCOMPARE(Word(1, n_), word);
        QCOMPARE(window_->model().Count(3), n_ - 1);
        Type(2, QString::fromStdString(Word(2, 0)));  // in its own level: Enter only adds it again
        QVERIFY(!Text("controle2").contains("Ctrl+Enter"));
    }

    void aSuggestionAppearsAfterEnterAndIsTakenByOneKey() {
        if (!DutchSpeller()) {
            QSKIP("hunspell-nl is not installed");
        }
        Type(4, "dolfein");
        QTest::keyClick(Field(4), Qt::Key_Return);
        QCOMPARE(Word(4, n_), std::string("dolfein"));
        QTRY_VERIFY2(Text("controle4").contains("(bedoelt u: dolfijn"),
                     qPrintable(Text("controle4")));
        QVERIFY(Text("controle4").endsWith("Ctrl+Enter: vervangen door dolfijn"));
        CtrlEnter(Field(4));
        QCOMPARE(Word(4, n_), std::string("dolfijn"));
        QCOMPARE(window_->model().Count(4), n_ + 1);
        QTRY_COMPARE(Text("controle4"), QString());
    }

    // Notepad's "Unicode", with its byte order mark and CR LF: every word, none lost.
    void aListSavedByNotepadImportsWhole() {
        std::string bytes = "\xFF\xFE";
        for (const char c : std::string("# herfst\r\nkastanjebolster\r\neikel\r\nbeukennoot\r\n")) {
            bytes += std::string{c, '\0'};
        }
        const std::string list = *root_ / "herfst.txt";
        testing::WriteBytes(list, bytes);
        ClickItem(2, 0);
        window_->ImportFrom(QString::fromStdString(list));
        QCOMPARE(Text("status"), QString("3 woorden ingelezen in nivo 2."));
        QCOMPARE(Word(2, n_), std::string("kastanjebolster"));
        QCOMPARE(Word(2, n_ + 2), std::string("beukennoot"));
    }
};

}  // namespace raadsloep::editor

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::qt::InstallDutchQtTexts(app);
    raadsloep::editor::EditorRulesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "editor_rules_test.moc"
