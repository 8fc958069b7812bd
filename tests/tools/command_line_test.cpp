// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// raadsloep-woorden as a teacher uses it: write a file, read it back, refuse bad input.
#include "woorden/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "raadsloep/shared_word_folder.h"
#include "support/temp_folder.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_choice.h"
#include "wordstore/word_file.h"

namespace raadsloep::woorden {
namespace {

using ::testing::HasSubstr;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The tool, the Line helper and the WordChooser below must be given this same key, or words
// encoded by one would not decode in the other.
constexpr std::string_view kKey = "schatkist";

const std::string kList =
    "# Woorden voor een proef\n"
    "[nivo 1]\nvis\nkat\n[nivo 2]\nmaan\nhuis\n[nivo 3]\nkast\nlucht\n"
    "[nivo 4]\nschool\nhaai\n[nivo 5]\ntijger\nzandbak\n";

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// Calls RunCommand in the test's own process, with string streams in place of the terminal, so
// that the exit code and both outputs can be checked apart.
ToolRun Woorden(std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommand(arguments, kKey, out, err);
    return {code, out.str(), err.str()};
}

// One line as it stands in a word file: encoded first, then quoted, then ended with CR LF. The
// header with the word count has the same form, so Line("10") is a valid first line.
std::string Line(std::string_view plain) {
    return wordstore::QuoteLine(wordstore::EncodeText(plain, kKey)) + "\r\n";
}

// GoogleTest makes a new fixture object for each test, so every test starts with its own folder
// and the fixed names lijst.txt and db/3.kwl do not clash between tests.
class WoordenTest : public ::testing::Test {
  protected:
    std::string ListFile(const std::string& text) {
        const std::string path = folder_ / "lijst.txt";
        WriteBytes(path, text);
        return path;
    }
    // Gives the path without making db. Tests in which the tool has to create the file make that
    // folder first, since the tool refuses a missing folder of this name.
    std::string Target() const { return folder_ / "db/3.kwl"; }

    TempFolder folder_;
};

TEST_F(WoordenTest, ListToFileToListGivesTheWordsBack) {
    std::filesystem::create_directories(folder_.path() / "db");
    const ToolRun written = Woorden({"schrijf", ListFile(kList), Target()});
    ASSERT_EQ(written.code, kExitDone) << written.err;
    EXPECT_THAT(written.out, HasSubstr("10 woorden, 2 per nivo"));

    const std::string bytes = ReadBytes(Target());
    EXPECT_TRUE(bytes.starts_with(Line("10") + Line("vis") + Line("kat")));

    const ToolRun readBack = Woorden({"lees", Target()});
    EXPECT_EQ(readBack.code, kExitDone) << readBack.err;
    EXPECT_EQ(readBack.err, "");
    EXPECT_EQ(readBack.out,
              "[nivo 1]\nvis\nkat\n[nivo 2]\nmaan\nhuis\n[nivo 3]\nkast\nlucht\n"
              "[nivo 4]\nschool\nhaai\n[nivo 5]\ntijger\nzandbak\n");

    // And the game picks from the file the tool wrote.
    const wordstore::WordChooser chooser(
        folder_.path().string(), [] { return 0.99; }, std::string(kKey));
    // Group 3 matches the file name 3.kwl. Level 4 holds "school" and "haai", and a random number
    // of 0.99, near the top of its range, has to give the last of the two.
    EXPECT_EQ(chooser.PickWord(3, 4).word, "haai");
}

// "aa", "ba", ...: distinct words for serial numbers from `first` on, `count` of them.
std::string ListWords(int count, int first) {
    std::string words;
    // Writes the serial number in base 26 with the lowest digit first, padded to two letters: 0
    // gives "aa", 1 "ba", 26 "ab" and 676 "aab". A longer word ends in a digit that is not zero,
    // so no two serial numbers share a word.
    for (int serial = first; serial < first + count; ++serial) {
        std::string word;
        for (int n = serial; word.size() < 2 || n > 0; n /= 26) {
            word += static_cast<char>('a' + n % 26);
        }
        words += word + '\n';
    }
    return words;
}

// Numbers the words on from level to level: with sizes 64 and 10 the second level starts at serial
// 64, "mc". Without that the levels would share words, and the note about a repeated word would
// break the tests that expect an empty error output. The text has the exact layout that "lees"
// prints, so it can be compared whole.
std::string ListOfSizes(const std::vector<int>& sizes) {
    std::string list;
    int first = 0;
    for (std::size_t level = 0; level < sizes.size(); ++level) {
        list += "[nivo " + std::to_string(level + 1) + "]\n" + ListWords(sizes[level], first);
        first += sizes[level];
    }
    return list;
}

// Levels in the file are equally long, so words are repeated to fill them. The least common
// multiple of 64 and 10 is 320: a word of the large levels stands there 5 times, one of level 2 32
// times, and 5 x 320 makes 1600 lines. Reading back must fold the repeats into the original list.
TEST_F(WoordenTest, LevelsOfDifferentSizesAreWrittenAndReadBack) {
    std::filesystem::create_directories(folder_.path() / "db");
    const std::string list = ListOfSizes({64, 10, 64, 64, 64});
    const ToolRun written = Woorden({"schrijf", ListFile(list), Target()});
    ASSERT_EQ(written.code, kExitDone) << written.err;
    EXPECT_EQ(written.err, "");
    EXPECT_THAT(written.out, HasSubstr("3.kwl: nivo 1 tot en met 5 hebben 64, 10, 64, 64 en 64 "
                                       "woorden; 1600 regels, 320 per nivo"));
    const ToolRun readBack = Woorden({"lees", Target()});
    EXPECT_EQ(readBack.code, kExitDone) << readBack.err;
    EXPECT_EQ(readBack.err, "");
    EXPECT_EQ(readBack.out, list);
}

// Sizes without a common multiple in a file: written and read back without a remark, as the
// teacher's sound list it is.
TEST_F(WoordenTest, AnUnevenFillIsWrittenAndReadBackWithoutRemarks) {
    std::filesystem::create_directories(folder_.path() / "db");
    const std::string list = ListOfSizes({61, 10, 63, 25, 61});
    const ToolRun written = Woorden({"schrijf", ListFile(list), Target()});
    ASSERT_EQ(written.code, kExitDone) << written.err;
    EXPECT_EQ(written.err, "");
    // An equal share for each word would take 61 x 50 x 63 = 192150 lines per level, far above the
    // largest header of 32767. The file gets the largest multiple of five below that, 5 x 6553 =
    // 32765. As 6553 is no multiple of 61, some words stand there once more than others, and
    // "lees" must not remark on it.
    EXPECT_THAT(written.out, HasSubstr("32765 regels, 6553 per nivo"));
    const ToolRun readBack = Woorden({"lees", Target()});
    EXPECT_EQ(readBack.code, kExitDone) << readBack.err;
    EXPECT_EQ(readBack.out, list);
    EXPECT_EQ(readBack.err, "");
}

// A word twice is no reason to refuse: the file is written with the word twice, and says so.
TEST_F(WoordenTest, ARepeatedWordIsWrittenWithANote) {
    std::filesystem::create_directories(folder_.path() / "db");
    const std::string list = kList + "vis\n";
    const ToolRun written = Woorden({"schrijf", ListFile(list), Target()});
    ASSERT_EQ(written.code, kExitDone) << written.err;
    EXPECT_EQ(written.err, folder_ / "lijst.txt" + ":17: let op: \"vis\" staat ook op regel 3\n");
    const ToolRun readBack = Woorden({"lees", Target()});
    EXPECT_EQ(readBack.code, kExitDone) << readBack.err;
    EXPECT_THAT(readBack.out, HasSubstr("[nivo 5]\ntijger\nzandbak\nvis\n"));
}

TEST_F(WoordenTest, LeesShowsControlCharactersEscaped) {
    const std::string title = "\x1b]0;gekaapt\x07";
    // A header of 5 gives one word per level. The literals are split after \xAE and \x9b because a
    // hex escape would swallow the "c" and "2" that follow, and the word with a zero byte needs
    // its length of 3, or it would end at "n".
    WriteBytes(Target(), Line("5") + Line(title) +
                             Line("ab\xE2\x80\xAE"
                                  "cd") +
                             Line("kat") + Line(std::string("n\0l", 3)) +
                             Line("\x9b"
                                  "2J"));
    const ToolRun run = Woorden({"lees", Target()});
    EXPECT_EQ(run.code, kExitRefused);
    EXPECT_EQ(run.out,
              "[nivo 1]\n\\x1b]0;gekaapt\\x07\n[nivo 2]\nab\\u202ecd\n[nivo 3]\nkat\n"
              "[nivo 4]\nn\\x00l\n[nivo 5]\n\\x9b2J\n");
    EXPECT_THAT(run.err, HasSubstr("3.kwl:2: het woord \"\\x1b]0;gekaapt\\x07\" kan het spel"));
    for (const char c : run.out + run.err) {
        // The cast matters where char is signed: a byte from 128 up would be negative there and
        // count as below 32.
        EXPECT_FALSE(static_cast<unsigned char>(c) < 32 && c != '\n') << int(c);
    }
}

TEST_F(WoordenTest, AWriteRemovesItsOwnStaleTemporaryFiles) {
    std::filesystem::create_directories(folder_.path() / "db");
    const std::string stale = folder_ / "db/.raadsloep-Ab12Cd";
    const std::string fresh = folder_ / "db/.raadsloep-Xy34Zw";
    const std::string other = folder_ / "db/.raadsloep-notes";
    for (const auto& path : {stale, fresh, other}) {
        WriteBytes(path, "half");
    }
    const auto twoHoursAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    // Set after the files are written, since writing makes them new again. The file with the other
    // name is made just as old, so that its name alone can save it.
    std::filesystem::last_write_time(stale, twoHoursAgo);
    std::filesystem::last_write_time(other, twoHoursAgo);
    ASSERT_EQ(Woorden({"schrijf", ListFile(kList), Target()}).code, kExitDone);
    EXPECT_FALSE(std::filesystem::exists(stale));  // left by a kill, long ago
    EXPECT_TRUE(std::filesystem::exists(fresh));   // another write may be busy with it
    EXPECT_TRUE(std::filesystem::exists(other));   // not a name this tool makes
}

TEST_F(WoordenTest, ARefusedListWritesNothingAndKeepsTheOldFile) {
    WriteBytes(Target(), "old contents");
    const ToolRun run = Woorden({"schrijf", ListFile(kList + "Kat\nzee-egel\n"), Target()});
    EXPECT_EQ(run.code, kExitRefused);
    // Both wrong words are reported in one run, so a teacher can mend the list in one go.
    EXPECT_THAT(run.err, HasSubstr("lijst.txt:17: \"Kat\" mag alleen"));
    EXPECT_THAT(run.err, HasSubstr("lijst.txt:18: \"zee-egel\" mag alleen"));
    EXPECT_THAT(run.err, HasSubstr("3.kwl: niets geschreven"));
    EXPECT_EQ(ReadBytes(Target()), "old contents");
    // The iterator leaves out "." and "..", so the one entry is 3.kwl itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path() / "db"),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}

TEST_F(WoordenTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    const ToolRun run = Woorden({"schrijf", ListFile(kList), folder_ / "no-such-folder/3.kwl"});
    EXPECT_EQ(run.code, kExitRefused);
    EXPECT_THAT(run.err, HasSubstr("3.kwl: de map \"" + folder_ / "no-such-folder" +
                                   "\" bestaat niet; maak die eerst of verbeter de naam\n"));
    EXPECT_THAT(run.err, HasSubstr("niets geschreven"));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "no-such-folder"));
}

TEST_F(WoordenTest, AMissingListIsRefused) {
    const ToolRun run = Woorden({"schrijf", folder_ / "geen.txt", Target()});
    EXPECT_EQ(run.code, kExitRefused);
    EXPECT_THAT(run.err, HasSubstr("de woordenlijst bestaat niet"));
    EXPECT_FALSE(std::filesystem::exists(Target()));
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits or
// underscores. The bytes are a std::string because one case contains a zero byte.
struct Damage {
    const char* name;
    std::string bytes;
    const char* message;
};

// WoordenTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class DamagedFileTest : public WoordenTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, LeesSaysWhatIsWrong) {
    WriteBytes(Target(), GetParam().bytes);
    const ToolRun run = Woorden({"lees", Target()});
    EXPECT_EQ(run.code, kExitRefused);
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
}

// One sound word per level, fit for a header of 5. Put behind another header, it leaves that
// header as the one thing wrong.
const std::string kFiveWords =
    Line("vis") + Line("maan") + Line("kast") + Line("haai") + Line("bak");

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        Damage{"Empty", "", "er is geen kopregel"},
        Damage{"HeaderNoNumber", Line("tien") + kFiveWords,
               "3.kwl:1: de kopregel \"tien\" is geen getal"},
        Damage{"HeaderTooLarge", Line("99999") + kFiveWords, "is groter dan 32767"},
        Damage{"HeaderTooSmall", Line("3") + kFiveWords, "te weinig voor vijf nivo's"},
        Damage{"FewerLines", Line("10") + kFiveWords,
               "de kopregel noemt 10 woorden (2 per nivo), maar het bestand heeft er maar 5"},
        Damage{"NoQuotes",
               Line("5") + wordstore::EncodeText("vis", kKey) + "\r\n" + Line("a") + Line("b") +
                   Line("c") + Line("d"),
               "3.kwl:2: deze regel staat niet tussen aanhalingstekens"},
        Damage{
            "Unplayable",
            Line("5") + Line("Vis") + Line("b") + Line("c") + Line("d") + Line("zeventienletterss"),
            "3.kwl:2: het woord \"Vis\" kan het spel niet spelen"},
        Damage{"Garbage", std::string("\x00\xff\"\r\r\n\x01", 7), "geen getal"},
        // What the game does with a header that gives no level size depends on line 2.
        Damage{"HeaderNoNumberPlayable", Line("tien") + Line("vis"),
               "3.kwl:1: de kopregel \"tien\" is geen getal; het spel kiest dan in elk nivo "
               "het woord op regel 2"},
        Damage{"HeaderTooSmallUnplayable", Line("3") + Line("Vis"),
               "3.kwl:1: de kopregel noemt 3 woorden: te weinig voor vijf nivo's; het spel kan "
               "dan geen woord van deze groep spelen"},
        Damage{"HeaderAlone", Line("0"), "het spel kan dan geen woord van deze groep spelen"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing path and a folder get different messages, so a teacher can tell a typing error from a
// wrong kind of target.
TEST_F(WoordenTest, LeesOnAFolderOrNothing) {
    EXPECT_THAT(Woorden({"lees", folder_ / "nee.kwl"}).err, HasSubstr("bestaat niet"));
    EXPECT_THAT(Woorden({"lees", folder_.path().string()}).err,
                HasSubstr("kan niet gelezen worden"));
}

// Needs no fixture: these runs have to end on their arguments alone, before a file matters.
TEST(WoordenUse, HelpAndWrongUse) {
    const ToolRun help = Woorden({"--help"});
    EXPECT_EQ(help.code, kExitDone);
    EXPECT_THAT(help.out, HasSubstr("raadsloep-woorden schrijf [--vervang] LIJST.txt BESTAND.kwl"));
    // The four folders the game looks in, first to last.
    EXPECT_THAT(help.out, HasSubstr("$XDG_DATA_HOME/raadsloep/db"));
    // Built from the constant the game's code shares, so the help cannot name another folder
    // unnoticed.
    EXPECT_THAT(help.out, HasSubstr("2. de woorden voor alle leerlingen op deze computer: " +
                                    std::string(wordstore::kSharedWordFolder) + "\n"));
    EXPECT_THAT(help.out, HasSubstr("raadsloep/db in elke map van $XDG_DATA_DIRS"));
    EXPECT_THAT(help.out, HasSubstr("de map db naast het programma"));
    EXPECT_THAT(help.out, HasSubstr("3 woordbestand geschreven, maar het verslag niet"));

    // Too few or too many arguments, an empty name, a misspelt or unknown option and an unknown
    // command end alike. "--vervang" does not count as a file name, so with "a.txt" alone the
    // target is still missing.
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{},
                                               {"schrijf", "a.txt"},
                                               {"schrijf", "--vervang", "a.txt"},
                                               {"schrijf", "--vervng", "a.txt", "b.kwl"},
                                               {"lees"},
                                               {"lees", "a", "b"},
                                               {"lees", "-x"},
                                               {"lees", ""},
                                               {"schrijf", "-v", "a.txt", "b.kwl"},
                                               {"schrijf", "", "b.kwl"},
                                               {"maak", "x"}}) {
        const ToolRun run = Woorden(arguments);
        EXPECT_EQ(run.code, kExitWrongUse);
        EXPECT_THAT(run.err, HasSubstr("Gebruik:"));
        // After a mistake the usage goes to the error output, while --help, which was asked for,
        // prints to standard output.
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace raadsloep::woorden
