// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Which names the game takes: 1 to 12 characters as the pupil sees them, none of them hidden,
// only blanks or at least one character that shows, on one line, no letter under a pile of marks.
#pragma once

#include <cstddef>

#include "host/host.h"

namespace raadsloep::pupils {

inline constexpr std::size_t kMaxNameLength = 12;

// The most combining marks one letter may carry: two, as in Vietnamese; a pile of them runs
// into the lines above and below.
inline constexpr std::size_t kMostMarksOnALetter = 2;

enum class NameProblem {
    kNone,
    kEmpty,
    kTooLong,
    kHidden,        // a control or format character
    kBreaksLine,    // a line or paragraph separator: "Score van" would show the first line only
    kShowsNothing,  // nothing but fillers, lone marks and blanks, not blanks alone: looks empty
    kPiledMarks,    // more than kMostMarksOnALetter marks on one letter
};

// Whatever is wrong with what the pupil sees counts before the length: its message says what
// to mend.
NameProblem JudgeName(const TextShape& shape);

}  // namespace raadsloep::pupils
