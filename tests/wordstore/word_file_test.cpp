// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a word file lives, its quoted lines and how its header is read as a count.
#include "wordstore/word_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"

namespace raadsloep::wordstore {
namespace {

// Checks the small functions that deal with the text of a word file: building its path from a
// folder and a group number, putting quotes round a line and taking them off, reading the header
// as a count, dividing that count into levels and judging whether a word can be played. Each test
// passes literal input to these functions and compares the answers. The tests touch no files and
// share no state, so they can run in any order.
TEST(WordFilePath, AddsTheSeparatorOnlyWhenMissing) {
    EXPECT_EQ(WordFilePath("/opt/raadsloep", 3), "/opt/raadsloep/db/3.kwl");
    EXPECT_EQ(WordFilePath("/opt/raadsloep/", 8), "/opt/raadsloep/db/8.kwl");
    EXPECT_EQ(WordFilePath("/", 5), "/db/5.kwl");
}

TEST(StripEnds, DropsFirstAndLastUnlessTooShort) {
    EXPECT_EQ(StripEnds("\"abc\""), "abc");
    EXPECT_EQ(StripEnds("xabcx"), "abc");  // not checked: whatever stands there goes
    EXPECT_EQ(StripEnds("\"\""), "");
    // One character has no separate first and last, so it comes back whole, while the two quotes
    // above leave an empty string.
    EXPECT_EQ(StripEnds("x"), "x");
    EXPECT_EQ(StripEnds(""), "");
    EXPECT_EQ(QuoteLine("abc"), "\"abc\"");
}

struct CountCase {
    const char* header;
    std::int16_t count;
};

class ParseCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ParseCountTest, ReadsLikeANumber) {
    EXPECT_EQ(ParseCount(GetParam().header), GetParam().count) << '"' << GetParam().header << '"';
}

// Leading spaces and tabs are skipped, then digits are read up to the first other character, so
// "12 34" gives 12. A sign is no digit and gives 0. A number above 32767 also gives 0, neither
// wrapped nor cut down to the maximum.
INSTANTIATE_TEST_SUITE_P(
    Headers, ParseCountTest,
    ::testing::Values(CountCase{"23", 23}, CountCase{"   400", 400}, CountCase{"\t7", 7},
                      CountCase{"23abc", 23}, CountCase{"12 34", 12}, CountCase{"007", 7},
                      CountCase{"32767", 32767}, CountCase{"32768", 0},
                      CountCase{"99999999999999999999", 0}, CountCase{"-5", 0}, CountCase{"+5", 0},
                      CountCase{"abc", 0}, CountCase{"", 0}, CountCase{"   ", 0},
                      CountCase{"4", 4}),
    [](const ::testing::TestParamInfo<CountCase>& info) {
        return "Header" + CaseName(info.param.header) + "Gives" + std::to_string(info.param.count);
    });

TEST(LevelSize, IsTheIntegerPartOfAFifth) {
    EXPECT_EQ(LevelSize(0), 0);
    EXPECT_EQ(LevelSize(4), 0);
    EXPECT_EQ(LevelSize(5), 1);
    EXPECT_EQ(LevelSize(23), 4);
    // 32767 is the largest count ParseCount returns here; 32767 / 5 is 6553.4, and the fraction is
    // dropped.
    EXPECT_EQ(LevelSize(32767), 6553);
}

TEST(IsPlayableWord, OneToSixteenLowercaseLetters) {
    EXPECT_TRUE(IsPlayableWord("a"));
    EXPECT_TRUE(IsPlayableWord("zeeschildpadjes"));
    EXPECT_TRUE(IsPlayableWord(std::string(16, 'q')));
    EXPECT_FALSE(IsPlayableWord(""));
    EXPECT_FALSE(IsPlayableWord(std::string(17, 'q')));
    EXPECT_FALSE(IsPlayableWord("Kat"));
    // The last two bytes are one accented letter in UTF-8; neither byte lies between a and z.
    EXPECT_FALSE(IsPlayableWord("ca\xC3\xA9"));
    EXPECT_FALSE(IsPlayableWord("zee "));
}

}  // namespace
}  // namespace raadsloep::wordstore
