// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window's timer: one tick waits two seconds and closes the splash, once, whatever
// else ticks or closes it meanwhile.
#include "window/splash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/fake_host.h"
#include "window/fake_shell.h"

namespace raadsloep::window {
namespace {

using raadsloep::testing::FakeHost;
using ::testing::ElementsAre;
using testing::FakeShell;

// Lets the timer tick by hand against a fake host, whose pauses return at once and can run a
// callback, and a fake shell that lists the calls it gets. The fixture shows the splash before
// each test, so every expected list opens with ShowSplash. The callbacks bring in what may happen
// during the wait: another tick, a close from outside or an exception.
class SplashTest : public ::testing::Test {
  protected:
    SplashTest() { splash.Show(); }

    FakeHost host;
    FakeShell shell;
    Splash splash{host, shell};
};

TEST_F(SplashTest, ATickWaitsTwoSecondsThenClosesTheSplashAndStopsItsTimer) {
    bool openDuringTheWait = false;
    host.insidePause.push_back([&] { openDuringTheWait = splash.open(); });
    splash.OnTimer1Tick();
    EXPECT_TRUE(openDuringTheWait);
    EXPECT_EQ(host.pauses, std::vector<double>{2.0});
    EXPECT_THAT(shell.calls, ElementsAre("ShowSplash", "StopSplashTimer", "CloseSplash"));
    EXPECT_FALSE(splash.open());
    EXPECT_FALSE(splash.timerRunning());
}

TEST_F(SplashTest, TicksDuringItsOwnWaitAndAfterTheCloseAreDropped) {
    // The second tick arrives while the first is still waiting; if it were not dropped, there
    // would be a second pause of 2.0.
    host.insidePause.push_back([&] { splash.OnTimer1Tick(); });
    splash.OnTimer1Tick();
    splash.OnTimer1Tick();  // a tick the toolkit had queued before the timer stopped
    EXPECT_EQ(host.pauses, std::vector<double>{2.0});
    EXPECT_THAT(shell.calls, ElementsAre("ShowSplash", "StopSplashTimer", "CloseSplash"));
}

TEST_F(SplashTest, ClosedFromOutsideBeforeItsTickItsTimerStopsAndNoTickWaits) {
    splash.OnUnload();
    splash.OnTimer1Tick();
    EXPECT_TRUE(host.pauses.empty());
    EXPECT_THAT(shell.calls, ElementsAre("ShowSplash", "StopSplashTimer"));
    EXPECT_FALSE(splash.open());
}

TEST_F(SplashTest, ClosedFromOutsideDuringTheWaitItIsNotClosedAgain) {
    // The window is already gone when the wait ends, so CloseSplash must be missing from the list.
    host.insidePause.push_back([&] { splash.OnUnload(); });
    splash.OnTimer1Tick();
    EXPECT_THAT(shell.calls, ElementsAre("ShowSplash", "StopSplashTimer"));
}

TEST_F(SplashTest, AFailureInsideTheWaitLeavesTheNextTickToCloseIt) {
    host.insidePause.push_back([] { throw std::runtime_error("a handler failed"); });
    EXPECT_THROW(splash.OnTimer1Tick(), std::runtime_error);
    EXPECT_TRUE(splash.open());
    // Works only if the exception also ended the wait; a tick still marked as busy would cause
    // this one to be dropped.
    splash.OnTimer1Tick();
    EXPECT_THAT(shell.calls, ElementsAre("ShowSplash", "StopSplashTimer", "CloseSplash"));
}

}  // namespace
}  // namespace raadsloep::window
