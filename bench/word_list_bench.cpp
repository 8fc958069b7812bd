// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the list rules cost on a full list of 32,765 words: the check the editor runs after an
// edit, reading the list from text, and writing the word file of levels of different sizes.
#include <benchmark/benchmark.h>

#include <sstream>

#include "raadsloep/word_file_key.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"

namespace {

using namespace raadsloep;

// `sizes` levels of distinct words of 3 to 4 letters.
wordlist::Levels Levels(const std::array<int, 5>& sizes) {
    wordlist::Levels levels;
    int serial = 0;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (int k = 0; k < sizes[level]; ++k, ++serial) {
            std::string word;
            for (int n = serial; word.size() < 3 || n > 0; n /= 26) {
                word += static_cast<char>('a' + n % 26);
            }
            levels[level].push_back(std::move(word));
        }
    }
    return levels;
}

const wordlist::Levels& FullList() {
    static const wordlist::Levels levels = Levels({6553, 6553, 6553, 6553, 6553});
    return levels;
}

void CheckFullList(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(wordlist::CheckLevels(FullList()));
    }
    state.SetItemsProcessed(state.iterations() * 32765);
}
BENCHMARK(CheckFullList)->Unit(benchmark::kMillisecond);

void ReadFullList(benchmark::State& state) {
    const std::string text = wordlist::FormatList(FullList());
    for (auto _ : state) {
        std::istringstream in(text);
        benchmark::DoNotOptimize(wordlist::ReadList(in));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadFullList)->Unit(benchmark::kMillisecond);

void EncodeUnevenLevels(benchmark::State& state) {
    const wordlist::Levels levels = Levels({64, 63, 62, 61, 60});  // 6553 lines a level
    for (auto _ : state) {
        benchmark::DoNotOptimize(wordlist::EncodeWordFile(levels, wordstore::wordFileKey));
    }
}
BENCHMARK(EncodeUnevenLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
