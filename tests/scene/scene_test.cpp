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
    std::vector<bool> shown(state.Shpgalg.begin(), state.Shpgalg.end());
    shown.insert(shown.end(), state.Line1.begin(), state.Line1.end());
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
        EXPECT_EQ(scene.state().impirgemeen && !scene.state().impiraat, count < 9)
            << "wrong guess " << count;
        scene.FrownOver(false);
        EXPECT_TRUE(scene.state().impiraat);
        EXPECT_FALSE(scene.state().impirgemeen);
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
    EXPECT_TRUE(scene.state().impiraat);
    EXPECT_TRUE(scene.state().Shpgalg[1]);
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
    EXPECT_FALSE(scene.state().imwolk);
    EXPECT_TRUE(scene.state().imregen);
    EXPECT_FALSE(scene.state().imzon);
    EXPECT_THAT(scene.state().imbliksem, ::testing::ElementsAre(true, true));
    scene.FairWeather();
    EXPECT_EQ(scene.state(), fair);
}

// One tick of whichever fin timer is enabled.
void Tick(Scene& scene) {
    if (scene.state().Timer4) {
        scene.SharkStep();
    } else if (scene.state().Timer5) {
        scene.FinStep();
    }
}

TEST(FinMachine, SwimsRightThenLeftTwentyFiveTicksARun) {
    Scene scene;
    EXPECT_TRUE(scene.state().imhaai.shown);
    EXPECT_EQ(scene.state().imhaai.left, 120);
    EXPECT_FALSE(scene.state().imvin.shown);
    EXPECT_EQ(scene.state().imvin.left, 1560);

    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int tick = 1; tick <= 50; ++tick) {
            Tick(scene);
            const SceneState& s = scene.state();
            ASSERT_NE(s.Timer4, s.Timer5) << "tick " << tick;
            ASSERT_EQ(s.imhaai.shown, !s.imvin.shown) << "tick " << tick;
            if (tick < 25) {
                EXPECT_EQ(s.imhaai.left, 120 + 60 * tick);
                EXPECT_TRUE(s.Timer4);
            } else if (tick == 25) {  // the shark has arrived: the fin takes over at 1560
                EXPECT_EQ(s.imhaai.left, 120);
                EXPECT_TRUE(s.imvin.shown);
                EXPECT_EQ(s.imvin.left, 1560);
                EXPECT_TRUE(s.Timer5);
            } else if (tick < 50) {
                EXPECT_EQ(s.imvin.left, 1560 - 60 * (tick - 25));
                EXPECT_TRUE(s.Timer5);
            } else {  // the fin is back: the shark starts again at 120
                EXPECT_EQ(s.imvin.left, 1560);
                EXPECT_TRUE(s.imhaai.shown);
                EXPECT_EQ(s.imhaai.left, 120);
                EXPECT_TRUE(s.Timer4);
            }
        }
    }
}

TEST(FinMachine, ComparisonsAreStrict) {
    Scene scene;
    for (int tick = 0; tick < 24; ++tick) {
        scene.SharkStep();
    }
    EXPECT_EQ(scene.state().imhaai.left, 1560);
    EXPECT_TRUE(scene.state().Timer4);  // standing at 1560 is not yet arriving
    scene.SharkStep();
    EXPECT_TRUE(scene.state().Timer5);
}

TEST(Success, TakesTheSwimmingImageAwayAndPutsItBack) {
    Scene scene;
    for (int tick = 0; tick < 30; ++tick) {
        Tick(scene);  // into the fin run
    }
    const SceneState before = scene.state();
    const SuccessMemory memory = scene.SuccessStart();
    EXPECT_FALSE(scene.state().imdicht);
    EXPECT_TRUE(scene.state().imshark);
    EXPECT_FALSE(scene.state().imhaai.shown);
    EXPECT_FALSE(scene.state().imvin.shown);
    scene.SuccessEnd(memory);
    scene.CloseChest();
    EXPECT_EQ(scene.state(), before);
}

}  // namespace
}  // namespace raadsloep::scene
