// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch texts a screen reader says about the turn and the pictures.
#include "speech/spoken_texts.h"

#include <algorithm>

namespace raadsloep::speech {
namespace {

constexpr int kGallowsParts = 9;

}  // namespace

std::string WordText(const turn::TurnState& turn) {
    std::string cells;
    int shown = 0;
    for (const turn::LetterCell& cell : turn.letter) {
        if (!cell.shown) {
            continue;
        }
        cells += shown == 0 ? "" : ", ";
        // A placeholder is read as words: " . " alone would be read as "punt" or not at all.
        cells += cell.caption == turn::kPlaceholder ? std::string("nog niet") : cell.caption;
        ++shown;
    }
    if (shown == 0) {
        return "geen letters";
    }
    return std::to_string(shown) + (shown == 1 ? " letter: " : " letters: ") + cells;
}

std::string ScoreText(const turn::TurnState& turn) {
    return turn.lblscore + " goed in " + turn.lblpogingen + " " + turn.Label3;
}

std::string GallowsText(const scene::SceneState& scene) {
    const auto parts = std::count(scene.Shpgalg.begin(), scene.Shpgalg.end(), true) +
                       std::count(scene.Line1.begin(), scene.Line1.end(), true);
    return "Galg: " + std::to_string(parts) + " van de " + std::to_string(kGallowsParts) + " delen";
}

std::string BeachText(const scene::SceneState& scene) {
    std::string text = scene.impirgemeen ? "De piraat kijkt boos en roept: Mispoes !"
                                         : "De piraat staat rustig op het strand.";
    text += scene.imregen ? " Het stormt: een regenwolk boven de galg."
                          : " Een witte wolk boven de galg.";
    return text;
}

std::string SeaText(const scene::SceneState& scene) {
    std::string text = scene.imbliksem[1] ? "Onweer: een wolk met een bliksem boven de zee."
                                          : "De zon schijnt boven de zee.";
    text += scene.imshark ? " Een grote haai springt uit de zee en roept: Prima"
                          : " Een haaienvin zwemt heen en weer.";
    return text;
}

std::string CliffText(const scene::SceneState& scene) {
    return scene.imdicht ? "De schatkist onder de rots is dicht."
                         : "De schatkist onder de rots is open en vol goud.";
}

std::string LetterRowText(const turn::TurnState& turn, const scene::SceneState& scene) {
    const std::string tried = TriedLetters(turn);
    return "Het woord: " + WordText(turn) + ". " + GallowsText(scene) + ". " +
           (tried.empty() ? std::string("Nog geen letter geprobeerd") : "Al geprobeerd: " + tried) +
           ". Groep " + std::to_string(turn.groupNumber) + ", nivo " +
           std::to_string(turn.levelNumber) + ".";
}

std::string TriedLetters(const turn::TurnState& turn) {
    // Without a word laid out the row is empty, and nothing was tried.
    if (turn.lstletters.empty()) {
        return {};
    }
    std::string tried;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string entry = std::string(" ") + letter;
        if (std::find(turn.lstletters.begin(), turn.lstletters.end(), entry) ==
            turn.lstletters.end()) {
            tried += (tried.empty() ? "" : ", ") + std::string(1, letter);
        }
    }
    return tried;
}

std::string GuessText(const turn::JudgedGuess& guess, const turn::TurnState& turn,
                      const scene::SceneState& scene) {
    if (guess.number == 0 || (guess.wholeWord && guess.right)) {
        return {};
    }
    return guess.guessed + (guess.right ? " is goed. " : " is fout. ") + WordText(turn) + ". " +
           GallowsText(scene) + ".";
}

std::string WithoutDirectionMarks(std::string_view text) {
    std::string plain(text);
    for (const std::string_view mark : {"\u2068", "\u2069"}) {
        for (auto at = plain.find(mark); at != std::string::npos; at = plain.find(mark, at)) {
            plain.erase(at, mark.size());
        }
    }
    return plain;
}

std::string TriedBeforeText(char letter) {
    return std::string(1, letter) + " had je al.";
}

std::string ChoiceText(const turn::TurnState& turn) {
    const std::string choice = "groep " + std::to_string(turn.groupNumber) + ", nivo " +
                               std::to_string(turn.levelNumber) + ": ";
    if (turn.wordLength == 0) {
        return choice + "geen woord om te raden.";
    }
    return choice + "een nieuw woord van " + std::to_string(turn.wordLength) +
           (turn.wordLength == 1 ? " letter." : " letters.");
}

std::string AfterRefusalText(const turn::WordRefusal& refusal, const turn::TurnState& turn) {
    switch (refusal.then) {
        case turn::WordRefusal::Then::kNone:
            return {};
        case turn::WordRefusal::Then::kOtherWord:
            return "Een ander woord van " + std::to_string(turn.wordLength) +
                   (turn.wordLength == 1 ? " letter." : " letters.");
        case turn::WordRefusal::Then::kOtherLevel:
            return "Nivo " + std::to_string(turn.levelNumber) +
                   " heeft geen woord om te raden. Kies een ander nivo of een andere groep.";
        case turn::WordRefusal::Then::kOtherGroup:
            return "Groep " + std::to_string(turn.groupNumber) +
                   " heeft geen woorden om te raden. Kies een andere groep.";
    }
    return {};
}

}  // namespace raadsloep::speech
