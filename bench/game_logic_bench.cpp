// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game logic costs per event, to set beside drawing: a whole turn of picks, fin ticks.
#include <benchmark/benchmark.h>

#include <deque>
#include <variant>

#include "game/game.h"

namespace {

using namespace raadsloep;

class InstantHost : public Host {
  public:
    double Random() override { return 0.5; }
    void SeedRandom() override {}
    // No name is asked here; a byte a character is enough.
    TextShape ShapeOf(std::string_view text) override { return {text.size(), false}; }
};

// One input, then every box answered and every wait over at once, until the game rests.
void Play(game::Game& game, const game::Input& first) {
    std::deque<game::Input> inputs{first};
    while (!inputs.empty()) {
        const Effects effects = game.Step(inputs.front());
        inputs.pop_front();
        for (const Effect& effect : effects) {
            if (const auto* box = std::get_if<effect::ShowBox>(&effect)) {
                inputs.emplace_back(game::input::BoxAnswered{.box = box->number, .answer = {}});
            } else if (const auto* wait = std::get_if<effect::StartWait>(&effect)) {
                inputs.emplace_back(game::input::WaitOver{.wait = wait->wait});
            }
        }
    }
}

void FullTurnOfPicks(benchmark::State& state) {
    InstantHost host;
    game::Game game(host, [](std::int16_t, std::int16_t) {
        return wordstore::PickedWord{.word = "zeeschildpadjes", .path = {}};
    });
    game.engine().state().pupilName = "Tim";
    for (auto _ : state) {
        Play(game, game::input::NewWordClicked{});
        for (char letter = 'a'; letter <= 'z'; ++letter) {  // in order: wins and hangings mixed
            Play(game, game::input::LetterPicked{.letter = letter});
        }
        benchmark::DoNotOptimize(game.engine().state().score);
    }
}
BENCHMARK(FullTurnOfPicks)->Unit(benchmark::kMicrosecond);

void TenThousandFinTicks(benchmark::State& state) {
    scene::Scene scene;
    for (auto _ : state) {
        for (int tick = 0; tick < 10000; ++tick) {
            scene.state().sharkSwims ? scene.SharkStep() : scene.FinStep();
        }
        benchmark::DoNotOptimize(scene.state().shark.left);
    }
}
BENCHMARK(TenThousandFinTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
