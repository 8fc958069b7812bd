// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's behaviour: the gallows drawn part by part with the pirate's frown, the weather,
// the swimming fin and the images around the success message.
#pragma once

#include <cstdint>

#include "host/effects.h"
#include "scene/scene_state.h"

namespace raadsloep::scene {

// Which swimming image the success message took away, to put back afterwards.
struct SuccessMemory {
    bool shark = false;
    bool fin = false;
};

class Scene {
  public:
    const SceneState& state() const { return state_; }

    // Shows the part for the new wrong count and, for counts 1 to 8, starts the pirate's frown of
    // one second, or starts a frown that runs again. A count with no part shows nothing; 0 or
    // less still frowns.
    void DrawNextPart(std::int16_t wrongCount, Effects& effects);
    void EmptyGallows();
    bool Frowning() const { return state_.pirateFrowns; }
    // The second of the frown is over. While a box shown during the frown is up, the frown waits
    // for it (`held`): it ends with EndHeldFrown, once the box is gone.
    void FrownOver(bool held);
    void EndHeldFrown();

    void FairWeather();
    void Storm();

    SuccessMemory SuccessStart();
    void SuccessEnd(SuccessMemory memory);
    void CloseChest() { state_.chestClosed = true; }

    // The ticks of the shark's timer and of the fin's.
    void SharkStep();
    void FinStep();

  private:
    void EndFrown();

    SceneState state_;
    bool frownHeld_ = false;  // its second is over, and it waits for a box
};

}  // namespace raadsloep::scene
