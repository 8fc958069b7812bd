// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Which names the game takes.
#include "pupils/name_rules.h"

namespace raadsloep::pupils {

NameProblem JudgeName(const TextShape& shape) {
    if (shape.characters == 0) {
        return NameProblem::kEmpty;
    }
    if (shape.hidden) {
        return NameProblem::kHidden;
    }
    if (shape.breaksLine) {
        return NameProblem::kBreaksLine;
    }
    if (!shape.visible && !shape.onlyBlanks) {
        return NameProblem::kShowsNothing;
    }
    if (shape.mostMarks > kMostMarksOnALetter) {
        return NameProblem::kPiledMarks;
    }
    return shape.characters > kMaxNameLength ? NameProblem::kTooLong : NameProblem::kNone;
}

}  // namespace raadsloep::pupils
