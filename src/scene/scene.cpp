// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's behaviour: the gallows drawn part by part with the pirate's frown, the weather,
// the swimming fin and the images around the success message.
#include "scene/scene.h"

namespace raadsloep::scene {

namespace {
constexpr double kFrownSeconds = 1.0;
constexpr int kPartsShownAsShapes = 5;
constexpr int kLastPart = 9;
}  // namespace

void Scene::DrawNextPart(std::int16_t wrongCount, Effects& effects) {
    // A count without a part skips the drawing, not the frown.
    if (wrongCount >= 1 && wrongCount <= kPartsShownAsShapes) {
        state_.Shpgalg[wrongCount - 1] = true;
    } else if (wrongCount > kPartsShownAsShapes && wrongCount <= kLastPart) {
        state_.Line1[wrongCount - kPartsShownAsShapes - 1] = true;
    }
    if (wrongCount < kLastPart) {
        state_.impiraat = false;
        state_.impirgemeen = true;
        frownHeld_ = false;  // a frown that starts again lasts its whole second
        effects.emplace_back(effect::StartWait{.wait = Wait::kFrown, .seconds = kFrownSeconds});
    }
}

void Scene::FrownOver(bool held) {
    if (held) {
        frownHeld_ = state_.impirgemeen;
        return;
    }
    EndFrown();
}

void Scene::EndHeldFrown() {
    if (frownHeld_) {
        EndFrown();
    }
}

// Whatever ran meanwhile, the frown ends with the pirate at rest.
void Scene::EndFrown() {
    frownHeld_ = false;
    state_.impiraat = true;
    state_.impirgemeen = false;
}

void Scene::EmptyGallows() {
    state_.Shpgalg.fill(false);
    state_.Line1.fill(false);
}

void Scene::FairWeather() {
    state_.imwolk = true;
    state_.imregen = false;
    state_.imzon = true;
    state_.imbliksem = {false, false};
}

void Scene::Storm() {
    state_.imwolk = false;
    state_.imregen = true;
    state_.imzon = false;
    state_.imbliksem = {true, true};
}

SuccessMemory Scene::SuccessStart() {
    SuccessMemory memory;
    state_.imdicht = false;
    state_.imshark = true;
    if (state_.imhaai.shown) {
        state_.imhaai.shown = false;
        memory.shark = true;
    }
    if (state_.imvin.shown) {
        state_.imvin.shown = false;
        memory.fin = true;
    }
    return memory;
}

void Scene::SuccessEnd(SuccessMemory memory) {
    state_.imshark = false;
    if (memory.shark) {
        state_.imhaai.shown = true;
    }
    if (memory.fin) {
        state_.imvin.shown = true;
    }
}

void Scene::SharkStep() {
    state_.imhaai.shown = true;
    state_.imvin.shown = false;
    if (state_.imhaai.left < kFinRightmost) {
        state_.imhaai.left += kFinStride;
        return;
    }
    state_.imhaai.shown = false;
    state_.imhaai.left = kFinLeftmost;
    state_.imvin.shown = true;
    state_.Timer4 = false;
    state_.Timer5 = true;
}

void Scene::FinStep() {
    if (state_.imvin.left > kFinLeftmost) {
        state_.imvin.left -= kFinStride;
        return;
    }
    state_.imvin.shown = false;
    state_.imvin.left = kFinRightmost;
    state_.imhaai.shown = true;
    state_.Timer5 = false;
    state_.Timer4 = true;
}

}  // namespace raadsloep::scene
