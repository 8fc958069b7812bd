// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// One turn after another: laying out a word, letter picks, the whole-word guess, winning,
// hanging and the two counters.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "scene/scene.h"
#include "turn/turn_state.h"
#include "wordstore/word_choice.h"

namespace raadsloep::turn {

// Gives the word for a group and level (the word store in the game, a script in tests).
using WordSource = std::function<wordstore::PickedWord(std::int16_t group, std::int16_t level)>;

class TurnEngine {
  public:
    TurnEngine(Host& host, scene::Scene& scene, WordSource words);

    const TurnState& state() const { return state_; }
    TurnState& state() { return state_; }
    // Set as the guess is judged, before the gallows or a box follows, so it can be told then.
    const JudgedGuess& lastGuess() const { return lastGuess_; }
    // The guesses judged after the one numbered `told`, oldest first; only the latest few are
    // kept, as several may be judged between two looks (letters typed during a frown).
    std::vector<JudgedGuess> GuessesAfter(std::uint64_t told) const;
    // One more with every word laid out, or refused, once a box about it is gone: a new word to
    // tell.
    std::uint64_t wordsLaidOut() const { return wordsLaidOut_; }
    // The letters typed during the frown that wait to be judged, in the order typed.
    const std::string& typedAhead() const { return typedAhead_; }
    // Set before the box about a word that could not be laid out, so the box's end can be told.
    const WordRefusal& lastRefusal() const { return lastRefusal_; }

    // A click on a letter of the letter row, or the space bar on it. While the pirate frowns the
    // row takes no pick: returns false then, and nothing changes. A letter the row does not offer
    // is no pick either.
    bool GuessLetter(char letter);
    // A letter a to z typed in the window. A typed letter is never lost: during the frown it is
    // kept, once, and judged in the order typed when the frown is over; a letter picked before is
    // judged as tried before. Letters kept for a turn that ends are dropped with it.
    void TypeLetter(char letter);
    // "Woord raden", and the hidden "Nieuw woord".
    void OnWoordRadenClick();
    void NewRound();

    void FillLetterList();
    void NewWord();
    void ResetScores();
    void UpdateTurnWord();

    // Parts of the road of a guess, run by the handlers above.
    void CheckWordComplete();
    void WinTurn();
    void GuessWholeWord();
    void CheckHanged();

  private:
    static constexpr std::size_t kKeptGuesses = 64;

    void ShowCounters();
    void LayOut(std::string word);
    void RefuseWord(const wordstore::PickedWord& picked);
    void Tell(const std::string& message, WordRefusal::Then then);
    void PickLetter(char letter);
    void JudgeTyped(char letter);
    void JudgeTypedAhead();
    void Judged(JudgedGuess guess);

    Host& host_;
    scene::Scene& scene_;
    WordSource words_;
    TurnState state_;
    JudgedGuess lastGuess_;
    std::deque<JudgedGuess> recentGuesses_;  // the latest kKeptGuesses, oldest first
    std::uint64_t wordsLaidOut_ = 0;
    std::string typedAhead_;          // typed during the frown, to judge after it
    bool judgingTypedAhead_ = false;  // the outermost call judges them; a nested one leaves them
    WordRefusal lastRefusal_;
    // The boxes about words that could not be laid out, told since the last choice of group or
    // level: each is told once per choice.
    std::set<std::string> told_;
};

// The Dutch message about a picked word that cannot be played, for the group and level asked: the
// word skipped for another of its level, a level without a word to play, or a group whose file
// cannot be played. It names the file, and the word that is wrong and why.
std::string NoWordsMessage(const wordstore::PickedWord& picked, std::int16_t group,
                           std::int16_t level);

}  // namespace raadsloep::turn
