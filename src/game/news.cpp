// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told once a step is over.
#include "game/news.h"

#include <iterator>
#include <vector>

#include "speech/spoken_texts.h"

namespace raadsloep::game {
namespace {

std::string Joined(std::string first, const std::string& second) {
    if (!first.empty() && !second.empty()) {
        first += ' ';
    }
    return first + second;
}

}  // namespace

void News::Tell(const turn::TurnEngine& engine, const scene::Scene& scene,
                const pupils::Pupils& pupils, bool showingBox, Effects& effects) {
    Effects told;
    const std::string guesses = GuessNews(engine, scene);
    if (choosing_ && !showingBox) {
        // The choice says the new word itself, and where the keyboard goes to guess it.
        choosing_ = false;
        names_ = pupils.namesGiven();
        word_ = engine.wordsLaidOut();
        const turn::WordRefusal::Then then =
            NewRefusal(engine) ? engine.lastRefusal().then : turn::WordRefusal::Then::kNone;
        if (!guesses.empty()) {
            told.emplace_back(effect::Tell{guesses});
        }
        told.emplace_back(effect::FocusLetterRow{});
        told.emplace_back(effect::Tell{speech::ChoiceText(engine.state(), then)});
    } else if (const std::string news = Joined(guesses, NewWordNews(engine, pupils));
               !news.empty()) {
        told.emplace_back(effect::Tell{news});
    }
    effects.insert(effects.begin(), std::make_move_iterator(told.begin()),
                   std::make_move_iterator(told.end()));
}

std::string News::GuessNews(const turn::TurnEngine& engine, const scene::Scene& scene) {
    if (engine.lastGuess().number == guess_) {
        return {};
    }
    const std::vector<turn::JudgedGuess> guesses = engine.GuessesAfter(guess_);
    guess_ = engine.lastGuess().number;
    return speech::GuessText(guesses, engine.state(), scene.state());
}

// A new word after a name or a box: the focus alone would not say that one is waiting. After a
// box about a word that could not be laid out, what the pupil can do now.
std::string News::NewWordNews(const turn::TurnEngine& engine, const pupils::Pupils& pupils) {
    const bool newName = pupils.namesGiven() != names_;
    names_ = pupils.namesGiven();
    if (engine.wordsLaidOut() == word_) {
        return {};
    }
    word_ = engine.wordsLaidOut();
    const std::string word = NewRefusal(engine)
                                 ? speech::AfterRefusalText(engine.lastRefusal(), engine.state())
                                 : speech::NewWordText(engine.state());
    return newName ? Joined(speech::GreetingText(engine.state()), word) : word;
}

bool News::NewRefusal(const turn::TurnEngine& engine) {
    const bool refused = engine.lastRefusal().number != refusal_;
    refusal_ = engine.lastRefusal().number;
    return refused;
}

}  // namespace raadsloep::game
