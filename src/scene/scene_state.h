// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the pictures show: the gallows parts, the pirate, the weather, the fins and the chest.
#pragma once

#include <array>

namespace raadsloep::scene {

// Twips, relative to the inside of the sea.
inline constexpr int kFinTop = 1080;
inline constexpr int kFinLeftmost = 120;
inline constexpr int kFinRightmost = 1560;
inline constexpr int kFinStride = 60;

struct FinImage {
    bool shown = false;
    int left = kFinLeftmost;

    bool operator==(const FinImage&) const = default;
};

struct SceneState {
    // Gallows parts 1 to 5 are the shapes, 6 to 9 the lines.
    std::array<bool, 5> gallowsShapes{};
    std::array<bool, 4> gallowsLines{};

    bool pirateAtRest = true;
    bool pirateFrowns = false;  // the frown; while it shows, letter picks are ignored

    bool cloud = true;
    bool rain = false;
    bool sun = true;
    std::array<bool, 2> lightning{};

    FinImage shark{true, kFinLeftmost};
    FinImage fin{false, kFinRightmost};
    bool sharkSwims = true;  // the shark's timer runs: it swims to the right
    bool finSwims = false;   // the fin's timer runs: it swims to the left

    bool chestClosed = true;  // the closed chest in front of the open one
    bool leapingShark = false;

    bool operator==(const SceneState&) const = default;
};

}  // namespace raadsloep::scene
