// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the pupil sees it: the splash for a while, then the name prompt on its own, then
// the main window in its first state; and the start going on when one of its steps fails.
#include "session/startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/shown_cells.h"

namespace raadsloep::session {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using wordstore::PickedWord;
using wordstore::WordProblem;
namespace input = game::input;

class Launch {
  public:
    std::vector<std::string> Cells() const { return raadsloep::testing::ShownCells(turn()); }

    const turn::TurnState& turn() const { return game.game.engine().state(); }
    const pupils::ChoiceState& choices() const { return game.game.choices(); }

    std::deque<std::string> words;
    int picksBeforeFailure = -1;  // -1: the word source never fails
    std::vector<int> seedsAtPick;
    raadsloep::testing::GameDriver game{[this](std::int16_t, std::int16_t) {
        seedsAtPick.push_back(game.host.seeds);
        if (picksBeforeFailure-- == 0) {
            throw std::runtime_error("word source failed");
        }
        PickedWord picked{.word = {}, .problem = WordProblem::kNoFile, .path = "db/3.kwl"};
        if (!words.empty()) {
            picked = {.word = words.front(), .problem = {}, .path = {}};
            words.pop_front();
        }
        return picked;
    }};
};

TEST(Startup, TheSplashGoesAfterItsWaitAndOnlyThenTheNameIsAsked) {
    Launch launch;
    auto& game = launch.game;
    launch.words = {"kip", "zon"};
    game.Step(input::Loaded{});
    EXPECT_THAT(game.done, ElementsAre("ShowSplash"));
    game.Step(input::SplashTick{});  // at one second
    game.Step(input::SplashTick{});  // at two: dropped
    game.EndWait(Wait::kStartUp);    // the start's own wait: the splash's still runs
    EXPECT_TRUE(game.boxes.empty());
    game.EndWait(Wait::kSplash);  // at three
    EXPECT_THAT(game.done, ElementsAre("ShowSplash", "StopSplashTimer", "CloseSplash"));
    ASSERT_EQ(game.Prompts().size(), 1U);  // the name, asked alone
    EXPECT_EQ(game.Waits(Wait::kStartUp), std::vector<double>{2.0});
    EXPECT_EQ(game.Waits(Wait::kSplash), std::vector<double>{2.0});
    game.Type("Tim");
    EXPECT_THAT(game.done,
                ElementsAre("ShowSplash", "StopSplashTimer", "CloseSplash", "ShowMainWindow"));
    EXPECT_EQ(game.host.seeds, 1);
    EXPECT_THAT(launch.seedsAtPick, Each(1));  // seeded before the first word is drawn
    EXPECT_EQ(game.game.startup().stage(), Startup::Stage::kDone);
}

TEST(Startup, TheSplashClosedFromOutsideBeforeItsTickDoesNotHoldTheStartUp) {
    Launch launch;
    launch.game.Step(input::Loaded{});
    launch.game.Step(input::SplashClosed{});
    launch.game.typed = {"Tim"};
    launch.words = {"kip", "zon"};
    launch.game.Settle();
    EXPECT_EQ(launch.game.Waits(Wait::kStartUp), std::vector<double>{2.0});
    EXPECT_TRUE(launch.game.Waits(Wait::kSplash).empty());
    EXPECT_THAT(launch.game.done, ElementsAre("ShowSplash", "StopSplashTimer", "ShowMainWindow"));
    EXPECT_EQ(launch.turn().currentWord, "zon");
}

// The end of a wait that comes again, or one that no longer runs, starts nothing twice.
TEST(Startup, AWaitsEndThatComesAgainStartsNothingTwice) {
    Launch launch;
    launch.words = {"kip", "zon"};
    launch.game.typed = {"Tim"};
    launch.game.Play(input::Loaded{});
    for (const Wait wait : {Wait::kStartUp, Wait::kSplash, Wait::kStartUp}) {
        launch.game.Play(input::WaitOver{.wait = wait});
    }
    launch.game.Play(input::Loaded{});
    EXPECT_EQ(launch.game.Prompts().size(), 1U);
    EXPECT_THAT(launch.game.done, ElementsAre("ShowSplash", "ShowMainWindow"));
    EXPECT_EQ(launch.turn().currentWord, "zon");
}

// The first state of the main window, however the pupil got through the name prompt.

struct FirstNameCase {
    const char* name;
    std::deque<std::string> typed;
    std::size_t prompts;
    std::deque<std::string> words;
    friend void PrintTo(const FirstNameCase& c, std::ostream* out) { *out << c.name; }
};

class FirstStateTest : public ::testing::TestWithParam<FirstNameCase> {};

TEST_P(FirstStateTest, IsGroupThreeLevelOneWithAFreshWordAndTheName) {
    const FirstNameCase& c = GetParam();
    Launch launch;
    launch.game.typed = c.typed;
    launch.words = c.words;
    launch.game.Step(input::Loaded{});
    launch.game.Play(input::SplashTick{});

    EXPECT_EQ(launch.game.Prompts().size(), c.prompts);
    const auto& turn = launch.turn();
    const auto& choices = launch.choices();
    EXPECT_EQ(turn.pupilName, "Tim");
    EXPECT_EQ(choices.scoreCaption, "Score van \u2068Tim\u2069");
    EXPECT_EQ(choices.groupCaption, "groep 3");
    EXPECT_EQ(choices.levelCaption, "nivo 1");
    EXPECT_THAT(choices.canChooseGroup, ElementsAre(false, true, true, true, true, true));
    EXPECT_THAT(choices.canChooseLevel, ElementsAre(false, true, true, true, true));
    EXPECT_EQ(turn.groupNumber, 3);
    EXPECT_EQ(turn.levelNumber, 1);
    EXPECT_EQ(turn.score, 0);
    EXPECT_EQ(turn.turnCount, 0);
    EXPECT_EQ(turn.scoreShown, "0");
    EXPECT_EQ(turn.turnCountShown, "0");
    EXPECT_EQ(turn.turnsWord, "beurten");
    EXPECT_EQ(turn.lettersLeft.size(), 26U);
    EXPECT_EQ(turn.currentWord, "zon");  // the last word given: an earlier one is replaced
    EXPECT_THAT(launch.Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_TRUE(launch.words.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, FirstStateTest,
    ::testing::Values(
        // the name chooses group 3 afresh, so two words are laid out
        FirstNameCase{"NameAtOnce", {"Tim"}, 1, {"kip", "zon"}},
        FirstNameCase{"TooLongFirst", {"Tim van der Berg", "Tim"}, 2, {"kip", "zon"}},
        // a cancel takes the (empty) previous name back: no group choice, one word
        FirstNameCase{"CancelledTwiceFirst", {"", "", "Tim"}, 3, {"zon"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, AMissingWordFileGivesAWindowWithoutLetterCells) {
    Launch launch;
    launch.game.typed = {"Tim"};
    launch.game.Play(input::Loaded{});
    EXPECT_TRUE(launch.Cells().empty());
    EXPECT_EQ(launch.choices().scoreCaption, "Score van \u2068Tim\u2069");
    EXPECT_EQ(launch.game.done.back(), "ShowMainWindow");
}

// Whichever step fails, the steps after it still run and the main window comes up.

void ExpectTheRestOfTheStart(const Launch& launch, const std::string& word) {
    EXPECT_EQ(launch.turn().pupilName, "Tim");
    EXPECT_EQ(launch.choices().scoreCaption, "Score van \u2068Tim\u2069");
    EXPECT_EQ(launch.turn().currentWord, word);
    EXPECT_EQ(launch.turn().lettersLeft.size(), 26U);
    EXPECT_EQ(launch.turn().groupNumber, 3);
    EXPECT_FALSE(launch.choices().canChooseGroup[0]);
    EXPECT_FALSE(launch.choices().canChooseLevel[0]);
    EXPECT_EQ(launch.game.done.back(), "ShowMainWindow");
}

TEST(StartupFailure, ASeedThatFailsStillShowsTheSplash) {
    Launch launch;
    launch.game.host.seedFails = true;
    launch.game.typed = {"Tim"};
    launch.words = {"kip", "zon"};
    launch.game.Play(input::Loaded{});
    EXPECT_EQ(launch.game.done.front(), "ShowSplash");
    ExpectTheRestOfTheStart(launch, "zon");
}

// The window layer tells a splash it could not put up as closed at once.
TEST(StartupFailure, ASplashThatCannotBeShownStillWaitsAndAsks) {
    Launch launch;
    launch.game.typed = {"Tim"};
    launch.words = {"kip", "zon"};
    launch.game.Step(input::Loaded{});
    launch.game.Play(input::SplashClosed{});
    EXPECT_EQ(launch.game.Waits(Wait::kStartUp), std::vector<double>{2.0});
    ExpectTheRestOfTheStart(launch, "zon");
}

TEST(StartupFailure, AWordSourceFailingUnderTheNamePromptLeavesTheRestOfThatStepUndone) {
    Launch launch;
    launch.picksBeforeFailure = 0;  // the group choice after the name
    launch.game.typed = {"Tim"};
    launch.words = {"zon"};
    launch.game.Play(input::Loaded{});
    ExpectTheRestOfTheStart(launch, "zon");
    EXPECT_EQ(launch.turn().previousName, "");  // the name step stopped before keeping it
}

TEST(StartupFailure, AWordSourceFailingAtTheFirstWordKeepsTheWordOfTheNameStep) {
    Launch launch;
    launch.picksBeforeFailure = 1;
    launch.game.typed = {"Tim"};
    launch.words = {"kip"};
    launch.game.Play(input::Loaded{});
    ExpectTheRestOfTheStart(launch, "kip");
    EXPECT_EQ(launch.turn().previousName, "Tim");
}

}  // namespace
}  // namespace raadsloep::session
