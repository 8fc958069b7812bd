// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// From the editor to the game: words saved for group 5 in the user's data folder are the words
// the game then lays out, with the folders found by the desktop's rules.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QtTest>
#include <fstream>
#include <memory>

#include "editor/editor_window.h"
#include "qt/main_window.h"
#include "qt/qt_test_support.h"
#include "qt/word_folders_qt.h"
#include "support/temp_folder.h"

namespace raadsloep {

class EditorToGameTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qt::IgnoreOffscreenNotices(); }

    void wordsSavedForGroupFiveAreLaidOutByTheGame() {
        const testing::TempFolder root;
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root / "home"));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(root / "school"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(root / "config"));
        const qt::OneWordDb shipped("maan");  // every shipped group has only "maan"

        const std::vector<std::string> words{"vuurtoren", "zeilboot", "strandbal", "kustlijn",
                                             "golfslag",  "zandbank", "schelpen",  "eb",
                                             "vloedlijn", "zeester"};
        const std::string list = root / "zee.txt";
        std::ofstream(list) << "[nivo 1]\n"
                            << words[0] << '\n'
                            << words[1] << "\n[nivo 2]\n"
                            << words[2] << '\n'
                            << words[3] << "\n[nivo 3]\n"
                            << words[4] << '\n'
                            << words[5] << "\n[nivo 4]\n"
                            << words[6] << '\n'
                            << words[7] << "\n[nivo 5]\n"
                            << words[8] << '\n'
                            << words[9] << '\n';
        {
            editor::EditorWindow editor(qt::DesktopWordFolders(shipped.path()), nullptr);
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            QVERIFY(editor.ShowGroup(5));
            editor.ImportFrom(QString::fromStdString(list));
            QCOMPARE(editor.model().Total(), 10);
            QTest::mouseClick(editor.findChild<QPushButton*>("opslaan"), Qt::LeftButton);
            QVERIFY(!editor.Modified());
        }
        QVERIFY(std::filesystem::exists(root / "home/raadsloep/db/5.kwl"));

        qt::MainWindow game(qt::DesktopWordFolders(shipped.path()));
        const auto answering = qt::OnNextDialog([](QWidget* prompt) {
            prompt->findChild<QLineEdit*>()->setText("Noor");
            qt::Press(prompt, "OK");
        });
        game.Start();
        QCOMPARE(game.engine().state().currentWord, std::string("maan"));  // group 3: shipped
        QTest::mouseClick(game.controls().Widget("cmd_2"), Qt::LeftButton);
        const std::string word = game.engine().state().currentWord;
        QVERIFY2(std::find(words.begin(), words.end(), word) != words.end(), word.c_str());
        const auto cell = [&](std::size_t at) {
            return game.controls().Widget(QStringLiteral("letter_%1").arg(at));
        };
        QVERIFY(cell(word.size() - 1)->isVisible());
        QVERIFY(!cell(word.size())->isVisible());
        QCOMPARE(game.controls().Get<QLabel>("letter_0")->text(), QString(" . "));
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
        const std::vector<std::string> folders = qt::DesktopWordFolders(shipped.path());
        QCOMPARE(folders, (std::vector<std::string>{"", root / "school/raadsloep/db",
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
