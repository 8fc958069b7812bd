// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told once a step is over: the guesses judged since the last step that
// told any, a new word after a name or a box, and a group or level chosen once its boxes are
// gone. A pupil who cannot see the window would otherwise not know that anything changed.
#pragma once

#include <cstdint>

#include "host/effects.h"
#include "pupils/pupils.h"
#include "scene/scene.h"
#include "turn/turn_engine.h"

namespace raadsloep::game {

class News {
  public:
    // A group or level was chosen: told once no box is up any more.
    void Chosen() { choosing_ = true; }

    // Puts what this step has to tell before its other effects: it is told as the step's state
    // shows, before a box it opens.
    void Tell(const turn::TurnEngine& engine, const scene::Scene& scene,
              const pupils::Pupils& pupils, bool showingBox, Effects& effects);

  private:
    std::string GuessNews(const turn::TurnEngine& engine, const scene::Scene& scene);
    std::string NewWordNews(const turn::TurnEngine& engine, const pupils::Pupils& pupils);
    bool NewRefusal(const turn::TurnEngine& engine);

    bool choosing_ = false;      // a choice waits for its boxes to be gone
    std::uint64_t guess_ = 0;    // the number of the last guess told
    std::uint64_t word_ = 0;     // the engine's count of words laid out, when last told
    std::uint64_t names_ = 0;    // the names given, when last told
    std::uint64_t refusal_ = 0;  // the number of the last box about a word told after it
};

}  // namespace raadsloep::game
