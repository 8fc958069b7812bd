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
    return "Het woord: " + WordText(turn) + ". " + GallowsText(scene) + ".";
}

std::string GuessButtonText(const turn::TurnState& turn) {
    return "Typ het hele woord. Het woord: " + WordText(turn) + ".";
}

}  // namespace raadsloep::speech
