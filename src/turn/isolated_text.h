// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's name put into a sentence, isolated in its own writing direction.
#pragma once

#include <string>
#include <string_view>

namespace raadsloep::turn {

// Between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE: a right-to-left name stays one
// piece, and the words and marks around it keep their order.
inline std::string Isolated(std::string_view text) {
    return "\u2068" + std::string(text) + "\u2069";
}

}  // namespace raadsloep::turn
