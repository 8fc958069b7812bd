// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game logic costs per event, to set beside drawing: a whole turn of picks, fin ticks.
#include <benchmark/benchmark.h>

#include "host/host.h"
#include "scene/scene.h"
#include "turn/turn_engine.h"

namespace {

using namespace raadsloep;

// Answers every dialog at once and never waits.
class InstantHost : public Host {
  public:
    MessageAnswer MessageBox(std::string_view, std::string_view, MessageStyle) override {
        return MessageAnswer::kOk;
    }
    std::string InputBox(std::string_view, std::string_view, std::string_view) override {
        return {};
    }
    void Pause(double) override {}
    void Quit() override {}
    double Random() override { return 0.5; }
    void SeedRandom() override {}
    // No name is asked here; a byte a character is enough.
    TextShape ShapeOf(std::string_view text) override { return {text.size(), false}; }
};

void FullTurnOfPicks(benchmark::State& state) {
    InstantHost host;
    scene::Scene scene(host);
    turn::TurnEngine engine(host, scene, [](std::int16_t, std::int16_t) {
        return wordstore::PickedWord{.word = "zeeschildpadjes", .path = {}};
    });
    engine.state().pupilName = "Tim";
    for (auto _ : state) {
        engine.FillLetterList();
        engine.NewWord();
        for (int pick = 0; pick < 26; ++pick) {
            engine.GuessLetter(0);  // the list in alphabetical order: wins and hangings mixed
        }
        benchmark::DoNotOptimize(engine.state().score);
    }
}
BENCHMARK(FullTurnOfPicks)->Unit(benchmark::kMicrosecond);

void TenThousandFinTicks(benchmark::State& state) {
    InstantHost host;
    scene::Scene scene(host);
    for (auto _ : state) {
        for (int tick = 0; tick < 10000; ++tick) {
            scene.state().Timer4 ? scene.SharkStep() : scene.FinStep();
        }
        benchmark::DoNotOptimize(scene.state().imhaai.left);
    }
}
BENCHMARK(TenThousandFinTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
