// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word offered for one the game cannot play, and the plain reason for a letter with an accent.
#include "wordlist/likely_word.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/case_name.h"
#include "wordlist/problem_text.h"
#include "wordlist/word_list.h"

namespace raadsloep::wordlist {
namespace {

struct Likely {
    const char* written;
    std::optional<std::string> offered;

    // As a failing or listed case is named: what was written, and what is offered for it.
    friend void PrintTo(const Likely& c, std::ostream* out) {
        *out << '"' << c.written << "\" -> " << (c.offered ? '"' + *c.offered + '"' : "nothing");
    }
};

class LikelyWordTest : public ::testing::TestWithParam<Likely> {};

TEST_P(LikelyWordTest, OffersThePlayableWordLeft) {
    EXPECT_EQ(LikelyWord(GetParam().written), GetParam().offered) << GetParam().written;
}

INSTANTIATE_TEST_SUITE_P(
    Words, LikelyWordTest,
    ::testing::Values(Likely{"fiets2", "fiets"}, Likely{"3kat", "kat"}, Likely{"auto's", "auto"},
                      Likely{"baby\u2019s", "baby"},  // as Word writes it
                      Likely{"zo'n", "zon"}, Likely{"zee-egel", "zeeegel"},
                      Likely{"ijs beer", "ijsbeer"}, Likely{"ijs\u00a0beer", "ijsbeer"},
                      Likely{"de kat", "kat"}, Likely{"Het Huis", "huis"}, Likely{"Kat", "kat"},
                      Likely{"\u0133s", "ijs"}, Likely{" kat. ", "kat"},
                      // characters that show as nothing
                      Likely{"ze\u200be", "zee"}, Likely{"\ufeffzee", "zee"},
                      Likely{"zee\u00adegel", "zeeegel"}, Likely{"zee\u2060", "zee"},
                      Likely{"zee\u2028", "zee"},
                      // nothing to offer: playable already, an accent, nothing left, too long
                      Likely{"kat", std::nullopt}, Likely{"ide\u00ebn", std::nullopt},
                      Likely{"Caf\u00e9", std::nullopt}, Likely{"12", std::nullopt},
                      Likely{"de", std::nullopt},  // a word of its own, playable as it is
                      Likely{"kat\x01", std::nullopt}, Likely{"[nivo 2]", std::nullopt}),
    [](const ::testing::TestParamInfo<Likely>& info) { return CaseName(info.param.written); });

TEST(NotLetters, AnAccentIsNamedWithTheLetterRow) {
    for (const char* word : {"ide\u00ebn", "caf\u00e9", "na\u00efef", "\u00c9\u00e9n"}) {
        const std::string said = DescribeProblem(CheckWord(word).at(0));
        EXPECT_EQ(said, "\"" + std::string(word) + "\" heeft een " + FirstAccentedLetter(word) +
                            ", en de letterrij van het spel heeft alleen a tot en met z");
    }
    EXPECT_EQ(FirstAccentedLetter("ide\u00ebn"), "\u00eb");
    EXPECT_EQ(FirstAccentedLetter("3\u00d74"), "");  // × is no letter
    EXPECT_EQ(DescribeProblem(CheckWord("k3").at(0)),
              "\"k3\" mag alleen de kleine letters a tot en met z bevatten (geen hoofdletters, "
              "accenten, cijfers, spaties, streepjes of apostrofs)");
}

}  // namespace
}  // namespace raadsloep::wordlist
