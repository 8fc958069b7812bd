// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// From the editor to the game: words saved for group 5 in the user's data folder, or for every
// pupil of the computer, are the words the game then lays out, with the folders found by the
// desktop's rules.
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QtTest>
#include <fstream>
#include <memory>

#include "editor/editor_window.h"
#include "qt/game_waits.h"
#include "qt/main_window.h"
#include "qt/qt_test_support.h"
#include "support/temp_folder.h"
#include "wordlist/shared_access.h"
#include "wordstore/desktop_word_folders.h"

namespace raadsloep {

// The ten words of the teacher's list, two in each level.
const std::vector<std::string> kWords{"vuurtoren", "zeilboot", "strandbal", "kustlijn",  "golfslag",
                                      "zandbank",  "schelpen", "eb",        "vloedlijn", "zeester"};

class EditorToGameTest : public QObject {
    Q_OBJECT

    // The editor opened at group 5 with the teacher's list imported, and `save` pressed.
    static QString SaveTheList(const std::vector<std::string>& folders, const std::string& shared,
                               const std::string& list, const char* save) {
        std::ofstream file(list);
        for (int level = 0; level < 5; ++level) {
            file << "[nivo " << level + 1 << "]\n"
                 << kWords[2 * level] << '\n'
                 << kWords[2 * level + 1] << '\n';
        }
        file.close();
        editor::EditorWindow editor(folders, nullptr, shared);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor) || !editor.ShowGroup(5)) {
            return QStringLiteral("the editor did not show group 5");
        }
        editor.ImportFrom(QString::fromStdString(list));
        if (editor.model().Total() != 10) {
            return QStringLiteral("the list did not import");
        }
        QTest::mouseClick(editor.findChild<QPushButton*>(save), Qt::LeftButton);
        return editor.Modified() ? QStringLiteral("not saved")
                                 : editor.findChild<QLabel*>("status")->text();
    }

    // The game on these folders plays group 3 from the shipped "maan", then group 5's words.
    static void PlaysTheListAtGroupFive(const std::vector<std::string>& folders) {
        qt::MainWindow game(folders);
        const auto answering = qt::OnNextDialog([](QWidget* prompt) {
            prompt->findChild<QLineEdit*>()->setText("Noor");
            qt::Press(prompt, "OK");
        });
        QVERIFY(qt::Started(game));
        QCOMPARE(game.engine().state().currentWord, std::string("maan"));  // group 3: shipped
        QTest::mouseClick(game.controls().Widget("cmd_2"), Qt::LeftButton);
        const std::string word = game.engine().state().currentWord;
        QVERIFY2(std::find(kWords.begin(), kWords.end(), word) != kWords.end(), word.c_str());
        const auto cell = [&](std::size_t at) {
            return game.controls().Widget(QStringLiteral("letter_%1").arg(at));
        };
        QVERIFY(cell(word.size() - 1)->isVisible());
        QVERIFY(!cell(word.size())->isVisible());
        QCOMPARE(game.controls().Get<QLabel>("letter_0")->text(), QString(" . "));
    }

  private slots:
    void initTestCase() { qt::IgnoreOffscreenNotices(); }

    void wordsSavedForGroupFiveAreLaidOutByTheGame() {
        const testing::TempFolder root;
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root / "home"));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(root / "school"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(root / "config"));
        const qt::OneWordDb shipped("maan");  // every shipped group has only "maan"
        const auto folders = wordstore::DesktopWordFolders(shipped.path(), root / "klas");
        const QString said = SaveTheList(folders, root / "klas", root / "zee.txt", "opslaan");
        QVERIFY2(said.contains("Deze woorden krijgt alleen wie als " +
                               QString::fromStdString(wordlist::LoginName()) + " inlogt"),
                 qPrintable(said));
        QVERIFY(std::filesystem::exists(root / "home/raadsloep/db/5.kwl"));
        PlaysTheListAtGroupFive(folders);
    }

    // A teacher saves for every pupil of the computer into a folder shared as the package makes
    // it (set-group-ID, group-writable); a second account without words of its own plays them.
    // The file is readable by every pupil and writable by the group whatever the umask.
    void wordsSavedForEveryPupilReachAnotherAccount() {
        const testing::TempFolder root;
        const std::string shared = root / "klas";
        std::filesystem::create_directory(shared);
        QCOMPARE(::chmod(shared.c_str(), 02775), 0);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root / "juf"));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(root / "school"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(root / "config"));
        const qt::OneWordDb shipped("maan");
        const mode_t umask = ::umask(077);
        const QString said = SaveTheList(wordstore::DesktopWordFolders(shipped.path(), shared),
                                         shared, root / "zee.txt", "opslaanvoorleerlingen");
        ::umask(umask);
        QVERIFY2(said.contains("Deze woorden krijgen alle leerlingen op deze computer"),
                 qPrintable(said));
        struct stat status {};
        QCOMPARE(::stat((shared + "/5.kwl").c_str(), &status), 0);
        QCOMPARE(status.st_mode & 07777, 0664U);
        QVERIFY(!std::filesystem::exists(root / "juf/raadsloep/db"));

        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root / "leerling"));
        PlaysTheListAtGroupFive(wordstore::DesktopWordFolders(shipped.path(), shared));
    }

    // Without HOME and XDG_DATA_HOME (a relative one counts as none) the user has no own folder:
    // the game and the editor look at no "//.local/share", relative school folders are passed
    // over, and the editor says why it saves nothing instead of writing somewhere else.
    void withoutAnOwnFolderTheSchoolsWordsAreReadAndNothingIsSaved() {
        const testing::TempFolder root;
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        qputenv("XDG_DATA_HOME", "eigen");
        qputenv("XDG_DATA_DIRS", "school:" + QByteArray::fromStdString(root / "school"));
        const qt::OneWordDb shipped("maan");
        const std::vector<std::string> folders =
            wordstore::DesktopWordFolders(shipped.path(), root / "klas");
        QCOMPARE(folders, (std::vector<std::string>{"", root / "klas", root / "school/raadsloep/db",
                                                    shipped.path() + "/db"}));
        {
            editor::EditorWindow editor(folders, nullptr);
            QVERIFY(editor.ShowGroup(5));
            const std::string list = root / "zee.txt";
            std::ofstream(list) << "[nivo 1]\nzee\n[nivo 2]\nzand\n[nivo 3]\nzon\n[nivo 4]\nduin\n"
                                   "[nivo 5]\nstrand\n";
            editor.ImportFrom(QString::fromStdString(list));
            QVERIFY2(!editor.model().HasRefusal(), editor.model().WhyNoSave().c_str());
            QString told;
            const auto answering = qt::OnNextDialog([&told](QWidget* box) {
                told = qt::LabelText(box);
                qt::Press(box, "OK");
            });
            QVERIFY(!editor.Save());
            QVERIFY2(told.contains("geen map voor eigen woorden"), qPrintable(told));
        }
        qputenv("HOME", home);
    }
};

}  // namespace raadsloep

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::EditorToGameTest test;
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    return QTest::qExec(&test, argc, argv);
}

#include "editor_to_game_test.moc"
