// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch texts a screen reader says about the turn and the pictures, made from the game state.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "scene/scene_state.h"
#include "turn/turn_state.h"

namespace raadsloep::speech {

// The shown letter cells as one short text, a run of letters not yet found counted as one:
// "8 letters, nog geen letter geraden"; "6 letters: b, o, o, 3 open"; "3 letters: k, open, t";
// "geen letters" when none shows.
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

// What the letter row says besides its name: the gallows, the letters tried and the group and
// level. The word itself is the word row's, read with it whenever the focus enters the row.
std::string LetterRowText(const turn::TurnState& turn, const scene::SceneState& scene);

// The letters picked this turn, right and wrong, in the order of the alphabet: "a, e, k";
// empty when none was.
std::string TriedLetters(const turn::TurnState& turn);

// What is told the moment guesses are judged: "o is goed. 4 letters: b, o, o, open. Galg: 1 van
// de 9 delen." or "boom is fout. ...". Several judged at once (letters typed during a frown) are
// told in one sentence, in order, with the word and gallows after the last: "e is goed. i is
// fout. ...". A letter tried before says only "e had je al."; a right whole word tells nothing:
// the win box does.
std::string GuessText(std::span<const turn::JudgedGuess> guesses, const turn::TurnState& turn,
                      const scene::SceneState& scene);

// A letter typed again that was picked before this turn: "e had je al."
std::string TriedBeforeText(char letter);

// A pick the letter row did not take, as the pirate still frowns.
inline constexpr std::string_view kWaitText = "wacht even";

// A new word laid out after a box: "Een nieuw woord van 3 letters."
std::string NewWordText(const turn::TurnState& turn);

// After a name is given, before what the pupil finds: "Hallo Zoë."
std::string GreetingText(const turn::TurnState& turn);

// After a choice of group or level: "groep 5, nivo 2: een nieuw woord van 6 letters."; where no
// word could be laid out, what to choose instead when `then` says so.
std::string ChoiceText(const turn::TurnState& turn,
                       turn::WordRefusal::Then then = turn::WordRefusal::Then::kNone);

// After a box about a word that could not be laid out, what the pupil can do now: "Een ander woord
// van 5 letters.", "Nivo 2 heeft geen woord om te raden. Kies een ander nivo of een andere
// groep." or "Groep 5 heeft geen woorden om te raden. Kies een andere groep."; empty before the
// first such box.
std::string AfterRefusalText(const turn::WordRefusal& refusal, const turn::TurnState& turn);

// A text as it is said: without the marks that keep a pupil's name in its own writing direction.
std::string WithoutDirectionMarks(std::string_view text);

// What a current group or level button says besides its name.
inline constexpr std::string_view kChosenText = "Gekozen";

}  // namespace raadsloep::speech
