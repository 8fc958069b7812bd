// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the window holds it for the turn tests, with the words it will be given in order,
// driven by inputs.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/shown_cells.h"
#include "turn/turn_engine.h"

namespace raadsloep::turn::testing {

using wordstore::PickedWord;
using wordstore::WordProblem;
namespace input = game::input;

// The game as the window holds it, with the words it will be given in order.
class Game : public ::testing::Test {
  protected:
    Game() {
        state().pupilName = "Tim";
        state().groupNumber = 3;
        state().levelNumber = 1;
    }

    // Start-up lays out the first word.
    void Start(std::deque<std::string> nextWords) {
        words = std::move(nextWords);
        game.Play(input::NewWordClicked{});
    }

    TurnState& state() { return game.game.engine().state(); }
    const TurnState& turn() const { return game.game.engine().state(); }
    const TurnEngine& engine() const { return game.game.engine(); }
    const scene::SceneState& picture() const { return game.game.scene().state(); }

    // A pick, with the frown and any box that follows let run out.
    void Pick(char letter) {
        ASSERT_TRUE(Has(letter)) << letter << " is not in the list";
        game.Play(input::LetterPicked{.letter = letter});
    }

    void TypeWord(std::string typed) {
        game.typed.push_back(std::move(typed));
        game.Play(input::GuessWordClicked{});
    }

    // One tick of whichever fin timer runs.
    void Tick() {
        if (picture().sharkSwims) {
            game.Step(input::SharkTick{});
        } else {
            game.Step(input::FinTick{});
        }
    }

    // The cells the pupil sees: the captions of the shown cells.
    std::vector<std::string> Cells() const { return raadsloep::testing::ShownCells(turn()); }

    bool Has(char letter) const { return turn().lettersLeft.Has(letter); }

    int PartsShown() const {
        return static_cast<int>(
            std::count(picture().gallowsShapes.begin(), picture().gallowsShapes.end(), true) +
            std::count(picture().gallowsLines.begin(), picture().gallowsLines.end(), true));
    }

    // The group buttons: reset the counters and lay out a new word.
    void ChooseGroup(std::int16_t group) { game.Play(input::GroupChosen{.index = group - 3}); }

    std::deque<std::string> words;
    // What the word store draws in place of a word that cannot be played, as the second word of
    // its level: another word of that level, or "" when the level holds none.
    std::map<std::string, std::string> otherWords;
    std::vector<std::int16_t> askedGroups;
    raadsloep::testing::GameDriver game{[this](std::int16_t group, std::int16_t level) {
        askedGroups.push_back(group);
        PickedWord picked{.word = "",
                          .problem = WordProblem::kNoFile,
                          .path = "/spel/db/" + std::to_string(group) + ".kwl"};
        if (!words.empty()) {
            picked.word = words.front();
            picked.problem = WordProblem::kNone;
            words.pop_front();
        }
        if (const auto other = otherWords.find(picked.word); other != otherWords.end()) {
            picked.otherWord = other->second;
            picked.wordNumber = 2;
            picked.level = level;
        }
        return picked;
    }};
};

}  // namespace raadsloep::turn::testing
