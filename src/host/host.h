// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game logic asks of the outside world at once, without waiting: random numbers and
// what a typed text looks like. The window layer implements it; tests fake it. Everything that
// takes time (a box, a pause) is an effect the logic returns instead (host/effects.h).
#pragma once

#include <cstddef>
#include <string_view>

namespace raadsloep {

// A typed text as the pupil sees it.
struct TextShape {
    std::size_t characters = 0;  // user-perceived characters (grapheme clusters)
    // A control or format character that is not part of an emoji sequence: nothing to see,
    // or something that changes how the text around it shows.
    bool hidden = false;
    // At least one letter, digit, punctuation mark or symbol that draws something: not only
    // blanks, or fillers that draw nothing.
    bool visible = false;
    // Every character a blank (a space of any width) and nothing else: a name the pupil may
    // choose, unlike one of fillers or marks that only looks empty.
    bool onlyBlanks = false;
    // A line or paragraph separator: what follows would stand on a line of its own.
    bool breaksLine = false;
    // The most combining marks on one character (variation selectors not counted).
    std::size_t mostMarks = 0;
};

class Host {
  public:
    virtual ~Host() = default;

    // Uniform in [0, 1).
    virtual double Random() = 0;

    // Seeds Random() from the clock and the system, so that two runs draw different words.
    virtual void SeedRandom() = 0;

    // UTF-8 text measured by the Unicode rules of text segmentation; a byte that is not part of
    // well-formed UTF-8 counts as a character of its own.
    virtual TextShape ShapeOf(std::string_view utf8) = 0;
};

}  // namespace raadsloep
