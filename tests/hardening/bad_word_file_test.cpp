// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and odd word files against the real reader and the real window: whatever the bytes,
// nothing crashes, no cell beyond the sixteenth is used, a 50 MB line costs no 50 MB, and the
// pupil gets a word to play or the Dutch message that says which file is wrong.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "hardening/window_support.h"
#include "qt/game_waits.h"
#include "qt/main_window.h"
#include "qt/offscreen_notices.h"
#include "raadsloep/word_file_key.h"
#include "support/temp_folder.h"
#include "wordlist/problem_text.h"
#include "wordstore/line_reader.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_choice.h"
#include "wordstore/word_file.h"

namespace raadsloep::hardening {
namespace {

using qt::ArrayName;
using qt::LetterRowControl;
using qt::MainWindow;

// Lays out a program folder with a damaged or odd db/3.kwl and runs it through two checks in turn.
// CheckReader asks WordChooser for a word at every level, and CheckWindow then clicks group 3 in a
// real MainWindow and looks at what the pupil sees. Most cases are rows of BadFiles(), each naming
// the words and the refusal to expect; the window check is left out once the reader check has
// failed. The file without read permission stands apart, since root must first start a copy of the
// program as another user. An environment variable tells main which of the two test classes to
// run.
constexpr long long kMegabyte = 1024 * 1024;
// Far below the 50 MB line, far above what a pick and a message box need.
constexpr long long kMostExtraMemory = 16 * kMegabyte;

// Uses the game's own key, so that a row made with it is damaged only where the row means it to
// be.
std::string Scrambled(std::string_view plain) {
    return wordstore::EncodeText(plain, wordstore::wordFileKey);
}

// Scrambles before quoting, so that the line end stays a plain byte or two that splits the file
// whatever the word is.
std::string Line(std::string_view plain, std::string_view end = "\r\n") {
    return wordstore::QuoteLine(Scrambled(plain)) + std::string(end);
}

// The header is text and not a number, so that a row can also write "99999" or "-5".
std::string WordFile(std::string_view header, const std::vector<std::string>& words,
                     std::string_view end = "\r\n") {
    std::string file = Line(header, end);
    for (const auto& word : words) {
        file += Line(word, end);
    }
    return file;
}

// Bytes of every value but the two line ends.
std::string Garbage(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        // Draws again on a line end: a stray CR or LF would split the garbage, and the caller
        // counts on one line of exactly `size` bytes.
        do {
            c = static_cast<char>(random() & 0xFF);
        } while (c == '\r' || c == '\n');
    }
    return bytes;
}

// Writes `pattern` over and over in the middle, in pieces, so that the test itself never holds
// the 50 MB.
void WriteWithHugeLine(const std::string& path, const std::string& before,
                       const std::string& pattern, std::size_t size, const std::string& after) {
    // An ofstream makes no folders, so db/ has to be there before the file is opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << before;
    std::string piece;
    // Only whole patterns go into a piece, so that the next piece goes on where this one stopped.
    // A pattern of 9 bytes fits 116,508 times in 1,048,576, which makes a piece of 1,048,572
    // bytes.
    while (piece.size() + pattern.size() <= std::size_t(kMegabyte)) {
        piece += pattern;
    }
    // The last write is cut to what is left. With pieces of 1,048,572 bytes, 50 MB takes fifty
    // whole ones and then 200 bytes.
    for (std::size_t written = 0; written < size; written += piece.size()) {
        file.write(piece.data(),
                   static_cast<std::streamsize>(std::min(piece.size(), size - written)));
    }
    file << after;
}

// One word for each of the five levels, all different, so that a word given to the wrong level
// shows.
const std::vector<std::string> kFive{"kat", "maan", "vis", "boom", "roos"};

using Then = turn::WordRefusal::Then;

struct BadFile {
    const char* name;
    std::function<void(const std::string& folder)> make;  // lays out db/ in the program folder
    // The word the game plays for every level, or empty where it plays none.
    std::vector<std::string> levels;
    // Why the pupil gets a message instead of the first level's word, or kNone.
    wordstore::WordProblem refusal = wordstore::WordProblem::kNone;
    // What the first level's box leaves the pupil to do, or kNone where there is no box.
    Then then = Then::kNone;
};

std::string Db3(const std::string& folder) {
    return folder + "/db/3.kwl";
}

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files{
        {"binary garbage",
         [](const std::string& folder) {
             std::mt19937 random(3);
             const char* ends[] = {"\r\n", "\n", "\r"};
             std::string bytes = Garbage(random, 3000);
             for (int line = 0; line < 20; ++line) {
                 bytes += ends[random() % 3];
                 bytes += Garbage(random, 19 + random() % 200);  // each longer than 16 + quotes
             }
             testing::WriteBytes(Db3(folder), bytes);
         },
         {"", "", "", "", ""},
         wordstore::WordProblem::kDamaged,
         Then::kOtherGroup},  // the first line runs on past any header
        {"a 50 MB word line",
         [](const std::string& folder) {
             WriteWithHugeLine(Db3(folder), Line("5") + "\"", "x", 50 * kMegabyte,
                               "\"\r\n" + WordFile("5", kFive).substr(Line("5").size()));
         },
         {"", "", "", "", ""},
         wordstore::WordProblem::kDamaged,
         Then::kOtherGroup},
        {"a 50 MB header line",
         [](const std::string& folder) {
             // "5" and then fifty million zeros: far above 32,767, so counted as 0. The key
             // repeats every nine letters, and so do the scrambled zeros.
             const std::string zeros = Scrambled("0000000000").substr(1);
             WriteWithHugeLine(Db3(folder), "\"" + Scrambled("5"), zeros, 50 * kMegabyte,
                               "\"\r\n" + WordFile("5", kFive).substr(Line("5").size()));
         },
         {"", "", "", "", ""},
         wordstore::WordProblem::kDamaged,
         Then::kOtherGroup},
        {"a header of 99999",
         [](const std::string& folder) {
             testing::WriteBytes(Db3(folder), WordFile("99999", kFive));
         },
         {"kat", "kat", "kat", "kat", "kat"}},
        {"a header of -5",
         [](const std::string& folder) { testing::WriteBytes(Db3(folder), WordFile("-5", kFive)); },
         {"kat", "kat", "kat", "kat", "kat"}},
        {"CR without LF",
         [](const std::string& folder) {
             testing::WriteBytes(Db3(folder), WordFile("5", kFive, "\r"));
         },
         kFive},
        {"LF only",
         [](const std::string& folder) {
             testing::WriteBytes(Db3(folder), WordFile("5", kFive, "\n"));
         },
         kFive},
        {"a file of only quotes",
         [](const std::string& folder) { testing::WriteBytes(Db3(folder), std::string(999, '"')); },
         {"", "", "", "", ""},
         wordstore::WordProblem::kDamaged,
         Then::kOtherGroup},
        {"lines of only quotes",
         [](const std::string& folder) {
             std::string lines;
             for (int i = 0; i < 6; ++i) {
                 lines += "\"\"\r\n";
             }
             testing::WriteBytes(Db3(folder), lines);
         },
         {"", "", "", "", ""},
         wordstore::WordProblem::kNoWords,
         Then::kOtherGroup},
        // Read as they are, but refused: the letter row cannot spell them, and the first level
        // holds no other word.
        {"words with capitals",
         [](const std::string& folder) {
             testing::WriteBytes(Db3(folder),
                                 WordFile("5", {"Kat", "MAAN", "vis", "Boom", "roos"}));
         },
         {"", "", "vis", "", "roos"},
         wordstore::WordProblem::kNotWordFile,
         Then::kOtherLevel},
        {"words with \xc3\xa9",
         [](const std::string& folder) {
             testing::WriteBytes(Db3(folder), WordFile("5", {"caf\xc3\xa9", "\xc3\xa9\xc3\xa9n",
                                                             "vis", "boom", "roos"}));
         },
         {"", "", "vis", "boom", "roos"},
         wordstore::WordProblem::kNotWordFile,
         Then::kOtherLevel},
        {"a 40-letter word",
         [](const std::string& folder) {
             testing::WriteBytes(
                 Db3(folder), WordFile("5", {std::string(40, 'a'), "maan", "vis", "boom", "roos"}));
         },
         {"", "maan", "vis", "boom", "roos"},
         wordstore::WordProblem::kTooLong,
         Then::kOtherLevel},
        // One word the letter row cannot spell: another of its level is played in its place.
        {"a capital among good words",
         [](const std::string& folder) {
             testing::WriteBytes(
                 Db3(folder), WordFile("10", {"Kat", "vis", "maan", "maan", "boom", "boom", "roos",
                                              "roos", "zee", "zee"}));
         },
         {"vis", "maan", "boom", "roos", "zee"},
         wordstore::WordProblem::kNone,
         Then::kOtherWord},
        {"a directory named 3.kwl",
         [](const std::string& folder) { std::filesystem::create_directories(Db3(folder)); },
         {"", "", "", "", ""},
         wordstore::WordProblem::kUnreadable,
         Then::kOtherGroup},
        {"an empty db",
         [](const std::string& folder) { std::filesystem::create_directories(folder + "/db"); },
         {"", "", "", "", ""},
         wordstore::WordProblem::kNoFile,
         Then::kOtherGroup},
        {"no db at all",
         [](const std::string&) {},
         {"", "", "", "", ""},
         wordstore::WordProblem::kNoFile,
         Then::kOtherGroup},
        {"an empty file",
         [](const std::string& folder) { testing::WriteBytes(Db3(folder), ""); },
         {"", "", "", "", ""},
         wordstore::WordProblem::kNoWords,
         Then::kOtherGroup},
        {"a header and no words",
         [](const std::string& folder) { testing::WriteBytes(Db3(folder), Line("25")); },
         {"", "", "", "", ""},
         wordstore::WordProblem::kNoWords,
         Then::kOtherGroup},
    };
    return files;
}

// The reader alone: every level, the first, a middle and the last line of its block.
void CheckReader(const std::string& folder, const BadFile& file) {
    for (const double r : {0.0, 0.5, std::nextafter(1.0, 0.0)}) {
        const wordstore::WordChooser chooser(folder, [r] { return r; });
        for (std::int16_t level = 1; level <= wordstore::kLevelCount; ++level) {
            const std::string& expected = file.levels[static_cast<std::size_t>(level - 1)];
            const wordstore::PickedWord picked = chooser.PickWord(3, level);
            QVERIFY2(picked.word.size() <= wordstore::LineReader::kLongestLine,
                     qPrintable(QString::number(picked.word.size())));
            const bool playable = wordstore::PlayProblem(picked) == wordstore::WordProblem::kNone;
            const std::string played = playable ? picked.word : picked.otherWord.value_or("");
            if (!expected.empty()) {
                QCOMPARE(QString::fromStdString(played), QString::fromStdString(expected));
                QVERIFY(picked.problem == wordstore::WordProblem::kNone);
            } else {
                QCOMPARE(QString::fromStdString(played), QString());
                QVERIFY2(wordstore::PlayProblem(picked) != wordstore::WordProblem::kNone,
                         picked.word.c_str());
            }
        }
    }
}

// The real window, group 3 level 1 chosen with its button: the word laid out and won by typing
// it, turn after turn where a word of the level is skipped, or the one message.
void CheckWindow(const std::string& folder, const BadFile& file) {
    const std::string word =
        file.refusal == wordstore::WordProblem::kNone ? file.levels[0] : std::string();
    MainWindow window(folder);
    auto& state = window.engine().state();
    state.pupilName = "Tim";
    state.groupNumber = 3;
    state.levelNumber = 1;
    window.show();
    QTest::qWait(10);

    Pupil pupil([&](const QString&) { return QString::fromStdString(state.currentWord); });
    const long long before = ResidentBytes();
    const bool peakReset = ResetPeakResident();
    QTest::mouseClick(window.controls().Widget("cmd_0"), Qt::LeftButton);
    QVERIFY(qt::BoxesGone());
    const long long peak = PeakResidentBytes();
    QTest::qWait(10);
    const long long after = ResidentBytes();
    QVERIFY2(after - before < kMostExtraMemory,
             qPrintable(QString("%1 MB more held").arg(double(after - before) / kMegabyte)));
    qInfo("%.1f MB more at the peak, %.1f MB more held after",
          double((peakReset ? peak : after) - before) / kMegabyte,
          double(after - before) / kMegabyte);
    if (peakReset) {
        QVERIFY2(
            peak - before < kMostExtraMemory,
            qPrintable(QString("%1 MB more at the peak").arg(double(peak - before) / kMegabyte)));
    }

    QVERIFY(state.wordLength >= 0 && state.wordLength <= turn::kCellCount);
    QCOMPARE(QString::fromStdString(state.currentWord), QString::fromStdString(word));
    int cellsShown = 0;
    for (int i = 0; i < turn::kCellCount; ++i) {
        auto* cell = window.controls().Get<QLabel>(ArrayName("letter", i));
        if (cell->isVisibleTo(cell->parentWidget())) {
            ++cellsShown;
            QCOMPARE(cell->text(), QString(" . "));
        }
    }
    QVERIFY(window.controls().Widget("letter_16") == nullptr);
    auto* list = window.controls().Get<LetterRowControl>("lstletters");
    auto* guess = window.controls().Widget("cmdwoordraden");
    if (word.empty()) {
        // The message names the word's place: the one the reader gives for level 1's only word.
        const wordstore::PickedWord refused =
            wordstore::WordChooser(folder, [] { return 0.0; }).PickWord(3, 1);
        QVERIFY(wordstore::PlayProblem(refused) == file.refusal);
        QCOMPARE(pupil.messages,
                 QStringList{"Raadsloep|" +
                             QString::fromStdString(wordlist::NoWordsMessage(refused, 3, 1))});
        QVERIFY(window.engine().lastRefusal().then == file.then);
        QCOMPARE(cellsShown, 0);
        QCOMPARE(list->count(), 0);
        QVERIFY(!guess->isEnabled());
        return;
    }
    QCOMPARE(cellsShown, int(word.size()));
    QCOMPARE(list->count(), 26);
    QVERIFY(guess->isEnabled());
    // Where the level has a word to skip, enough turns that it is drawn (the window's numbers
    // are not seeded here, so the same every run): told once, and the count goes on.
    const int turns = file.then == Then::kOtherWord ? 30 : 1;
    for (int won = 1; won <= turns; ++won) {
        QCOMPARE(QString::fromStdString(state.currentWord), QString::fromStdString(word));
        QTest::mouseClick(guess, Qt::LeftButton);
        QVERIFY(qt::BoxesGone());
        QCOMPARE(window.controls().Get<QLabel>("lblscore")->text(), QString::number(won));
    }
    const QString win = "Prima \u2068Tim\u2069 !|Je hebt het GOED!";
    QCOMPARE(pupil.messages.count(win), turns);
    if (file.then == Then::kOtherWord) {
        const wordstore::PickedWord skipped =
            wordstore::WordChooser(folder, [] { return 0.0; }).PickWord(3, 1);
        const QString told =
            "Raadsloep|" + QString::fromStdString(wordlist::NoWordsMessage(skipped, 3, 1));
        QVERIFY2(told.contains("Je krijgt een ander woord"), qPrintable(told));
        QCOMPARE(pupil.messages.count(told), 1);
        QVERIFY(window.engine().lastRefusal().then == Then::kOtherWord);
    }
    QCOMPARE(pupil.messages.size(), turns + (file.then == Then::kOtherWord ? 1 : 0));
}

const BadFile kUnreadable{"a file without read permission",
                          [](const std::string& folder) {
                              testing::WriteBytes(Db3(folder), WordFile("5", kFive));
                              ::chmod(Db3(folder).c_str(), 0);
                          },
                          {"", "", "", "", ""},
                          wordstore::WordProblem::kUnreadable,
                          Then::kOtherGroup};

void CheckUnreadable() {
    testing::TempFolder folder;
    kUnreadable.make(folder.path().string());
    // Some users, root among them, can open the file in spite of its mode, and then the refusal
    // cannot be tested. Trying it out covers them all.
    if (std::ifstream(Db3(folder.path().string())).is_open()) {
        QSKIP("this user reads a file without read permission all the same");
    }
    CheckReader(folder.path().string(), kUnreadable);
    // A failed QCOMPARE or QVERIFY returns only from the function it stands in, so the caller has
    // to ask whether to go on.
    if (QTest::currentTestFailed()) {
        return;
    }
    CheckWindow(folder.path().string(), kUnreadable);
}

}  // namespace

class BadWordFileTest : public QObject {
    Q_OBJECT

  private slots:
    void aBadFileGivesAWordOrTheDutchMessage_data() {
        // Qt Test calls this slot first and then runs the slot without _data once for each row. A
        // row holds just an index, as an int needs no registering with Qt.
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < BadFiles().size(); ++i) {
            QTest::newRow(BadFiles()[i].name) << int(i);
        }
    }
    void aBadFileGivesAWordOrTheDutchMessage() {
        QFETCH(int, row);
        const BadFile& file = BadFiles()[static_cast<std::size_t>(row)];
        // A new folder for each row, so that no file of an earlier row can answer for this one.
        testing::TempFolder folder;
        file.make(folder.path().string());
        CheckReader(folder.path().string(), file);
        if (QTest::currentTestFailed()) {
            return;
        }
        CheckWindow(folder.path().string(), file);
    }

    // Root reads every file, so the check runs as the user nobody, in a copy of this program
    // that nobody may run.
    void aFileWithoutReadPermissionIsUnreadable() {
        if (::geteuid() != 0) {
            CheckUnreadable();
            return;
        }
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr) {
            QSKIP("running as root and there is no user nobody to drop to");
        }
        // Copied out at once: getpwnam returns a record that a later call may overwrite.
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        testing::TempFolder copy;
        const std::string home = copy / "home";
        // Mode 0755 lets nobody pass through the folder to reach the program in it.
        QVERIFY(::chmod(copy.path().c_str(), 0755) == 0);
        // A folder that nobody owns, so that the child has somewhere to write; HOME and TMPDIR
        // both point to it.
        QVERIFY(::mkdir(home.c_str(), 0700) == 0 && ::chown(home.c_str(), uid, gid) == 0);
        const QString program = QString::fromStdString(copy / "bad_word_file_tests");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Makes main run UnreadableChild instead of this class, which would otherwise go looking
        // for a user to drop to.
        env.insert("RAADSLOEP_UNREADABLE_CHILD", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(home));
        env.insert("TMPDIR", QString::fromStdString(home));
        env.remove("XDG_RUNTIME_DIR");
        child.setProcessEnvironment(env);
        child.setChildProcessModifier([uid, gid] {
            // Runs in the forked child before the program starts. The groups must go first: after
            // setuid the process is no longer root and may not change them. Exit code 97 tells the
            // parent that this step failed.
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
                ::_exit(97);
            }
        });
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The argument is the name of the slot to run, so UnreadableChild must have one with
        // exactly this name.
        child.start(program, {"aFileWithoutReadPermissionIsUnreadable"});
        QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
        const QByteArray output = child.readAll();
        // Comes before the general check, which 97 would fail too, but without saying why.
        QVERIFY2(child.exitCode() != 97, "could not become the user nobody");
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        // A skipped test also exits with 0, so only the output tells it from one that passed.
        QVERIFY2(!output.contains("SKIP"), output.constData());
    }
};

// The child of aFileWithoutReadPermissionIsUnreadable, running as nobody.
class UnreadableChild : public QObject {
    Q_OBJECT

  private slots:
    void aFileWithoutReadPermissionIsUnreadable() { CheckUnreadable(); }
};

}  // namespace raadsloep::hardening

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    raadsloep::qt::IgnoreOffscreenNotices();
    if (qEnvironmentVariableIsSet("RAADSLOEP_UNREADABLE_CHILD")) {
        raadsloep::hardening::UnreadableChild child;
        return QTest::qExec(&child, argc, argv);
    }
    raadsloep::hardening::BadWordFileTest test;
    const raadsloep::qt::BoxWatch boxWatch;  // a box no test asked for fails it
    return QTest::qExec(&test, argc, argv);
}

#include "bad_word_file_test.moc"
