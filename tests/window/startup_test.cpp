// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the pupil sees it: the splash for a while, then the name prompt on its own, then
// the main window in its first state; and the start going on when one of its steps fails.
#include "window/startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_host.h"
#include "support/shown_cells.h"
#include "window/fake_shell.h"

namespace raadsloep::window {
namespace {

using raadsloep::testing::FakeHost;
using ::testing::Each;
using ::testing::ElementsAre;
using testing::FakeShell;
using wordstore::PickedWord;
using wordstore::WordProblem;

// A host whose random seeding fails, as a system without an entropy source might.
class HostWithoutSeed : public FakeHost {
  public:
    void SeedRandom() override { throw std::runtime_error("no entropy"); }
};

// A shell that cannot put the splash up.
class ShellWithoutSplash : public FakeShell {
  public:
    void ShowSplash() override { throw std::runtime_error("no splash"); }
};

template <typename HostType, typename ShellType>
class Launch {
  public:
    std::vector<std::string> Cells() const { return raadsloep::testing::ShownCells(turn()); }

    const turn::TurnState& turn() const { return engine.state(); }

    HostType host;
    ShellType shell;
    scene::Scene scene{host};
    std::deque<std::string> words;
    int picksBeforeFailure = -1;  // -1: the word source never fails
    std::vector<int> seedsAtPick;
    turn::TurnEngine engine{
        host, scene, [this](std::int16_t, std::int16_t) {
            seedsAtPick.push_back(host.seeds);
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
    WindowState window;
    Pupils pupils{host, engine, window};
    Splash splash{host, shell};
    Startup startup{host, engine, window, pupils, splash, shell};
};

using NormalLaunch = Launch<FakeHost, FakeShell>;

TEST(Startup, TheSplashGoesAfterItsTickAndOnlyThenTheNameIsAsked) {
    NormalLaunch launch;
    auto& host = launch.host;
    host.insidePause.push_back([&] { launch.splash.OnTimer1Tick(); });  // at one second
    host.insidePause.push_back([&] { launch.splash.OnTimer1Tick(); });  // at two: dropped
    std::vector<std::string> shellAtPrompt;
    host.insideInput.push_back([&] { shellAtPrompt = launch.shell.calls; });
    host.typed = {"Tim"};
    launch.words = {"kip", "zon"};

    launch.startup.OnForm1Load();
    EXPECT_EQ(host.pauses, (std::vector<double>{2.0, 2.0}));  // its own wait inside the start's
    EXPECT_THAT(shellAtPrompt, ElementsAre("ShowSplash", "StopSplashTimer", "CloseSplash"));
    EXPECT_THAT(launch.shell.calls,
                ElementsAre("ShowSplash", "StopSplashTimer", "CloseSplash", "ShowMainWindow"));
    EXPECT_EQ(host.seeds, 1);
    EXPECT_THAT(launch.seedsAtPick, Each(1));  // seeded before the first word is drawn
}

TEST(Startup, TheSplashClosedFromOutsideBeforeItsTickDoesNotHoldTheStartUp) {
    NormalLaunch launch;
    launch.host.insidePause.push_back([&] { launch.splash.OnUnload(); });
    launch.host.typed = {"Tim"};
    launch.words = {"kip", "zon"};
    launch.startup.OnForm1Load();
    EXPECT_EQ(launch.host.pauses, std::vector<double>{2.0});
    EXPECT_THAT(launch.shell.calls, ElementsAre("ShowSplash", "StopSplashTimer", "ShowMainWindow"));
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
    NormalLaunch launch;
    launch.host.insidePause.push_back([&] { launch.splash.OnTimer1Tick(); });
    launch.host.typed = c.typed;
    launch.words = c.words;
    launch.startup.OnForm1Load();

    EXPECT_EQ(launch.host.inputs.size(), c.prompts);
    const auto& turn = launch.turn();
    const auto& window = launch.window;
    EXPECT_EQ(turn.pupilName, "Tim");
    EXPECT_EQ(window.frascore, "Score van \u2068Tim\u2069");
    EXPECT_EQ(window.lblnivo, "groep 3");
    EXPECT_EQ(window.lblpakket, "nivo 1");
    EXPECT_THAT(window.cmdEnabled, ElementsAre(false, true, true, true, true, true));
    EXPECT_THAT(window.knopEnabled, ElementsAre(false, true, true, true, true));
    EXPECT_EQ(turn.groupNumber, 3);
    EXPECT_EQ(turn.levelNumber, 1);
    EXPECT_EQ(turn.score, 0);
    EXPECT_EQ(turn.turnCount, 0);
    EXPECT_EQ(turn.lblscore, "0");
    EXPECT_EQ(turn.lblpogingen, "0");
    EXPECT_EQ(turn.Label3, "beurten");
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
    NormalLaunch launch;
    launch.host.typed = {"Tim"};
    launch.startup.OnForm1Load();
    EXPECT_TRUE(launch.Cells().empty());
    EXPECT_EQ(launch.window.frascore, "Score van \u2068Tim\u2069");
    EXPECT_EQ(launch.shell.calls.back(), "ShowMainWindow");
}

// Whichever step fails, the steps after it still run and the main window comes up.

template <typename LaunchType>
void ExpectTheRestOfTheStart(const LaunchType& launch, const std::string& word) {
    EXPECT_EQ(launch.turn().pupilName, "Tim");
    EXPECT_EQ(launch.window.frascore, "Score van \u2068Tim\u2069");
    EXPECT_EQ(launch.turn().currentWord, word);
    EXPECT_EQ(launch.turn().lettersLeft.size(), 26U);
    EXPECT_EQ(launch.turn().groupNumber, 3);
    EXPECT_FALSE(launch.window.cmdEnabled[0]);
    EXPECT_FALSE(launch.window.knopEnabled[0]);
    EXPECT_EQ(launch.shell.calls.back(), "ShowMainWindow");
}

TEST(StartupFailure, ASeedThatFailsStillShowsTheSplash) {
    Launch<HostWithoutSeed, FakeShell> launch;
    launch.host.typed = {"Tim"};
    launch.words = {"kip", "zon"};
    launch.startup.OnForm1Load();
    EXPECT_EQ(launch.shell.calls.front(), "ShowSplash");
    ExpectTheRestOfTheStart(launch, "zon");
}

TEST(StartupFailure, ASplashThatCannotBeShownStillWaitsAndAsks) {
    Launch<FakeHost, ShellWithoutSplash> launch;
    launch.host.typed = {"Tim"};
    launch.words = {"kip", "zon"};
    launch.startup.OnForm1Load();
    EXPECT_EQ(launch.host.pauses, std::vector<double>{2.0});
    ExpectTheRestOfTheStart(launch, "zon");
}

TEST(StartupFailure, AFailureDuringTheWaitSkipsOnlyTheWait) {
    NormalLaunch launch;
    launch.host.insidePause.push_back([] { throw std::runtime_error("a tick failed"); });
    launch.host.typed = {"Tim"};
    launch.words = {"kip", "zon"};
    launch.startup.OnForm1Load();
    ExpectTheRestOfTheStart(launch, "zon");
}

TEST(StartupFailure, AWordSourceFailingUnderTheNamePromptLeavesTheRestOfThatStepUndone) {
    NormalLaunch launch;
    launch.picksBeforeFailure = 0;  // the group choice after the name
    launch.host.typed = {"Tim"};
    launch.words = {"zon"};
    launch.startup.OnForm1Load();
    ExpectTheRestOfTheStart(launch, "zon");
    EXPECT_EQ(launch.turn().previousName, "");  // the name step stopped before keeping it
}

TEST(StartupFailure, AWordSourceFailingAtTheFirstWordKeepsTheWordOfTheNameStep) {
    NormalLaunch launch;
    launch.picksBeforeFailure = 1;
    launch.host.typed = {"Tim"};
    launch.words = {"kip"};
    launch.startup.OnForm1Load();
    ExpectTheRestOfTheStart(launch, "kip");
    EXPECT_EQ(launch.turn().previousName, "Tim");
}

}  // namespace
}  // namespace raadsloep::window
