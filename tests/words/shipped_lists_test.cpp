// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists we ship: spelled as the Dutch dictionaries spell them, fit for the game and the
// group, and built into word files that give the same words back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <hunspell/hunspell.hxx>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>

#include "raadsloep/word_file_key.h"
#include "wordlist/problem_text.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"
#include "words/list_checks.h"
#include "wordstore/word_choice.h"

namespace raadsloep::wordlist {
namespace {

// Holds the word lists for groups 3 to 8 against spelling, level and word-form rules, and against
// the files built from them. The parameterized tests take a group number and parse its text list
// afresh through ParseShipped, so no parsed list is shared between tests. What they do share is
// the one DutchSpelling behind Spelling(), loaded at the first call. The ListChecks tests feed
// fixed words to the checks themselves, so that a failing shipped list can be told from a changed
// check.
constexpr int kMinimumLevelSize = 60;
// The limit itself is still allowed: three words on one lead pass, four are reported.
constexpr std::size_t kMostWordsOnOneLead = 3;
// Both ends belong to the range: loops run up to and including kLastGroup, and the half-open
// ::testing::Range needs kLastGroup + 1.
constexpr int kFirstGroup = 3;
constexpr int kLastGroup = 8;
const std::string kWordsFolder = std::string(RAADSLOEP_SOURCE_DIR) + "/data/words/";

// Gives one entry per line, with comments and whitespace taken out. A file that cannot be opened
// gives an empty set rather than an error, which is what Ready() looks for.
std::set<std::string> ReadWordSet(const std::string& path) {
    std::set<std::string> words;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        // Whitespace goes wherever it stands, not just at the ends: "kat  # reden" becomes "kat",
        // but "zee hond" would become "zeehond". A carriage return goes too.
        line.erase(std::remove_if(line.begin(), line.end(), ::isspace), line.end());
        if (!line.empty()) {
            words.insert(line);
        }
    }
    return words;
}

// Debian's flat Dutch word list, hunspell for the compounds it lacks, and our own short list.
class DutchSpelling {
  public:
    DutchSpelling()
        : flatList_(ReadWordSet("/usr/share/dict/dutch")),
          allowed_(ReadWordSet(kWordsFolder + "allowed.txt")),
          hunspell_(std::make_unique<Hunspell>("/usr/share/hunspell/nl.aff",
                                               "/usr/share/hunspell/nl.dic")) {}

    // Looks at the flat list alone; it says nothing about whether hunspell found its dictionary.
    bool Ready() const { return !flatList_.empty(); }
    // Hunspell is asked just about words the flat list lacks. Words from allowed.txt do not count
    // here, so the lead checks and the AllowedWords test can tell them from dictionary words.
    bool InDictionaries(const std::string& word) const {
        return flatList_.contains(word) || hunspell_->spell(word);
    }
    // The spelling test uses this wider question; a word in allowed.txt passes although no
    // dictionary knows it.
    bool Accepts(const std::string& word) const {
        return InDictionaries(word) || allowed_.contains(word);
    }
    const std::set<std::string>& Allowed() const { return allowed_; }

  private:
    std::set<std::string> flatList_;
    std::set<std::string> allowed_;
    // A const unique_ptr still gives a non-const Hunspell, so the const InDictionaries can call
    // spell().
    std::unique_ptr<Hunspell> hunspell_;
};

const DutchSpelling& Spelling() {
    // Built once, at the first call from a test body. By then kWordsFolder, which the constructor
    // reads, has been initialized.
    static const DutchSpelling spelling;
    return spelling;
}

// Counts bytes over all words of the level: "kat" and "boom" give 7 / 2 = 3.5. An empty level
// gives 0.0 instead of dividing by zero.
double AverageLength(const Level& level) {
    const auto letters =
        std::accumulate(level.begin(), level.end(), std::size_t{0},
                        [](std::size_t sum, const auto& w) { return sum + w.size(); });
    return level.empty() ? 0.0 : static_cast<double>(letters) / static_cast<double>(level.size());
}

// Problems found in the list stay in the result; MeetsTheListRules reports them, the other callers
// go by the levels alone.
ParsedList ParseShipped(int group) {
    std::ifstream list(kWordsFolder + std::to_string(group) + ".txt");
    return ReadList(list);
}

class ShippedListTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedListTest, MeetsTheListRules) {
    const ParsedList parsed = ParseShipped(GetParam());
    // One failure per problem, so a single run shows them all.
    for (const auto& problem : parsed.problems) {
        ADD_FAILURE() << FormatProblem(std::to_string(GetParam()) + ".txt", problem);
    }
    for (int level = 0; level < wordstore::kLevelCount; ++level) {
        EXPECT_GE(parsed.levels[level].size(), kMinimumLevelSize) << "nivo " << level + 1;
        for (const auto& word : parsed.levels[level]) {
            // The y counts as a vowel, so a word such as "gym" passes.
            EXPECT_NE(word.find_first_of("aeiouy"), std::string::npos) << word << ": no vowel";
        }
        // The first level has none before it to compare with. The rise must be strict: two levels
        // averaging 5.2 fail.
        if (level > 0) {
            EXPECT_GT(AverageLength(parsed.levels[level]), AverageLength(parsed.levels[level - 1]))
                << "average length must rise from nivo " << level << " to nivo " << level + 1;
        }
    }
}

TEST_P(ShippedListTest, EveryWordIsDutchAsTheDictionariesSpellIt) {
    // Stops here, or a missing flat list would show up as a failure for each word that hunspell
    // does not know.
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    // The loop keeps the whole temporary ParsedList alive because levels is a direct member of it.
    for (const auto& level : ParseShipped(GetParam()).levels) {
        for (const auto& word : level) {
            EXPECT_TRUE(Spelling().Accepts(word))
                << word << ": not in /usr/share/dict/dutch nor accepted by hunspell nl; "
                << "fix it, or add it to data/words/allowed.txt with a reason";
        }
    }
}

TEST_P(ShippedListTest, ItsBuiltWordFileGivesTheListBack) {
    const std::string group = std::to_string(GetParam());
    // Reads the file from the build folder, so the word files must have been built from the
    // present lists before this test runs.
    const ReadWordFileResult built = ReadWordFile(
        std::string(RAADSLOEP_BUILD_DIR) + "/db/" + group + ".kwl", wordstore::wordFileKey);
    EXPECT_THAT(built.problems, ::testing::IsEmpty());
    const ParsedList source = ParseShipped(GetParam());
    // Order counts as well as content: the first-and-last check below relies on the words standing
    // as in the source.
    EXPECT_EQ(built.levels, source.levels);

    // The game's own reader finds the first and last word of every level where they belong.
    for (std::int16_t level = 1; level <= wordstore::kLevelCount; ++level) {
        // The reader counts levels from 1, the parsed list from 0.
        const Level& words = source.levels[level - 1];
        // These two draws reach both ends of a block: with 60 words, 0.999999 * 60 = 59.99994,
        // whose integer part 59 is the offset of the last word.
        for (const double r : {0.0, 0.999999}) {
            const wordstore::WordChooser chooser(RAADSLOEP_BUILD_DIR, [r] { return r; });
            const auto picked = chooser.PickWord(static_cast<std::int16_t>(GetParam()), level);
            EXPECT_EQ(picked.word, r == 0.0 ? words.front() : words.back());
        }
    }
}

// Joins the levels into one set, so the level of a word and any repeats within the group are lost.
std::set<std::string> WordsOfGroup(int group) {
    std::set<std::string> words;
    for (const auto& level : ParseShipped(group).levels) {
        words.insert(level.begin(), level.end());
    }
    return words;
}

// A diminutive stands only where its base does not: boompje, but then no boom in the group.
TEST_P(ShippedListTest, HoldsNoPluralOrDiminutiveOfItsOwnWords) {
    // The whole group is compared at once, so a base in one level and its plural in another still
    // clash.
    for (const auto& [form, base] : FormsOfOtherWords(WordsOfGroup(GetParam()))) {
        ADD_FAILURE() << form << " is a plural or diminutive of " << base << ", also in the group";
    }
}

TEST_P(ShippedListTest, BuildsNoLevelOnOneLeadingWord) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const std::set<std::string> group = WordsOfGroup(GetParam());
    // A lead counts as a word when the group holds it or a dictionary knows it. The lambda refers
    // to the local set, which must outlive it.
    const IsWord isWord = [&group](const std::string& word) {
        return group.contains(word) || Spelling().InDictionaries(word);
    };
    const ParsedList parsed = ParseShipped(GetParam());
    for (int level = 0; level < wordstore::kLevelCount; ++level) {
        // Counted per level: three words on a lead in one level and three more in the next are
        // both within the limit.
        for (const auto& [lead, words] :
             LeadsSharedByMoreThan(parsed.levels[level], isWord, kMostWordsOnOneLead)) {
            ADD_FAILURE() << "nivo " << level + 1 << ": " << words.size() << " words on " << lead
                          << ": " << ::testing::PrintToString(words);
        }
    }
}

// The range ends before its second argument, so + 1 brings in group 8. The names become groep3 to
// groep8.
INSTANTIATE_TEST_SUITE_P(Groups, ShippedListTest, ::testing::Range(kFirstGroup, kLastGroup + 1),
                         [](const auto& info) { return "groep" + std::to_string(info.param); });

TEST(ShippedLists, GiveEveryWordToOneGroupOnly) {
    std::map<std::string, std::vector<int>> groupsOf;
    for (int group = kFirstGroup; group <= kLastGroup; ++group) {
        for (const auto& word : WordsOfGroup(group)) {
            // A set gives a word once per group, so more than one entry means different groups, in
            // rising order.
            groupsOf[word].push_back(group);
        }
    }
    for (const auto& [word, groups] : groupsOf) {
        if (groups.size() > 1) {
            ADD_FAILURE() << word << " stands in groep " << ::testing::PrintToString(groups)
                          << "; the higher group takes another word";
        }
    }
}

TEST(ListChecks, SeeThePluralsAndDiminutivesOfAWord) {
    // The pairs cover doubled consonants (bom, bommen), shortened vowels (boom, bomen), s to z and
    // f to v (huis, duif), and endings such as -eren and -etje. With poffertje the base is itself
    // a diminutive; stoeltjes is plural and diminutive at once.
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"bom", "bommen"},       {"boom", "bomen"},           {"huis", "huizen"},
        {"duif", "duiven"},      {"raaf", "raven"},           {"laars", "laarzen"},
        {"ei", "eieren"},        {"kalf", "kalveren"},        {"kind", "kinderen"},
        {"koe", "koeien"},       {"haai", "haaien"},          {"tante", "tantes"},
        {"kip", "kippetje"},     {"boom", "boompje"},         {"ring", "ringetje"},
        {"zon", "zonnetje"},     {"auto", "autootje"},        {"kop", "kopje"},
        {"cijfer", "cijfertje"}, {"poffertje", "poffertjes"}, {"stoel", "stoeltjes"}};
    for (const auto& [base, form] : forms) {
        // Exactly one match is allowed: the bystander "vis" must not appear, nor the pair the
        // other way round.
        EXPECT_THAT(FormsOfOtherWords({base, form, "vis"}),
                    ::testing::ElementsAre(FormOf{form, base}));
    }
}

TEST(ListChecks, LeaveWordsAloneThatOnlyLookLikeForms) {
    // kopen is no plural of kop (koppen), bomen none of bom, experimenteren a verb.
    const std::vector<std::set<std::string>> groups = {
        {"kop", "kopen"},     {"bom", "bomen"},
        {"bak", "bakker"},    {"kok", "koken"},
        {"mol", "molen"},     {"ring", "kring"},
        {"boom", "boomstam"}, {"experiment", "experimenteren"}};
    for (const auto& group : groups) {
        EXPECT_THAT(FormsOfOtherWords(group), ::testing::IsEmpty())
            << ::testing::PrintToString(group);
    }
}

TEST(ListChecks, FindALevelPaddedWithOneLeadingWord) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const IsWord isWord = [](const std::string& word) { return Spelling().InDictionaries(word); };
    // "kat" does not start with thee and must stay out of the count. The lieveling words join with
    // an s, which must not hide their lead.
    const std::vector<std::pair<std::string, std::vector<std::string>>> padded = {
        {"thee", {"theepot", "theedoek", "theelepel", "theezakje", "kat"}},
        {"gym", {"gymzaal", "gymschoen", "gymles", "gymtas"}},
        {"baby", {"babybad", "babyfoon", "babykamer", "babypop"}},
        {"lieveling", {"lievelingsdier", "lievelingseten", "lievelingskleur", "lievelingsboek"}},
        {"vakantie", {"vakantiehuis", "vakantiefoto", "vakantieland", "vakantiereis"}}};
    for (const auto& [lead, level] : padded) {
        const auto shared = LeadsSharedByMoreThan(level, isWord, kMostWordsOnOneLead);
        // Must be an ASSERT: front() below needs an element.
        ASSERT_EQ(shared.size(), 1u) << lead;
        EXPECT_EQ(shared.front().lead, lead);
        EXPECT_EQ(shared.front().words.size(), 4u) << lead;
        // Three are variety enough.
        EXPECT_THAT(
            LeadsSharedByMoreThan({level.begin(), level.begin() + 3}, isWord, kMostWordsOnOneLead),
            ::testing::IsEmpty())
            << lead;
    }
}

TEST(ListChecks, LeaveHonestLevelsAlone) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const IsWord isWord = [](const std::string& word) { return Spelling().InDictionaries(word); };
    // zeehond, zeester and zeeman are three on zee, just within the limit; counting zeepbel and
    // zeef too would make five. In the other rows a shared beginning such as ver, sch or bak must
    // not by itself yield a lead.
    const std::vector<std::vector<std::string>> honest = {
        // zeepbel and zeef start with zee, but are not built on it.
        {"zeehond", "zeester", "zeepbel", "zeef", "zeeman"},
        {"verkleden", "verstoppen", "versieren", "verhuizen", "vergiet"},
        {"schoen", "school", "schaap", "schaar", "schep"},
        {"bakker", "bakken", "bakfiets", "bakje"}};
    for (const auto& level : honest) {
        EXPECT_THAT(LeadsSharedByMoreThan(level, isWord, kMostWordsOnOneLead), ::testing::IsEmpty())
            << ::testing::PrintToString(level);
    }
}

TEST(AllowedWords, AreOnlyWordsTheDictionariesLack) {
    // Keeps the list to real exceptions: once a dictionary takes up a word, its entry here fails
    // and can go.
    for (const auto& word : Spelling().Allowed()) {
        EXPECT_FALSE(Spelling().InDictionaries(word)) << word << " needs no place in allowed.txt";
    }
}

}  // namespace
}  // namespace raadsloep::wordlist
