// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Levels of any size in the five equal blocks of a word file: the block chosen, how often each
// word is in it, and the list that comes back.
#include "wordlist/word_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "support/temp_folder.h"
#include "wordlist/level_fill.h"
#include "wordlist/problem_text.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_file.h"

namespace raadsloep::wordlist {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kKey = "schatkist";

// Distinct words of letters: "aa", "ba", ... for every serial number from `first` on.
Level Words(int count, int first) {
    Level words;
    for (int serial = first; serial < first + count; ++serial) {
        std::string word;
        // Writes the serial number in base 26 with the lowest digit first, padded with 'a' to two
        // letters: 1 gives "ba", 26 gives "ab" and 676 gives "aab". No two numbers share a word,
        // which matters because duplicates would change how often a word is counted.
        for (int n = serial; word.size() < 2 || n > 0; n /= 26) {
            word += static_cast<char>('a' + n % 26);
        }
        words.push_back(word);
    }
    return words;
}

Levels OfSizes(const LevelSizes& sizes) {
    Levels levels;
    int first = 0;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        levels[level] = Words(sizes[level], first);
        // Each level goes on where the one before stopped, so no word is in two levels. Sizes 1,
        // 2, 3, 4, 5 start at serial numbers 0, 1, 3, 6 and 10.
        first += sizes[level];
    }
    return levels;
}

// The decoded lines of a word file's bytes, header first.
std::vector<std::string> DecodedLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        // Every line, the last one included, has to end in "\r\n": the search has no other way to
        // finish a line, and the next one starts two bytes further on.
        const std::size_t end = bytes.find("\r\n", at);
        // Undoes the writing in reverse order: first the quotes at both ends come off, then the
        // text between them is decoded.
        lines.push_back(wordstore::DecodeText(
            wordstore::StripEnds(std::string_view(bytes).substr(at, end - at)), kKey));
        at = end + 2;
    }
    return lines;
}

// `exact` tells whether blockSize is a multiple of every level's size, so that all words of a
// level can occur equally often.
struct FillCase {
    const char* name;
    LevelSizes sizes;
    int blockSize;
    bool exact;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, ChoosesTheBlockAndRepeatsEveryWordAsEvenlyAsItCan) {
    const FillCase& fill = GetParam();
    const BlockFill chosen = ChooseBlockFill(fill.sizes);
    EXPECT_EQ(chosen.blockSize, fill.blockSize);
    EXPECT_EQ(chosen.exact, fill.exact);

    const Levels levels = OfSizes(fill.sizes);
    const std::vector<std::string> lines = DecodedLines(EncodeWordFile(levels, kKey));
    // One header line and five blocks of equal length, whatever the sizes of the levels. The
    // header counts the word lines only, not itself.
    ASSERT_EQ(lines.size(), 1U + 5U * static_cast<std::size_t>(fill.blockSize));
    EXPECT_EQ(lines[0], std::to_string(5 * fill.blockSize));
    for (std::size_t level = 0; level < levels.size(); ++level) {
        std::map<std::string, int> times;
        for (int line = 0; line < fill.blockSize; ++line) {
            ++times[lines[1 + level * fill.blockSize + line]];
        }
        const int size = fill.sizes[level];
        // As many different words as the level has. Together with the minimum checked below, this
        // shows that every word is there and that none has strayed in from another level.
        ASSERT_EQ(times.size(), static_cast<std::size_t>(size)) << "nivo " << level + 1;
        for (const std::string& word : levels[level]) {
            // floor(B / k) or one more; exactly B / k when the block is a multiple of k
            const int least = fill.blockSize / size;
            EXPECT_GE(times[word], least) << word;
            EXPECT_LE(times[word], fill.blockSize % size == 0 ? least : least + 1) << word;
        }
    }
}

// The block is the smallest common multiple of the sizes as long as that is at most 6553: 64 and
// 10 give 320, and 7, 11 and 13 give 1001. Beyond that, as with 17017 for "PrimesTooMany", it is
// 6553 and not exact. Five blocks of 6553 make 32765 lines.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FillTest,
    ::testing::Values(FillCase{"AllEqual", {2, 2, 2, 2, 2}, 2, true},
                      FillCase{"OneWordEach", {1, 1, 1, 1, 1}, 1, true},
                      FillCase{"OneSmallLevel", {64, 10, 64, 64, 64}, 320, true},
                      FillCase{"OneToFive", {1, 2, 3, 4, 5}, 60, true},
                      FillCase{"AllDifferentAndLarge", {64, 63, 62, 61, 60}, 6553, false},
                      FillCase{"OneFullLevel", {6553, 1, 1, 1, 1}, 6553, true},
                      FillCase{"PrimesJustFit", {7, 11, 13, 1, 1}, 1001, true},
                      FillCase{"PrimesTooMany", {7, 11, 13, 17, 1}, 6553, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChooseBlockFill, AnEmptyLevelFillsNothing) {
    // One empty level is enough for a block size of 0, though the other four would fit a block of
    // 3.
    EXPECT_EQ(ChooseBlockFill({3, 0, 3, 3, 3}).blockSize, 0);
}

TEST(EncodeWordFile, EqualLevelsGiveTheBytesEarlierVersionsWrote) {
    const Levels levels{Level{"vis", "kat"},
                        {"maan", "huis"},
                        {"kast", "lucht"},
                        {"school", "haai"},
                        {"tijger", "zandbak"}};
    std::string expected;
    for (const std::string plain : {"10", "vis", "kat", "maan", "huis", "kast", "lucht", "school",
                                    "haai", "tijger", "zandbak"}) {
        // Levels of two words need a block of two, so each word appears once, in order, under the
        // header "10". The expected bytes are built line by line without EncodeWordFile, so a
        // change in its order, quoting or line ends shows up here.
        expected += wordstore::QuoteLine(wordstore::EncodeText(plain, kKey)) + "\r\n";
    }
    EXPECT_EQ(EncodeWordFile(levels, kKey), expected);
}

class WordFileTest : public ::testing::Test {
  protected:
    // Goes through a real file. Each call writes to the same path, so a test may call it
    // repeatedly in a loop.
    ReadWordFileResult WriteAndRead(const Levels& levels) {
        testing::WriteBytes(path_, EncodeWordFile(levels, kKey));
        return ReadWordFile(path_, kKey);
    }

    testing::TempFolder folder_;
    // Must stay below folder_: members are initialised in the order of their declaration, and this
    // one uses the folder.
    std::string path_ = folder_ / "3.kwl";
};

TEST_F(WordFileTest, AListWrittenAndReadBackIsTheSameList) {
    for (const LevelSizes& sizes :
         {LevelSizes{1, 2, 3, 4, 5}, LevelSizes{64, 10, 64, 64, 64}, LevelSizes{5, 4, 3, 2, 1}}) {
        // The file repeats words to fill its blocks, such as 60 lines for a level of 5 words.
        // Reading has to bring each level back to its distinct words in their first order, without
        // reporting the repeats as duplicates.
        const Levels levels = OfSizes(sizes);
        const ReadWordFileResult read = WriteAndRead(levels);
        EXPECT_EQ(read.levels, levels);
        EXPECT_THAT(read.problems, IsEmpty());
        EXPECT_EQ(read.blockSize, ChooseBlockFill(sizes).blockSize);
    }
}

// A teacher's list whose sizes have no common multiple in a file opens as it was saved, without
// a word about how it fills its blocks.
TEST_F(WordFileTest, AnUnevenFillReadsBackWithoutRemarks) {
    for (const LevelSizes& sizes : {LevelSizes{61, 10, 63, 25, 61}, LevelSizes{64, 63, 62, 61, 60},
                                    LevelSizes{4000, 1, 2, 3, 6553}}) {
        const Levels levels = OfSizes(sizes);
        const ReadWordFileResult read = WriteAndRead(levels);
        EXPECT_EQ(read.levels, levels);
        EXPECT_THAT(read.problems, IsEmpty());
        EXPECT_EQ(read.blockSize, kMaxLevelSize);
    }
}

// Repeats in a level are the teacher's, and come back; only a level that is one run repeated
// comes back as that run, which the game picks from alike.
TEST_F(WordFileTest, RepeatsInALevelComeBack) {
    const Level twice{"kat", "vis", "kat"};
    const Levels fills{twice, {"maan"}, {"zon", "ster"}, {"aap", "noot", "mies"}, {"boom"}};
    EXPECT_EQ(WriteAndRead(fills).levels, fills);  // in a block of 6
    const Levels cut{twice, Words(61, 0), Words(63, 100), Words(25, 200), {"boom"}};
    const ReadWordFileResult uneven = WriteAndRead(cut);
    EXPECT_EQ(uneven.blockSize, kMaxLevelSize);  // its last round cut short
    EXPECT_EQ(uneven.levels, cut);
    const Levels one{twice, {"maan"}, {"zon"}, {"ster"}, {"boom"}};
    EXPECT_EQ(WriteAndRead(one).levels, one);  // the block is the level once

    Levels runs = fills;
    runs[0] = {"kat", "vis", "kat", "vis"};
    runs[4] = {"boom", "boom"};
    const ReadWordFileResult read = WriteAndRead(runs);
    EXPECT_THAT(read.levels[0], ElementsAre("kat", "vis"));
    EXPECT_THAT(read.levels[4], ElementsAre("boom"));
    EXPECT_THAT(read.problems, IsEmpty());
}

TEST_F(WordFileTest, AHeaderWithoutLevelsSaysWhatTheGameDoes) {
    const auto line = [](std::string_view plain) {
        return wordstore::QuoteLine(wordstore::EncodeText(plain, kKey)) + "\r\n";
    };
    struct Case {
        std::string bytes;
        ProblemKind kind;
        GameEffect effect;
    };
    // The effect differs by header. A word instead of digits makes the game use the first word
    // everywhere, while a count that is too low or too high makes it refuse the file.
    for (const Case& test :
         {Case{line("tien") + line("vis"), ProblemKind::kHeaderNotNumber,
               GameEffect::kFirstWordEverywhere},
          Case{line("3") + line("Vis"), ProblemKind::kHeaderTooFew, GameEffect::kRefused},
          Case{line("99999"), ProblemKind::kHeaderTooBig, GameEffect::kRefused}}) {
        testing::WriteBytes(path_, test.bytes);
        const ReadWordFileResult read = ReadWordFile(path_, kKey);
        // Only the first problem is pinned down. Others may follow it.
        ASSERT_FALSE(read.problems.empty());
        EXPECT_EQ(read.problems[0].kind, test.kind);
        EXPECT_EQ(read.problems[0].effect, test.effect);
    }
}

// A sound file with 2^31 + 1 empty lines after its five levels (2.2 GB of line ends), made as
// they are read: what follows the levels is counted up to a bound and no further read, so the
// counts stay far from the end of an int. Should the reading run on past that bound, the input
// ends there and the test fails at once, instead of after minutes of reading.
TEST(ReadWordFileLines, AFileOfBillionsOfLinesIsReadNoFurtherThanABound) {
    const std::vector<std::string> start = {"5", "vis", "maan", "kast", "haai", "bak"};
    constexpr std::uint64_t kLines = 6 + (std::uint64_t{1} << 31) + 1;
    constexpr std::uint64_t kMostRead = 6 + kMostLinesAfterLevels + 1;
    std::uint64_t given = 0;
    const auto next = [&](std::string& line) {
        if (given == kLines || given == kMostRead + 1) {
            return wordstore::LineRead::kEnd;
        }
        line = given < start.size()
                   ? wordstore::QuoteLine(wordstore::EncodeText(start[given], kKey))
                   : "";
        ++given;
        return wordstore::LineRead::kLine;
    };
    const ReadWordFileResult read = ReadWordFileLines(next, kKey);
    EXPECT_LE(given, kMostRead);
    EXPECT_EQ(read.levels, (Levels{Level{"vis"}, {"maan"}, {"kast"}, {"haai"}, {"bak"}}));
    ASSERT_EQ(read.problems.size(), 1U);
    EXPECT_EQ(FormatProblem("3.kwl", read.problems[0]),
              "3.kwl: let op: meer dan 32765 regels na de vijf nivo's worden nooit gekozen; "
              "verder is het bestand niet gelezen");

    // Up to the bound every line is counted.
    given = 0;
    const ReadWordFileResult counted = ReadWordFileLines(
        [&](std::string& line) {
            return given == 6 + kMostLinesAfterLevels ? wordstore::LineRead::kEnd : next(line);
        },
        kKey);
    ASSERT_EQ(counted.problems.size(), 1U);
    EXPECT_EQ(DescribeProblem(counted.problems[0]),
              "32765 regels na de vijf nivo's worden nooit gekozen");
}

struct Start {
    const char* name;
    std::string bytes;
    bool whole;
    bool wordFile;
    friend void PrintTo(const Start& s, std::ostream* out) { *out << s.name; }
};

class LooksLikeWordFileTest : public ::testing::TestWithParam<Start> {};

TEST_P(LooksLikeWordFileTest, JudgesTheStartOfAFile) {
    EXPECT_EQ(LooksLikeWordFile(GetParam().bytes, GetParam().whole, kKey), GetParam().wordFile);
}

// Leaves out the line end, so that a case can choose between "\r\n" and "\n" itself.
std::string Scrambled(std::string_view plain) {
    return wordstore::QuoteLine(wordstore::EncodeText(plain, kKey));
}

const std::string kFile = EncodeWordFile(OfSizes({1, 1, 1, 1, 1}), kKey);

INSTANTIATE_TEST_SUITE_P(
    Files, LooksLikeWordFileTest,
    ::testing::Values(
        Start{"WordFile", kFile, true, true},
        Start{"CutInALine", kFile.substr(0, kFile.size() - 4), false, true},
        Start{"HeaderOnly", Scrambled("0") + "\r\n", true, true},
        Start{"LineFeeds", Scrambled("5") + "\n" + Scrambled("vis") + "\n", true, true},
        Start{"Csv", "\"naam\";\"groep\"\r\n\"Jan\";\"5\"\r\n", true, false},
        Start{"QuotedDiary", "\"Lief dagboek\"\nVandaag was het warm.\n", true, false},
        Start{"HeaderNoNumber", Scrambled("tien") + "\r\n" + Scrambled("vis") + "\r\n", true,
              false},
        Start{"LineUnquoted", Scrambled("5") + "\r\nvis\r\n", true, false},
        // Quoted lines under a count are no word file when they decode to control bytes.
        Start{"LinesOfControlBytes",
              Scrambled("5") + "\r\n" + Scrambled("\x01\x02") + "\r\n" + Scrambled("\x1b[2J") +
                  "\r\n",
              true, false},
        Start{"ALineWithDelete", Scrambled("5") + "\r\n" + Scrambled("vis\x7f") + "\r\n", true,
              false},
        Start{"EndlessFirstLine", "\"" + std::string(70000, 'x'), false, false},
        Start{"Empty", "", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One header, read three ways: the count the game takes, what is said about it, and whether a
// file starting with it is taken for a word file (to be replaced). The answers are those of
// the three readings the header once had, one for each.
struct HeaderCase {
    const char* header;
    std::int16_t count;
    std::optional<ProblemKind> problem;
    bool wordFile;
};

TEST(WordFileHeader, IsReadAlikeForTheCountTheProblemAndTheJudgingOfAFile) {
    const std::optional<ProblemKind> none;
    for (const HeaderCase& c : {
             HeaderCase{"25", 25, none, true},
             HeaderCase{"0", 0, ProblemKind::kHeaderTooFew, true},
             HeaderCase{"00000", 0, ProblemKind::kHeaderTooFew, true},
             HeaderCase{"4", 4, ProblemKind::kHeaderTooFew, true},
             HeaderCase{"5", 5, none, true},
             HeaderCase{"   400", 400, none, true},
             HeaderCase{"\t \t25", 25, none, true},
             HeaderCase{"00025", 25, none, true},
             HeaderCase{"000025", 25, none, false},  // more digits than the largest count has
             HeaderCase{"32767", 32767, none, true},
             HeaderCase{"32768", 0, ProblemKind::kHeaderTooBig, false},
             HeaderCase{"99999", 0, ProblemKind::kHeaderTooBig, false},
             HeaderCase{"99999999999999999999", 0, ProblemKind::kHeaderTooBig, false},
             HeaderCase{"99999abc", 0, ProblemKind::kHeaderTooBig, false},
             HeaderCase{"25abc", 25, ProblemKind::kHeaderHasMore, false},
             HeaderCase{"25 ", 25, ProblemKind::kHeaderHasMore, false},
             HeaderCase{"12 34", 12, ProblemKind::kHeaderHasMore, false},
             HeaderCase{"3x", 3, ProblemKind::kHeaderTooFew, false},
             HeaderCase{"-5", 0, ProblemKind::kHeaderNotNumber, false},
             HeaderCase{"+5", 0, ProblemKind::kHeaderNotNumber, false},
             HeaderCase{"\r25", 0, ProblemKind::kHeaderNotNumber, false},
             HeaderCase{"tien", 0, ProblemKind::kHeaderNotNumber, false},
             HeaderCase{"", 0, ProblemKind::kHeaderNotNumber, false},
             HeaderCase{"   ", 0, ProblemKind::kHeaderNotNumber, false},
         }) {
        SCOPED_TRACE(std::string("header \"") + c.header + '"');
        EXPECT_EQ(wordstore::ParseCount(c.header), c.count);
        const std::vector<std::string> lines = {Scrambled(c.header), Scrambled("vis"),
                                                Scrambled("maan"),   Scrambled("kast"),
                                                Scrambled("haai"),   Scrambled("bak")};
        std::size_t given = 0;
        const ReadWordFileResult read = ReadWordFileLines(
            [&](std::string& line) {
                if (given == lines.size()) {
                    return wordstore::LineRead::kEnd;
                }
                line = lines[given++];
                return wordstore::LineRead::kLine;
            },
            kKey);
        const auto said = std::find_if(read.problems.begin(), read.problems.end(),
                                       [](const Problem& p) { return p.place.line == 1; });
        EXPECT_EQ(said == read.problems.end() ? none : std::optional(said->kind), c.problem);
        EXPECT_EQ(
            LooksLikeWordFile(Scrambled(c.header) + "\r\n" + Scrambled("vis") + "\r\n", true, kKey),
            c.wordFile);
    }
}

}  // namespace
}  // namespace raadsloep::wordlist
