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
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "raadsloep/word_file_key.h"
#include "wordlist/level_fill.h"
#include "wordlist/problem_text.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"
#include "words/list_checks.h"
#include "words/model_player.h"
#include "wordstore/word_choice.h"

namespace raadsloep::wordlist {

void PrintTo(const FormOf& found, std::ostream* out) {
    *out << found.form << " of " << found.base;
}

void PrintTo(const BuiltOn& found, std::ostream* out) {
    *out << found.word << " on " << found.base;
}

void PrintTo(const PlayedWord& played, std::ostream* out) {
    *out << "tried " << played.tried << ", " << played.misses << " misses"
         << (played.hanged ? ", hanged" : "");
}

namespace {

constexpr int kMinimumLevelSize = 60;
constexpr std::size_t kMostWordsOnOneLead = 2;
constexpr int kFirstGroup = 3;
constexpr int kLastGroup = 8;
constexpr std::size_t kMostHangingsInALevel = 6;
const std::string kWordsFolder = std::string(RAADSLOEP_SOURCE_DIR) + "/data/words/";
const std::string kDutchWordList = "/usr/share/dict/dutch";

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
        : flatList_(ReadWordSet(kDutchWordList)),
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

// The player knows the flat list's lines as they stand: "a capella" is no word of eight letters.
const ModelPlayer& Player() {
    static const ModelPlayer player = [] {
        std::set<std::string> lines;
        std::ifstream file(kDutchWordList);
        for (std::string line; std::getline(file, line);) {
            lines.insert(line);
        }
        return ModelPlayer(lines);
    }();
    return player;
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

// Every problem fails, a warning too: a teacher may repeat a word, a shipped list never does.
TEST_P(ShippedListTest, MeetsTheListRules) {
    const ParsedList parsed = ParseShipped(GetParam());
    for (const auto& problem : parsed.problems) {
        ADD_FAILURE() << FormatProblem(std::to_string(GetParam()) + ".txt", problem);
    }
    EXPECT_TRUE(ChooseBlockFill(SizesOf(parsed.levels)).exact)
        << "each word of a level must be picked equally often";
    for (int level = 0; level < wordstore::kLevelCount; ++level) {
        EXPECT_GE(parsed.levels[level].size(), kMinimumLevelSize) << "nivo " << level + 1;
        for (const auto& word : parsed.levels[level]) {
            EXPECT_NE(word.find_first_of("aeiouy"), std::string::npos) << word << ": no vowel";
        }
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

IsWord WordOfGroupOrDictionaries(const std::set<std::string>& group) {
    return [&group](const std::string& word) {
        return group.contains(word) || Spelling().InDictionaries(word);
    };
}

// In hangman a second word on the same lead gives the first away: lunch beside lunchbox.
TEST_P(ShippedListTest, BuildsAtMostTwoWordsOnOneLeadingWord) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const std::set<std::string> group = WordsOfGroup(GetParam());
    for (const auto& [lead, words] : LeadsSharedByMoreThan(
             {group.begin(), group.end()}, WordOfGroupOrDictionaries(group), kMostWordsOnOneLead)) {
        ADD_FAILURE() << words.size() << " words on " << lead << ": "
                      << ::testing::PrintToString(words) << "; keep at most "
                      << kMostWordsOnOneLead;
    }
}

TEST_P(ShippedListTest, HoldsNoWordThatOnlyAddsASmallPartToAnother) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const std::set<std::string> group = WordsOfGroup(GetParam());
    for (const auto& [word, base] :
         SmallAdditionsToOtherWords(group, WordOfGroupOrDictionaries(group))) {
        ADD_FAILURE() << word << " only adds a small part to " << base << ", also in the group";
    }
}

// A base word comes in the same or an earlier group than the words built on it.
TEST_P(ShippedListTest, BuildsOnNoWordOfALaterGroup) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const IsWord isWord = [](const std::string& word) { return Spelling().InDictionaries(word); };
    for (int later = GetParam() + 1; later <= kLastGroup; ++later) {
        for (const auto& [word, base] :
             WordsBuiltOnWordsOf(WordsOfGroup(GetParam()), WordsOfGroup(later), isWord)) {
            ADD_FAILURE() << word << " is built on " << base << " of groep " << later
                          << "; the base comes first";
        }
    }
}

// A later group's word teaches something of its own, not only a small part after or before an
// earlier group's word (kleien after klei).
TEST_P(ShippedListTest, AddsMoreThanASmallPartToEarlierGroupsWords) {
    for (int earlier = kFirstGroup; earlier < GetParam(); ++earlier) {
        for (const auto& [word, base] :
             SmallAdditionsToEarlierWords(WordsOfGroup(earlier), WordsOfGroup(GetParam()))) {
            ADD_FAILURE() << word << " only adds a small part to " << base << " of groep "
                          << earlier << "; the later group takes a word of its own";
        }
    }
}

// A pupil can win at every level: a player who knows every Dutch word of the length and always
// plays the best letter is hanged on only a few words of each.
TEST_P(ShippedListTest, HangsTheModelPlayerOnFewWordsOfEachLevel) {
    if (!Spelling().Ready()) {
        GTEST_SKIP() << "Debian's wdutch is not installed (/usr/share/dict/dutch), so the model "
                        "player knows no words";
    }
    const ParsedList parsed = ParseShipped(GetParam());
    for (int level = 0; level < wordstore::kLevelCount; ++level) {
        std::vector<std::string> hanged;
        std::copy_if(parsed.levels[level].begin(), parsed.levels[level].end(),
                     std::back_inserter(hanged),
                     [](const std::string& word) { return Player().Play(word).hanged; });
        EXPECT_LE(hanged.size(), kMostHangingsInALevel)
            << "nivo " << level + 1 << " hangs the model player on "
            << ::testing::PrintToString(hanged) << "; choose words a pupil can guess";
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

TEST(ListChecks, FindWordsPaddedWithOneLeadingWord) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const IsWord isWord = [](const std::string& word) { return Spelling().InDictionaries(word); };
    const std::vector<std::pair<std::string, std::vector<std::string>>> padded = {
        {"thee", {"theepot", "theedoek", "theelepel", "theezakje", "kat"}},
        {"gym", {"gymzaal", "gymschoen", "gymleraar", "gymbroek"}},
        {"baby", {"babybad", "babyfoon", "babykamer", "babypop"}},
        {"lieveling", {"lievelingsdier", "lievelingseten", "lievelingskleur", "lievelingsboek"}},
        {"vakantie", {"vakantiehuis", "vakantiefoto", "vakantieland", "vakantiereis"}},
        // The lead counts itself when it stands there too.
        {"lunch", {"lunch", "lunchbox", "lunchpauze"}},
        {"ijs", {"ijsbeer", "ijspegel", "ijsvogel"}}};
    for (const auto& [lead, words] : padded) {
        const auto shared = LeadsSharedByMoreThan(words, isWord, kMostWordsOnOneLead);
        ASSERT_EQ(shared.size(), 1u) << lead;
        EXPECT_EQ(shared.front().lead, lead);
        const auto onLead = std::count_if(words.begin(), words.end(), [&lead](const auto& word) {
            return word.starts_with(lead);
        });
        EXPECT_EQ(shared.front().words.size(), static_cast<std::size_t>(onLead)) << lead;
        // Two are variety enough.
        EXPECT_THAT(
            LeadsSharedByMoreThan({words.begin(), words.begin() + 2}, isWord, kMostWordsOnOneLead),
            ::testing::IsEmpty())
            << lead;
    }
}

TEST(ListChecks, LeaveHonestWordsAlone) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const IsWord isWord = [](const std::string& word) { return Spelling().InDictionaries(word); };
    const std::vector<std::vector<std::string>> honest = {
        // zeepbel and zeef start with zee, but are not built on it.
        {"zeehond", "zeester", "zeepbel", "zeef"},
        {"verkleden", "verstoppen", "versieren", "verhuizen", "vergiet"},
        {"schoen", "school", "schaap", "schaar", "schep"},
        {"bakker", "bakken", "bakfiets", "bakje"},
        // kom-eet and kom-pas are chance, not compounds.
        {"komeet", "kompas", "komkommer"}};
    for (const auto& words : honest) {
        EXPECT_THAT(LeadsSharedByMoreThan(words, isWord, kMostWordsOnOneLead), ::testing::IsEmpty())
            << ::testing::PrintToString(words);
    }
}

TEST(ListChecks, FindWordsThatOnlyAddASmallPart) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const IsWord isWord = [](const std::string& word) { return Spelling().InDictionaries(word); };
    const std::vector<std::pair<std::string, std::string>> small = {
        {"klimmen", "beklimmen"},
        {"kijken", "bekijken"},
        {"prins", "prinses"},
        {"vlieg", "vlieger"},
        {"bak", "bakker"},
        {"koning", "koningin"},
        {"gezond", "gezondheid"},
        {"vriend", "vriendschap"},
        {"wetenschap", "wetenschapper"},
        {"bureau", "bureaustoel"},
        {"wiskunde", "wiskundeboek"},
        {"musical", "schoolmusical"},
        {"regen", "regenboog"},
        {"vaardigheid", "hulpvaardigheid"}};
    for (const auto& [base, word] : small) {
        EXPECT_THAT(SmallAdditionsToOtherWords({base, word, "vis"}, isWord),
                    ::testing::ElementsAre(BuiltOn{word, base}));
    }
    // Halves of one size make a compound of two words (zakdoek, lunchpauze); three letters added
    // are too often chance (kast|eel, ham|ster, cent|rum), and brug only holds rug.
    EXPECT_THAT(
        SmallAdditionsToOtherWords({"zak", "doek", "zakdoek", "lunch", "lunchpauze", "kast",
                                    "kasteel", "ster", "hamster", "cent", "centrum", "rug", "brug"},
                                   isWord),
        ::testing::IsEmpty());
}

TEST(ListChecks, FindWordsBuiltOnALaterGroupsWord) {
    ASSERT_TRUE(Spelling().Ready()) << "Debian's wdutch is not installed";
    const IsWord isWord = [](const std::string& word) { return Spelling().InDictionaries(word); };
    const std::vector<std::tuple<std::string, std::string, std::set<std::string>>> built = {
        {"prinses", "prins", {}},           {"beklimmen", "klimmen", {}},
        {"goudvis", "goud", {"vis"}},       {"ijshockey", "hockey", {}},
        {"zandbak", "zand", {"bak"}},       {"hondenhok", "hond", {"hok"}},
        {"wetenschapper", "wetenschap", {}}};
    for (auto [word, base, others] : built) {
        others.insert(word);
        EXPECT_THAT(WordsBuiltOnWordsOf(others, {base, "kat"}, isWord),
                    ::testing::Contains(BuiltOn{word, base}));
        // The base first is the right order.
        EXPECT_THAT(WordsBuiltOnWordsOf({base, "kat"}, others, isWord), ::testing::IsEmpty())
            << word;
    }
    // mees|ter and pomp|oen are chance, and a base inside a word builds nothing.
    EXPECT_THAT(
        WordsBuiltOnWordsOf({"meester", "pompoen", "brug"}, {"mees", "pomp", "rug"}, isWord),
        ::testing::IsEmpty());
}

TEST(ListChecks, FindLaterWordsThatOnlyAddASmallPart) {
    const std::vector<std::pair<std::string, std::string>> small = {
        {"klei", "kleien"},
        {"lijm", "lijmen"},
        {"golf", "golfen"},
        {"boom", "bomen"},
        {"wielrennen", "wielrenner"},
        {"vertellen", "verteller"},
        {"brandweer", "brandweerman"},
        {"saxofoon", "saxofonist"},
        {"parachute", "parachutist"},
        {"piano", "pianist"},
        {"schrijver", "schrijfster"},
        {"zwemmen", "zwemster"},
        {"harmonica", "mondharmonica"},
        {"instrument", "muziekinstrument"},
        {"schildpad", "zeeschildpad"}};
    for (const auto& [base, word] : small) {
        EXPECT_THAT(SmallAdditionsToEarlierWords({base, "kat"}, {word, "vis"}),
                    ::testing::ElementsAre(BuiltOn{word, base}));
        // The longer word first is the other check's business.
        EXPECT_THAT(SmallAdditionsToEarlierWords({word, "kat"}, {base, "vis"}),
                    ::testing::IsEmpty())
            << word;
    }
}

TEST(ListChecks, LeaveLaterWordsAloneThatBuildOnAnEarlierWord) {
    // A trade and a princess are other people than a tool and a prince; hamster is no doer; kopen,
    // bomen, koken and molen only look like kop, bom, kok and mol with -en. A full word in front
    // makes a compound of two words, and so does a front word as long as the word it stands before.
    EXPECT_THAT(SmallAdditionsToEarlierWords(
                    {"bak", "kap", "prins", "ham", "kop", "bom", "kok", "mol", "pop", "schoen",
                     "licht", "school", "muziek", "mond"},
                    {"bakker", "kapper", "prinses", "hamster", "kopen", "bomen", "koken", "molen",
                     "sneeuwpop", "handschoen", "maanlicht", "muziekschool", "mondkapje"}),
                ::testing::IsEmpty());
}

// Small dictionaries, each showing one rule of the player.
TEST(ModelPlayer, PlaysTheBestLetterAsDefined) {
    const std::vector<std::string> oneOfEachLetter = {"eee", "nnn", "aaa", "ttt", "iii",
                                                      "rrr", "ooo", "ddd", "sss"};
    struct Case {
        std::string why;
        std::string word;
        std::set<std::string> dictionary;
        PlayedWord played;
    };
    const std::vector<Case> cases = {
        {"the word itself is a candidate; ties go in letter order", "kat", {}, {"atk", 0, false}},
        {"other lengths, capitals and signs are no candidates",
         "kat",
         {"eend", "Eva", "e-n", "d'r"},
         {"atk", 0, false}},
        {"a hit keeps the candidates with the letter at the same places only",
         "pas",
         {"nta", "tna", "aat"},
         {"asp", 0, false}},
        {"a miss drops every candidate with the letter",
         "vis",
         {"eis", "les", "ren"},
         {"eisv", 1, false}},
        {"eight misses still win",
         "zzz",
         {oneOfEachLetter.begin(), oneOfEachLetter.end() - 1},
         {"enatirodz", 8, false}},
        {"the ninth miss hangs",
         "zzz",
         {oneOfEachLetter.begin(), oneOfEachLetter.end()},
         {"enatirods", 9, true}},
        {"a word beyond a to z cannot be guessed", "e-n", {}, {"", 0, true}}};
    for (const auto& [why, word, dictionary, played] : cases) {
        EXPECT_EQ(ModelPlayer(dictionary).Play(word), played) << why;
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
