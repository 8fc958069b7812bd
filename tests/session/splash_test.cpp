// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window's timer: one tick starts a wait of two seconds whose end closes the splash,
// once, whatever else ticks or closes it meanwhile.
#include "session/splash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "support/effect_names.h"

namespace raadsloep::session {
namespace {

using ::testing::ElementsAre;

class SplashTest : public ::testing::Test {
  protected:
    SplashTest() { splash.Show(effects); }

    // The effects so far, by name; a wait with its seconds.
    std::vector<std::string> Done() const {
        std::vector<std::string> done;
        for (const Effect& effect : effects) {
            if (const auto* wait = std::get_if<effect::StartWait>(&effect)) {
                done.push_back(wait->wait == Wait::kSplash ? "wait " + std::to_string(wait->seconds)
                                                           : "another wait");
            } else {
                done.push_back(testing::EffectName(effect));
            }
        }
        return done;
    }

    Effects effects;
    Splash splash;
};

TEST_F(SplashTest, ATickWaitsTwoSecondsThenClosesTheSplashAndStopsItsTimer) {
    splash.OnTick(effects);
    EXPECT_TRUE(splash.open());
    EXPECT_TRUE(splash.waiting());
    EXPECT_THAT(Done(), ElementsAre("ShowSplash", "wait 2.000000"));
    splash.OnWaitOver(effects);
    EXPECT_THAT(Done(),
                ElementsAre("ShowSplash", "wait 2.000000", "StopSplashTimer", "CloseSplash"));
    EXPECT_FALSE(splash.open());
    EXPECT_FALSE(splash.timerRunning());
    EXPECT_FALSE(splash.waiting());
}

TEST_F(SplashTest, TicksDuringItsOwnWaitAndAfterTheCloseAreDropped) {
    splash.OnTick(effects);
    splash.OnTick(effects);
    splash.OnWaitOver(effects);
    splash.OnTick(effects);      // a tick the toolkit had queued before the timer stopped
    splash.OnWaitOver(effects);  // and the end of a wait that no longer runs
    EXPECT_THAT(Done(),
                ElementsAre("ShowSplash", "wait 2.000000", "StopSplashTimer", "CloseSplash"));
}

TEST_F(SplashTest, ClosedFromOutsideBeforeItsTickItsTimerStopsAndNoTickWaits) {
    splash.OnClosed(effects);
    splash.OnTick(effects);
    EXPECT_THAT(Done(), ElementsAre("ShowSplash", "StopSplashTimer"));
    EXPECT_FALSE(splash.open());
    EXPECT_FALSE(splash.waiting());
}

TEST_F(SplashTest, ClosedFromOutsideDuringTheWaitItIsNotClosedAgain) {
    splash.OnTick(effects);
    splash.OnClosed(effects);
    splash.OnClosed(effects);       // the closing that comes back from the toolkit's close
    EXPECT_TRUE(splash.waiting());  // the start still waits for the wait's end
    splash.OnWaitOver(effects);
    EXPECT_THAT(Done(), ElementsAre("ShowSplash", "wait 2.000000", "StopSplashTimer"));
    EXPECT_FALSE(splash.waiting());
}

}  // namespace
}  // namespace raadsloep::session
