// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A set of the letters a to z: the letters a turn still offers, which the letter row shows in the
// order of the alphabet.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>

namespace raadsloep::turn {

class LetterSet {
  public:
    static constexpr std::size_t kLetters = 26;

    static constexpr bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

    // Every letter a to z.
    static LetterSet Alphabet() {
        LetterSet all;
        all.letters_.set();
        return all;
    }

    bool Has(char letter) const { return IsLetter(letter) && letters_.test(Place(letter)); }
    // Takes the letter out; false when it was not in, or is no letter a to z.
    bool Remove(char letter) {
        if (!Has(letter)) {
            return false;
        }
        letters_.reset(Place(letter));
        return true;
    }
    void Clear() { letters_.reset(); }

    bool empty() const { return letters_.none(); }
    std::size_t size() const { return letters_.count(); }

    // The letters in the order of the alphabet: "abdz".
    std::string InOrder() const {
        std::string letters;
        for (std::size_t i = 0; i < kLetters; ++i) {
            if (letters_.test(i)) {
                letters += static_cast<char>('a' + i);
            }
        }
        return letters;
    }

    bool operator==(const LetterSet&) const = default;

  private:
    static std::size_t Place(char letter) { return static_cast<std::size_t>(letter - 'a'); }

    std::bitset<kLetters> letters_;
};

}  // namespace raadsloep::turn
