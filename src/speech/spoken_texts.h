// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch texts a screen reader says about the turn and the pictures, made from the game state.
#pragma once

#include <string>

#include "scene/scene_state.h"
#include "turn/turn_state.h"

namespace raadsloep::speech {

// The shown letter cells as one text: "3 letters: k, nog niet, t"; "geen letters" when none.
std::string WordText(const turn::TurnState& turn);

// The two counter lines as one: "2 goed in 3 beurten".
std::string ScoreText(const turn::TurnState& turn);

// How many gallows parts stand: "Galg: 4 van de 9 delen".
std::string GallowsText(const scene::SceneState& scene);

// The rest of the gallows picture: the pirate's mood and the weather over the beach.
std::string BeachText(const scene::SceneState& scene);

// The sea picture in the score frame: sun or storm, the fin or the leaping shark.
std::string SeaText(const scene::SceneState& scene);

// The cliff picture: the chest closed or open.
std::string CliffText(const scene::SceneState& scene);

// What the letter row and the whole-word button say besides their names: the word so far and
// the gallows, so the pupil hears the turn where the focus is while playing.
std::string LetterRowText(const turn::TurnState& turn, const scene::SceneState& scene);
std::string GuessButtonText(const turn::TurnState& turn);

}  // namespace raadsloep::speech
