// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a text for the fake hosts: one character per code point (or per stray byte),
// only the C0 controls and DEL hidden, and anything but those and the blank visible. The Unicode
// rules themselves are tested on the Qt host; the game logic only needs the count and the
// verdicts.
#pragma once

#include <string_view>

#include "host/host.h"

namespace raadsloep::testing {

inline TextShape CodePointShape(std::string_view utf8) {
    TextShape shape;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {  // not a continuation byte: a new code point
            ++shape.characters;
        }
        if (byte < 0x20 || byte == 0x7F) {
            shape.hidden = true;
        } else if (byte != ' ') {
            shape.visible = true;
        }
    }
    shape.onlyBlanks = !utf8.empty() && utf8.find_first_not_of(' ') == std::string_view::npos;
    return shape;
}

}  // namespace raadsloep::testing
