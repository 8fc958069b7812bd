// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil sees of the word: the captions of the shown letter cells, in order.
#pragma once

#include <string>
#include <vector>

#include "turn/turn_state.h"

namespace raadsloep::testing {

inline std::vector<std::string> ShownCells(const turn::TurnState& state) {
    std::vector<std::string> shown;
    for (const auto& cell : state.cells) {
        if (cell.shown) {
            shown.push_back(cell.caption);
        }
    }
    return shown;
}

}  // namespace raadsloep::testing
