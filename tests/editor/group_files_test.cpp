// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Whose file is whose, and the editor's steps on those files, without a window: saving for the
// teacher or for every pupil of the computer, a damaged file that was opened, the copy kept on
// removing and put back, another program's change.
#include "editor/group_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace raadsloep::editor {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::ReadBytes;
using testing::WriteBytes;

wordlist::Levels Words(const std::string& first) {
    return {{{first, "boot"}, {"haai", "zand"}, {"schip"}, {"golf"}, {"vuurtoren"}}};
}

ino_t InodeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// home/ is the teacher's own folder, klas/ the one for every pupil, school/ the school's and
// program/db the shipped words, in the game's order.
class GroupFilesTest : public ::testing::Test {
  protected:
    GroupFilesTest() { EXPECT_EQ(WriteGroupFile(Shipped(), Words("vis")), ""); }

    std::string Own() const { return root_ / "home/5.kwl"; }
    std::string Shared() const { return root_ / "klas/5.kwl"; }
    std::string School() const { return root_ / "school/5.kwl"; }
    std::string Shipped() const { return root_ / "program/db/5.kwl"; }
    WordSources Sources() const {
        return WordSources({root_ / "home", root_ / "klas", root_ / "school", root_ / "program/db"},
                           root_ / "klas");
    }

    testing::TempFolder root_;
    GroupFiles files_{Sources(), "jufsanne"};
};

TEST(WordSources, TheSharedFolderComesBetweenTheOwnAndTheSchools) {
    testing::TempFolder root;
    const std::vector<std::string> folders{root / "home", root / "klas", root / "school",
                                           root / "program/db"};
    const WordSources sources(folders, root / "klas/");
    EXPECT_EQ(sources.sharedFolder(), root / "klas/");
    EXPECT_EQ(sources.SharedFile(5), root / "klas/5.kwl");
    WriteBytes(root / "school/5.kwl", "x");
    WriteBytes(root / "klas/5.kwl", "x");
    EXPECT_EQ(sources.GameFile(5).source, WordSource::kShared);
    EXPECT_EQ(sources.WithoutSharedFile(5).source, WordSource::kSchool);
    EXPECT_EQ(sources.WithoutSharedFile(4).source, WordSource::kShipped);
    WriteBytes(root / "home/5.kwl", "x");
    EXPECT_EQ(sources.GameFile(5).source, WordSource::kUser);
    EXPECT_EQ(sources.WithoutUserFile(5).source, WordSource::kShared);
    // Saving for the school never goes into the shared folder, writable as it is.
    EXPECT_EQ(sources.WritableSchoolFile(5), root / "school/5.kwl");
    EXPECT_EQ(SourceName(WordSource::kShared), "woorden voor alle leerlingen op deze computer");

    // A shared folder the game does not read is none: its files are the school's.
    const WordSources elsewhere(folders, root / "elders");
    EXPECT_EQ(elsewhere.sharedFolder(), "");
    EXPECT_EQ(elsewhere.SharedFile(5), "");
    EXPECT_EQ(WordSources(folders).GameFile(4).source, WordSource::kShipped);
    std::filesystem::remove(root / "home/5.kwl");
    EXPECT_EQ(elsewhere.GameFile(5).source, WordSource::kSchool);
}

TEST_F(GroupFilesTest, SavesEachOnesWordsInTheirPlaceAndSaysWhoGetsThem) {
    EXPECT_THAT(files_.Open(5).problems, IsEmpty());
    EXPECT_EQ(files_.shown().path, Shipped());
    EXPECT_EQ(files_.Target(WordSource::kShipped), "");

    ASSERT_EQ(files_.Save(WordSource::kShared, Words("klas")), "");
    EXPECT_EQ(ReadGroupFile(Shared()).levels, Words("klas"));
    EXPECT_EQ(files_.shown().source, WordSource::kShared);
    EXPECT_EQ(files_.WhoGets(WordSource::kShared),
              "Deze woorden krijgen alle leerlingen op deze computer, vanaf het volgende woord.");
    // The school's words are read after those for every pupil: nobody gets them now.
    EXPECT_EQ(files_.WhoGets(WordSource::kSchool),
              "Deze woorden krijgt nog niemand: het spel neemt eerst de woorden voor alle "
              "leerlingen op deze computer (" +
                  Shared() + ").");

    ASSERT_EQ(files_.Save(WordSource::kUser, Words("eigen")), "");
    EXPECT_EQ(ReadGroupFile(Own()).levels, Words("eigen"));
    EXPECT_EQ(files_.shown().path, Own());
    EXPECT_EQ(files_.WhoGets(WordSource::kUser),
              "Deze woorden krijgt alleen wie als jufsanne inlogt, vanaf het volgende woord.");
}

// A file cut off in the middle of a line is no word file to the writer, yet it is the group's
// file: the editor that opened it may write over it and keep it as the copy. One that came in
// after the opening is someone else's, and stays.
TEST_F(GroupFilesTest, ADamagedFileThatWasOpenedIsSavedOverAndBackedUp) {
    ASSERT_EQ(WriteGroupFile(Own(), Words("eigen")), "");
    const std::string whole = ReadBytes(Own());
    const std::string damaged = whole.substr(0, whole.size() / 2 + 3);
    WriteBytes(Own(), damaged);
    ASSERT_FALSE(IsWordFile(Own()));

    EXPECT_TRUE(files_.Open(5).fatal);
    ASSERT_EQ(files_.Save(WordSource::kUser, Words("hersteld")), "");
    EXPECT_EQ(ReadGroupFile(Own()).levels, Words("hersteld"));

    WriteBytes(Own(), damaged);
    files_.Open(5);
    ASSERT_EQ(files_.BackUpAndRemove(WordSource::kUser), "");
    EXPECT_FALSE(std::filesystem::exists(Own()));
    EXPECT_EQ(ReadBytes(Own() + ".bak"), damaged);

    files_.Open(5);  // the shipped words now
    WriteBytes(Own(), damaged);
    EXPECT_THAT(files_.Save(WordSource::kUser, Words("eigen")), HasSubstr("geen woordbestand"));
    EXPECT_THAT(files_.BackUpAndRemove(WordSource::kUser), HasSubstr("geen woordbestand"));
    EXPECT_EQ(ReadBytes(Own()), damaged);
}

// The copy is the file itself under another name: nothing is written, so a full disk cannot
// cut it off. Putting it back swaps it with the words there, so the same step brings those back.
TEST_F(GroupFilesTest, TheCopyIsTheRemovedFileAndComesBackInOneStep) {
    files_.Open(5);
    EXPECT_FALSE(files_.HasBackup(WordSource::kUser));
    EXPECT_THAT(files_.RestoreBackup(WordSource::kUser), HasSubstr("geen kopie"));
    ASSERT_EQ(files_.Save(WordSource::kUser, Words("eerst")), "");
    const ino_t saved = InodeOf(Own());
    WriteBytes(Own() + ".bak", "an older copy");
    ASSERT_EQ(files_.BackUpAndRemove(WordSource::kUser), "");
    EXPECT_FALSE(files_.HasFile(WordSource::kUser));
    EXPECT_EQ(InodeOf(Own() + ".bak"), saved);
    EXPECT_EQ(files_.shown().source, WordSource::kShipped);
    EXPECT_EQ(files_.BackUpAndRemove(WordSource::kUser), "");  // already gone is no error

    ASSERT_TRUE(files_.HasBackup(WordSource::kUser));
    ASSERT_EQ(files_.RestoreBackup(WordSource::kUser), "");
    EXPECT_EQ(ReadGroupFile(Own()).levels, Words("eerst"));
    EXPECT_FALSE(files_.HasBackup(WordSource::kUser));
    EXPECT_EQ(files_.shown().path, Own());

    ASSERT_EQ(files_.BackUpAndRemove(WordSource::kUser), "");
    ASSERT_EQ(files_.Save(WordSource::kUser, Words("daarna")), "");
    ASSERT_EQ(files_.RestoreBackup(WordSource::kUser), "");
    EXPECT_EQ(ReadGroupFile(Own()).levels, Words("eerst"));
    EXPECT_EQ(ReadGroupFile(Own() + ".bak").levels, Words("daarna"));
    ASSERT_EQ(files_.RestoreBackup(WordSource::kUser), "");
    EXPECT_EQ(ReadGroupFile(Own()).levels, Words("daarna"));

    ASSERT_EQ(files_.Save(WordSource::kShared, Words("klas")), "");
    std::filesystem::create_directory(Shared() + ".bak");
    EXPECT_THAT(files_.BackUpAndRemove(WordSource::kShared), HasSubstr("geen gewoon bestand"));
    EXPECT_TRUE(files_.HasFile(WordSource::kShared));
}

TEST_F(GroupFilesTest, AnotherProgramsChangeIsSeenAndTheEditorsOwnStepsAreNot) {
    files_.Open(5);
    EXPECT_FALSE(files_.ShownChangedElsewhere());
    ASSERT_EQ(files_.Save(WordSource::kUser, Words("eigen")), "");
    EXPECT_FALSE(files_.ShownChangedElsewhere());
    EXPECT_FALSE(files_.ChangedElsewhere(WordSource::kUser));

    ASSERT_EQ(WriteGroupFile(Shared(), Words("klas")), "");  // another teacher
    EXPECT_TRUE(files_.ChangedElsewhere(WordSource::kShared));
    EXPECT_FALSE(files_.ShownChangedElsewhere());  // the own words still come first

    ASSERT_EQ(WriteGroupFile(Own(), Words("tweede")), "");  // a second window
    EXPECT_TRUE(files_.ChangedElsewhere(WordSource::kUser));
    EXPECT_TRUE(files_.ShownChangedElsewhere());
    files_.Open(5);
    EXPECT_FALSE(files_.ShownChangedElsewhere());

    std::filesystem::rename(Own(), Own() + ".bak");  // a file manager
    EXPECT_TRUE(files_.ShownChangedElsewhere());
    files_.Open(5);
    EXPECT_EQ(files_.shown().path, Shared());
    std::filesystem::rename(Own() + ".bak", Own());
    EXPECT_TRUE(files_.ShownChangedElsewhere());
}

}  // namespace
}  // namespace raadsloep::editor
