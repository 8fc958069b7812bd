// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// An effect by name, for tests that follow what the game logic asks of the window in order.
#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "host/effects.h"

namespace raadsloep::testing {

// Visits the alternative the variant holds and picks its name at compile time. GameDriver::Record
// handles ShowBox, StartWait and Tell before it calls this, so only the other names land in its
// done list, where tests compare them as exact strings.
inline std::string EffectName(const Effect& effect) {
    return std::visit(
        [](const auto& done) -> std::string {
            using Done = std::decay_t<decltype(done)>;
            // The parameter is a const reference, so without the decay no comparison would match
            // and each alternative would fall through to the assertion.
            if constexpr (std::is_same_v<Done, effect::ShowBox>) {
                return "ShowBox";
            } else if constexpr (std::is_same_v<Done, effect::StartWait>) {
                return "StartWait";
            } else if constexpr (std::is_same_v<Done, effect::ShowSplash>) {
                return "ShowSplash";
            } else if constexpr (std::is_same_v<Done, effect::StopSplashTimer>) {
                return "StopSplashTimer";
            } else if constexpr (std::is_same_v<Done, effect::CloseSplash>) {
                return "CloseSplash";
            } else if constexpr (std::is_same_v<Done, effect::ShowMainWindow>) {
                return "ShowMainWindow";
            } else if constexpr (std::is_same_v<Done, effect::Tell>) {
                return "Tell";
            } else if constexpr (std::is_same_v<Done, effect::FocusLetterRow>) {
                return "FocusLetterRow";
            } else if constexpr (std::is_same_v<Done, effect::Quit>) {
                return "Quit";
            } else {
                // Done is never void, so this fails the build as soon as an alternative of Effect
                // reaches it; a new effect needs its own branch above.
                static_assert(std::is_same_v<Done, void>, "an effect without a name");
            }
        },
        effect);
}

}  // namespace raadsloep::testing
