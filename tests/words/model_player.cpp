// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary-wide hangman player, played letter by letter.
#include "words/model_player.h"

#include <algorithm>
#include <array>

namespace raadsloep::wordlist {
namespace {

constexpr int kLetters = 26;

bool IsPlainLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The caller must pass a to z, which gives shifts 0 to 25; another character could shift by a
// negative or too large amount, which is undefined. Both callers of LettersOf filter with
// IsPlainLetter first.
std::uint32_t LetterBit(char c) {
    return std::uint32_t{1} << (c - 'a');
}

// A repeated letter sets the same bit again, so eend gives just the bits of e, n and d, and a word
// adds at most one to a letter's count in Play.
std::uint32_t LettersOf(const std::string& word) {
    std::uint32_t letters = 0;
    for (const char c : word) {
        letters |= LetterBit(c);
    }
    return letters;
}

// Both words must have the same length, since candidate is indexed by the positions of word;
// byLength_ sees to that. For pas and the letter a, nta fails at index 1.
bool SamePlaces(const std::string& candidate, const std::string& word, char letter) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((candidate[i] == letter) != (word[i] == letter)) {
            return false;
        }
    }
    return true;
}

}  // namespace

ModelPlayer::ModelPlayer(const std::set<std::string>& dictionary) {
    for (const auto& word : dictionary) {
        if (!word.empty() && std::all_of(word.begin(), word.end(), IsPlainLetter)) {
            byLength_[word.size()].push_back({word, LettersOf(word)});
        }
    }
}

PlayedWord ModelPlayer::Play(const std::string& word) const {
    PlayedWord played;
    if (word.empty() || !std::all_of(word.begin(), word.end(), IsPlainLetter)) {
        // No letter of the game finds what is not a to z.
        played.hanged = true;
        return played;
    }
    std::vector<Candidate> candidates;
    if (const auto found = byLength_.find(word.size()); found != byLength_.end()) {
        // A copy, because the rounds below erase from it while the stored dictionary must serve
        // later calls.
        candidates = found->second;
    }
    const std::uint32_t wordLetters = LettersOf(word);
    // Added only when absent, as a second copy would count its letters twice.
    if (std::none_of(candidates.begin(), candidates.end(),
                     [&word](const Candidate& c) { return c.word == word; })) {
        candidates.push_back({word, wordLetters});
    }
    std::uint32_t tried = 0;
    while ((wordLetters & ~tried) != 0) {
        std::array<int, kLetters> counts{};
        for (const auto& candidate : candidates) {
            for (int letter = 0; letter < kLetters; ++letter) {
                counts[letter] += (candidate.letters >> letter) & 1U;
            }
        }
        // The word itself stays a candidate, so some untried letter always counts.
        char best = 0;
        // The strict comparison leaves a tie with the letter that comes first in kLetterOrder: kat
        // alone is played a, t, k.
        for (const char letter : kLetterOrder) {
            if ((tried & LetterBit(letter)) == 0 &&
                (best == 0 || counts[letter - 'a'] > counts[best - 'a'])) {
                best = letter;
            }
        }
        tried |= LetterBit(best);
        played.tried += best;
        const bool hit = (wordLetters & LetterBit(best)) != 0;
        // The word itself passes both tests. For vis among eis, les and ren, e misses and leaves
        // only vis.
        std::erase_if(candidates, [&](const Candidate& c) {
            return hit ? !SamePlaces(c.word, word, best) : (c.letters & LetterBit(best)) != 0;
        });
        if (!hit && ++played.misses == kMissesThatHang) {
            played.hanged = true;
            break;
        }
    }
    return played;
}

}  // namespace raadsloep::wordlist
