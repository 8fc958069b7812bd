// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's behaviour: the gallows drawn part by part with the pirate's frown, the weather,
// the swimming fin and the images around the success message.
#include "scene/scene.h"

namespace raadsloep::scene {

namespace {
constexpr double kFrownSeconds = 1.0;
// Counts 1 to 5 index Shpgalg and 6 to 9 index Line1, so both bounds must stay in step with the
// sizes of those arrays.
constexpr int kPartsShownAsShapes = 5;
constexpr int kLastPart = 9;
}  // namespace

void Scene::DrawNextPart(std::int16_t wrongCount, Effects& effects) {
    // A count without a part skips the drawing, not the frown.
    if (wrongCount >= 1 && wrongCount <= kPartsShownAsShapes) {
        state_.gallowsShapes[wrongCount - 1] = true;
    } else if (wrongCount > kPartsShownAsShapes && wrongCount <= kLastPart) {
        state_.gallowsLines[wrongCount - kPartsShownAsShapes - 1] = true;
    }
    if (wrongCount < kLastPart) {
        state_.pirateAtRest = false;
        state_.pirateFrowns = true;
        frownHeld_ = false;  // a frown that starts again lasts its whole second
        effects.emplace_back(effect::StartWait{.wait = Wait::kFrown, .seconds = kFrownSeconds});
    }
}

void Scene::FrownOver(bool held) {
    if (held) {
        frownHeld_ = state_.pirateFrowns;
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
    state_.pirateAtRest = true;
    state_.pirateFrowns = false;
}

void Scene::EmptyGallows() {
    state_.gallowsShapes.fill(false);
    state_.gallowsLines.fill(false);
}

void Scene::FairWeather() {
    state_.cloud = true;
    state_.rain = false;
    state_.sun = true;
    state_.lightning = {false, false};
}

void Scene::Storm() {
    state_.cloud = false;
    state_.rain = true;
    state_.sun = false;
    state_.lightning = {true, true};
}

SuccessMemory Scene::SuccessStart() {
    SuccessMemory memory;
    state_.chestClosed = false;
    state_.leapingShark = true;
    if (state_.shark.shown) {
        state_.shark.shown = false;
        memory.shark = true;
    }
    if (state_.fin.shown) {
        state_.fin.shown = false;
        memory.fin = true;
    }
    return memory;
}

void Scene::SuccessEnd(SuccessMemory memory) {
    state_.leapingShark = false;
    if (memory.shark) {
        state_.shark.shown = true;
    }
    if (memory.fin) {
        state_.fin.shown = true;
    }
}

void Scene::SharkStep() {
    state_.shark.shown = true;
    state_.fin.shown = false;
    if (state_.shark.left < kFinRightmost) {
        state_.shark.left += kFinStride;
        return;
    }
    state_.shark.shown = false;
    state_.shark.left = kFinLeftmost;
    state_.fin.shown = true;
    state_.sharkSwims = false;
    state_.finSwims = true;
}

void Scene::FinStep() {
    if (state_.fin.left > kFinLeftmost) {
        state_.fin.left -= kFinStride;
        return;
    }
    state_.fin.shown = false;
    state_.fin.left = kFinRightmost;
    state_.shark.shown = true;
    state_.finSwims = false;
    state_.sharkSwims = true;
}

}  // namespace raadsloep::scene
