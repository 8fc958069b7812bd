// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A list as a teacher may have saved it, with level lines or plain, in every encoding and with
// every line end the reader knows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "wordlist/problem_text.h"
#include "wordlist/word_list.h"

namespace raadsloep::wordlist {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Utf16(std::string_view text, bool little) {
    std::string bytes;
    for (const char c : text) {
        bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

const std::string kPlain =
    "# herfst\nkastanje\neikel, beukennoot  # uit het bos\n\n  paddenstoel\n";
const std::string kLevels =
    "# groep 5\n[nivo 1]\nvis\n[nivo 2]\nmaan\n[nivo 3]\nkast\n[nivo 4]\nschool\n[nivo "
    "5]\ntijger\n";

struct Saved {
    const char* name;
    std::string bytes;
    bool levelList;
};

class AnyListTest : public ::testing::TestWithParam<Saved> {};

// However it was saved, the same lines come out: no word lost to a byte order mark, no
// comment taken for a word, no levels run together for want of line feeds.
TEST_P(AnyListTest, ReadsTheSameLines) {
    const AnyList read = ReadAnyList(GetParam().bytes);
    EXPECT_THAT(read.parsed.problems, IsEmpty());
    EXPECT_EQ(read.levelList, GetParam().levelList);
    if (GetParam().levelList) {
        EXPECT_THAT(read.parsed.levels[0], ElementsAre("vis"));
        EXPECT_THAT(read.parsed.levels[4], ElementsAre("tijger"));
        EXPECT_THAT(read.lines, IsEmpty());
    } else {
        EXPECT_THAT(read.lines, ElementsAre("kastanje", "eikel, beukennoot", "paddenstoel"));
    }
}

std::string WithLineEnds(std::string text, std::string_view end) {
    std::string changed;
    for (const char c : text) {
        changed += c == '\n' ? std::string(end) : std::string(1, c);
    }
    return changed;
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, AnyListTest,
    ::testing::Values(Saved{"Utf8", kPlain, false},
                      Saved{"Utf8Mark", "\xEF\xBB\xBF" + kPlain, false},
                      Saved{"Utf16LittleEndian", "\xFF\xFE" + Utf16(kPlain, true), false},
                      Saved{"Utf16BigEndian", "\xFE\xFF" + Utf16(kPlain, false), false},
                      Saved{"Utf16WithoutMark", Utf16(kPlain, true), false},
                      Saved{"WindowsLineEnds", WithLineEnds(kPlain, "\r\n"), false},
                      Saved{"OldMacLineEnds", WithLineEnds(kPlain, "\r"), false},
                      Saved{"LevelsUtf8Mark", "\xEF\xBB\xBF" + kLevels, true},
                      Saved{"LevelsUtf16", "\xFF\xFE" + Utf16(WithLineEnds(kLevels, "\r\n"), true),
                            true},
                      Saved{"LevelsOldMac", WithLineEnds(kLevels, "\r"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnyList, NamesWhatItCannotRead) {
    const AnyList latin = ReadAnyList("kastanje\ncaf\xE9\n");
    ASSERT_EQ(latin.parsed.problems.size(), 1U);
    EXPECT_EQ(latin.parsed.problems[0].place.line, 2);
    EXPECT_THAT(DescribeProblem(latin.parsed.problems[0]),
                ::testing::HasSubstr("Windows-1252 of Latin-1"));
    EXPECT_THAT(latin.lines, IsEmpty());
    const AnyList binary = ReadAnyList(std::string("PK\x03\x04\0\0\x14", 7));
    ASSERT_EQ(binary.parsed.problems.size(), 1U);
    EXPECT_EQ(binary.parsed.problems[0].kind, ProblemKind::kNotText);
    EXPECT_FALSE(ReadAnyList("").levelList);
    // One level line makes a level list, whatever stands before it.
    const AnyList early = ReadAnyList("kastanje\n" + kLevels);
    EXPECT_TRUE(early.levelList);
    EXPECT_EQ(early.parsed.problems.at(0).kind, ProblemKind::kWordBeforeLevel);
    EXPECT_TRUE(IsLevelLine("  [nivo 6] # een onbekend nivo is toch een nivoregel"));
    EXPECT_FALSE(IsLevelLine("# [nivo 1]"));
}

}  // namespace
}  // namespace raadsloep::wordlist
