// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's model without a screen: editing the levels, the tool's refusals placed at the
// words they are about, the counts, spelling advice, and the folders a teacher saves into.
#include "editor/word_list_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "editor/group_file.h"
#include "editor/word_sources.h"
#include "support/temp_folder.h"
#include "wordlist/problem_text.h"

namespace raadsloep::editor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Knows the words it is given; suggests the word in capitals.
class ListSpeller final : public Speller {
  public:
    explicit ListSpeller(std::set<std::string> known) : known_(std::move(known)) {}
    bool Knows(const std::string& word) const override { return known_.contains(word); }
    std::vector<std::string> Suggest(const std::string& word) const override {
        ++suggested;
        std::string upper = word;
        for (char& c : upper) {
            c = static_cast<char>(c - 'a' + 'A');
        }
        return {upper};
    }
    mutable int suggested = 0;

  private:
    std::set<std::string> known_;
};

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
    ListSpeller speller_{{"vis", "boot", "haai", "zand", "schip", "anker", "golf", "strand",
                          "vuurtoren", "zeemeeuw", "maan", "kat"}};
    WordListModel model_{&speller_};
};

TEST_F(WordListModelTest, ALoadedListIsCleanAndUnchanged) {
    EXPECT_THAT(model_.remarks(), IsEmpty());
    EXPECT_EQ(model_.WhyNoSave(), "");
    EXPECT_FALSE(model_.Changed());
    EXPECT_EQ(model_.Total(), 10);
}

TEST_F(WordListModelTest, EditsTrimBlanksAndBlankRemoves) {
    model_.Add(1, "  maan \t");
    model_.Insert(1, 0, "kat");
    EXPECT_THAT(model_.Level(1), ElementsAre("kat", "vis", "boot", "maan"));
    model_.Change(1, 1, "   ");
    EXPECT_THAT(model_.Level(1), ElementsAre("kat", "boot", "maan"));
    EXPECT_EQ(model_.Move(1, 0, 1, 2), 2);
    EXPECT_THAT(model_.Level(1), ElementsAre("boot", "maan", "kat"));
    EXPECT_EQ(model_.Move(1, 2, 2, 99), 2);  // to the end of another level
    EXPECT_THAT(model_.Level(2), ElementsAre("haai", "zand", "kat"));
    EXPECT_EQ(model_.Paste(3, 1, "een\r\n\n  twee  \ndrie"), 3);
    EXPECT_THAT(model_.Level(3), ElementsAre("schip", "een", "twee", "drie", "anker"));
    EXPECT_TRUE(model_.Changed());
    model_.MarkSaved();
    EXPECT_FALSE(model_.Changed());
}

TEST_F(WordListModelTest, CountsSayWhatTheOthersNeed) {
    model_.Paste(2, 0, "maan\nkat\nzon");
    EXPECT_EQ(model_.Count(2), 5);
    EXPECT_EQ(model_.Needed(2), 0);
    EXPECT_EQ(model_.Needed(1), 3);
    EXPECT_EQ(model_.Needed(5), 3);
    EXPECT_EQ(model_.WhyNoSave(), "");  // levels of different sizes can be saved
}

struct RefusalCase {
    const char* name;
    const char* word;  // replaces "boot", level 1 row 1
    const char* message;
};

class RefusalTest : public WordListModelTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, TheToolsRuleStandsAtTheWord) {
    model_.Change(1, 1, GetParam().word);
    const auto remarks = model_.RemarksAt({1, 1});
    ASSERT_EQ(remarks.size(), 1U) << model_.WhyNoSave();
    EXPECT_TRUE(remarks[0].refusal);
    EXPECT_EQ(remarks[0].message, GetParam().message);
    EXPECT_EQ(model_.WhyNoSave(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Words, RefusalTest,
    ::testing::Values(
        RefusalCase{"Capital", "Boot",
                    "\"Boot\" mag alleen de kleine letters a tot en met z bevatten (geen "
                    "hoofdletters, accenten, cijfers, spaties, streepjes of apostrofs)"},
        RefusalCase{"AccentShownAsTyped", "café",
                    "\"café\" mag alleen de kleine letters a tot en met z bevatten (geen "
                    "hoofdletters, accenten, cijfers, spaties, streepjes of apostrofs)"},
        RefusalCase{"CommentSignIsNoComment", "bo#ot",
                    "\"bo#ot\" mag alleen de kleine letters a tot en met z bevatten (geen "
                    "hoofdletters, accenten, cijfers, spaties, streepjes of apostrofs)"},
        RefusalCase{"BracketIsNoLevelLine", "[nivo 2]",
                    "\"[nivo 2]\" mag alleen de kleine letters a tot en met z bevatten (geen "
                    "hoofdletters, accenten, cijfers, spaties, streepjes of apostrofs)"},
        RefusalCase{"SeventeenLetters", "aaaaaaaaaaaaaaaaa",
                    "\"aaaaaaaaaaaaaaaaa\" heeft 17 letters; een woord mag er hoogstens 16 "
                    "hebben"},
        RefusalCase{"TwiceNamesTheOtherPlace", "vis", "\"vis\" staat al in nivo 1 (woord 1)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordListModelTest, AnEmptyLevelAndTooManyWordsAreRefused) {
    model_.Remove(3, 0);
    model_.Remove(3, 0);
    EXPECT_THAT(model_.RemarksAt({3, -1}),
                ElementsAre(::testing::Field(&Remark::message, "nivo 3 heeft geen woorden")));

    wordlist::Levels big;
    for (int level = 0; level < 5; ++level) {
        for (int n = 0; n < 6554; ++n) {  // 32,770 in all
            std::string word;
            for (int v = n * 5 + level; word.size() < 4 || v > 0; v /= 26) {
                word += static_cast<char>('a' + v % 26);
            }
            big[level].push_back(word);
        }
    }
    model_.SetLevels(big);
    EXPECT_THAT(model_.WhyNoSave(),
                HasSubstr("nivo 1 heeft 6554 woorden; een nivo mag er hoogstens 6553 hebben"));
    model_.Remove(1, 0);
    model_.Remove(2, 0);
    model_.Remove(3, 0);
    model_.Remove(4, 0);
    model_.Remove(5, 0);
    EXPECT_EQ(model_.WhyNoSave(), "");
}

TEST_F(WordListModelTest, UnknownWordsAreAdviceWithSuggestionsNeverARefusal) {
    model_.Change(2, 0, "sneeuwpop");
    model_.Change(2, 1, "Zand");  // refused: no spelling advice on top
    const auto remarks = model_.RemarksAt({2, 0});
    ASSERT_EQ(remarks.size(), 1U);
    EXPECT_FALSE(remarks[0].refusal);
    EXPECT_EQ(remarks[0].message, "\"sneeuwpop\" staat niet in het Nederlandse woordenboek");
    EXPECT_THAT(remarks[0].suggestions, ElementsAre("SNEEUWPOP"));
    EXPECT_EQ(model_.RemarksAt({2, 1}).size(), 1U);
    model_.Change(2, 1, "zand");
    EXPECT_EQ(model_.WhyNoSave(), "");  // saving stays possible
    model_.Add(1, "kat");
    model_.Remove(1, 2);
    EXPECT_EQ(speller_.suggested, 1);  // asked once, kept
}

TEST_F(WordListModelTest, ManyUnknownWordsGetTheirSuggestionsOverTheNextEdits) {
    model_.Paste(1, 0, "aaa\nbbb\nccc\nddd\neee\nfff\nggg");
    const auto withSuggestions = [&] {
        return std::count_if(model_.remarks().begin(), model_.remarks().end(),
                             [](const Remark& r) { return !r.suggestions.empty(); });
    };
    EXPECT_EQ(withSuggestions(), 5);
    EXPECT_THAT(model_.TryWord(2, "hhh"),  // the typed word is never kept waiting
                ElementsAre(::testing::Field(&Remark::suggestions, ElementsAre("HHH"))));
    model_.Add(2, "kat");
    EXPECT_EQ(withSuggestions(), 7);
    EXPECT_EQ(speller_.suggested, 8);
}

TEST_F(WordListModelTest, TryingAWordTellsItsOwnRefusalsOnly) {
    EXPECT_THAT(model_.TryWord(1, "Maan"),
                ElementsAre(::testing::Field(&Remark::message, HasSubstr("\"Maan\" mag alleen"))));
    EXPECT_THAT(model_.TryWord(1, "maan"), IsEmpty());  // unequal sizes are not its fault
    EXPECT_THAT(model_.TryWord(1, "strand"),            // a word of a later level
                ElementsAre(::testing::Field(&Remark::message,
                                             "\"strand\" staat al in nivo 4 "
                                             "(woord 2)")));
    EXPECT_THAT(model_.TryWord(3, "vis"), ElementsAre(::testing::Field(&Remark::message,
                                                                       "\"vis\" staat al in nivo 1 "
                                                                       "(woord 1)")));
    EXPECT_THAT(model_.TryWord(3, "   "), IsEmpty());
    EXPECT_EQ(model_.Count(1), 2);  // nothing was added
}

TEST_F(WordListModelTest, ImportAndExportUseThePlainList) {
    std::istringstream list(
        "# groep 5\n[nivo 1]\nmaan\nMars\n[nivo 2]\nkat\n[nivo 3]\nzon\n"
        "[nivo 4]\nster\n[nivo 5]\nkomeet\n");
    const auto problems = model_.Import(list);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].place.line, 4);  // the list's own line number
    EXPECT_THAT(wordlist::DescribeProblem(problems[0]), HasSubstr("\"Mars\" mag alleen"));
    EXPECT_THAT(model_.Level(1), ElementsAre("maan"));  // the refused word is told, not taken
    std::istringstream nothing("geen nivo-regels\n");
    EXPECT_FALSE(model_.Import(nothing).empty());
    EXPECT_THAT(model_.Level(1), ElementsAre("maan"));  // a list that gives nothing loses nothing
    EXPECT_EQ(model_.Export(),
              "[nivo 1]\nmaan\n[nivo 2]\nkat\n[nivo 3]\nzon\n[nivo 4]\nster\n[nivo 5]\nkomeet\n");
}

TEST(WordSources, WhoseFileTheGameReadsAndWhereSavingGoes) {
    testing::TempFolder root;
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
    EXPECT_EQ(sources.WithoutUserFile(4).path, root / "program/db/4.kwl");
    EXPECT_EQ(sources.WithoutUserFile(4).source, WordSource::kShipped);
    EXPECT_EQ(sources.UserFile(4), root / "home/raadsloep/db/4.kwl");
    EXPECT_EQ(SourceName(WordSource::kUser), "eigen woorden van deze gebruiker");
    EXPECT_EQ(SourceName(WordSource::kSchool), "woorden van de school");
    EXPECT_EQ(SourceName(WordSource::kShipped), "meegeleverde woorden");

    // The first school folder that can be written into; a file where a folder should be
    // blocks it.
    testing::WriteBytes(root / "locked", "no folder");
    EXPECT_EQ(sources.WritableSchoolFile(6), root / "school/raadsloep/db/6.kwl");
    EXPECT_EQ(
        WordSources({root / "home", root / "locked/x", root / "program/db"}).WritableSchoolFile(6),
        "");
}

TEST(GroupFile, WrittenInAFolderMadeForItAndReadBackAsWritten) {
    testing::TempFolder root;
    const std::string path = root / "data/raadsloep/db/5.kwl";
    ASSERT_EQ(WriteGroupFile(path, TwoEach()), "");
    const auto read = ReadGroupFile(path);
    EXPECT_THAT(read.problems, IsEmpty());
    EXPECT_EQ(read.levels, TwoEach());
    EXPECT_EQ(RemoveGroupFile(path), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(RemoveGroupFile(path), "");  // already gone is no error
}

}  // namespace
}  // namespace raadsloep::editor
