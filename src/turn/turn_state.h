// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the turns and what they show: the word's cells, the letters left, whether the word
// can be guessed or a new one asked for, and the counters as shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "turn/letter_set.h"
#include "wordstore/word_file.h"

namespace raadsloep::turn {

// One cell for each letter of the longest word the game plays.
inline constexpr int kCellCount = wordstore::kMaxWordLength;
inline constexpr std::string_view kPlaceholder = " . ";
// The wrong guesses a pupil may make in a turn; the next one hangs.
inline constexpr std::int16_t kHangedAfter = 8;

struct LetterCell {
    std::string caption;
    bool shown = false;

    bool operator==(const LetterCell&) const = default;
};

// A guess the turn engine judged, for telling it: a letter picked or typed, or a whole word.
struct JudgedGuess {
    std::uint64_t number = 0;  // 0 before the first guess; one more with every guess judged
    std::string guessed;       // the letter, or the word as judged (trimmed, in lower case)
    bool wholeWord = false;
    bool right = false;
    bool triedBefore = false;  // a letter typed again: nothing changed

    bool operator==(const JudgedGuess&) const = default;
};

// The last box the turn engine showed about a word it could not lay out, so that the pupil can be
// told afterwards what to do now.
struct WordRefusal {
    enum class Then {
        kNone,        // no such box yet
        kOtherWord,   // the word was skipped: another word of the same level stands
        kOtherLevel,  // the level holds no word to play: another level or group is to be chosen
        kOtherGroup,  // the group's file cannot be played: another group is to be chosen
    };
    std::uint64_t number = 0;  // 0 before the first such box; one more with every box
    Then then = Then::kNone;

    bool operator==(const WordRefusal&) const = default;
};

struct TurnState {
    std::string pupilName;
    std::string previousName;
    std::string currentWord;
    std::int16_t wordLength = 0;
    std::int16_t wrongCount = 0;
    std::int16_t turnCount = 0;
    std::int16_t score = 0;
    std::int16_t groupNumber = 0;
    std::int16_t levelNumber = 0;

    std::array<LetterCell, kCellCount> cells{};
    LetterSet lettersLeft;         // the letters still to pick
    bool canGuessWord = true;      // "Woord raden" takes a click
    bool canAskNewWord = true;     // the hidden "Nieuw woord" takes a click
    std::string scoreShown = "0";  // the counters as the score frame shows them
    std::string turnCountShown = "0";
    std::string turnsWord = "beurten";  // after the turn count: "beurt" for one

    bool operator==(const TurnState&) const = default;
};

}  // namespace raadsloep::turn
