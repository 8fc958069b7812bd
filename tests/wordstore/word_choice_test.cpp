// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a word from a group's file: the level blocks, the random offset and the failures.
#include "wordstore/word_choice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "support/case_name.h"
#include "support/temp_folder.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_file.h"

namespace raadsloep::wordstore {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

const double kJustBelowOne = std::nextafter(1.0, 0.0);

// A word file as the tool writes it, from plain lines (header first).
std::string Scrambled(const std::vector<std::string>& plainLines, std::string_view end = "\r\n") {
    std::string file;
    for (const auto& line : plainLines) {
        file += QuoteLine(EncodeText(line, wordFileKey));
        file += end;
    }
    return file;
}

// Word line k (from 1) holds "w<k>", so a result tells which line was read.
std::vector<std::string> NumberedFile(std::string header, int wordLines) {
    std::vector<std::string> lines{std::move(header)};
    for (int k = 1; k <= wordLines; ++k) {
        lines.push_back("w" + std::to_string(k));
    }
    return lines;
}

class WordChoiceTest : public ::testing::Test {
  protected:
    void WriteGroup(std::int16_t group, std::string_view bytes) {
        WriteBytes(folder_ / ("db/" + std::to_string(group) + ".kwl"), bytes);
    }

    PickedWord Pick(std::int16_t group, std::int16_t level, double r) {
        return Pick(group, level, std::vector<double>{r});
    }

    // The random numbers in order; the last again when more are drawn.
    PickedWord Pick(std::int16_t group, std::int16_t level, const std::vector<double>& draws) {
        std::size_t next = 0;
        WordChooser chooser(folder_.path().string(), [&] {
            ++draws_;
            return draws[std::min(next++, draws.size() - 1)];
        });
        return chooser.PickWord(group, level);
    }

    TempFolder folder_;
    int draws_ = 0;  // by all picks of the test
};

struct BlockCase {
    std::int16_t level;
    double r;
    const char* word;
    friend void PrintTo(const BlockCase& c, std::ostream* out) {
        *out << "level " << c.level << ", r " << c.r << ": " << c.word;
    }
};

class LevelBlockTest : public WordChoiceTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(LevelBlockTest, TwentyThreeWordsGiveBlocksOfFour) {
    WriteGroup(5, Scrambled(NumberedFile("23", 23)));
    const auto picked = Pick(5, GetParam().level, GetParam().r);
    EXPECT_EQ(picked.word, GetParam().word);
    EXPECT_EQ(picked.problem, WordProblem::kNone);
}

INSTANTIATE_TEST_SUITE_P(
    FirstAndLastOfEachBlock, LevelBlockTest,
    ::testing::Values(BlockCase{1, 0.0, "w1"}, BlockCase{1, kJustBelowOne, "w4"},
                      BlockCase{2, 0.0, "w5"}, BlockCase{2, kJustBelowOne, "w8"},
                      BlockCase{3, 0.0, "w9"}, BlockCase{3, 0.5, "w11"},
                      BlockCase{3, kJustBelowOne, "w12"}, BlockCase{4, 0.0, "w13"},
                      BlockCase{4, kJustBelowOne, "w16"}, BlockCase{5, 0.0, "w17"},
                      BlockCase{5, kJustBelowOne, "w20"},
                      // a random source that misbehaves still stays inside the block
                      BlockCase{3, 1.0, "w12"}, BlockCase{3, -0.3, "w9"},
                      BlockCase{3, std::numeric_limits<double>::quiet_NaN(), "w9"}),
    [](const ::testing::TestParamInfo<BlockCase>& info) {
        const double r = info.param.r;
        char shortest[32];
        std::snprintf(shortest, sizeof shortest, "R%g", r);
        std::string draw = shortest;
        if (std::isnan(r)) {
            draw = "NotANumber";
        } else if (r == kJustBelowOne) {
            draw = "JustBelowOne";
        }
        return "Level" + std::to_string(info.param.level) + CaseName(draw) + "GivesWord" +
               (info.param.word + 1);
    });

// The word is floor(4 r) into the block: where 4 r has a fraction of a half or more, rounding
// would pick the next one.
INSTANTIATE_TEST_SUITE_P(FloorNotRound, LevelBlockTest,
                         ::testing::Values(BlockCase{1, 0.15, "w1"}, BlockCase{3, 0.2, "w9"},
                                           BlockCase{3, 0.49, "w10"}, BlockCase{3, 0.7, "w11"},
                                           BlockCase{5, 0.65, "w19"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "GivesWordLine" +
                                    (info.param.word + 1);
                         });

class NoLevelSizeTest : public WordChoiceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoLevelSizeTest, EveryLevelGivesTheFirstWordLine) {
    WriteGroup(3, Scrambled(NumberedFile(GetParam(), 12)));
    for (std::int16_t level = 1; level <= 5; ++level) {
        EXPECT_EQ(Pick(3, level, kJustBelowOne).word, "w1") << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, NoLevelSizeTest,
                         ::testing::Values("0", "4", "abc", "", "32768", "-10", "99999"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return "Header" + CaseName(info.param);
                         });

TEST_F(WordChoiceTest, AShortFileGivesItsLastLine) {
    WriteGroup(4, Scrambled(NumberedFile("10", 3)));  // n = 2, but only three word lines
    for (std::int16_t level = 2; level <= 5; ++level) {
        for (const double r : {0.0, kJustBelowOne}) {
            EXPECT_EQ(Pick(4, level, r).word, "w3") << "level " << level << " r " << r;
        }
    }
    EXPECT_EQ(Pick(4, 1, 0.0).word, "w1");
    EXPECT_EQ(Pick(4, 1, kJustBelowOne).word, "w2");
}

TEST_F(WordChoiceTest, LinesMayEndInLfOrCrAlone) {
    for (const std::string_view end : {"\n", "\r"}) {
        WriteGroup(6, Scrambled(NumberedFile("23", 23), end));
        EXPECT_EQ(Pick(6, 3, 0.0).word, "w9");
        EXPECT_EQ(Pick(6, 5, kJustBelowOne).word, "w20");
    }
}

// The file is read in large chunks: a CR LF split between two of them is still one line end.
TEST_F(WordChoiceTest, ALineEndSplitBetweenTwoReadsIsOneLineEnd) {
    constexpr int kLevelSize = 32765 / 5;
    const std::string header = Scrambled({"32765"});
    const std::string fillerLine = std::string(99, 'x') + "\r\n";
    for (const std::size_t crAt : {std::size_t{65535}, std::size_t{65536}, std::size_t{131071}}) {
        // Word lines of x up to a last one whose CR is byte crAt, then "w2" and "w3".
        const std::size_t before = crAt - header.size();
        const std::size_t whole = before / fillerLine.size();
        std::string file = header;
        for (std::size_t k = 0; k < whole; ++k) {
            file += fillerLine;
        }
        file += std::string(before - whole * fillerLine.size(), 'x');
        ASSERT_EQ(file.size(), crAt);
        file += "\r\n" + Scrambled({"w2", "w3"});
        WriteGroup(5, file);
        // Word line whole + 2 is the one right after the split CR LF.
        const double r = (static_cast<double>(whole) + 1.5) / kLevelSize;
        EXPECT_EQ(Pick(5, 1, r).word, "w2") << crAt;
    }
}

// A legal word file's lines are short: the game reads no line of more than 256 bytes and takes a
// file with one as damaged, so that a file of gigabytes without a line end costs no more than
// a sound one. Lines the pick never reaches are not looked at.
struct LongLineCase {
    const char* name;
    std::string (*bytes)();
    std::int16_t level;
    WordProblem problem;  // what the game makes of the pick
    friend void PrintTo(const LongLineCase& c, std::ostream* out) { *out << c.name; }
};

class LongLineTest : public WordChoiceTest, public ::testing::WithParamInterface<LongLineCase> {};

TEST_P(LongLineTest, IsDamageOnceItPassesTheLongestLegalLine) {
    const LongLineCase& c = GetParam();
    WriteGroup(5, c.bytes());
    const PickedWord picked = Pick(5, c.level, 0.0);
    EXPECT_EQ(PlayProblem(picked), c.problem);
    if (c.problem == WordProblem::kDamaged) {
        EXPECT_EQ(picked.word, "");
    }
}

std::string OneWordLine(std::size_t lineBytes) {
    return Scrambled({"5", std::string(lineBytes - 2, 'a'), "w2", "w3", "w4", "w5"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, LongLineTest,
    ::testing::Values(LongLineCase{"LongestLineIsAWordTooLongToPlay",
                                   [] { return OneWordLine(256); }, 1, WordProblem::kTooLong},
                      LongLineCase{"OneByteLongerIsDamage", [] { return OneWordLine(257); }, 1,
                                   WordProblem::kDamaged},
                      LongLineCase{"DamageOnTheWayToTheWord", [] { return OneWordLine(257); }, 3,
                                   WordProblem::kDamaged},
                      LongLineCase{"LongHeader",
                                   [] { return '"' + std::string(300, ' ') + Scrambled({"w1"}); },
                                   1, WordProblem::kDamaged},
                      LongLineCase{"PastTheLastLevelIsNeverRead",
                                   [] {
                                       return Scrambled(
                                                  {"5", "kat", "maan", "vis", "boom", "roos"}) +
                                              std::string(100'000, 'q');
                                   },
                                   5, WordProblem::kNone}),
    [](const auto& info) { return std::string(info.param.name); });

// Eight gigabytes of zeros in a sparse file: nothing on disk, but read whole it would take
// seconds at every word.
TEST_F(WordChoiceTest, AFileOfGigabytesWithoutALineEndIsDamaged) {
    const std::string path = folder_ / "db/5.kwl";
    WriteBytes(path, Scrambled({"5"}) + '"');
    std::filesystem::resize_file(path, std::uintmax_t{8} << 30);
    for (std::int16_t level = 1; level <= kLevelCount; ++level) {
        const PickedWord picked = Pick(5, level, 0.5);
        EXPECT_EQ(picked.problem, WordProblem::kDamaged) << "level " << level;
        EXPECT_EQ(picked.word, "");
    }
}

// Where the word stands, for the message that tells the teacher which word to mend.
TEST_F(WordChoiceTest, APickSaysWhereItsWordLineStands) {
    struct {
        std::vector<std::string> lines;
        std::int16_t level;
        double r;
        int wordNumber;
        int levelOfWord;
    } const cases[] = {
        {NumberedFile("60", 60), 3, kJustBelowOne, 12, 3},  // file line 37
        {NumberedFile("60", 60), 1, 0.0, 1, 1},
        {NumberedFile("10", 3), 5, 0.0, 1, 2},   // a short file: its last line, the second block's
        {NumberedFile("abc", 4), 4, 0.5, 1, 0},  // no levels: the first word line for all
    };
    for (const auto& c : cases) {
        WriteGroup(5, Scrambled(c.lines));
        const PickedWord picked = Pick(5, c.level, c.r);
        EXPECT_EQ(picked.wordNumber, c.wordNumber) << c.lines.front() << " level " << c.level;
        EXPECT_EQ(picked.level, c.levelOfWord) << c.lines.front() << " level " << c.level;
    }
    WriteGroup(5, Scrambled({"60"}));
    EXPECT_EQ(Pick(5, 1, 0.0).wordNumber, 0);  // a header alone: no word line to name
}

// A file with levels whose drawn word the letter row cannot spell: another word of the same level
// is drawn in its place, with a second number and as the first was, from the words of the level's
// block that can be played. A file without levels, or a good word, draws once.
struct OtherWordCase {
    const char* name;
    std::vector<std::string> lines;  // the header first
    std::int16_t level;
    std::vector<double> draws;
    const char* drawn;
    std::optional<std::string> otherWord;
    int drawsMade;
    friend void PrintTo(const OtherWordCase& c, std::ostream* out) { *out << c.name; }
};

class OtherWordTest : public WordChoiceTest, public ::testing::WithParamInterface<OtherWordCase> {};

TEST_P(OtherWordTest, IsDrawnFromTheWordsOfTheLevelThatCanBePlayed) {
    const OtherWordCase& c = GetParam();
    WriteGroup(4, Scrambled(c.lines));
    const PickedWord picked = Pick(4, c.level, c.draws);
    EXPECT_EQ(picked.word, c.drawn);
    EXPECT_EQ(picked.otherWord, c.otherWord);
    EXPECT_EQ(draws_, c.drawsMade);
}

// Six words a level: level 2 has three that can be played, level 3 none.
std::vector<std::string> MixedLevels(std::vector<std::string> levelTwo) {
    std::vector<std::string> lines{"30", "kat", "maan", "vis", "boom", "roos", "zee"};
    lines.insert(lines.end(), levelTwo.begin(), levelTwo.end());
    for (const char* word :
         {"Kat", "KAT", "", "k at", "k1p", "zeventienletterss", "aap", "noot", "mies", "wim", "zus",
          "jet", "teun", "vuur", "gijs", "lam", "kees", "bok"}) {
        lines.emplace_back(word);
    }
    return lines;
}

const std::vector<std::string> kLevelTwo{"Kat", "aap", "Noot", "mies", "k9", "wim"};

INSTANTIATE_TEST_SUITE_P(
    Files, OtherWordTest,
    ::testing::Values(
        OtherWordCase{"AGoodWordAlone", MixedLevels(kLevelTwo), 2, {0.2}, "aap", std::nullopt, 1},
        OtherWordCase{"FirstOfThree", MixedLevels(kLevelTwo), 2, {0.0, 0.0}, "Kat", "aap", 2},
        OtherWordCase{"MiddleOfThree", MixedLevels(kLevelTwo), 2, {0.0, 0.5}, "Kat", "mies", 2},
        OtherWordCase{
            "LastOfThree", MixedLevels(kLevelTwo), 2, {0.7, kJustBelowOne}, "k9", "wim", 2},
        OtherWordCase{"NoneInTheLevel", MixedLevels(kLevelTwo), 3, {0.5}, "k at", "", 1},
        OtherWordCase{"EmptyLine", MixedLevels(kLevelTwo), 3, {0.4}, "", "", 1},
        OtherWordCase{"NoLevels", {"abc", "Kat", "vis"}, 2, {0.0}, "Kat", std::nullopt, 1},
        // The search reads no line too long to be a word, and nothing after it.
        OtherWordCase{"ALineTooLongEndsTheSearch",
                      MixedLevels({"Kat", "aap", std::string(300, 'x'), "mies", "wim", "zus"}),
                      2,
                      {0.0, kJustBelowOne},
                      "Kat",
                      "aap",
                      2},
        // A file that ends inside the block: the lines it has; before it: none.
        OtherWordCase{"AShortFileEndsInTheBlock",
                      {"30", "kat", "maan", "vis", "boom", "roos", "zee", "Kat", "aap", "Noot"},
                      2,
                      {kJustBelowOne, kJustBelowOne},
                      "Noot",
                      "aap",
                      2},
        OtherWordCase{"AShortFileEndsBeforeTheBlock",
                      {"30", "kat", "maan", "vis", "boom", "roos", "zee", "Kat"},
                      4,
                      {0.0},
                      "Kat",
                      "",
                      1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordChoiceTest, ALineOfOneCharacterIsDecodedWhole) {
    WriteGroup(7, Scrambled({"5"}) + EncodeText("k", wordFileKey) + "\r\n");
    EXPECT_EQ(Pick(7, 1, 0.0).word, "k");
}

struct FailureCase {
    const char* name;
    void (*arrange)(const TempFolder&);
    WordProblem problem;
};

class PickFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PickFailureTest, GivesTheEmptyWordAndSaysWhy) {
    TempFolder folder;
    GetParam().arrange(folder);
    int draws = 0;
    WordChooser chooser(folder.path().string(), [&] {
        ++draws;
        return 0.5;
    });
    const auto picked = chooser.PickWord(3, 2);
    EXPECT_EQ(picked.word, "");
    EXPECT_EQ(picked.problem, GetParam().problem);
    EXPECT_EQ(picked.path, folder / "db/3.kwl");
    EXPECT_EQ(draws, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PickFailureTest,
    ::testing::Values(
        FailureCase{"NoDbFolder", [](const TempFolder&) {}, WordProblem::kNoFile},
        FailureCase{"NoGroupFile", [](const TempFolder& f) { WriteBytes(f / "db/4.kwl", "x"); },
                    WordProblem::kNoFile},
        FailureCase{"EmptyFile", [](const TempFolder& f) { WriteBytes(f / "db/3.kwl", ""); },
                    WordProblem::kNoWords},
        FailureCase{"HeaderOnly",
                    [](const TempFolder& f) { WriteBytes(f / "db/3.kwl", Scrambled({"400"})); },
                    WordProblem::kNoWords},
        FailureCase{"EmptyWordLine",
                    [](const TempFolder& f) {
                        WriteBytes(f / "db/3.kwl", Scrambled({"5", "", "", "", "", ""}));
                    },
                    WordProblem::kNoWords},
        FailureCase{
            "FolderNamedLikeTheFile",
            [](const TempFolder& f) { std::filesystem::create_directories(f.path() / "db/3.kwl"); },
            WordProblem::kUnreadable}),
    [](const auto& info) { return std::string(info.param.name); });

// Special files in the word file's place: each is refused at once as unreadable. The pick runs
// in a child that an alarm ends, so a reader that waits on the file fails the test, not hangs it.
struct SpecialFileCase {
    const char* name;
    bool (*make)(const std::string& path);  // false where this system cannot make it
    friend void PrintTo(const SpecialFileCase& c, std::ostream* out) { *out << c.name; }
};

class SpecialFileTest : public ::testing::TestWithParam<SpecialFileCase> {};

TEST_P(SpecialFileTest, IsUnreadableWithoutWaiting) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "db");
    if (!GetParam().make(folder / "db/3.kwl")) {
        GTEST_SKIP() << "cannot make this special file here";
    }
    const WordChooser chooser(folder.path().string(), [] { return 0.5; });
    EXPECT_EXIT(
        {
            ::alarm(10);
            const PickedWord picked = chooser.PickWord(3, 1);
            std::_Exit(picked.problem == WordProblem::kUnreadable && picked.word.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpecialFileTest,
    ::testing::Values(
        // Opening a FIFO without a writer waits for one.
        SpecialFileCase{"Fifo",
                        [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
        SpecialFileCase{"LinkToFifo",
                        [](const std::string& path) {
                            const std::string fifo = path + ".fifo";
                            return ::mkfifo(fifo.c_str(), 0644) == 0 &&
                                   ::symlink(fifo.c_str(), path.c_str()) == 0;
                        }},
        // A device that gives zero bytes without end: one endless line.
        SpecialFileCase{"EndlessDevice",
                        [](const std::string& path) {
                            return ::mknod(path.c_str(), S_IFCHR | 0644, ::makedev(1, 5)) == 0;
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordChoiceTest, EachPickReadsTheFileAfreshAndDrawsOnce) {
    WriteGroup(8, Scrambled(NumberedFile("5", 5)));
    EXPECT_EQ(Pick(8, 2, 0.0).word, "w2");
    WriteGroup(8, Scrambled({"5", "aap", "noot", "mies", "wim", "zus"}));
    EXPECT_EQ(Pick(8, 2, 0.0).word, "noot");
    EXPECT_EQ(draws_, 2);
}

TEST(BlockOffset, StaysWithinTheBlock) {
    EXPECT_EQ(BlockOffset(0, 0.9), 0);
    EXPECT_EQ(BlockOffset(1, kJustBelowOne), 0);
    EXPECT_EQ(BlockOffset(4, 0.25), 1);
    EXPECT_EQ(BlockOffset(6553, kJustBelowOne), 6552);
    EXPECT_EQ(BlockOffset(6553, 1.0), 6552);
}

TEST(RunningProgramFolder, IsTheFolderOfThisTestProgram) {
    const std::filesystem::path folder = RunningProgramFolder();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::exists(folder / "wordstore_tests"));
}

}  // namespace
}  // namespace raadsloep::wordstore
