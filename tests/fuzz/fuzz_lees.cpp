// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes "raadsloep-woorden lees" on arbitrary files. It must end with "done" or "refused",
// print no control characters in its list or its reports, and when it finds nothing fatal it
// must be right: five levels of playable words, the very words the game draws from that file.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/drawn_words.h"
#include "fuzz/fuzz_support.h"
#include "support/temp_folder.h"
#include "woorden/command_line.h"
#include "wordlist/problem_text.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"
#include "wordstore/word_file.h"

namespace {

using namespace raadsloep;

void CheckSoundFile(const wordlist::Levels& levels) {
    for (const auto& level : levels) {
        RAADSLOEP_FUZZ_CHECK(!level.empty());
        RAADSLOEP_FUZZ_CHECK(std::all_of(level.begin(), level.end(), wordstore::IsPlayableWord));
    }
    fuzz::CheckDrawnWords(levels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string key(wordstore::wordFileKey);
    const std::string path = fuzz::Folder() / "db/3.kwl";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    testing::WriteBytes(path, bytes);

    std::ostringstream out;
    std::ostringstream err;
    const int exit = woorden::RunCommand({"lees", path}, key, out, err);
    RAADSLOEP_FUZZ_CHECK(exit == woorden::kExitDone || exit == woorden::kExitRefused);
    RAADSLOEP_FUZZ_CHECK(fuzz::PrintsSafely(err.str(), true));
    RAADSLOEP_FUZZ_CHECK(fuzz::PrintsSafely(out.str(), true));

    const wordlist::ReadWordFileResult read = wordlist::ReadWordFile(path, key);
    RAADSLOEP_FUZZ_CHECK((exit == woorden::kExitRefused) == wordlist::HasFatal(read.problems));
    if (exit == woorden::kExitDone) {
        CheckSoundFile(read.levels);
        RAADSLOEP_FUZZ_CHECK(out.str() == wordlist::FormatList(read.levels));
        // What reads back soundly is a word file that may be replaced without being forced.
        RAADSLOEP_FUZZ_CHECK(!read.problems.empty() ||
                             wordlist::LooksLikeWordFile(bytes, true, key));
    }
    return 0;
}
