// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene on its own: the order of the gallows parts, the frown, and the swimming fin.
#include "scene/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <variant>

namespace raadsloep::scene {
namespace {

// The frowns started among `effects`: a second each.
std::vector<double> Frowns(const Effects& effects) {
    std::vector<double> seconds;
    for (const Effect& effect : effects) {
        if (const auto* wait = std::get_if<effect::StartWait>(&effect);
            wait != nullptr && wait->wait == Wait::kFrown) {
            seconds.push_back(wait->seconds);
        }
    }
    return seconds;
}

// Gallows parts 1 to 9 as shown now.
std::vector<bool> PartsShown(const SceneState& state) {
    std::vector<bool> shown(state.gallowsShapes.begin(), state.gallowsShapes.end());
    shown.insert(shown.end(), state.gallowsLines.begin(), state.gallowsLines.end());
    return shown;
}

TEST(DrawNextPart, ShowsPartsInOrderAndFrownsForTheFirstEight) {
    Scene scene;
    Effects effects;
    for (std::int16_t count = 1; count <= 9; ++count) {
        scene.DrawNextPart(count, effects);
        std::vector<bool> expected(9, false);
        std::fill(expected.begin(), expected.begin() + count, true);
        EXPECT_EQ(PartsShown(scene.state()), expected) << "after wrong guess " << count;
        EXPECT_EQ(scene.state().pirateFrowns && !scene.state().pirateAtRest, count < 9)
            << "wrong guess " << count;
        scene.FrownOver(false);
        EXPECT_TRUE(scene.state().pirateAtRest);
        EXPECT_FALSE(scene.state().pirateFrowns);
    }
    EXPECT_EQ(Frowns(effects), std::vector<double>(8, 1.0));
}

TEST(DrawNextPart, CountsWithoutAPartDrawNothingAndFail) {
    struct Case {
        std::int16_t count;
        bool frowns;
    };
    for (const Case c : {Case{0, true}, Case{-3, true}, Case{10, false}, Case{32767, false}}) {
        Scene scene;
        Effects effects;
        scene.DrawNextPart(c.count, effects);
        EXPECT_EQ(PartsShown(scene.state()), std::vector<bool>(9, false)) << c.count;
        EXPECT_EQ(Frowns(effects).size(), c.frowns ? 1U : 0U) << c.count;
        EXPECT_EQ(scene.Frowning(), c.frowns) << c.count;
    }
}

// A second wrong guess during the frown frowns again: one end, after the second's second.
TEST(DrawNextPart, ASecondFrownDuringTheFirstEndsAtRest) {
    Scene scene;
    Effects effects;
    scene.DrawNextPart(1, effects);
    scene.DrawNextPart(2, effects);
    EXPECT_EQ(Frowns(effects), (std::vector<double>{1.0, 1.0}));
    EXPECT_TRUE(scene.Frowning());
    scene.FrownOver(false);
    EXPECT_FALSE(scene.Frowning());
    EXPECT_TRUE(scene.state().pirateAtRest);
    EXPECT_TRUE(scene.state().gallowsShapes[1]);
}

// A frown whose second is over while a box is up ends once the box is gone; one that starts
// again meanwhile lasts its own second.
TEST(DrawNextPart, AFrownHeldByABoxEndsAfterIt) {
    Scene scene;
    Effects effects;
    scene.DrawNextPart(1, effects);
    scene.FrownOver(true);
    EXPECT_TRUE(scene.Frowning());
    scene.EndHeldFrown();
    EXPECT_FALSE(scene.Frowning());

    scene.DrawNextPart(2, effects);
    scene.FrownOver(true);
    scene.DrawNextPart(3, effects);
    scene.EndHeldFrown();
    EXPECT_TRUE(scene.Frowning());
    scene.FrownOver(false);
    EXPECT_FALSE(scene.Frowning());
}

TEST(Weather, StormAndFairSwapEveryImage) {
    Scene scene;
    const SceneState fair = scene.state();
    scene.Storm();
    EXPECT_FALSE(scene.state().cloud);
    EXPECT_TRUE(scene.state().rain);
    EXPECT_FALSE(scene.state().sun);
    EXPECT_THAT(scene.state().lightning, ::testing::ElementsAre(true, true));
    scene.FairWeather();
    EXPECT_EQ(scene.state(), fair);
}

// One tick of whichever fin timer is enabled.
void Tick(Scene& scene) {
    if (scene.state().sharkSwims) {
        scene.SharkStep();
    } else if (scene.state().finSwims) {
        scene.FinStep();
    }
}

TEST(FinMachine, SwimsRightThenLeftTwentyFiveTicksARun) {
    Scene scene;
    EXPECT_TRUE(scene.state().shark.shown);
    EXPECT_EQ(scene.state().shark.left, 120);
    EXPECT_FALSE(scene.state().fin.shown);
    EXPECT_EQ(scene.state().fin.left, 1560);

    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int tick = 1; tick <= 50; ++tick) {
            Tick(scene);
            const SceneState& s = scene.state();
            ASSERT_NE(s.sharkSwims, s.finSwims) << "tick " << tick;
            ASSERT_EQ(s.shark.shown, !s.fin.shown) << "tick " << tick;
            if (tick < 25) {
                EXPECT_EQ(s.shark.left, 120 + 60 * tick);
                EXPECT_TRUE(s.sharkSwims);
            } else if (tick == 25) {  // the shark has arrived: the fin takes over at 1560
                EXPECT_EQ(s.shark.left, 120);
                EXPECT_TRUE(s.fin.shown);
                EXPECT_EQ(s.fin.left, 1560);
                EXPECT_TRUE(s.finSwims);
            } else if (tick < 50) {
                EXPECT_EQ(s.fin.left, 1560 - 60 * (tick - 25));
                EXPECT_TRUE(s.finSwims);
            } else {  // the fin is back: the shark starts again at 120
                EXPECT_EQ(s.fin.left, 1560);
                EXPECT_TRUE(s.shark.shown);
                EXPECT_EQ(s.shark.left, 120);
                EXPECT_TRUE(s.sharkSwims);
            }
        }
    }
}

TEST(FinMachine, ComparisonsAreStrict) {
    Scene scene;
    for (int tick = 0; tick < 24; ++tick) {
        scene.SharkStep();
    }
    EXPECT_EQ(scene.state().shark.left, 1560);
    EXPECT_TRUE(scene.state().sharkSwims);  // standing at 1560 is not yet arriving
    scene.SharkStep();
    EXPECT_TRUE(scene.state().finSwims);
}

TEST(Success, TakesTheSwimmingImageAwayAndPutsItBack) {
    Scene scene;
    for (int tick = 0; tick < 30; ++tick) {
        Tick(scene);  // into the fin run
    }
    const SceneState before = scene.state();
    const SuccessMemory memory = scene.SuccessStart();
    EXPECT_FALSE(scene.state().chestClosed);
    EXPECT_TRUE(scene.state().leapingShark);
    EXPECT_FALSE(scene.state().shark.shown);
    EXPECT_FALSE(scene.state().fin.shown);
    scene.SuccessEnd(memory);
    scene.CloseChest();
    EXPECT_EQ(scene.state(), before);
}

}  // namespace
}  // namespace raadsloep::scene
