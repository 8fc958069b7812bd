// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes "raadsloep-woorden lees" on arbitrary files. It must end with "done" or "refused",
// print no control bytes in its reports, and when it finds nothing fatal it must be right:
// five full levels of playable words, the very words the game draws from that file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/drawn_words.h"
#include "fuzz/fuzz_support.h"
#include "woorden/command_line.h"
#include "woorden/problem.h"
#include "woorden/word_file_inspector.h"
#include "woorden/word_list.h"
#include "wordstore/word_choice.h"
#include "wordstore/word_file.h"

namespace {

using namespace raadsloep;

bool PrintsSafely(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return (code < 32 && c != '\n') || code == 127;
    });
}

void CheckSoundFile(const woorden::Levels& levels) {
    const std::size_t levelSize = levels[0].size();
    RAADSLOEP_FUZZ_CHECK(levelSize >= 1);
    for (const auto& level : levels) {
        RAADSLOEP_FUZZ_CHECK(level.size() == levelSize);
        RAADSLOEP_FUZZ_CHECK(std::all_of(level.begin(), level.end(), wordstore::IsPlayableWord));
    }
    fuzz::CheckDrawnWords(levels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string key(wordstore::wordFileKey);
    const std::string path = fuzz::Folder() / "db/3.kwl";
    testing::WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));

    std::ostringstream out;
    std::ostringstream err;
    const int exit = woorden::RunCommand({"lees", path}, key, out, err);
    RAADSLOEP_FUZZ_CHECK(exit == woorden::kExitDone || exit == woorden::kExitRefused);
    RAADSLOEP_FUZZ_CHECK(PrintsSafely(err.str()));

    const woorden::InspectedFile inspected = woorden::InspectWordFile(path, key);
    const bool anyWord = std::any_of(inspected.levels.begin(), inspected.levels.end(),
                                     [](const woorden::Level& level) { return !level.empty(); });
    RAADSLOEP_FUZZ_CHECK(out.str() == (anyWord ? woorden::FormatWordList(inspected.levels) : ""));
    RAADSLOEP_FUZZ_CHECK((exit == woorden::kExitRefused) == woorden::HasFatal(inspected.problems));
    if (exit == woorden::kExitDone) {
        CheckSoundFile(inspected.levels);
    }
    return 0;
}
