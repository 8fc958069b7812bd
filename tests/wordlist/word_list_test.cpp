// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the teacher's plain word list, and every reason to refuse one.
#include "wordlist/word_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "wordlist/problem_text.h"

namespace raadsloep::wordlist {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

ParsedList Parse(const std::string& text) {
    std::istringstream in(text);
    return ReadList(in);
}

std::string Said(const Problem& problem) {
    return DescribeProblem(problem);
}

// Five levels of one word each, with `extra` put in at the end of level 3.
std::string SmallList(const std::string& extra = "") {
    return "[nivo 1]\nvis\n[nivo 2]\nmaan\n[nivo 3]\nkast\n" + extra +
           "[nivo 4]\nschool\n[nivo 5]\ntijger\n";
}

TEST(ReadList, ReadsLevelsAndSkipsCommentsBlanksAndMargins) {
    // One text mixes a UTF-8 byte order mark, both kinds of line end, comments after a header and
    // after a word, spaces and tabs around words, and a last word without a line end.
    const auto parsed = Parse(
        "\xEF\xBB\xBF# Woorden voor groep 3\r\n"
        "[nivo 1]   # korte klanken\n"
        "  vis  \n\n\tkat\n"
        "[nivo 2]\nmaan\nhuis # lange klank\n"
        "[nivo 3]\nkast\nlucht\n[nivo 4]\nschool\nhaai\n[nivo 5]\ntijger\nzandbak");
    EXPECT_THAT(parsed.problems, IsEmpty());
    EXPECT_THAT(parsed.levels[0], ElementsAre("vis", "kat"));
    EXPECT_THAT(parsed.levels[1], ElementsAre("maan", "huis"));
    EXPECT_THAT(parsed.levels[4], ElementsAre("tijger", "zandbak"));
}

// `line` is 0 where the problem belongs to no single line, as with a missing level. `message` need
// only be a part of what is said.
struct Refusal {
    const char* name;
    std::string list;
    int line;
    ProblemKind kind;
    const char* message;
};

class RefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, NamesTheLineAndTheReason) {
    const auto parsed = Parse(GetParam().list);
    ASSERT_FALSE(parsed.problems.empty());
    // Only the first problem is compared, since a list may have more: the one with just [nivo 2]
    // lacks four levels, and nivo 1 is named first.
    const Problem& first = parsed.problems.front();
    EXPECT_EQ(first.place.line, GetParam().line);
    EXPECT_EQ(first.kind, GetParam().kind);
    EXPECT_THAT(Said(first), HasSubstr(GetParam().message));
}

const std::string kFourLevels = "[nivo 1]\nvis\n[nivo 2]\nmaan\n[nivo 3]\nkast\n[nivo 4]\nschool\n";

INSTANTIATE_TEST_SUITE_P(
    Lists, RefusalTest,
    ::testing::Values(
        Refusal{"Capital", SmallList("Kat\n"), 7, ProblemKind::kNotLetters,
                "\"Kat\" mag alleen de kleine letters a tot"},
        Refusal{
            "Accent", SmallList("caf\xC3\xA9\n"), 7, ProblemKind::kNotLetters,
            "\"caf\xC3\xA9\" heeft een \xC3\xA9, en de letterrij van het spel heeft alleen a tot "
            "en met z"},
        Refusal{"Hyphen", SmallList("zee-egel\n"), 7, ProblemKind::kNotLetters,
                "mag alleen de kleine letters"},
        Refusal{"Blank", SmallList("ijs je\n"), 7, ProblemKind::kNotLetters,
                "mag alleen de kleine letters"},
        Refusal{"Digit", SmallList("k3\n"), 7, ProblemKind::kNotLetters,
                "mag alleen de kleine letters"},
        Refusal{"TooLong", SmallList("zeventienletterss\n"), 7, ProblemKind::kTooLong,
                "heeft 17 letters"},
        Refusal{"WordBeforeLevel", "kat\n" + SmallList(), 1, ProblemKind::kWordBeforeLevel,
                "staat voor [nivo 1]"},
        Refusal{"UnknownLevel", SmallList("[nivo 6]\n"), 7, ProblemKind::kUnknownHeader,
                "onbekende regel \"[nivo 6]\""},
        Refusal{
            "LevelOutOfOrder",
            "[nivo 1]\nvis\n[nivo 3]\nkast\n[nivo 2]\nmaan\n[nivo 4]\nschool\n[nivo 5]\ntijger\n",
            5, ProblemKind::kLevelOutOfOrder, "[nivo 2] staat na [nivo 3]: de nivo's komen"},
        Refusal{"LevelsMissing", "[nivo 2]\nvis\n", 0, ProblemKind::kLevelMissing,
                "nivo 1 ontbreekt"},
        Refusal{"LevelTwice", SmallList("[nivo 3]\n"), 7, ProblemKind::kLevelTwice,
                "[nivo 3] staat er voor de tweede keer (eerst op regel 5)"},
        Refusal{"LevelMissing", kFourLevels, 0, ProblemKind::kLevelMissing, "nivo 5 ontbreekt"},
        Refusal{"LevelEmpty", kFourLevels + "[nivo 5]\n# nog leeg\n", 9, ProblemKind::kLevelEmpty,
                "nivo 5 heeft geen woorden"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadList, HeadersOutOfOrderAreNotCalledMissing) {
    const auto parsed = Parse(
        "[nivo 1]\nvis\n[nivo 3]\nkast\n[nivo 2]\nmaan\n[nivo 4]\nschool\n[nivo 5]\ntijger\n");
    // Exactly one problem means that [nivo 2] is not also called missing, and that [nivo 4] after
    // it counts as in order.
    ASSERT_EQ(parsed.problems.size(), 1U);
    EXPECT_EQ(parsed.problems[0].other.level, 3);
    EXPECT_THAT(parsed.levels[1], ElementsAre("maan"));  // its words are still its own
}

// A word twice, in one level or in two, is played more often: said, kept, and no reason to refuse.
TEST(ReadList, ARepeatIsNotedAndKept) {
    const auto parsed = Parse(SmallList("vis\nkast\n"));
    ASSERT_EQ(parsed.problems.size(), 2U);
    EXPECT_FALSE(HasFatal(parsed.problems));
    EXPECT_EQ(parsed.problems[0].kind, ProblemKind::kDuplicate);
    EXPECT_EQ(parsed.problems[0].place.line, 7);
    EXPECT_EQ(FormatProblem("lijst.txt", parsed.problems[0]),
              "lijst.txt:7: let op: \"vis\" staat ook op regel 2");
    EXPECT_EQ(Said(parsed.problems[1]), "\"kast\" staat ook op regel 6");
    EXPECT_THAT(parsed.levels[2], ElementsAre("kast", "vis", "kast"));
}

TEST(ReadList, LevelsMayDifferInSize) {
    const auto parsed = Parse(SmallList("lucht\nhoed\n"));
    EXPECT_THAT(parsed.problems, IsEmpty());
    EXPECT_THAT(parsed.levels[2], ElementsAre("kast", "lucht", "hoed"));
}

TEST(ReadList, RefusesMoreWordsThanAFileCanHold) {
    std::string list;
    int serial = 0;
    // Five levels of 6554 words make 32770, five more than the 32765 a file can hold.
    for (int level = 1; level <= 5; ++level) {
        list += "[nivo " + std::to_string(level) + "]\n";
        // The serial number runs on from level to level. Starting again at 0 would repeat words,
        // and the notes about those would spoil the count of one problem below.
        for (int k = 0; k < 6554; ++k, ++serial) {
            std::string word;  // a distinct word of letters for every serial number
            for (int n = serial; word.empty() || n > 0; n /= 26) {
                word += static_cast<char>('a' + n % 26);
            }
            list += word + '\n';
        }
    }
    const auto parsed = Parse(list);
    ASSERT_EQ(parsed.problems.size(), 1U);
    // Reading stops at the first word past the limit: word 32766, after five level headers.
    EXPECT_EQ(parsed.problems[0].place.line, 32765 + 5 + 1);
    EXPECT_THAT(Said(parsed.problems[0]), HasSubstr("meer dan 32765 woorden"));
    EXPECT_THAT(Said(parsed.problems[0]), HasSubstr("hoogstens 32765"));
}

// The same five words, however the list was saved and its headers were written.
struct Spelling {
    const char* name;
    std::string bytes;
};

class SpellingTest : public ::testing::TestWithParam<Spelling> {};

TEST_P(SpellingTest, GivesTheSameLevels) {
    const auto parsed = Parse(GetParam().bytes);
    EXPECT_THAT(parsed.problems, IsEmpty());
    // The levels alone could match while a header or mark was still complained about, which is why
    // the problems are checked as well.
    EXPECT_EQ(parsed.levels, Parse(SmallList()).levels);
}

// Puts a zero byte beside each char, which is right for ASCII only; other characters have to be
// added as ready-made bytes.
std::string Utf16(std::string_view text, bool little) {
    std::string bytes;
    for (const char c : text) {
        // The braces make a string of these two chars. With parentheses, the first would be taken
        // as a count and the second as the char to repeat.
        bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

// A list whose "\r\n" after "vis" falls across the reader's 64 kB chunks.
std::string LineEndAcrossChunks() {
    const std::string start = "[nivo 1]\n";
    const std::string comment = "# " + std::string(64 * 1024 - start.size() - 2 - 4, '-') + "\n";
    return start + comment +
           "vis\r\n[nivo 2]\nmaan\n[nivo 3]\nkast\n[nivo 4]\nschool\n[nivo 5]\ntijger\n";
}

// The wave is D83C DF0A, in little-endian order the bytes 3C D8 0A DF. One of them equals a line
// feed, so a reader that split lines before decoding would cut the comment inside a character. The
// case without a mark can be told from its bytes alone.
INSTANTIATE_TEST_SUITE_P(
    Lists, SpellingTest,
    ::testing::Values(
        Spelling{"Headers",
                 "[Nivo 1]\nvis\n[ niveau 2 ]\nmaan\n[NIVO3]\nkast\n[\tnivo 4 ]\nschool\n"
                 "[Niveau  5]\ntijger\n"},
        Spelling{"BareCarriageReturns",
                 "[nivo 1]\rvis\r[nivo 2]\rmaan\r\r[nivo 3]\rkast\r[nivo 4]\r"
                 "school\r[nivo 5]\rtijger"},
        Spelling{"Utf16LittleEndian", "\xFF\xFE" + Utf16(SmallList(), true)},
        Spelling{"Utf16BigEndian", "\xFE\xFF" + Utf16(SmallList(), false)},
        Spelling{"Utf16WithoutMark", Utf16(SmallList(), true)},
        // U+1F30A, a wave, as a surrogate pair in a comment
        Spelling{"Utf16Surrogates", "\xFF\xFE" + Utf16("# ", true) + "\x3C\xD8\x0A\xDF" +
                                        Utf16("\r\n" + SmallList(), true)},
        Spelling{"LineEndAcrossChunks", LineEndAcrossChunks()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadList, AfterAnUnknownHeaderOnlyThatHeaderIsBlamed) {
    const auto parsed = Parse(
        "[nivo 1]\nvis\n[nivo 2]\nmaan\n[nivo drie]\nKast\nkast\n[nivo 4]\nschool\n[nivo "
        "5]\ntijger\n");
    // One problem in all: "Kast" under the unknown header is not refused for its capital, and
    // level 3 is not called missing.
    ASSERT_EQ(parsed.problems.size(), 1U);
    EXPECT_EQ(parsed.problems[0].place.line, 5);
    EXPECT_THAT(Said(parsed.problems[0]), HasSubstr("onbekende regel \"[nivo drie]\""));
}

TEST(ReadList, ListsTwentyProblemsAndCountsTheRest) {
    std::string list = "[nivo 1]\n";
    for (int k = 0; k < 411; ++k) {
        list += "Kat\n";
    }
    const auto parsed = Parse(list);
    ASSERT_EQ(parsed.problems.size(), 21U);
    EXPECT_EQ(parsed.problems[19].place.line, 21);
    // 411 words, and four levels missing
    EXPECT_EQ(Said(parsed.problems[20]), "\u2026 en nog 395 fouten");
}

TEST(ReadList, KeepsAShortPartOfALongLine) {
    // The line is 5003 bytes long, with its accent past the 4096 letters the message speaks of.
    // The length is therefore the reason given, and the word is quoted by its first 40 letters.
    const std::string line = "a" + std::string(5000, 'z') + "\xC3\xA9";
    const auto parsed = Parse(SmallList(line + "\n"));
    ASSERT_EQ(parsed.problems.size(), 1U);
    EXPECT_EQ(Said(parsed.problems[0]),
              "\"a" + std::string(39, 'z') +
                  "\u2026\" heeft meer dan 4096 letters; een woord mag er "
                  "hoogstens 16 hebben");
}

TEST(ReadList, StopsAtWhatIsNoTextInUtf8) {
    // The length of 6 is needed because a string made from the bare literal would end at the first
    // zero byte. The list before it is sound, so these bytes alone cause the refusal.
    const auto binary = Parse(SmallList() + std::string("vis\0\0\x01", 6));
    ASSERT_EQ(binary.problems.size(), 1U);
    EXPECT_EQ(binary.problems[0].place.line, 0);  // seen in the first bytes: the whole file
    EXPECT_THAT(Said(binary.problems[0]), HasSubstr("dit is geen tekstbestand"));

    std::string random(2000, '\0');
    for (std::size_t k = 0; k < random.size(); ++k) {
        // Since 37 and 127 share no factor, this runs through all values from 0x80 to 0xFE before
        // it repeats.
        random[k] = static_cast<char>(0x80 + (k * 37) % 0x7F);  // no NUL, hardly any UTF-8
    }
    EXPECT_THAT(Said(Parse(random).problems.at(0)), HasSubstr("dit is geen tekstbestand"));

    const auto latin = Parse(SmallList("caf\xE9\n") +
                             "na\xEF"
                             "ef\n");
    ASSERT_EQ(latin.problems.size(), 1U);
    EXPECT_EQ(latin.problems[0].place.line, 7);
    EXPECT_THAT(Said(latin.problems[0]), HasSubstr("bewaar de lijst als UTF-8"));
}

TEST(FormatList, WritesTheFormatItReads) {
    // "hoed" comes after the last header and so falls in level 5. With "zandbak" the levels hold
    // 1, 1, 2, 1 and 3 words, so the round trip covers uneven sizes.
    const auto parsed = Parse(SmallList("lucht\n") + "hoed\n");
    Levels levels = parsed.levels;
    levels[4].push_back("zandbak");
    const auto again = Parse(FormatList(levels));
    EXPECT_EQ(again.levels, levels);
}

}  // namespace
}  // namespace raadsloep::wordlist
