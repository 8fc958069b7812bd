// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// One turn after another: laying out a word, letter picks, the whole-word guess, winning,
// hanging and the two counters. Nothing here waits: a box is an effect, and its answer comes
// back through Answer; the frown is the scene's state until the frown's end comes in.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/effects.h"
#include "scene/scene.h"
#include "turn/turn_state.h"
#include "wordstore/word_choice.h"

namespace raadsloep::turn {

// Gives the word for a group and level (the word store in the game, a script in tests).
using WordSource = std::function<wordstore::PickedWord(std::int16_t group, std::int16_t level)>;

class TurnEngine {
  public:
    // The engine's box that is up, whose answer it waits for.
    enum class Asking {
        kNothing,
        kWord,     // "Geef het woord"
        kWin,      // "Je hebt het GOED!"
        kHanging,  // "het goede woord was: ..."
        kRefusal,  // a word that could not be laid out, and why
    };

    TurnEngine(scene::Scene& scene, WordSource words);

    const TurnState& state() const { return state_; }
    TurnState& state() { return state_; }
    Asking asking() const { return asking_; }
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
    bool GuessLetter(char letter, Effects& effects);
    // A letter a to z typed in the window. A typed letter is never lost: during the frown it is
    // kept, once, and judged in the order typed when the frown is over; a letter picked before is
    // judged as tried before. Letters kept for a turn that ends are dropped with it.
    void TypeLetter(char letter, Effects& effects);
    // "Woord raden": asks the word, also during the frown.
    void AskWholeWord(Effects& effects);
    // The hidden "Nieuw woord", and the start of every turn.
    void NewRound(Effects& effects);
    // The answer to the box the engine asked; the guess or the turn goes on from there.
    void Answer(const BoxAnswer& answer, Effects& effects);
    // The letters typed during the frown, once it is over: judged in the order typed until one
    // frowns again or ends the turn. Call when no box is up and the pirate does not frown.
    void JudgeTypedAhead(Effects& effects);

    // The letter row offers a to z again, and no guess is wrong yet.
    void OfferAllLetters();
    void NewWord(Effects& effects);
    void ResetScores();
    // "beurt" after the turn count 1, else "beurten".
    void PickTurnsWord();

    // Parts of the road of a guess, run by the handlers above.
    void CheckWordComplete(Effects& effects);
    void CheckHanged(Effects& effects);

  private:
    static constexpr std::size_t kKeptGuesses = 64;

    void ShowCounters();
    void LayOut(std::string word);
    void RefuseWord(const wordstore::PickedWord& picked, Effects& effects);
    void Tell(const std::string& message, WordRefusal::Then then, Effects& effects);
    void Ask(Asking asking, Box box, Effects& effects);
    void PickLetter(char letter, Effects& effects);
    void JudgeTyped(char letter, Effects& effects);
    void Judged(JudgedGuess guess);
    void GuessWholeWord(std::string_view typed, Effects& effects);
    void WinTurn(Effects& effects);
    void EndWin(Effects& effects);
    void EndHanging(Effects& effects);
    void WordLaidOut();

    scene::Scene& scene_;
    WordSource words_;
    TurnState state_;
    Asking asking_ = Asking::kNothing;
    scene::SuccessMemory success_;  // what the win box took away, to put back after it
    JudgedGuess lastGuess_;
    std::deque<JudgedGuess> recentGuesses_;  // the latest kKeptGuesses, oldest first
    std::uint64_t wordsLaidOut_ = 0;
    std::string typedAhead_;  // typed during the frown, to judge after it
    WordRefusal lastRefusal_;
    // The boxes about words that could not be laid out, told since the last choice of group or
    // level: each is told once per choice.
    std::set<std::string> told_;
};

}  // namespace raadsloep::turn
