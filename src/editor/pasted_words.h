// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Words out of a text a teacher copied from a document: a list of one word a line or separated
// by commas, semicolons, tabs or blanks, with numbering, bullets and capitals tidied away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace raadsloep::editor {

struct CleanedWords {
    std::vector<std::string> words;
    // What was changed, as the teacher wrote it and as it was taken: {"1. Kastanje", "kastanje"}.
    struct Change {
        std::string written;
        std::string taken;
    };
    std::vector<Change> changes;
};

// Removes numbering ("1.", "2)"), bullets ("•", "-", "*") in front and punctuation behind,
// writes the ligature "ĳ" as "ij" and capitals in lower case. Anything else stays as it was
// written, so that a word the game cannot play is still shown with its reason.
CleanedWords CleanPastedWords(std::string_view text);

// "Kastanje → kastanje".
std::string ChangeText(const CleanedWords::Change& change);

}  // namespace raadsloep::editor
