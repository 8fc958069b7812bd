// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the game's window that the window drives, by their role. They are found by
// name once, when the window is built: the table's names of them stand here and nowhere else.
#pragma once

#include <array>

#include "pupils/choice_state.h"
#include "qt/control_set.h"
#include "qt/controls.h"
#include "turn/turn_state.h"

namespace raadsloep::qt {

struct GameControls {
    // Each of them in `set`. One that is missing, or of another kind, is a slip in the table:
    // std::logic_error says which.
    static GameControls Find(const ControlSet& set);

    // The turn.
    LetterRowControl* letterRow = nullptr;
    std::array<LabelControl*, turn::kCellCount> cells{};
    LabelControl* wordHeading = nullptr;  // "Raad het woord:", which says the word so far
    ButtonControl* guessWord = nullptr;
    ButtonControl* newWord = nullptr;
    ButtonControl* newPupil = nullptr;
    ButtonControl* stop = nullptr;
    std::array<ButtonControl*, pupils::kGroupButtonCount> groupButtons{};  // groups 3 to 8
    std::array<ButtonControl*, pupils::kLevelButtonCount> levelButtons{};  // levels 1 to 5

    // The score.
    FrameControl* scoreFrame = nullptr;  // its caption names the pupil
    LabelControl* groupCaption = nullptr;
    LabelControl* levelCaption = nullptr;
    LabelControl* score = nullptr;
    LabelControl* turns = nullptr;
    LabelControl* turnsWord = nullptr;  // "beurt" or "beurten"

    // The pictures and what shows in them.
    PictureBoxControl* cliff = nullptr;
    PictureBoxControl* sea = nullptr;
    PictureBoxControl* beach = nullptr;  // with the gallows and the pirate
    std::array<ShapeControl*, 5> gallowsShapes{};
    std::array<LineControl*, 4> gallowsLines{};
    ImageControl* pirate = nullptr;
    ImageControl* frowningPirate = nullptr;
    ImageControl* cloud = nullptr;
    ImageControl* rain = nullptr;
    ImageControl* sun = nullptr;
    std::array<ImageControl*, 2> lightning{};
    ImageControl* shutChest = nullptr;
    ImageControl* leapingShark = nullptr;
    ImageControl* finSwimmingRight = nullptr;
    ImageControl* finSwimmingLeft = nullptr;
};

}  // namespace raadsloep::qt
