// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Raadsloep woordenlijsten and the files behind it, offscreen, with real clicks: the words back
// in one step, a file another program changed, a damaged own file, and the words for every
// pupil of the computer. Each test is a teacher's task: its steps, and what the files hold after.
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "editor/editor_test.h"
#include "editor/editor_window.h"
#include "editor/group_file.h"
#include "qt/dutch_qt_texts.h"
#include "qt/qt_test_support.h"
#include "support/temp_folder.h"
#include "wordlist/shared_access.h"

namespace raadsloep::editor {

using qt::OnNextDialog;
using qt::Press;

class EditorFilesTest : public EditorTest {
    Q_OBJECT

  private:
    std::string SharedFolder() const { return *root_ / "klas"; }
    std::string SharedFile() const { return SharedFolder() + "/5.kwl"; }

    // The window at group 5; the folder for every pupil is set up as the package sets it up,
    // unless `shared` is false.
    void Open(bool shared = true) {
        FreshFolder(5);
        if (shared) {
            std::filesystem::create_directory(SharedFolder());
            QCOMPARE(::chmod(SharedFolder().c_str(), 02775), 0);
        }
        window_ = std::make_unique<EditorWindow>(Folders(SharedFolder()), nullptr, SharedFolder());
        window_->resize(1280, 800);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(window_->group(), 5);
    }

    void Click(const QString& button) {
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    }
    // A menu item by its underlined letters, as the keyboard reaches it: Alt+B, L.
    void Menu(Qt::Key menu, Qt::Key item) {
        window_->activateWindow();  // back from a message box
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), menu, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup != nullptr);
        QTest::keyClick(popup, item);
    }
    // A word typed in level 1 and added with Enter: a change not saved yet.
    void TypeWord(const QString& word) {
        auto* entry = Find<QLineEdit>("nieuw1");
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClicks(entry, word);
        QTest::keyClick(entry, Qt::Key_Return);
    }

  private slots:
    void initTestCase() { qt::IgnoreOffscreenNotices(); }
    void cleanup() { Close(); }

    // Back to the shipped words, then one click brings the teacher's own words back.
    void theOwnWordsComeBackInOneStep() {
        Open();
        TypeWord("zeilboot");
        Click("opslaan");
        const std::string saved = testing::ReadBytes(UserFile());
        QVERIFY(!Find<QPushButton>("terugzetten")->isEnabled());  // no copy yet
        auto answering = OnNextDialog([](QWidget* box) { Press(box, "Ja"); });
        Click("terug");
        QVERIFY(!std::filesystem::exists(UserFile()));
        QVERIFY2(Text("status").contains("\"Vorige woorden terugzetten\" zet ze terug"),
                 qPrintable(Text("status")));
        QVERIFY(Text("bron").contains("meegeleverde woorden"));

        Menu(Qt::Key_E, Qt::Key_V);  // Bewerken, Vorige woorden terugzetten
        QCOMPARE(testing::ReadBytes(UserFile()), saved);
        QVERIFY(!std::filesystem::exists(UserFile() + ".bak"));
        QVERIFY(Text("bron").contains("eigen woorden van deze gebruiker"));
        QCOMPARE(window_->model().Level(1).back(), std::string("zeilboot"));
        QVERIFY(!window_->Modified());
        QVERIFY(Text("status").startsWith(
            QStringLiteral("De vorige woorden staan weer in %1. Deze woorden krijgt alleen wie "
                           "als %2 inlogt")
                .arg(QString::fromStdString(UserFile()),
                     QString::fromStdString(wordlist::LoginName()))));
        QVERIFY(!Find<QPushButton>("terugzetten")->isEnabled());
    }

    // Another program puts the copy back (a file manager) or writes the file (a second
    // window): the editor reads it at once when nothing of the teacher's would be lost, and
    // otherwise offers to.
    void aFileChangedOnDiskIsReadOrOffered() {
        Open();
        TypeWord("zeilboot");
        Click("opslaan");
        auto answering = OnNextDialog([](QWidget* box) { Press(box, "Ja"); });
        Click("terug");
        QVERIFY(window_->model().Level(1).back() != "zeilboot");
        std::filesystem::rename(UserFile() + ".bak", UserFile());
        QTRY_VERIFY(Text("bron").contains("eigen woorden van deze gebruiker"));
        QCOMPARE(window_->model().Level(1).back(), std::string("zeilboot"));
        QVERIFY2(Text("status").contains("buiten deze editor veranderd en opnieuw ingelezen"),
                 qPrintable(Text("status")));

        TypeWord("vuurtoren");
        // The window as small as it goes, and the offer so large that it takes lines.
        window_->resize(window_->minimumSizeHint().width(), 1);
        auto* offer = Find<QLabel>("veranderd");
        QFont large = offer->font();
        large.setPointSizeF(large.pointSizeF() * 3);
        offer->setFont(large);
        wordlist::Levels other = window_->model().levels();
        other[0] = {"strandbal"};
        QCOMPARE(WriteGroupFile(UserFile(), other), std::string());
        QTRY_VERIFY(Find<QWidget>("inlezen")->isVisible());
        // The window makes room for every line of the offer: the levels keep theirs.
        QApplication::processEvents();
        QVERIFY(offer->height() >= offer->heightForWidth(offer->width()));
        const QWidget* level = Find<QListView>("nivo1")->parentWidget();
        QVERIFY2(level->height() >= level->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1 of %2")
                                .arg(level->height())
                                .arg(level->minimumSizeHint().height())));
        QVERIFY(window_->Modified());  // nothing taken away unasked
        QCOMPARE(window_->model().Level(1).back(), std::string("vuurtoren"));
        QVERIFY(Text("veranderd").contains("buiten deze editor veranderd"));
        Shoot("editor-veranderd");
        Click("inlezen");
        QCOMPARE(window_->model().Level(1), std::vector<std::string>{"strandbal"});
        QVERIFY(!window_->Modified());
        QVERIFY(!Find<QWidget>("inlezen")->isVisible());
    }

    // A file cut off in the middle of its last line, as a full disk leaves it: shown as damaged,
    // and both ways out work in the editor, without a terminal.
    void aDamagedOwnFileIsPutAsideOrSavedOver() {
        Open();
        Click("opslaan");
        const std::string whole = testing::ReadBytes(UserFile());
        const std::string damaged = whole.substr(0, whole.size() - 5);
        testing::WriteBytes(UserFile(), damaged);
        QVERIFY(!IsWordFile(UserFile()));  // what the writer would refuse to replace
        auto* group = Find<QComboBox>("groep");
        group->setFocus();
        QTest::keyClick(group, Qt::Key_Up);
        QTest::keyClick(group, Qt::Key_Down);
        QVERIFY2(Text("status").contains("is niet in orde"), qPrintable(Text("status")));

        auto answering = OnNextDialog([](QWidget* box) { Press(box, "Ja"); });
        Click("terug");
        QVERIFY(!std::filesystem::exists(UserFile()));
        QCOMPARE(testing::ReadBytes(UserFile() + ".bak"), damaged);
        QVERIFY(Text("bron").contains("meegeleverde woorden"));

        Click("terugzetten");
        QCOMPARE(testing::ReadBytes(UserFile()), damaged);
        QVERIFY(Text("status").contains("is niet in orde"));
        TypeWord("zeilboot");
        Click("opslaan");
        QVERIFY2(!window_->Modified(), qPrintable(Text("reden")));
        const auto read = ReadGroupFile(UserFile());
        QVERIFY(!read.fatal);
        QCOMPARE(read.levels[0].back(), std::string("zeilboot"));
    }

    // Once the administrator has added the teacher to the group, one click saves for every
    // pupil: the file is theirs to read and the group's to save over, and the status line says
    // who gets the words; the list comes out again with a copy kept.
    void theWordsForEveryPupilOfTheComputer() {
        Open();
        auto* forPupils = Find<QPushButton>("opslaanvoorleerlingen");
        QVERIFY(!forPupils->isHidden());
        QVERIFY(!Find<QPushButton>("leerlingenweg")->isEnabled());
        QVERIFY(Text("volgorde")
                    .contains("2. woorden voor alle leerlingen op deze computer: " +
                              QString::fromStdString(SharedFolder())));
        TypeWord("zeilboot");
        Shoot("editor-voor-leerlingen");
        QTest::mouseClick(forPupils, Qt::LeftButton);
        QVERIFY(!window_->Modified());
        QCOMPARE(ReadGroupFile(SharedFile()).levels[0].back(), std::string("zeilboot"));
        struct stat status {};
        QCOMPARE(::stat(SharedFile().c_str(), &status), 0);
        QCOMPARE(status.st_mode & 07777, 0664U);
        QVERIFY(!std::filesystem::exists(UserFile()));
        QCOMPARE(Text("status"),
                 QStringLiteral("Opgeslagen in %1. Deze woorden krijgen alle leerlingen op deze "
                                "computer, vanaf het volgende woord.")
                     .arg(QString::fromStdString(SharedFile())));
        QVERIFY(Text("bron").contains("woorden voor alle leerlingen op deze computer"));

        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Text("status"),
                 QStringLiteral("Opgeslagen in %1. Deze woorden krijgt alleen wie als %2 inlogt, "
                                "vanaf het volgende woord.")
                     .arg(QString::fromStdString(UserFile()),
                          QString::fromStdString(wordlist::LoginName())));

        TypeWord("vuurtoren");
        Menu(Qt::Key_B, Qt::Key_L);  // Bestand, Opslaan voor alle leerlingen
        QCOMPARE(ReadGroupFile(SharedFile()).levels[0].back(), std::string("vuurtoren"));

        auto answering = OnNextDialog([](QWidget* box) { Press(box, "Ja"); });
        Click("leerlingenweg");
        QVERIFY(!std::filesystem::exists(SharedFile()));
        QVERIFY(std::filesystem::exists(SharedFile() + ".bak"));
        QVERIFY(!Find<QPushButton>("leerlingenweg")->isEnabled());
    }

    // Where the folder for every pupil is missing, the button is there and says what to do.
    void withoutTheFolderForEveryPupilTheTeacherIsToldWhy() {
        Open(false);
        auto* forPupils = Find<QPushButton>("opslaanvoorleerlingen");
        QVERIFY(!forPupils->isHidden());
        QVERIFY(Find<QPushButton>("leerlingenweg")->isHidden());
        QVERIFY(forPupils->toolTip().contains("is er niet"));
        QString told;
        auto answering = OnNextDialog([&told](QWidget* box) {
            told = qt::LabelText(box);
            Press(box, "OK");
        });
        QTest::mouseClick(forPupils, Qt::LeftButton);
        QVERIFY2(told.contains(QStringLiteral("de map %1 is er niet. Die maakt het pakket "
                                              "raadsloep bij het installeren")
                                   .arg(QString::fromStdString(SharedFolder()))),
                 qPrintable(told));
        QVERIFY(!std::filesystem::exists(SharedFolder()));
    }
};

}  // namespace raadsloep::editor

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::qt::InstallDutchQtTexts(app);
    raadsloep::editor::EditorFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "editor_files_test.moc"
