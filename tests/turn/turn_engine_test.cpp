// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns as the pupil plays them: letter picks, whole words, winning, hanging, the counters, and
// what the game takes and keeps while the pirate frowns or a box is up, as sequences of inputs.
#include "turn/turn_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "turn/turn_game.h"

namespace raadsloep::turn {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::Game;
using ::testing::HasSubstr;
namespace input = game::input;

TEST_F(Game, ALetterFillsEveryCellItStandsIn) {
    Start({"banaan"});
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . ", " . ", " . ", " . "));
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    Pick('a');
    EXPECT_THAT(Cells(), ElementsAre(" . ", "a", " . ", "a", "a", " . "));
    EXPECT_FALSE(Has('a'));
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_TRUE(game.waits.empty());
}

TEST_F(Game, AWrongLetterLeavesTheListDrawsAPartAndFrowns) {
    Start({"kat"});
    game.Step(input::LetterPicked{.letter = 'o'});
    EXPECT_TRUE(game.Frowning());
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_FALSE(Has('o'));
    EXPECT_EQ(turn().wrongCount, 1);
    EXPECT_TRUE(picture().gallowsShapes[0]);
    EXPECT_EQ(PartsShown(), 1);
    EXPECT_EQ(game.Waits(Wait::kFrown), std::vector<double>{1.0});
    game.EndWait(Wait::kFrown);
    EXPECT_FALSE(game.Frowning());
    EXPECT_TRUE(picture().pirateAtRest);
}

TEST_F(Game, WinningShowsTheMessageOverTheWordThenTheNextTurnStands) {
    Start({"kip", "zon"});
    for (int tick = 0; tick < 30; ++tick) {  // the fin is swimming back when the pupil wins
        Tick();
    }
    Pick('x');
    Pick('k');
    Pick('i');
    game.Step(input::LetterPicked{.letter = 'p'});
    ASSERT_TRUE(game.game.showingBox());
    EXPECT_THAT(Cells(), ElementsAre("k", "i", "p"));
    EXPECT_FALSE(picture().chestClosed);
    EXPECT_TRUE(picture().leapingShark);
    EXPECT_FALSE(picture().shark.shown);
    EXPECT_FALSE(picture().fin.shown);
    EXPECT_EQ(PartsShown(), 1);
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_EQ(game.box(),
              Box::Message("Je hebt het GOED!", "Prima \u2068Tim\u2069 !", MessageStyle::kOk));
    EXPECT_EQ(turn().score, 0);  // counted once the box is gone
    game.Ok();

    EXPECT_EQ(turn().score, 1);
    EXPECT_EQ(turn().turnCount, 1);
    EXPECT_EQ(turn().scoreShown, "1");
    EXPECT_EQ(turn().turnCountShown, "1");
    EXPECT_EQ(turn().turnsWord, "beurt");
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_TRUE(picture().cloud && picture().sun && !picture().rain);
    EXPECT_TRUE(picture().chestClosed);
    EXPECT_FALSE(picture().leapingShark);
    EXPECT_TRUE(picture().fin.shown);
    EXPECT_FALSE(picture().shark.shown);
    EXPECT_TRUE(turn().canGuessWord);
    EXPECT_FALSE(turn().canAskNewWord);
}

// A case with wins set to false covers two outcomes, which the test tells apart by the typed text:
// no answer or only blanks costs nothing, anything else counts as a wrong guess.
struct WholeWordCase {
    const char* name;
    const char* word;
    const char* typed;  // nullptr: the pupil cancels
    bool wins;
};

class WholeWordTest : public Game, public ::testing::WithParamInterface<WholeWordCase> {};

TEST_P(WholeWordTest, IsJudgedWithoutBlanksAroundItOrCapitals) {
    const WholeWordCase& c = GetParam();
    Start({c.word, "volgende"});
    Pick('a');
    const TurnState before = turn();
    const scene::SceneState pictureBefore = picture();
    game.Step(input::GuessWordClicked{});
    ASSERT_EQ(game.Prompts().size(), 1U);
    EXPECT_EQ(game.box(), Box::Prompt("Geef het woord", "Raadsloep", ""));
    game.Type(c.typed != nullptr ? c.typed : "");
    if (c.wins) {
        EXPECT_THAT(Cells(), ElementsAre("z", "e", "e"));  // behind the box
        game.Ok();
        EXPECT_EQ(turn().score, 1);
        EXPECT_EQ(turn().currentWord, "volgende");
    } else if (c.typed == nullptr ||
               std::string(c.typed).find_first_not_of(" \t") == std::string::npos) {
        EXPECT_EQ(turn(), before);
        EXPECT_EQ(picture(), pictureBefore);
        EXPECT_TRUE(game.Messages().empty());
    } else {
        EXPECT_EQ(turn().wrongCount, before.wrongCount + 1);
        EXPECT_EQ(PartsShown(), before.wrongCount + 1);
        EXPECT_EQ(turn().lettersLeft, before.lettersLeft);
        EXPECT_EQ(turn().cells, before.cells);
        EXPECT_EQ(game.Waits(Wait::kFrown).size(), static_cast<std::size_t>(before.wrongCount + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, WholeWordTest,
                         ::testing::Values(WholeWordCase{"Cancelled", "zee", nullptr, false},
                                           WholeWordCase{"Empty", "zee", "", false},
                                           WholeWordCase{"BlanksOnly", "zee", " \t ", false},
                                           WholeWordCase{"Right", "zee", "zee", true},
                                           WholeWordCase{"Capitals", "zee", "ZeE", true},
                                           WholeWordCase{"BlanksAround", "zee", "\t zee  ", true},
                                           // a pasted line's end, which the field shows as a blank
                                           WholeWordCase{"LineEndAround", "zee", "zee\r\n", true},
                                           WholeWordCase{"BlankInside", "zee", "z ee", false},
                                           WholeWordCase{"Longer", "zee", "zeer", false},
                                           WholeWordCase{"Shorter", "zee", "ze", false},
                                           WholeWordCase{"AccentedLetter", "zee", "ze\xC3\xA9",
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game, TheNinthWrongGuessHangsWithTheStormBehindTheMessage) {
    Start({"kip", "zon"});
    Pick('k');
    const std::string wrongLetters = "abcdefg";
    for (std::size_t k = 0; k < wrongLetters.size(); ++k) {
        Pick(wrongLetters[k]);
        EXPECT_EQ(PartsShown(), static_cast<int>(k + 1));
    }
    TypeWord("kap");  // the eighth: a word counts like a letter
    EXPECT_EQ(turn().wrongCount, 8);
    EXPECT_TRUE(game.Messages().empty());

    game.Step(input::LetterPicked{.letter = 'h'});
    ASSERT_TRUE(game.game.showingBox());
    EXPECT_EQ(PartsShown(), 9);
    EXPECT_TRUE(picture().gallowsLines[3]);
    EXPECT_TRUE(picture().rain && !picture().cloud && !picture().sun);
    EXPECT_THAT(picture().lightning, ElementsAre(true, true));
    EXPECT_THAT(Cells(), ElementsAre("k", " . ", " . "));
    EXPECT_TRUE(picture().pirateAtRest);
    EXPECT_EQ(game.Waits(Wait::kFrown).size(), 8U);  // no frown at the ninth
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_EQ(game.box().text, "het goede woord was:  kip");
    EXPECT_EQ(game.box().title, "Jammer \u2068Tim\u2069 , je hangt !");
    game.Ok();

    EXPECT_EQ(turn().turnCount, 1);
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCountShown, "1");
    EXPECT_EQ(turn().scoreShown, "0");
    EXPECT_EQ(turn().turnsWord, "beurt");
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_TRUE(picture().cloud && picture().sun && !picture().rain);
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
}

TEST_F(Game, TheTurnWordReadsTheLabel) {
    for (const auto& [label, word] :
         std::vector<std::pair<std::string, std::string>>{{"0", "beurten"},
                                                          {"1", "beurt"},
                                                          {"2", "beurten"},
                                                          {"11", "beurten"},
                                                          {"21", "beurten"},
                                                          {" 1", "beurten"}}) {
        state().turnCountShown = label;
        game.game.engine().PickTurnsWord();
        EXPECT_EQ(turn().turnsWord, word) << '"' << label << '"';
    }
}

TEST_F(Game, AGroupChoiceResetsTheCountersAndTheGallows) {
    Start({"kip", "zon", "vis"});
    Pick('k');
    Pick('i');
    Pick('p');
    Pick('x');
    ChooseGroup(4);
    EXPECT_EQ(turn().scoreShown, "0");
    EXPECT_EQ(turn().turnCountShown, "0");
    EXPECT_EQ(turn().turnsWord, "beurten");
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_EQ(turn().currentWord, "vis");
    EXPECT_EQ(askedGroups.back(), 4);
}

TEST_F(Game, CountersStopAtTheirLargestValue) {
    Start({"a", "b"});
    state().score = 32767;
    state().turnCount = 32767;
    Pick('a');
    EXPECT_EQ(turn().score, 32767);
    EXPECT_EQ(turn().turnCount, 32767);
    EXPECT_EQ(turn().turnCountShown, "32767");
}

TEST_F(Game, WordsOfOneAndSixteenLetters) {
    Start({"a", "zeeschildpadjess", "x"});
    EXPECT_THAT(Cells(), ElementsAre(" . "));
    EXPECT_TRUE(turn().cells[0].shown);
    EXPECT_FALSE(turn().cells[1].shown);
    Pick('a');
    EXPECT_EQ(Cells().size(), 16U);
}

// What comes while the pirate frowns or a box is up.

TEST_F(Game, ALetterClickDuringTheFrownIsIgnoredAndSaysSo) {
    Start({"kip"});
    game.Step(input::LetterPicked{.letter = 'a'});
    game.Step(input::LetterPicked{.letter = 'k'});
    game.Step(input::LetterPicked{.letter = 'z'});
    EXPECT_THAT(game.told, Contains("wacht even").Times(2));
    game.EndWait(Wait::kFrown);
    EXPECT_TRUE(Has('k'));
    EXPECT_TRUE(Has('z'));
    EXPECT_EQ(turn().lettersLeft.size(), 25U);
    EXPECT_EQ(turn().wrongCount, 1);
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    // Only the pick that counted was judged, so only it is told.
    EXPECT_EQ(engine().lastGuess(), (JudgedGuess{.number = 1, .guessed = "a", .right = false}));
    Pick('k');  // and counts normally afterwards
    EXPECT_THAT(Cells(), ElementsAre("k", " . ", " . "));
    EXPECT_EQ(engine().lastGuess(), (JudgedGuess{.number = 2, .guessed = "k", .right = true}));
}

// A box is modal: while it is up the window takes nothing, and the pick and the typed letter
// come to nothing, not even to later.
TEST_F(Game, WhileABoxIsUpTheWindowTakesNothing) {
    Start({"kip", "zon"});
    game.Step(input::GuessWordClicked{});
    const TurnState before = turn();
    for (const game::Input& click :
         {game::Input(input::LetterPicked{.letter = 'k'}),
          game::Input(input::LetterTyped{.letter = 'i'}), game::Input(input::GuessWordClicked{}),
          game::Input(input::NewWordClicked{}), game::Input(input::GroupChosen{.index = 2}),
          game::Input(input::LevelChosen{.index = 3}), game::Input(input::NewPupilClicked{}),
          game::Input(input::StopClicked{}), game::Input(input::InfoChosen{})}) {
        game.Step(click);
    }
    EXPECT_EQ(turn(), before);
    EXPECT_EQ(game.boxes.size(), 1U);
    EXPECT_TRUE(game.done.empty());
    game.Type("");
    EXPECT_EQ(turn(), before);
    EXPECT_FALSE(game.game.showingBox());
}

// An answer is for the box it was shown with: a late one (of a box gone before) changes nothing.
TEST_F(Game, AnAnswerForAnotherBoxIsNotTaken) {
    Start({"kip", "zon"});
    game.Step(input::GuessWordClicked{});
    game.Type("");  // the first box, cancelled
    game.Step(input::GuessWordClicked{});
    game.Step(input::BoxAnswered{.box = 1, .answer = BoxAnswer::Typed("kip")});
    EXPECT_TRUE(game.game.showingBox());
    EXPECT_EQ(turn().score, 0);
    game.Type("kip");
    game.Ok();
    EXPECT_EQ(turn().score, 1);
}

// Letters typed during a frown: each typed during the first frown, judged after it in the order
// typed, a wrong one frowning in its turn.
struct TypedAheadCase {
    const char* name;
    const char* word;
    const char* before;       // picked before the burst
    char trigger;             // a wrong letter: the pirate frowns
    const char* duringFrown;  // typed during that frown
    const char* judged;       // from the trigger on, in order; '=' marks one judged as tried before
    int wrongCount;           // at the end
    std::int16_t turns;       // turns ended
};

class TypedAheadTest : public Game, public ::testing::WithParamInterface<TypedAheadCase> {};

TEST_P(TypedAheadTest, NoTypedLetterIsLost) {
    const TypedAheadCase& c = GetParam();
    Start({c.word, "zon"});
    for (const char* letter = c.before; *letter != '\0'; ++letter) {
        game.Play(input::LetterTyped{.letter = *letter});
    }
    const std::uint64_t judgedBefore = engine().lastGuess().number;
    game.Step(input::LetterTyped{.letter = c.trigger});
    for (const char* letter = c.duringFrown; *letter != '\0'; ++letter) {
        game.Step(input::LetterTyped{.letter = *letter});
    }
    EXPECT_EQ(engine().lastGuess().number, judgedBefore + 1) << "judged during the frown";
    game.Settle();
    std::string judged;
    for (const JudgedGuess& guess : engine().GuessesAfter(judgedBefore)) {
        judged += guess.triedBefore ? "=" + guess.guessed : guess.guessed;
    }
    EXPECT_EQ(judged, c.judged);
    EXPECT_EQ(turn().wrongCount, c.wrongCount);
    EXPECT_EQ(turn().turnCount, c.turns);
    EXPECT_EQ(engine().typedAhead(), "");
    EXPECT_FALSE(game.Frowning());
}

INSTANTIATE_TEST_SUITE_P(
    Frown, TypedAheadTest,
    ::testing::Values(
        TypedAheadCase{"InTheOrderTyped", "kip", "", 'a', "eio", "aeio", 3, 0},
        TypedAheadCase{"TwiceIsJudgedOnce", "kip", "", 'a', "kkp", "akp", 1, 0},
        TypedAheadCase{"PickedBeforeIsToldSo", "kip", "", 'a', "ak", "a=ak", 1, 0},
        TypedAheadCase{"CapitalsAndOthersAreNoLetters", "kip", "", 'a', "K1 ", "a", 1, 0},
        // The word is complete at "p": the rest goes with the turn.
        TypedAheadCase{"AWinDropsTheRest", "kip", "k", 'a', "ipxyz", "aip", 0, 1},
        // The ninth wrong letter hangs: the rest goes with the turn.
        TypedAheadCase{"AHangingDropsTheRest", "kip", "bcdefgh", 'j', "lmno", "jl", 0, 1}),
    [](const ::testing::TestParamInfo<TypedAheadCase>& info) { return info.param.name; });

TEST_F(Game, ALetterTypedDuringTheFrownOfAWrongWordIsJudgedAfterIt) {
    Start({"kip"});
    game.Step(input::GuessWordClicked{});
    game.Type("kop");
    game.Step(input::LetterTyped{.letter = 'k'});
    EXPECT_EQ(engine().typedAhead(), "k");
    game.EndWait(Wait::kFrown);
    EXPECT_THAT(Cells(), ElementsAre("k", " . ", " . "));
    EXPECT_EQ(engine().lastGuess(), (JudgedGuess{.number = 2, .guessed = "k", .right = true}));
}

TEST_F(Game, AWrongWordDuringTheFrownFrownsAgainInsideIt) {
    Start({"kip"});
    game.Step(input::LetterPicked{.letter = 'a'});
    game.Step(input::GuessWordClicked{});
    game.Type("kop");
    EXPECT_EQ(PartsShown(), 2);                                            // drawn at once
    EXPECT_EQ(game.Waits(Wait::kFrown), (std::vector<double>{1.0, 1.0}));  // the second again
    EXPECT_TRUE(game.Frowning());
    game.EndWait(Wait::kFrown);
    EXPECT_EQ(turn().wrongCount, 2);
    EXPECT_FALSE(game.Frowning());
    EXPECT_TRUE(picture().pirateAtRest);
}

// A box shown during the frown holds it: the frown's second may pass while the word is typed,
// and the frown ends once the box is gone; letters typed before then are judged after it.
TEST_F(Game, TheFrownWaitsForABoxShownDuringIt) {
    Start({"kip"});
    game.Step(input::LetterPicked{.letter = 'a'});
    game.Step(input::LetterTyped{.letter = 'k'});
    game.Step(input::GuessWordClicked{});
    game.EndWait(Wait::kFrown);
    EXPECT_TRUE(game.Frowning());
    EXPECT_EQ(engine().typedAhead(), "k");
    game.Type("");  // cancelled
    EXPECT_FALSE(game.Frowning());
    EXPECT_THAT(Cells(), ElementsAre("k", " . ", " . "));

    // A wrong word in the box frowns anew, for a second of its own.
    game.Step(input::LetterPicked{.letter = 'b'});
    game.Step(input::GuessWordClicked{});
    game.EndWait(Wait::kFrown);
    game.Type("kop");
    EXPECT_TRUE(game.Frowning());
    EXPECT_EQ(game.running.count(Wait::kFrown), 1U);
    game.EndWait(Wait::kFrown);
    EXPECT_FALSE(game.Frowning());
    EXPECT_EQ(turn().wrongCount, 3);
}

TEST_F(Game, AHangingInsideTheFrownEndsThatTurnAndThePickFinishesQuietly) {
    Start({"kip", "zon"});
    for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f', 'g'}) {
        Pick(letter);
    }
    game.Step(input::LetterPicked{.letter = 'h'});  // the eighth: the pirate frowns
    game.Step(input::GuessWordClicked{});
    game.Type("kop");  // the ninth, while frowning at the eighth
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_THAT(game.box().text, HasSubstr("kip"));
    game.Ok();
    game.Settle();
    EXPECT_EQ(turn().turnCount, 1);
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_FALSE(game.Frowning());
    EXPECT_EQ(game.Messages().size(), 1U);
}

TEST_F(Game, AGroupChoiceInsideTheFrownLeavesANewTurnWithoutAMessage) {
    Start({"kip", "zon"});
    game.Step(input::LetterPicked{.letter = 'a'});
    game.Step(input::GroupChosen{.index = 2});
    game.Settle();
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_EQ(turn().turnCount, 0);
    EXPECT_FALSE(game.Frowning());
}

TEST_F(Game, FinTicksDuringTheSuccessMessageMayShowBothFinsForAWhile) {
    Start({"a", "b"});
    for (int tick = 0; tick < 49; ++tick) {  // the fin is one tick from the end of its run
        Tick();
    }
    game.Step(input::LetterPicked{.letter = 'a'});
    game.Step(input::FinTick{});  // ends the run: shows the shark
    EXPECT_TRUE(picture().shark.shown);
    game.Ok();
    EXPECT_TRUE(picture().shark.shown);
    EXPECT_TRUE(picture().fin.shown);  // put back by the success-end steps
    game.Step(input::SharkTick{});
    EXPECT_TRUE(picture().shark.shown);
    EXPECT_FALSE(picture().fin.shown);
    EXPECT_NE(picture().sharkSwims, picture().finSwims);
}

}  // namespace
}  // namespace raadsloep::turn
