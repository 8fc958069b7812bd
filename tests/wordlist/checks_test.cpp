// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of levels held in memory, as the editor has them, and how problems are shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "wordlist/problem_text.h"
#include "wordlist/word_list.h"

namespace raadsloep::wordlist {
namespace {

using ::testing::IsEmpty;

// Every Check brings one of the one-word levels to two words. The sizes then become, for example,
// 2, 2, 3, 1, 1, which still fill a block of 6 exactly, so no warning about uneven filling joins
// the problem being tested. Keep this in mind when changing these sizes.
const Levels kLevels{
    Level{"vis", "kat"}, {"maan"}, {"kast", "lucht", "hoed"}, {"school"}, {"tijger"}};

// Both places are written as line, level, row. Line is 0 because levels in memory have no lines,
// level counts from 1 and row counts from 0, so {0, 5, 1} is the second word of level 5. An empty
// `other` means that no second place is involved.
struct Check {
    const char* name;
    int level;  // the word goes at the end of this level
    std::string word;
    ProblemKind kind;
    Place place;
    Place other;
    const char* sentence;  // in the editor's style
};

class CheckLevelsTest : public ::testing::TestWithParam<Check> {};

TEST_P(CheckLevelsTest, PlacesTheProblemAtTheWord) {
    const Check& check = GetParam();
    // A copy, so that each case starts from the same clean levels and adds only its own word. The
    // level counts from 1, hence the - 1 for the array.
    Levels levels = kLevels;
    levels[check.level - 1].push_back(check.word);
    const Problems problems = CheckLevels(levels);
    // Exactly one problem: a word with one thing wrong must not set off a second message. It is an
    // ASSERT because the lines below read problems[0].
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].kind, check.kind);
    EXPECT_EQ(problems[0].place, check.place);
    EXPECT_EQ(problems[0].other, check.other);
    EXPECT_EQ(problems[0].text, check.word);
    EXPECT_EQ(DescribeProblem(problems[0], PlaceStyle::kLevels), check.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CheckLevelsTest,
    ::testing::Values(
        Check{"Capital",
              2,
              "Zon",
              ProblemKind::kNotLetters,
              {0, 2, 1},
              {},
              "\"Zon\" mag alleen de kleine letters a tot en met z bevatten (geen hoofdletters, "
              "accenten, cijfers, spaties, streepjes of apostrofs)"},
        Check{"TooLong",
              4,
              "zeventienletterss",
              ProblemKind::kTooLong,
              {0, 4, 1},
              {},
              "\"zeventienletterss\" heeft 17 letters; een woord mag er hoogstens 16 hebben"},
        Check{"Twice",
              5,
              "lucht",
              ProblemKind::kDuplicate,
              {0, 5, 1},
              {0, 3, 1},
              "\"lucht\" staat ook in nivo 3 (woord 2)"},
        Check{"Invisible",
              1,
              "ze\u200be",
              ProblemKind::kNotLetters,
              {0, 1, 2},
              {},
              "\"ze\\u200be\" bevat een onzichtbaar teken; typ het woord opnieuw"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckLevels, SaysWhatIsWrongWithALevel) {
    EXPECT_THAT(CheckLevels(kLevels), IsEmpty());  // sizes 2, 1, 3, 1, 1 fill 6 lines exactly

    Levels empty = kLevels;
    empty[3].clear();
    const Problems none = CheckLevels(empty);
    ASSERT_EQ(none.size(), 1U);
    EXPECT_EQ(none[0].kind, ProblemKind::kLevelEmpty);
    EXPECT_EQ(none[0].place, (Place{0, 4, -1}));

    Levels big = kLevels;
    for (int n = 0; big[0].size() <= static_cast<std::size_t>(kMaxLevelSize); ++n) {
        big[0].push_back("x" + std::string(1, static_cast<char>('a' + n % 26)) +
                         std::string(1, static_cast<char>('a' + n / 26 % 26)) +
                         std::string(1, static_cast<char>('a' + n / 676 % 26)));
    }
    const Problems tooBig = CheckLevels(big);
    ASSERT_EQ(tooBig.size(), 1U);
    EXPECT_EQ(tooBig[0].kind, ProblemKind::kLevelTooBig);
    EXPECT_EQ(DescribeProblem(tooBig[0]),
              "nivo 1 heeft 6554 woorden; een nivo mag er hoogstens 6553 hebben");

    // 7, 11, 13, 17 and 1 words have no common multiple within a word file: how the file
    // is filled then is the writer's business, nothing to tell a teacher about.
    Levels primes;
    int serial = 0;
    const std::array<int, 5> sizes{7, 11, 13, 17, 1};
    for (std::size_t level = 0; level < sizes.size(); ++level) {
        for (int k = 0; k < sizes[level]; ++k, ++serial) {
            primes[level].push_back(std::string(1, static_cast<char>('a' + serial % 26)) +
                                    std::string(1, static_cast<char>('a' + serial / 26)));
        }
    }
    EXPECT_THAT(CheckLevels(primes), IsEmpty());
}

TEST(CheckLevels, ARepeatIsANoteThatBlocksNothing) {
    Levels levels = kLevels;
    levels.fill(kLevels[0]);  // every word in every level, as "In alle nivo's zetten" makes it
    levels[0].push_back("vis");
    const Problems problems = CheckLevels(levels);
    EXPECT_EQ(problems.size(), 9U);  // at each copy but the first
    EXPECT_FALSE(HasFatal(problems));
    EXPECT_EQ(problems[0].place, (Place{0, 1, 2}));
    EXPECT_EQ(problems[0].other, (Place{0, 1, 0}));
    EXPECT_EQ(DescribeProblem(problems.back(), PlaceStyle::kLevels),
              "\"kat\" staat ook in nivo 1 (woord 2)");
}

// The editor checks levels in memory, the command line reads them as a list: the same words get
// the same problems at the same places, so a message can never point elsewhere than the other.
TEST(CheckLevels, AgreesWithReadingTheSameLevelsAsAList) {
    // The second set mixes a capital, a duplicate across levels, a hyphen, an empty level and a
    // word that is too long. The third repeats words both from another level and within its own
    // level. The order of the problems has to agree too, as they are compared by index.
    for (const Levels& levels :
         {kLevels, Levels{Level{"Kat", "kat"}, {"maan", "kat"}, {"x-y"}, {}, {"zeventienletterss"}},
          Levels{Level{"a"}, {"b"}, {"c", "a", "c"}, {"d"}, {"e"}}}) {
        std::istringstream list(FormatList(levels));
        const Problems read = ReadList(list).problems;
        const Problems checked = CheckLevels(levels);
        // The sizes must match before the loop indexes both lists. Line numbers are left out of
        // the comparison, because only the list that was read has them.
        ASSERT_EQ(read.size(), checked.size()) << FormatList(levels);
        for (std::size_t k = 0; k < read.size(); ++k) {
            EXPECT_EQ(read[k].kind, checked[k].kind);
            EXPECT_EQ(read[k].place.level, checked[k].place.level);
            EXPECT_EQ(read[k].place.row, checked[k].place.row);
            EXPECT_EQ(read[k].other.level, checked[k].other.level);
            EXPECT_EQ(read[k].other.row, checked[k].other.row);
            EXPECT_EQ(read[k].text, checked[k].text);
        }
    }
}

// A teacher sees levels and words: no sentence made for her speaks of a word file's lines or
// blocks. (Reading her own text list names its lines, which she wrote.)
TEST(DescribeProblem, InLevelsSpeaksOfNoLinesOrBlocks) {
    for (int kind = static_cast<int>(ProblemKind::kNotLetters);
         kind <= static_cast<int>(ProblemKind::kCannotReplace); ++kind) {
        if (static_cast<ProblemKind>(kind) == ProblemKind::kLevelMissing) {
            continue;  // a text list's: it names the line to write
        }
        for (const GameEffect effect :
             {GameEffect::kNone, GameEffect::kFirstWordEverywhere, GameEffect::kRefused}) {
            for (const int level : {0, 2}) {
                const Problem problem{.kind = static_cast<ProblemKind>(kind),
                                      .place = {.line = 7, .level = level, .row = level - 1},
                                      .text = "kat",
                                      .other = {.line = 3, .level = 1, .row = 0},
                                      .count = 20,
                                      .secondCount = 12,
                                      .effect = effect};
                const std::string said = FormatProblemInLevels(problem);
                EXPECT_EQ(said.find("regel"), std::string::npos) << said;
                EXPECT_EQ(said.find("blok"), std::string::npos) << said;
            }
        }
    }
    EXPECT_EQ(FormatProblemInLevels({.kind = ProblemKind::kLineNotQuoted,
                                     .place = {.line = 9, .level = 2, .row = 4}}),
              "Nivo 2, woord 5: dit woord is beschadigd");
}

TEST(CheckWord, KnowsTheRulesOfOneWord) {
    EXPECT_THAT(CheckWord("schatkist"), IsEmpty());
    EXPECT_EQ(CheckWord("Kat").at(0).kind, ProblemKind::kNotLetters);
    // A word can break both rules at once. Each gives its own problem, the one about letters
    // before the one about length.
    const Problems both = CheckWord("ZEVENTIENLETTERSS");
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[1].kind, ProblemKind::kTooLong);
}

TEST(Printable, EscapesWhatATerminalWouldObey) {
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const Case& test : {
             Case{"kat", "kat"},
             Case{"caf\xC3\xA9", "caf\xC3\xA9"},              // letters of any script stay
             Case{"\x1b]0;titel\x07", "\\x1b]0;titel\\x07"},  // a window title and BEL
             Case{std::string("a\0b", 3), "a\\x00b"},         // NUL
             Case{"\x7f", "\\x7f"},                           // DEL
             Case{"\xC2\x9B"
                  "31m",
                  "\\u009b31m"},  // C1: CSI
             Case{"abc\xE2\x80\xAE"
                  "fed",
                  "abc\\u202efed"},                    // right-to-left override
             Case{"\xE2\x81\xA6x", "\\u2066x"},        // left-to-right isolate
             Case{"c:\\map", "c:\\\\map"},             // so that \x1b is unambiguous
             Case{"caf\xE9", "caf\\xe9"},              // no UTF-8
             Case{"\xED\xA0\x80", "\\xed\\xa0\\x80"},  // a surrogate is no UTF-8
             // what shows as nothing, or as a plain blank, in a word that looks right
             Case{"zee\u00a0", "zee\\u00a0"},
             Case{"zee\u00adegel", "zee\\u00adegel"},
             Case{"z\u200be\u200ce\u200d", "z\\u200be\\u200ce\\u200d"},
             Case{"ze\u2060e", "ze\\u2060e"},
             Case{"ze\ufeffe", "ze\\ufeffe"},
             Case{"zee\u2028\u2029", "zee\\u2028\\u2029"},
         }) {
        EXPECT_EQ(Printable(test.text), test.shown);
    }
    const std::string shown = FormatProblem(
        "lijst\x1b[2J.txt",
        Problem{.kind = ProblemKind::kNotLetters, .place = {.line = 3}, .text = "\x1b[31mrood"});
    EXPECT_EQ(shown,
              "lijst\\x1b[2J.txt:3: \"\\x1b[31mrood\" mag alleen de kleine letters a tot en met z "
              "bevatten (geen hoofdletters, accenten, cijfers, spaties, streepjes of apostrofs)");
}

}  // namespace
}  // namespace raadsloep::wordlist
