// Name lengths as a person counts them, whatever bytes the letters are made of.
#include "window/name_length.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace raadsloep::window {
namespace {

// Checks NameLength against a table of texts with the count expected for each: plain letters,
// combining marks, joined emoji, flags and bytes that are not valid UTF-8. Every row becomes a
// test of its own, and its name is both the end of the test's name and what a failure prints.
struct LengthCase {
    const char* name;
    std::string text;
    std::size_t length;
    friend void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }
};

class NameLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(NameLengthTest, CountsWhatThePupilSees) {
    EXPECT_EQ(NameLength(GetParam().text), GetParam().length);
}

// Marks and joiners add nothing to the letter before them: e, two marks and n are four code points
// but count as 2. Regional indicators count in pairs, so three of them give one flag and one left
// over, 2 in all. In broken UTF-8 every byte counts: E2 82 x gives 3.
INSTANTIATE_TEST_SUITE_P(
    Names, NameLengthTest,
    ::testing::Values(
        LengthCase{"Empty", "", 0}, LengthCase{"TwoBlanks", "  ", 2}, LengthCase{"Plain", "Tim", 3},
        LengthCase{"ZoePrecomposed", "Zo\u00EB", 3}, LengthCase{"ZoeCombining", "Zoe\u0308", 3},
        LengthCase{"TwoMarksOnOneLetter", "e\u0301\u0323n", 2},
        LengthCase{"Daniel", "Dani\u00EBl", 6}, LengthCase{"Ayse", "Ay\u015Fe", 4},
        LengthCase{"MarkWithNothingBefore", "\u0308a", 2},
        LengthCase{"FamilyJoinedByZwj", "Tim\U0001F468\u200D\U0001F469\u200D\U0001F467", 4},
        LengthCase{"SkinTone", "\U0001F44D\U0001F3FD!", 2},
        LengthCase{"HeartWithSelector", "\u2764\uFE0F", 1},
        LengthCase{"TwoFlags", "\U0001F1F3\U0001F1F1\U0001F1E7\U0001F1EA", 2},
        LengthCase{"FlagAndALoneIndicator", "\U0001F1F3\U0001F1F1\U0001F1E7", 2},
        LengthCase{"StrayBytes", "\xFF\xFE", 2}, LengthCase{"CutOffAtTheEnd", "Zo\xC3", 3},
        LengthCase{"CutOffInTheMiddle", "\xE2\x82x", 3}, LengthCase{"Overlong", "\xC0\xAF", 2},
        LengthCase{"Surrogate", "\xED\xA0\x80", 3},
        LengthCase{"BeyondUnicode", "\xF4\x90\x80\x80", 4},
        // a broken byte is a character of its own: a joiner before it does not swallow it
        LengthCase{"JoinerThenStrayByte", "a\u200D\xFF", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace raadsloep::window
