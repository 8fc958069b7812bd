// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the choice of pupil, group and level shows: the score frame's caption, the group and level
// chosen and which of their buttons can be chosen.
#pragma once

#include <array>
#include <string>

namespace raadsloep::pupils {

inline constexpr int kGroupButtonCount = 6;  // buttons 0 to 5: groups 3 to 8
inline constexpr int kLevelButtonCount = 5;  // buttons 0 to 4: levels 1 to 5

struct ChoiceState {
    std::string scoreCaption;  // "Score van " and the pupil's name; empty at creation
    std::string groupCaption = "groep 3";
    std::string levelCaption = "nivo 1";
    std::array<bool, kGroupButtonCount> canChooseGroup{true, true, true, true, true, true};
    std::array<bool, kLevelButtonCount> canChooseLevel{true, true, true, true, true};

    bool operator==(const ChoiceState&) const = default;
};

}  // namespace raadsloep::pupils
