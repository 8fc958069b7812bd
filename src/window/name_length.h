// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Which names the game takes: 1 to 12 characters as the pupil sees them, none of them hidden.
#pragma once

#include <cstddef>

#include "host/host.h"

namespace raadsloep::window {

inline constexpr std::size_t kMaxNameLength = 12;

enum class NameProblem { kNone, kEmpty, kTooLong, kHidden };

// A hidden character counts before the length: its message says what to mend.
NameProblem JudgeName(const TextShape& shape);

}  // namespace raadsloep::window
