// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game logic of the main window and its splash as one step function, as the back end of a
// puzzle in Simon Tatham's collection: one input goes in, the new state stands and the effects
// come out for the front end to do. Nothing waits here. What the old program did inside a wait
// is a state the logic is in: the pirate frowning, a box up (the word asked, the win or the
// hanging told, the name asked), the start or the splash waiting; each state takes the inputs it
// can and keeps those it must for later.
#pragma once

#include <cstdint>

#include "game/input.h"
#include "game/news.h"
#include "host/effects.h"
#include "host/host.h"
#include "pupils/choice_state.h"
#include "pupils/pupils.h"
#include "scene/scene.h"
#include "session/splash.h"
#include "session/startup.h"
#include "turn/turn_engine.h"

namespace raadsloep::game {

class Game {
  public:
    // Whose box is up: its answer goes there. While one is up the window takes nothing.
    enum class Asking {
        kNothing,
        kTurn,          // the word, a win, a hanging, a word that cannot be played
        kName,          // the name prompt, or why a name cannot be taken
        kMenuText,      // the information, the rules, the keys
        kStopQuestion,  // "Wil je echt stoppen ?"
    };

    // `host` gives the random numbers and measures names; `words` draws the words.
    Game(Host& host, turn::WordSource words);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One input: the state changes and the effects come back, in the order to do them. A box
    // shown is numbered; an answer with another number is a late one and changes nothing.
    Effects Step(const Input& input);

    Asking asking() const;
    bool showingBox() const { return asking() != Asking::kNothing; }

    const turn::TurnEngine& engine() const { return engine_; }
    turn::TurnEngine& engine() { return engine_; }
    const scene::Scene& scene() const { return scene_; }
    scene::Scene& scene() { return scene_; }
    const pupils::ChoiceState& choices() const { return choices_; }
    pupils::ChoiceState& choices() { return choices_; }
    const pupils::Pupils& pupils() const { return pupils_; }
    const session::Splash& splash() const { return splash_; }
    const session::Startup& startup() const { return startup_; }

  private:
    enum class MenuBox { kNone, kText, kStopQuestion };

    void Take(const Input& input, Effects& effects);
    void Answer(const input::BoxAnswered& answered, Effects& effects);
    void WaitOver(Wait wait, Effects& effects);
    void ShowMenuBox(MenuBox box, void (*show)(Effects&), Effects& effects);
    void Settle(Effects& effects);
    void NumberBoxes(Effects& effects);

    Host& host_;
    scene::Scene scene_;
    turn::TurnEngine engine_;
    pupils::ChoiceState choices_;
    pupils::Pupils pupils_;
    session::Splash splash_;
    session::Startup startup_;
    MenuBox menuBox_ = MenuBox::kNone;
    std::uint64_t boxesShown_ = 0;  // the number of the last box shown
    News news_;
};

}  // namespace raadsloep::game
