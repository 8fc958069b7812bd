// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Words that cannot be played: a missing or damaged file, a word the letter row cannot spell,
// told once per choice in a box over the state the turn left, and the sentences of that box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "turn/turn_game.h"
#include "wordlist/problem_text.h"

namespace raadsloep::turn {
namespace {

using ::testing::ElementsAre;
using testing::Game;
using ::testing::HasSubstr;
using wordlist::NoWordsMessage;
using wordstore::PickedWord;
using wordstore::WordProblem;
namespace input = game::input;

// A group whose words cannot be read gives no free points.

TEST_F(Game, AMissingWordFileIsToldOnceAndNothingCanBeScored) {
    Start({});
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_THAT(game.box().text, HasSubstr("De woorden van groep 3 kunnen niet gelezen"));
    EXPECT_THAT(game.box().text, HasSubstr("/spel/db/3.kwl ontbreekt"));
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(turn().lettersLeft.empty());
    EXPECT_FALSE(turn().canGuessWord);
    EXPECT_EQ(engine().lastRefusal(),
              (WordRefusal{.number = 1, .then = WordRefusal::Then::kOtherGroup}));

    game.Play(input::LetterPicked{.letter = 'a'});
    game.Play(input::LetterTyped{.letter = 'a'});
    TypeWord("iets");
    Effects none;
    game.game.engine().CheckWordComplete(none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_EQ(game.Messages().size(), 1U);
    EXPECT_TRUE(game.Prompts().empty());

    words = {"vis"};  // the teacher mends the file; the next choice tries again
    ChooseGroup(3);
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_TRUE(turn().canGuessWord);
}

TEST_F(Game, ABadFileIsToldOnceUntilTheNextChoice) {
    Start({});
    game.Play(input::NewWordClicked{});  // the first word laid out a second time
    EXPECT_EQ(game.Messages().size(), 1U);
    ChooseGroup(3);  // the pupil chooses again: the file is still missing
    EXPECT_EQ(game.Messages().size(), 2U);
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(turn().canGuessWord);
}

// The new word counts as laid out, to be told, only once the box about it is gone.
TEST_F(Game, AWordIsLaidOutOnceItsBoxIsGone) {
    Start({"kip"});
    const std::uint64_t first = engine().wordsLaidOut();
    game.Step(input::GroupChosen{.index = 1});  // group 4 has no words
    EXPECT_EQ(engine().wordsLaidOut(), first);
    game.Ok();
    EXPECT_EQ(engine().wordsLaidOut(), first + 1);
}

struct RefusedWordCase {
    const char* name;
    std::string word;
    const char* says;
    // Set where the file has levels: the word store found no other word in the level.
    std::optional<std::string> otherWord = std::nullopt;
};

class RefusedWordTest : public Game, public ::testing::WithParamInterface<RefusedWordCase> {};

// A word the letter row cannot spell would hang the pupil whatever they pick.
TEST_P(RefusedWordTest, IsToldOnceAndNothingIsLaidOut) {
    const RefusedWordCase& c = GetParam();
    if (c.otherWord) {
        otherWords = {{c.word, *c.otherWord}};
    }
    Start({c.word});
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_THAT(game.box().text, HasSubstr("/spel/db/3.kwl"));
    EXPECT_THAT(game.box().text, HasSubstr(c.says));
    EXPECT_THAT(game.box().text, HasSubstr("raadsloep-woorden"));
    EXPECT_THAT(game.box().text, ::testing::Not(HasSubstr("kunnen niet gelezen")));
    EXPECT_EQ(turn().wordLength, 0);
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(turn().lettersLeft.empty());
    EXPECT_FALSE(turn().canGuessWord);
    EXPECT_EQ(engine().lastRefusal().then,
              c.otherWord ? WordRefusal::Then::kOtherLevel : WordRefusal::Then::kOtherGroup);

    words = {c.word};  // start-up lays out the first word a second time
    game.Play(input::NewWordClicked{});
    EXPECT_EQ(game.Messages().size(), 1U);
}

void PrintTo(const RefusedWordCase& c, std::ostream* out) {
    *out << c.name;
}

const char* const kNotWordFile = "is geen woordbestand dat Raadsloep kan lezen";

INSTANTIATE_TEST_SUITE_P(
    Words, RefusedWordTest,
    ::testing::Values(RefusedWordCase{"Seventeen", "zeventienletterss",
                                      "een woord van meer dan 16 letters"},
                      RefusedWordCase{"Capital", "Kat", kNotWordFile},
                      RefusedWordCase{"Accent", "caf\xC3\xA9", kNotWordFile},
                      RefusedWordCase{"Blank", "zee ", kNotWordFile},
                      RefusedWordCase{"ScrambledBytes", "+!5\x7F", kNotWordFile},
                      RefusedWordCase{"LongAndScrambled", std::string(40, '\x01'), kNotWordFile},
                      // A file with levels, and none in this level that the letter row can spell.
                      RefusedWordCase{"CapitalInALevelOfBadWords", "Kat",
                                      "Nivo 1 van groep 3 heeft geen woord dat gespeeld kan "
                                      "worden.\nWoord 2 van nivo 1 (\"Kat\") kan niet gespeeld "
                                      "worden: het heeft een hoofdletter.\nKies een ander nivo of "
                                      "een andere groep.\n",
                                      ""},
                      RefusedWordCase{"EmptyLineInALevelOfBadWords", "",
                                      "\nWoord 2 van nivo 1 kan niet gespeeld worden: het is "
                                      "leeg.\nKies een ander nivo",
                                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound file with one bad word: the message names its place and what is wrong with it, so
// that the teacher knows what to mend; the sentence about the file stays as it was.
TEST(NoWordsMessage, NamesTheWordToMendAndWhatIsWrongWithIt) {
    const auto message = [](std::string word, WordProblem problem, int wordNumber, int level) {
        return NoWordsMessage({.word = std::move(word),
                               .problem = problem,
                               .path = "/juf/5.kwl",
                               .wordNumber = wordNumber,
                               .level = level},
                              5, 3);
    };
    EXPECT_EQ(message("Abc", WordProblem::kNone, 12, 3),
              "De woorden van groep 5 kunnen niet gespeeld worden.\n"
              "Het bestand /juf/5.kwl is geen woordbestand dat Raadsloep kan lezen.\n"
              "Woord 12 van nivo 3 heeft een hoofdletter.\n"
              "Vraag de juf of meester om het opnieuw te maken met het programma "
              "raadsloep-woorden, of kies een andere groep.");
    const struct {
        std::string word;
        WordProblem problem;
        int wordNumber;
        int level;
        const char* says;
    } cases[] = {
        {"zee ", WordProblem::kNone, 2, 1, "\nWoord 2 van nivo 1 heeft een spatie.\n"},
        {"k9", WordProblem::kNone, 1, 5, "\nWoord 1 van nivo 5 heeft een cijfer.\n"},
        {"caf\xC3\xA9", WordProblem::kNone, 7, 2,
         "\nWoord 7 van nivo 2 heeft een teken dat geen letter a tot z is.\n"},
        {std::string(40, 'a'), WordProblem::kNone, 3, 4,
         "meer dan 16 letters.\nWoord 3 van nivo 4 heeft 40 letters.\n"},
        {"", WordProblem::kNoWords, 3, 2, "bevat geen woorden.\nWoord 3 van nivo 2 is leeg.\n"},
        // a header that names no levels: every level reads the first word line
        {"Kat", WordProblem::kNone, 1, 0, "\nWoord 1 heeft een hoofdletter.\n"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(message(c.word, c.problem, c.wordNumber, c.level), HasSubstr(c.says)) << c.says;
    }
    // No word line read, or no word to blame: no place.
    EXPECT_THAT(message("", WordProblem::kNoWords, 0, 0), ::testing::Not(HasSubstr("Woord")));
    EXPECT_THAT(message("", WordProblem::kDamaged, 0, 0),
                HasSubstr("Het woordbestand /juf/5.kwl is beschadigd.\n"));
    EXPECT_THAT(message("", WordProblem::kDamaged, 0, 0), ::testing::Not(HasSubstr("Woord")));
}

// A file with levels: the word and its place named, and what comes now.
TEST(NoWordsMessage, SaysWhetherAnotherWordOfTheLevelComes) {
    PickedWord picked{.word = "Kat",
                      .problem = WordProblem::kNone,
                      .path = "/juf/5.kwl",
                      .wordNumber = 12,
                      .level = 3,
                      .otherWord = "vis"};
    EXPECT_EQ(NoWordsMessage(picked, 5, 3),
              "Woord 12 van nivo 3 (\"Kat\") kan niet gespeeld worden: het heeft een hoofdletter.\n"
              "Je krijgt een ander woord van nivo 3.\n"
              "Vraag de juf of meester om het woord te verbeteren in het woordbestand /juf/5.kwl, "
              "met het programma raadsloep-woorden.");
    picked.otherWord = "";
    EXPECT_EQ(NoWordsMessage(picked, 5, 3),
              "Nivo 3 van groep 5 heeft geen woord dat gespeeld kan worden.\n"
              "Woord 12 van nivo 3 (\"Kat\") kan niet gespeeld worden: het heeft een hoofdletter.\n"
              "Kies een ander nivo of een andere groep.\n"
              "Vraag de juf of meester om het woordbestand /juf/5.kwl te herstellen met het "
              "programma raadsloep-woorden.");
}

struct SkippedWordCase {
    const char* name;
    std::string word;
    const char* says;  // the first line of the box
};

class SkippedWordTest : public Game, public ::testing::WithParamInterface<SkippedWordCase> {};

// A word the letter row cannot spell in a file with levels costs that word only: the pupil is
// told, and plays another word of the same level without losing the count.
TEST_P(SkippedWordTest, IsToldAndAnotherWordOfTheLevelIsPlayed) {
    const SkippedWordCase& c = GetParam();
    otherWords = {{c.word, "vis"}};
    Start({"kip", c.word, "zon"});
    game.Step(input::GuessWordClicked{});
    game.Type("kip");
    game.Ok();  // "Je hebt het GOED!"
    // The other word stands behind the box, over the count the win left.
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_EQ(turn().scoreShown, "1");
    ASSERT_EQ(game.Messages().size(), 2U);
    const Box& box = game.box();
    EXPECT_EQ(box.title, "Raadsloep");
    EXPECT_EQ(box.text.substr(0, box.text.find('\n')), c.says);
    EXPECT_THAT(box.text, HasSubstr("\nJe krijgt een ander woord van nivo 1.\n"));
    EXPECT_THAT(box.text, HasSubstr("/spel/db/3.kwl"));
    // Nothing from the file reaches the box raw that a box would obey or hide.
    EXPECT_TRUE(std::none_of(box.text.begin(), box.text.end(), [](char k) {
        return (static_cast<unsigned char>(k) < 0x20 && k != '\n') || k == 0x7F;
    })) << box.text;
    EXPECT_THAT(box.text, ::testing::Not(HasSubstr("\u202E")));
    EXPECT_EQ(engine().lastRefusal(),
              (WordRefusal{.number = 1, .then = WordRefusal::Then::kOtherWord}));
    game.Ok();

    EXPECT_EQ(turn().currentWord, "vis");
    EXPECT_TRUE(turn().canGuessWord);
    EXPECT_EQ(turn().score, 1);
    EXPECT_EQ(turn().turnCount, 1);
    TypeWord("vis");
    EXPECT_EQ(turn().score, 2);
    EXPECT_EQ(turn().currentWord, "zon");
}

void PrintTo(const SkippedWordCase& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Words, SkippedWordTest,
    ::testing::Values(
        SkippedWordCase{"Capital", "Kat",
                        "Woord 2 van nivo 1 (\"Kat\") kan niet gespeeld worden: het heeft een "
                        "hoofdletter."},
        SkippedWordCase{"Digit", "k9",
                        "Woord 2 van nivo 1 (\"k9\") kan niet gespeeld worden: het heeft een "
                        "cijfer."},
        SkippedWordCase{"Blank", "zee ",
                        "Woord 2 van nivo 1 (\"zee \") kan niet gespeeld worden: het heeft een "
                        "spatie."},
        SkippedWordCase{"Seventeen", "zeventienletterss",
                        "Woord 2 van nivo 1 (\"zeventienletterss\") kan niet gespeeld worden: het "
                        "heeft 17 letters."},
        SkippedWordCase{"EmptyLine", "",
                        "Woord 2 van nivo 1 kan niet gespeeld worden: het is leeg."},
        SkippedWordCase{"TerminalControls", "k\x1b[2J\rt\x7f",
                        "Woord 2 van nivo 1 (\"k\\x1b[2J\\x0dt\\x7f\") kan niet gespeeld "
                        "worden: het heeft een teken dat geen letter a tot z is."},
        SkippedWordCase{"RightToLeftOverride", "kat\u202E",
                        "Woord 2 van nivo 1 (\"kat\\u202e\") kan niet gespeeld worden: het heeft "
                        "een teken dat geen letter a tot z is."},
        SkippedWordCase{"LongCut", std::string(60, 'k'),
                        "Woord 2 van nivo 1 (\"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk\u2026\") "
                        "kan niet gespeeld worden: het heeft 60 letters."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game, ASkippedWordIsToldOncePerChoice) {
    otherWords = {{"Kat", "vis"}};
    Start({"Kat", "Kat", "zon", "Kat"});
    game.Play(input::NewWordClicked{});  // the first word laid out a second time
    EXPECT_EQ(game.Messages().size(), 1U);
    EXPECT_EQ(turn().currentWord, "vis");
    TypeWord("vis");
    TypeWord("zon");                        // and the next word is the bad one again
    EXPECT_EQ(game.Messages().size(), 3U);  // the two wins
    EXPECT_EQ(turn().currentWord, "vis");
    EXPECT_EQ(turn().score, 2);
    EXPECT_EQ(engine().lastRefusal().number, 1U);

    words = {"Kat"};
    ChooseGroup(3);  // a new choice: said again
    ASSERT_EQ(game.Messages().size(), 4U);
    EXPECT_THAT(game.box().text, HasSubstr("(\"Kat\")"));
    EXPECT_EQ(engine().lastRefusal().number, 2U);
}

// The box about the next word stands over the whole state that the turn left.
TEST_F(Game, ARefusedNextWordIsToldOverTheSettledCountersAndTheClosedChest) {
    Start({"kip", "Kip"});
    game.Step(input::GuessWordClicked{});
    game.Type("kip");
    game.Ok();  // "Je hebt het GOED!"
    ASSERT_EQ(game.Messages().size(), 2U);
    EXPECT_EQ(turn().scoreShown, "1");
    EXPECT_EQ(turn().turnCountShown, "1");
    EXPECT_EQ(turn().turnsWord, "beurt");
    EXPECT_TRUE(picture().chestClosed);
    EXPECT_FALSE(picture().leapingShark);
    EXPECT_TRUE(Cells().empty());
    EXPECT_THAT(game.box().text, HasSubstr(kNotWordFile));
    game.Ok();
    EXPECT_EQ(turn().score, 1);
}

TEST_F(Game, ARefusedWordAfterHangingIsToldOverTheNewCount) {
    Start({"kip", "Kip"});
    for (const char letter : std::string("abcdefgh")) {
        Pick(letter);
    }
    game.Step(input::LetterPicked{.letter = 'j'});
    game.Ok();  // "het goede woord was:"
    ASSERT_EQ(game.Messages().size(), 2U);
    EXPECT_EQ(turn().turnCountShown, "1");
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_TRUE(picture().sun);
    EXPECT_THAT(game.box().text, HasSubstr(kNotWordFile));
}

TEST_F(Game, AFailedWordInsideTheFrownIsNoWinForTheInterruptedPick) {
    Start({"kip"});
    game.Step(input::LetterPicked{.letter = 'a'});
    ChooseGroup(6);  // group 6 has no words
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCount, 0);
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_THAT(game.box().text, HasSubstr("groep 6"));
}

}  // namespace
}  // namespace raadsloep::turn
