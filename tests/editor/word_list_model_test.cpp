// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's model without a screen: editing the levels, the refusals placed at the words
// they are about, spelling advice, a copied list cleaned up, and the files a teacher saves into.
#include "editor/word_list_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "editor/group_file.h"
#include "editor/pasted_words.h"
#include "editor/word_sources.h"
#include "support/temp_folder.h"

namespace raadsloep::editor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Knows the words it is given; suggests as a real dictionary does, words the editor refuses
// among them.
class ListSpeller final : public Speller {
  public:
    // Knows compares the exact bytes, so "Zand" is unknown here although "zand" is in the set.
    explicit ListSpeller(std::set<std::string> known) : known_(std::move(known)) {}
    bool Knows(const std::string& word) const override { return known_.contains(word); }
    // For "sneeuwpop" this gives "Sneeuwpop", "sneeuwpot", "sneeuw-pop", "pop" and "sneeuwpop"
    // itself. Only the second and the fourth are words the editor can offer, so a test that gets
    // just those two has seen the model drop the rest and keep the order.
    std::vector<std::string> Suggest(const std::string& word) const override {
        ++suggested;
        return {"Sneeuwpop", word.substr(0, word.size() - 1) + "t", "sneeuw-pop", "pop", word};
    }
    // Counts the calls of Suggest, so that a test can tell a plain lookup from a request for
    // suggestions, and a second request from a kept answer. It is mutable because Suggest is
    // const.
    mutable int suggested = 0;

  private:
    std::set<std::string> known_;
};

// Ten different words, two a level, and speller_ knows all of them. The tests rely on this start
// without remarks: whatever remark they find comes from their own edit.
wordlist::Levels TwoEach() {
    return {{{"vis", "boot"},
             {"haai", "zand"},
             {"schip", "anker"},
             {"golf", "strand"},
             {"vuurtoren", "zeemeeuw"}}};
}

class WordListModelTest : public ::testing::Test {
  protected:
    WordListModelTest() { model_.SetLevels(TwoEach()); }
    // The dictionary answers once the editor has time for it.
    void LookUpAll() {
        // The bound of 100 rounds turns a lookup that does not come to an end into a failed
        // expectation below, instead of a test that hangs.
        for (int round = 0; round < 100 && model_.LookUpPending(); ++round) {
            model_.LookUpSome(3);
        }
        EXPECT_FALSE(model_.LookUpPending());
    }
    // Must be declared before model_, which gets its address: members are built in the order of
    // declaration and destroyed in reverse, so the speller outlives the model. "maan" and "kat"
    // are in no level of TwoEach; they are there for tests that add a known word.
    ListSpeller speller_{{"vis", "boot", "haai", "zand", "schip", "anker", "golf", "strand",
                          "vuurtoren", "zeemeeuw", "maan", "kat"}};
    WordListModel model_{&speller_};
};

TEST_F(WordListModelTest, ALoadedListIsClean) {
    LookUpAll();
    EXPECT_THAT(model_.remarks(), IsEmpty());
    // An empty string means that nothing stands in the way of saving; otherwise it is the message
    // for the teacher.
    EXPECT_EQ(model_.WhyNoSave(), "");
    EXPECT_EQ(model_.Total(), 10);
}

TEST_F(WordListModelTest, TheEditsOfTheUndoSteps) {
    // Levels count from 1 and rows from 0, here and in every Place such as {1, 0}. The messages
    // count words from 1, so row 3 is told as "woord 4".
    model_.InsertWords(1, 0, {"kat", "maan"});
    EXPECT_THAT(model_.Level(1), ElementsAre("kat", "maan", "vis", "boot"));
    // The rows come unsorted and with a repeat. Row 3 ("boot") must go once, and removing it must
    // not shift row 0; the removed words come back in the order of their rows, not in the order
    // asked.
    EXPECT_THAT(model_.RemoveRows(1, {3, 0, 3}), ElementsAre("kat", "boot"));
    EXPECT_THAT(model_.Level(1), ElementsAre("maan", "vis"));
    model_.SetWord(1, 1, "zon");
    EXPECT_THAT(model_.Level(1), ElementsAre("maan", "zon"));
    model_.ReplaceLevel(3, {"ster"});
    EXPECT_THAT(model_.Level(3), ElementsAre("ster"));
    EXPECT_EQ(model_.WhyNoSave(), "");  // levels of different sizes are no mistake
}

struct RefusalCase {
    const char* name;
    const char* word;  // replaces "boot", level 1 row 1
    const char* message;
};

// WithParamInterface and not TestWithParam, because WordListModelTest already derives from
// ::testing::Test and TestWithParam would bring in a second Test base.
class RefusalTest : public WordListModelTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, TheRuleStandsAtTheWord) {
    model_.SetWord(1, 1, GetParam().word);
    const auto remarks = model_.RemarksAt({1, 1});
    // Stops the test here when the count is wrong, as remarks[0] is read next. The count of one
    // also shows that a refused word gets a single message.
    ASSERT_EQ(remarks.size(), 1U) << model_.WhyNoSave();
    EXPECT_TRUE(remarks[0].refusal);
    EXPECT_EQ(RemarkMessage(remarks[0]), GetParam().message);
    // The word is the only refusal in the list, so WhyNoSave gives its message bare, without the
    // "en nog ... fouten" that follows when there are more.
    EXPECT_EQ(model_.WhyNoSave(), GetParam().message);
}

// An accented letter gets a message that names the letter, other characters outside a to z get the
// general one. "[nivo 2]" would open a level in a list file, but typed in as a word it is judged
// as a word. Seventeen letters is the first length over the limit of 16.
INSTANTIATE_TEST_SUITE_P(
    Words, RefusalTest,
    ::testing::Values(
        RefusalCase{"Capital", "Boot",
                    "\"Boot\" mag alleen de kleine letters a tot en met z bevatten (geen "
                    "hoofdletters, accenten, cijfers, spaties, streepjes of apostrofs)"},
        RefusalCase{"AccentShownAsTyped", "café",
                    "\"café\" heeft een é, en de letterrij van het spel heeft alleen a tot en "
                    "met z"},
        RefusalCase{"BracketIsNoLevelLine", "[nivo 2]",
                    "\"[nivo 2]\" mag alleen de kleine letters a tot en met z bevatten (geen "
                    "hoofdletters, accenten, cijfers, spaties, streepjes of apostrofs)"},
        RefusalCase{"SeventeenLetters", "aaaaaaaaaaaaaaaaa",
                    "\"aaaaaaaaaaaaaaaaa\" heeft 17 letters; een woord mag er hoogstens 16 "
                    "hebben"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordListModelTest, AnEmptyLevelAndALevelTooBigForAWordFileAreRefused) {
    model_.RemoveRows(3, {0, 1});
    // Row -1 is the place of the level itself, for a remark that belongs to no word.
    const auto empty = model_.RemarksAt({3, -1});
    ASSERT_EQ(empty.size(), 1U);
    EXPECT_EQ(RemarkMessage(empty[0]), "nivo 3 heeft geen woorden");
    EXPECT_EQ(model_.WhyNoSave(), "nivo 3 heeft geen woorden");

    wordlist::Levels big;
    for (int level = 0; level < 5; ++level) {
        for (int n = 0; n < 6554; ++n) {  // 32,770 in all
            std::string word;
            // Writes n * 5 + level in base 26, lowest digit first, filled up with "a" to four
            // letters: 1 gives "baaa" and 27 gives "bbaa". The largest number, 32,769, still fits
            // in four letters. Each pair of n and level has its own number, so no word repeats and
            // the size of the levels is the only thing to refuse.
            for (int v = n * 5 + level; word.size() < 4 || v > 0; v /= 26) {
                word += static_cast<char>('a' + v % 26);
            }
            big[level].push_back(word);
        }
    }
    model_.SetLevels(big);
    // Each of the five levels is one word over the limit of 6553. The first is told in full and
    // the other four are only counted.
    EXPECT_EQ(model_.WhyNoSave(),
              "nivo 1 heeft 6554 woorden; een nivo mag er hoogstens 6553 hebben (en nog 4 fouten)");
    // One word less brings each level from 6554 to exactly 6553, so this checks that the limit
    // itself is allowed. The level counts from 1 here, while the index into `big` above counts
    // from 0.
    for (int level = 1; level <= 5; ++level) {
        model_.RemoveRows(level, {0});
    }
    EXPECT_EQ(model_.WhyNoSave(), "");  // the largest list a word file holds
}

TEST_F(WordListModelTest, UnknownWordsAreAdviceOnceLookedUpAndSuggestionsOnlyWhenAsked) {
    // A long paste waits for the dictionary; a word typed in is looked up at once.
    std::vector<std::string> pasted(25, "");
    // Gives "woorda" to "woordy": 25 different words of plain letters, unknown to the speller, so
    // that each can get spelling advice but no refusal or note of a repeat.
    for (std::size_t at = 0; at < pasted.size(); ++at) {
        pasted[at] = "woord" + std::string(1, static_cast<char>('a' + at));
    }
    model_.InsertWords(5, 0, pasted);
    EXPECT_TRUE(model_.LookUpPending());
    EXPECT_THAT(model_.RemarksAt({5, 0}), IsEmpty());  // not looked up yet
    LookUpAll();
    EXPECT_EQ(model_.RemarksAt({5, 0}).size(), 1U);
    model_.SetWord(2, 0, "sneeuwpop");
    model_.SetWord(2, 1, "Zand");  // refused: no spelling advice on top
    // Both words set above were handled at once; had SetWord queued them as the long paste was, a
    // lookup would be pending here.
    EXPECT_FALSE(model_.LookUpPending());
    const auto remarks = model_.RemarksAt({2, 0});
    ASSERT_EQ(remarks.size(), 1U);
    EXPECT_FALSE(remarks[0].refusal);
    EXPECT_EQ(RemarkMessage(remarks[0]), "\"sneeuwpop\" staat niet in het Nederlandse woordenboek");
    EXPECT_THAT(remarks[0].suggestions, IsEmpty());
    // Finding a word unknown does not ask for suggestions. The counter would show it if the lookup
    // did.
    EXPECT_EQ(speller_.suggested, 0);
    EXPECT_EQ(model_.RemarksAt({2, 1}).size(), 1U);

    // Of the speller's five answers, the capital and the hyphen break the letter rule and the last
    // is the asked word itself, which leaves two.
    EXPECT_THAT(model_.Suggest("sneeuwpop"), ElementsAre("sneeuwpot", "pop"));
    EXPECT_THAT(
        model_.RemarksAt({2, 0}),
        ElementsAre(::testing::Field(&Remark::suggestions, ElementsAre("sneeuwpot", "pop"))));
    // Takes away the refusal of "Zand", which would block saving. "sneeuwpop" stays in level 2 as
    // the one word with advice, so the empty WhyNoSave below is about advice alone.
    model_.SetWord(2, 1, "zand");
    model_.RemoveRows(5, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    EXPECT_EQ(model_.WhyNoSave(), "");  // advice: saving stays possible
    model_.Suggest("sneeuwpop");
    EXPECT_EQ(speller_.suggested, 1);  // asked once, kept
}

TEST_F(WordListModelTest, TryingAWordTellsItsOwnRefusalsOnly) {
    EXPECT_THAT(model_.TryWord(1, "Maan"),
                ElementsAre(::testing::Field(
                    &Remark::problem, ::testing::Field(&wordlist::Problem::kind,
                                                       wordlist::ProblemKind::kNotLetters))));
    EXPECT_THAT(model_.TryWord(1, "maan"), IsEmpty());
    // The blanks around the word are dropped before it is judged, otherwise it would be refused
    // for its characters. "strand" is in level 4 at row 1, hence "woord 2", and a repeat is told
    // without being a refusal.
    const auto later = model_.TryWord(1, " strand ");  // a word of a later level
    ASSERT_EQ(later.size(), 1U);
    EXPECT_EQ(RemarkMessage(later[0]), "\"strand\" staat ook in nivo 4 (woord 2)");
    EXPECT_FALSE(later[0].refusal);
    EXPECT_THAT(model_.TryWord(3, "slak"),  // looked up at once, suggestions wait
                ElementsAre(::testing::Field(&Remark::unknownWord, true)));
    // Nothing but blanks counts as no word yet, so it is not refused.
    EXPECT_THAT(model_.TryWord(3, "   "), IsEmpty());
    EXPECT_EQ(model_.Count(1), 2);  // nothing was added
}

// A word twice harms nothing: a note at every copy, so that neither copy is the wrong one, the
// list of remarks naming it once, and one action to remove the other copy.
TEST_F(WordListModelTest, ARepeatIsANoteAtEveryCopyAndBlocksNoSave) {
    // Level 2 becomes haai, zand, strand, vis. Together with the next line "vis" stands at {1, 0},
    // {2, 3} and {5, 0}, and "strand" at {2, 2} and {4, 1}.
    model_.InsertWords(2, 2, {"strand", "vis"});  // strand in level 4, vis in level 1
    model_.InsertWords(5, 0, {"vis"});
    EXPECT_EQ(model_.WhyNoSave(), "");
    const auto first = model_.RemarksAt({1, 0});
    ASSERT_EQ(first.size(), 1U);
    EXPECT_TRUE(first[0].IsNote());
    // The first copy names the next one and counts the rest: three copies, so one named and "en
    // nog 1 keer". The copy in level 2 names the first copy and gives no count.
    EXPECT_EQ(RemarkMessage(first[0]), "\"vis\" staat ook in nivo 2 (woord 4) en nog 1 keer");
    EXPECT_EQ(RemarkMessage(model_.RemarksAt({2, 3}).at(0)),
              "\"vis\" staat ook in nivo 1 (woord 1)");
    // Each copy's fix points at the other one, so the teacher keeps the copy the fix was asked at.
    EXPECT_EQ(model_.FixAt({2, 2}),
              (Fix{.kind = Fix::Kind::kRemoveOther, .word = {}, .other = {4, 1}}));
    EXPECT_EQ(model_.FixAt({4, 1}),
              (Fix{.kind = Fix::Kind::kRemoveOther, .word = {}, .other = {2, 2}}));
    EXPECT_EQ(model_.Marks(2).at(2), 1);
    // Five notes at the words; the list of remarks names each repeat once.
    EXPECT_EQ(model_.remarks().size(), 5U);
    std::vector<Place> listed;
    // Listed gives indexes into remarks(), not remarks. The three notes on "vis" and the two on
    // "strand" come down to the first copy of each.
    for (const int at : model_.Listed()) {
        listed.push_back(model_.remarks()[static_cast<std::size_t>(at)].place);
    }
    EXPECT_THAT(listed, ElementsAre(Place{1, 0}, Place{2, 2}));

    // Leaves one copy of each word, "vis" at {1, 0} and "strand" at {2, 2}. The notes at those
    // copies must go too, although their own rows were not edited.
    model_.RemoveRows(4, {1});
    model_.RemoveRows(2, {3});
    model_.RemoveRows(5, {0});
    EXPECT_THAT(model_.remarks(), IsEmpty());
}

struct FixCase {
    const char* name;
    const char* word;  // replaces "boot", level 1 row 1
    std::optional<std::string> fixed;
};

class FixTest : public WordListModelTest, public ::testing::WithParamInterface<FixCase> {};

TEST_P(FixTest, OffersTheLikelyWord) {
    model_.SetWord(1, 1, GetParam().word);
    const auto fix = model_.FixAt({1, 1});
    // An empty `fixed` means that the model must offer nothing, not that it offers an empty word.
    if (!GetParam().fixed) {
        EXPECT_EQ(fix, std::nullopt);
        return;
    }
    ASSERT_TRUE(fix.has_value());
    EXPECT_EQ(fix->kind, Fix::Kind::kReplace);
    EXPECT_EQ(fix->word, *GetParam().fixed);
}

// A digit, a hyphen or a blank is left out and the rest joined, but an apostrophe takes the "s"
// after it along: "auto's" becomes "auto", not "autos". For an accented letter or a word that is
// too long no fix is offered.
INSTANTIATE_TEST_SUITE_P(
    Words, FixTest,
    ::testing::Values(FixCase{"Digit", "fiets2", "fiets"}, FixCase{"Apostrophe", "auto's", "auto"},
                      FixCase{"Hyphen", "zee-egel", "zeeegel"},
                      FixCase{"Blank", "ijs beer", "ijsbeer"}, FixCase{"Capital", "Boot", "boot"},
                      FixCase{"AccentHasNone", "ide\u00ebn", std::nullopt},
                      FixCase{"TooLongHasNone", "aaaaaaaaaaaaaaaaa", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordListModelTest, AnUnknownWordsFixIsTheFirstSuggestionOnceAsked) {
    model_.SetWord(2, 0, "sneeuwpop");
    // FixAt does not ask the dictionary itself; before Suggest has been called for the word there
    // is nothing to offer.
    EXPECT_EQ(model_.FixAt({2, 0}), std::nullopt);  // not asked yet
    model_.Suggest("sneeuwpop");
    EXPECT_EQ(model_.FixAt({2, 0}),
              (Fix{.kind = Fix::Kind::kReplace, .word = "sneeuwpot", .other = {}}));
}

struct CleanupCase {
    const char* name;
    const char* pasted;
    std::vector<std::string> words;
    std::vector<std::string> changes;
    // GoogleTest finds this by argument-dependent lookup and prints the name of the case in its
    // messages, instead of the raw bytes of the struct.
    friend void PrintTo(const CleanupCase& c, std::ostream* out) { *out << c.name; }
};

class CleanupTest : public ::testing::TestWithParam<CleanupCase> {};

TEST_P(CleanupTest, WordsComeOutOfACopiedList) {
    // Cleaning only takes a list apart and tidies it; it does not apply the letter rule. "café"
    // and "12" come out as words, for the editor to refuse where the teacher can see them.
    const CleanedWords cleaned = CleanPastedWords(GetParam().pasted);
    EXPECT_EQ(cleaned.words, GetParam().words);
    std::vector<std::string> changes;
    for (const auto& change : cleaned.changes) {
        changes.push_back(ChangeText(change));
    }
    EXPECT_EQ(changes, GetParam().changes);
}

// Line ends, commas, semicolons and tabs separate words without being told as a change, and so
// does trimming blanks. Splitting at the blanks inside "muis  aap" is told, as it may have been
// meant as one word. A number goes only with a dot or bracket behind it: "10.vis" gives "vis",
// while "12" and "3×4" stay. An entry that has nothing left, such as "1." or a lone bullet, gives
// neither a word nor a change.
INSTANTIATE_TEST_SUITE_P(
    Lists, CleanupTest,
    ::testing::Values(
        CleanupCase{
            "OneALine", "  kompas\nwalvis\r\n\nkapitein  \n", {"kompas", "walvis", "kapitein"}, {}},
        CleanupCase{"Separators",
                    "kat, hond;vis\tmuis  aap",
                    {"kat", "hond", "vis", "muis", "aap"},
                    {"muis  aap \u2192 muis, aap"}},
        CleanupCase{"Numbering",
                    "1. kat\n2) hond\n10.vis",
                    {"kat", "hond", "vis"},
                    {"1. kat \u2192 kat", "2) hond \u2192 hond", "10.vis \u2192 vis"}},
        CleanupCase{"Bullets",
                    "\u2022 kat\n- hond\n* vis\n\u2022\n",
                    {"kat", "hond", "vis"},
                    {"\u2022 kat \u2192 kat", "- hond \u2192 hond", "* vis \u2192 vis"}},
        CleanupCase{"TrailingPunctuation",
                    "kat.\nhond!?",
                    {"kat", "hond"},
                    {"kat. \u2192 kat", "hond!? \u2192 hond"}},
        CleanupCase{"CapitalsAndLigature",
                    "Kastanje\n\u0133s\nIJSBEER\n\u0132zer",
                    {"kastanje", "ijs", "ijsbeer", "ijzer"},
                    {"Kastanje \u2192 kastanje", "\u0133s \u2192 ijs", "IJSBEER \u2192 ijsbeer",
                     "\u0132zer \u2192 ijzer"}},
        // The Latin-1 capitals À to Þ are lowered; × between them is no letter and stays.
        CleanupCase{"LatinCapitalsButNotTheTimesSign",
                    "\u00c0\u00de\n3\u00d74\n\u00df",
                    {"\u00e0\u00fe", "3\u00d74", "\u00df"},
                    {"\u00c0\u00de \u2192 \u00e0\u00fe"}},
        CleanupCase{"AccentsStayToBeShown",
                    "\u00c9\u00e9n\ncaf\u00e9\n12",
                    {"\u00e9\u00e9n", "caf\u00e9", "12"},
                    {"\u00c9\u00e9n \u2192 \u00e9\u00e9n"}},
        CleanupCase{"NothingButMarks", "1.\n-\n\n", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordSources, WhoseFileTheGameReadsAndWhereSavingGoes) {
    testing::TempFolder root;
    // The order of the folders is their rank: the user's own first, the shipped words last, the
    // school's in between. The object is made before any file exists and stays the same, so the
    // answers below must come from looking at the disk at each call.
    const WordSources sources({root / "home/raadsloep/db", root / "locked/raadsloep/db",
                               root / "school/raadsloep/db", root / "program/db"});
    testing::WriteBytes(root / "program/db/5.kwl", "x");
    EXPECT_EQ(sources.GameFile(5).source, WordSource::kShipped);
    testing::WriteBytes(root / "school/raadsloep/db/5.kwl", "x");
    EXPECT_EQ(sources.GameFile(5).source, WordSource::kSchool);
    EXPECT_EQ(sources.GameFile(5).path, root / "school/raadsloep/db/5.kwl");
    testing::WriteBytes(root / "home/raadsloep/db/5.kwl", "x");
    EXPECT_EQ(sources.GameFile(5).source, WordSource::kUser);
    EXPECT_EQ(sources.WithoutUserFile(5).source, WordSource::kSchool);
    // No folder holds a file for group 4. The answer is then the path in the last folder, whether
    // or not a file is there.
    EXPECT_EQ(sources.WithoutUserFile(4).path, root / "program/db/4.kwl");
    EXPECT_EQ(sources.WithoutUserFile(4).source, WordSource::kShipped);
    EXPECT_EQ(sources.UserFile(4), root / "home/raadsloep/db/4.kwl");
    EXPECT_EQ(SourceName(WordSource::kUser), "eigen woorden van deze gebruiker");
    EXPECT_EQ(SourceName(WordSource::kSchool), "woorden van de school");
    EXPECT_EQ(SourceName(WordSource::kShipped), "meegeleverde woorden");

    // The first school folder that can be written into; a file where a folder should be
    // blocks it.
    testing::WriteBytes(root / "locked", "no folder");
    // "locked" is now a plain file, so no folder can be made below it and the next school folder
    // is taken.
    EXPECT_EQ(sources.WritableSchoolFile(6), root / "school/raadsloep/db/6.kwl");
    // The only school folder is blocked. The user's folder and the program's are not offered in
    // its place; the empty string says that there is nowhere to write.
    EXPECT_EQ(
        WordSources({root / "home", root / "locked/x", root / "program/db"}).WritableSchoolFile(6),
        "");

    // Without HOME and XDG_DATA_HOME the user has no own folder: no own file, and the school's
    // file stays the school's.
    const WordSources noOwn({"", root / "school/raadsloep/db", root / "program/db"});
    EXPECT_EQ(noOwn.UserFile(5), "");
    EXPECT_EQ(noOwn.GameFile(5).source, WordSource::kSchool);
    EXPECT_EQ(noOwn.GameFile(4).source, WordSource::kShipped);
}

TEST(GroupFile, WrittenInAFolderMadeForItAndReadBackAsWritten) {
    testing::TempFolder root;
    const std::string path = root / "data/raadsloep/db/5.kwl";
    // None of the folders in the path exist yet; writing has to make them. An empty string means
    // success, as with the other calls here that return a message.
    ASSERT_EQ(WriteGroupFile(path, TwoEach()), "");
    const auto read = ReadGroupFile(path);
    EXPECT_THAT(read.problems, IsEmpty());
    EXPECT_EQ(read.levels, TwoEach());
    EXPECT_TRUE(IsWordFile(path));
}

TEST(GroupFile, RemovedWithACopyBesideItButOnlyAWordFile) {
    testing::TempFolder root;
    const std::string path = root / "db/5.kwl";
    ASSERT_EQ(WriteGroupFile(path, TwoEach()), "");
    // Read before the removal, to compare with the copy afterwards.
    const std::string bytes = testing::ReadBytes(path);
    testing::WriteBytes(path + ".bak", "an older copy");
    EXPECT_EQ(BackUpAndRemove(path), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(testing::ReadBytes(path + ".bak"), bytes);  // the last one only
    EXPECT_EQ(BackUpAndRemove(path), "");                 // already gone is no error

    const std::string notes = root / "db/6.kwl";
    // The name ends in .kwl, but the content decides: a file that does not read as a word file is
    // left alone.
    testing::WriteBytes(notes, "\"naam\";\"groep\"\nmy notes\n");
    EXPECT_THAT(BackUpAndRemove(notes), HasSubstr("is geen woordbestand en blijft staan"));
    EXPECT_TRUE(std::filesystem::exists(notes));
}

TEST(GroupFile, SpecialAndOversizedFilesAreRefusedWithoutWaiting) {
    testing::TempFolder root;
    const std::string fifo = root / "lijst.txt";
    // Opening a FIFO for reading normally waits until something opens it for writing, and nothing
    // does so here. If the check for a regular file came after a plain open, this test would hang
    // rather than fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THAT(ReadRegularFile(fifo, 1000).error, HasSubstr("is geen gewoon bestand"));
    EXPECT_THAT(ReadRegularFile(root.path().string(), 1000).error,
                HasSubstr("is geen gewoon bestand"));
    EXPECT_THAT(ExportList(fifo, TwoEach(), true), Not(IsEmpty()));
    // The export must leave the FIFO in place; writing a new file and renaming it over the path
    // would have turned it into a regular file.
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);

    const std::string list = root / "groot.txt";
    testing::WriteBytes(list, std::string(3000, 'a'));
    EXPECT_THAT(ReadRegularFile(list, 2000).error, HasSubstr("is groter dan"));
    // The limit is inclusive: 3000 bytes pass with a limit of 3000.
    EXPECT_EQ(ReadRegularFile(list, 3000).bytes.size(), 3000U);

    const std::string garbage = root / "db/5.kwl";
    // One byte over the limit, and all line feeds. It must give one problem about the file as a
    // whole, not one for each line.
    testing::WriteBytes(garbage, std::string(kMostWordFileBytes + 1, '\n'));
    const auto read = ReadGroupFile(garbage);
    ASSERT_EQ(read.problems.size(), 1U);
    EXPECT_THAT(read.problems[0], HasSubstr("dus dit is geen woordbestand"));
    EXPECT_TRUE(read.fatal);
}

TEST(GroupFile, AStampTellsAnotherWriteApart) {
    testing::TempFolder root;
    const std::string path = root / "db/5.kwl";
    // A file that does not exist has a stamp too, so a later look can tell that one has appeared.
    EXPECT_FALSE(StampOf(path).exists);
    ASSERT_EQ(WriteGroupFile(path, TwoEach()), "");
    const FileStamp read = StampOf(path);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(StampOf(path), read);
    ASSERT_EQ(WriteGroupFile(path, TwoEach()), "");  // same bytes, a new file renamed over it
    // The stamp must differ although the bytes are the same, so comparing content alone would not
    // be enough.
    EXPECT_NE(StampOf(path), read);
}

}  // namespace
}  // namespace raadsloep::editor
