// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The name of a parameterised test case made from a text of the case: GoogleTest allows letters,
// digits and underscores only, and a name says more in a failure than the case's index.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace raadsloep {

// Letters and digits stay; a blank, a tab, a sign or a full stop is named; any other byte
// stands as _ and its two hex digits. The empty text is "Empty".
inline std::string CaseName(std::string_view text) {
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z')) {
            name += c;
        } else if (c == ' ') {
            name += "Blank";
        } else if (c == '\t') {
            name += "Tab";
        } else if (c == '-') {
            name += "Minus";
        } else if (c == '+') {
            name += "Plus";
        } else if (c == '.') {
            name += "Dot";
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "_%02X", byte);
            name += hex;
        }
    }
    return name;
}

}  // namespace raadsloep
