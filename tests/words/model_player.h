// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A strong hangman player that knows a whole dictionary: a level that often hangs it is surely too
// hard for a child to guess.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace raadsloep::wordlist {

struct PlayedWord {
    std::string tried;  // the letters in the order played
    int misses = 0;
    bool hanged = false;
    bool operator==(const PlayedWord&) const = default;
};

// Its candidates are the dictionary's words of the word's length made only of a to z, plus the
// word itself. At each step it plays the untried letter that the most candidates contain, ties in
// the order of Dutch letter frequency; a hit keeps the candidates with that letter at exactly the
// same places, a miss drops every candidate with it. The ninth miss hangs it.
class ModelPlayer {
  public:
    static constexpr int kMissesThatHang = 9;
    static constexpr std::string_view kLetterOrder = "enatirodslgvhkmubpwjzcfxyq";

    explicit ModelPlayer(const std::set<std::string>& dictionary);

    PlayedWord Play(const std::string& word) const;

  private:
    // A candidate by the letters it holds, a bit for each of a to z.
    struct Candidate {
        std::string word;
        std::uint32_t letters = 0;
    };
    std::map<std::size_t, std::vector<Candidate>> byLength_;
};

}  // namespace raadsloep::wordlist
