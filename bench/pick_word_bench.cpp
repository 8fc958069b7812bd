// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// How long one word pick takes: the largest possible file at level 5 (the longest sequential
// read), the same with a word that cannot be played there (the level read once more for another),
// and the largest file we ship.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "wordstore/text_codec.h"
#include "wordstore/word_choice.h"
#include "wordstore/word_file.h"

namespace {

using raadsloep::wordstore::WordChooser;

// Letters a to z for a number, as many as it needs.
std::string Letters(int number) {
    std::string letters;
    do {
        letters += static_cast<char>('a' + number % 26);
        number /= 26;
    } while (number > 0);
    return letters;
}

// Writes db/3.kwl with 32,765 words into a fresh folder and removes it when done; with
// `capitalLast`, the last word has a capital.
class LargestFile {
  public:
    explicit LargestFile(bool capitalLast = false) {
        std::string name =
            (std::filesystem::temp_directory_path() / "raadsloep-bench-XXXXXX").string();
        folder_ = ::mkdtemp(name.data()) ? name : std::string();
        std::filesystem::create_directories(folder_ / "db");
        std::ofstream file(folder_ / "db/3.kwl", std::ios::binary);
        const auto line = [&](const std::string& plain) {
            file << raadsloep::wordstore::QuoteLine(
                        raadsloep::wordstore::EncodeText(plain, raadsloep::wordstore::wordFileKey))
                 << "\r\n";
        };
        line(std::to_string(raadsloep::wordstore::kMaxWordCount));
        for (int k = 0; k < raadsloep::wordstore::kMaxWordCount; ++k) {
            std::string word = "woordnummer" + Letters(k);  // 12 to 15 letters, like long words
            if (capitalLast && k + 1 == raadsloep::wordstore::kMaxWordCount) {
                word[0] = 'W';
            }
            line(word);
        }
    }
    ~LargestFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string folder() const { return folder_.string(); }

  private:
    std::filesystem::path folder_;
};

void PickAtLevelFiveFromTheLargestFile(benchmark::State& state) {
    const LargestFile largest;
    // A constant just under 1 takes the place of chance, so each iteration makes the same pick and
    // the timings can be compared.
    const WordChooser chooser(largest.folder(), [] { return 0.999999; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooser.PickWord(3, 5));
    }
}
BENCHMARK(PickAtLevelFiveFromTheLargestFile)->Unit(benchmark::kMicrosecond);

void PickOfABadWordAtLevelFiveFromTheLargestFile(benchmark::State& state) {
    const LargestFile largest(true);
    const WordChooser chooser(largest.folder(), [] { return 0.999999; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooser.PickWord(3, 5));
    }
}
BENCHMARK(PickOfABadWordAtLevelFiveFromTheLargestFile)->Unit(benchmark::kMicrosecond);

void PickAtLevelFiveFromTheLargestShippedFile(benchmark::State& state) {
    // Group 3 stands until a bigger file is found. With equal sizes the lowest group stays,
    // because the test below asks for strictly larger.
    std::int16_t largestGroup = 3;
    std::uintmax_t largestSize = 0;
    for (std::int16_t group = 3; group <= 8; ++group) {
        std::error_code error;
        const auto size = std::filesystem::file_size(
            raadsloep::wordstore::WordFilePath(RAADSLOEP_BUILD_DIR, group), error);
        // On an error file_size returns the largest possible number, so error has to be tested
        // before the size is compared.
        if (!error && size > largestSize) {
            largestSize = size;
            largestGroup = group;
        }
    }
    // No group had a file with anything in it. The benchmark is marked as failed and returns
    // before its timing loop.
    if (largestSize == 0) {
        state.SkipWithError("no word files in " RAADSLOEP_BUILD_DIR "/db");
        return;
    }
    const WordChooser chooser(RAADSLOEP_BUILD_DIR, [] { return 0.999999; });
    state.SetLabel("groep " + std::to_string(largestGroup));
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooser.PickWord(largestGroup, 5));
    }
}
BENCHMARK(PickAtLevelFiveFromTheLargestShippedFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
