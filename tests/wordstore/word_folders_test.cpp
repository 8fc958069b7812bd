// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder gives a group its word file: the user's own, then the words for every pupil of the
// computer, then the school's, then the shipped.
#include "wordstore/word_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/temp_folder.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_choice.h"
#include "wordstore/word_file.h"

namespace raadsloep::wordstore {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// A word file with the same word at all five levels.
std::string OneWordFile(const std::string& word) {
    // The header counts words over all levels together: 5 gives LevelSize(5) = 1, so each level
    // has exactly one word and a pick can give no other. Each text is encoded first and quoted
    // afterwards, so the quotes themselves stand unencoded in the file.
    std::string file = QuoteLine(EncodeText("5", wordFileKey)) + "\r\n";
    for (int level = 1; level <= kLevelCount; ++level) {
        file += QuoteLine(EncodeText(word, wordFileKey)) + "\r\n";
    }
    return file;
}

// What stands at the path of the word file in one folder. The last three kinds are there under the
// right name yet give no word, which separates "the file is missing" from "the file is broken".
enum class Kind { kAbsent, kWords, kEmpty, kFolder, kDanglingLink };

// The five Kind fields stand in the order in which the folders are searched, so a row reads from
// left to right: the first one that is not kAbsent decides the outcome.
struct OrderCase {
    const char* name;
    Kind user;
    Kind shared;
    Kind firstSchool;
    Kind secondSchool;
    Kind shipped;
    const char* word;  // what a pick gives
    const char* from;  // the folder whose file is read: user, shared, school1, school2, program
    WordProblem problem;
};

class WordFolderOrderTest : public ::testing::TestWithParam<OrderCase> {
  protected:
    // home/, school1/ and school2/ are data folders, klas/ is shared; program/ holds the game
    // and db/.
    std::string Place(const std::string& dbFolder, Kind kind, const std::string& word) {
        // The group is fixed at 5 and must stay equal to the group the test asks the chooser for.
        const std::string path = WordFileIn(dbFolder, 5);
        switch (kind) {
            case Kind::kAbsent:
                std::filesystem::create_directories(dbFolder);  // the folder alone is no file
                break;
            case Kind::kWords:
                // No folder is made first here, unlike for a link: WriteBytes is relied on to make
                // the missing parents.
                WriteBytes(path, OneWordFile(word));
                break;
            case Kind::kEmpty:
                WriteBytes(path, "");
                break;
            case Kind::kFolder:
                // Makes a folder that is itself called 5.kwl. The name exists, so the search stops
                // here, but reading it must fail with kUnreadable.
                std::filesystem::create_directories(path);
                break;
            case Kind::kDanglingLink:
                std::filesystem::create_directories(dbFolder);
                // gone.kwl is never made, so the link exists while its target does not. The search
                // has to notice the link itself: a check that follows links would see nothing and
                // go on to the shipped words, where DanglingUserLink expects kNoFile at the user's
                // path.
                std::filesystem::create_symlink(dbFolder + "/gone.kwl", path);
                break;
        }
        return path;
    }

    // GoogleTest builds a new fixture object for each case, so each case starts with its own empty
    // root and sees no files of another.
    TempFolder root_;
};

// Lays out the five folders as the case describes, lets a chooser pick one word, and checks both
// the word and the path it came from. The path matters most in the broken cases, where the word is
// empty and only the path shows which folder stopped the search.
TEST_P(WordFolderOrderTest, TheFirstFolderHoldingTheFileIsReadAndNoOther) {
    const OrderCase& c = GetParam();
    const DataFolders data{.own = root_ / "home", .system = {root_ / "school1", root_ / "school2"}};
    const auto folders = WordFolders(data, root_ / "program", root_ / "klas");
    // An ASSERT rather than an EXPECT, because folders[0] to folders[4] are read below and a
    // shorter list would be read past its end.
    ASSERT_EQ(folders.size(), 5U);

    // Each folder gets a different word, so the picked word alone tells which file was read. Place
    // returns the path even when it writes no file, which lets a case name a folder without one.
    std::map<std::string, std::string> paths{
        {"user", Place(folders[0], c.user, "eigen")},
        {"shared", Place(folders[1], c.shared, "klas")},
        {"school1", Place(folders[2], c.firstSchool, "school")},
        {"school2", Place(folders[3], c.secondSchool, "ander")},
        {"program", Place(folders[4], c.shipped, "vis")},
    };

    // A constant in place of chance keeps the pick repeatable; with one word per level its value
    // does not affect which word comes out.
    const WordChooser chooser(folders, [] { return 0.5; });
    const PickedWord picked = chooser.PickWord(5, 3);
    EXPECT_EQ(picked.word, c.word);
    EXPECT_EQ(picked.problem, c.problem);
    EXPECT_EQ(picked.path, paths.at(c.from));
    // Asking only for the path must agree with the path a pick reports, also when the file is
    // broken or absent.
    EXPECT_EQ(chooser.WordFilePath(5), paths.at(c.from));
}

// In BrokenUserIsToldNotSkipped the user's 5.kwl is empty while the shared folder holds "klas".
// The pick gives no word, kNoWords and the user's path, so a damaged file is reported instead of
// being hidden by a good one further on. When no folder has the file, the last folder, the
// program's, is the one named.
INSTANTIATE_TEST_SUITE_P(
    UserSharedSchoolShipped, WordFolderOrderTest,
    ::testing::Values(
        OrderCase{"OnlyShipped", Kind::kAbsent, Kind::kAbsent, Kind::kAbsent, Kind::kAbsent,
                  Kind::kWords, "vis", "program", WordProblem::kNone},
        OrderCase{"UserBeforeAll", Kind::kWords, Kind::kWords, Kind::kWords, Kind::kWords,
                  Kind::kWords, "eigen", "user", WordProblem::kNone},
        OrderCase{"SharedBeforeTheSchool", Kind::kAbsent, Kind::kWords, Kind::kWords, Kind::kWords,
                  Kind::kWords, "klas", "shared", WordProblem::kNone},
        OrderCase{"SchoolWithoutUserOrShared", Kind::kAbsent, Kind::kAbsent, Kind::kWords,
                  Kind::kWords, Kind::kWords, "school", "school1", WordProblem::kNone},
        OrderCase{"SecondSchoolFolder", Kind::kAbsent, Kind::kAbsent, Kind::kAbsent, Kind::kWords,
                  Kind::kWords, "ander", "school2", WordProblem::kNone},
        OrderCase{"UserWithoutShipped", Kind::kWords, Kind::kAbsent, Kind::kAbsent, Kind::kAbsent,
                  Kind::kAbsent, "eigen", "user", WordProblem::kNone},
        OrderCase{"BrokenUserIsToldNotSkipped", Kind::kEmpty, Kind::kWords, Kind::kWords,
                  Kind::kAbsent, Kind::kWords, "", "user", WordProblem::kNoWords},
        OrderCase{"UserFolderInPlaceOfFile", Kind::kFolder, Kind::kAbsent, Kind::kAbsent,
                  Kind::kAbsent, Kind::kWords, "", "user", WordProblem::kUnreadable},
        OrderCase{"DanglingUserLink", Kind::kDanglingLink, Kind::kAbsent, Kind::kAbsent,
                  Kind::kAbsent, Kind::kWords, "", "user", WordProblem::kNoFile},
        OrderCase{"BrokenSharedIsTold", Kind::kAbsent, Kind::kEmpty, Kind::kWords, Kind::kAbsent,
                  Kind::kWords, "", "shared", WordProblem::kNoWords},
        OrderCase{"BrokenSchoolIsTold", Kind::kAbsent, Kind::kAbsent, Kind::kEmpty, Kind::kWords,
                  Kind::kWords, "", "school1", WordProblem::kNoWords},
        OrderCase{"NoneAnywhereNamesTheShipped", Kind::kAbsent, Kind::kAbsent, Kind::kAbsent,
                  Kind::kAbsent, Kind::kAbsent, "", "program", WordProblem::kNoFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordFolders, OwnSharedAndDataFoldersInOrderThenTheProgramsDbAsTheGameAlwaysNamedIt) {
    // Without a third argument there is no shared folder in the list. The slash at the end of
    // "/usr/local/share/" is not doubled when raadsloep/db is added.
    EXPECT_EQ(WordFolders(
                  {.own = "/home/juf/.local/share", .system = {"/usr/local/share/", "/usr/share"}},
                  "/usr/libexec/raadsloep"),
              (std::vector<std::string>{"/home/juf/.local/share/raadsloep/db",
                                        "/usr/local/share/raadsloep/db", "/usr/share/raadsloep/db",
                                        "/usr/libexec/raadsloep/db"}));
    // The shared folder comes after the own words, before the school's; a relative one is no
    // folder, and one named among the school's is read once, in its own place.
    EXPECT_EQ(
        WordFolders({.own = "/home/juf/.local/share", .system = {"/var/lib", "/usr/share"}},
                    "/usr/libexec/raadsloep", "/var/lib/raadsloep/db/"),
        (std::vector<std::string>{"/home/juf/.local/share/raadsloep/db", "/var/lib/raadsloep/db/",
                                  "/usr/share/raadsloep/db", "/usr/libexec/raadsloep/db"}));
    EXPECT_EQ(WordFolders({.own = "/data", .system = {"/school"}}, "/opt/raadsloep", "klas"),
              (std::vector<std::string>{"/data/raadsloep/db", "/school/raadsloep/db",
                                        "/opt/raadsloep/db"}));
    // The program's folder comes last, and the path made through it must be the same string
    // WordFilePath makes, with a closing slash here and with an empty folder below.
    EXPECT_EQ(WordFileIn(WordFolders({}, "/opt/raadsloep/").back(), 8),
              WordFilePath("/opt/raadsloep/", 8));
    EXPECT_EQ(WordFileIn(WordFolders({}, "").back(), 3), WordFilePath("", 3));
}

// The environment as the XDG Base Directory rules read it, for the game and the editor alike.
struct XdgCase {
    const char* name;
    std::map<std::string, std::string> environment;  // what is not named is not set
    std::vector<std::string> folders;                // the word folders, the program's last
    // GoogleTest finds this by argument lookup and prints the case name when a case fails; without
    // it the message would show the raw bytes of the struct.
    friend void PrintTo(const XdgCase& c, std::ostream* out) { *out << c.name; }
};

class XdgTest : public ::testing::TestWithParam<XdgCase> {};

TEST_P(XdgTest, GivesTheWordFoldersInOrder) {
    const XdgCase& c = GetParam();
    // Stands in for getenv: nullptr means not set, which differs from a variable set to an empty
    // string. The pointer refers to a string inside the case's map, so it stays valid as long as
    // the case does.
    const auto lookup = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    // The parameter is const, so a copy takes the program's folder, which closes the list whatever
    // the environment says.
    std::vector<std::string> expected = c.folders;
    expected.push_back("/usr/games/raadsloep/db");
    EXPECT_EQ(WordFolders(XdgDataFolders(lookup), "/usr/games/raadsloep"), expected);
}

const std::string kDefaults[] = {"/usr/local/share/raadsloep/db", "/usr/share/raadsloep/db"};

// "share::/school:./x:" splits into share, an empty entry, /school, ./x and another empty entry;
// only /school is absolute, so it alone remains and the defaults stay out. "share:x" leaves
// nothing, and then the defaults do apply. Folders are compared by the place they name, not by
// spelling: /school/. equals /school, and of /usr//share and /usr/share the first spelling is
// kept. Without a usable own folder, an empty string holds the first place. A school entry equal
// to the program's folder is dropped there and stays last.
INSTANTIATE_TEST_SUITE_P(
    Environments, XdgTest,
    ::testing::Values(
        XdgCase{"AllSet",
                {{"HOME", "/home/juf"},
                 {"XDG_DATA_HOME", "/data/juf"},
                 {"XDG_DATA_DIRS", "/school:/usr/share"}},
                {"/data/juf/raadsloep/db", "/school/raadsloep/db", "/usr/share/raadsloep/db"}},
        XdgCase{"NothingSet", {}, {"", kDefaults[0], kDefaults[1]}},
        XdgCase{"HomeOnly",
                {{"HOME", "/home/juf"}},
                {"/home/juf/.local/share/raadsloep/db", kDefaults[0], kDefaults[1]}},
        XdgCase{"EmptyDataHome",
                {{"HOME", "/home/juf"}, {"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ""}},
                {"/home/juf/.local/share/raadsloep/db", kDefaults[0], kDefaults[1]}},
        XdgCase{"RelativeDataHomeFallsBackToHome",
                {{"HOME", "/home/juf"}, {"XDG_DATA_HOME", "data"}},
                {"/home/juf/.local/share/raadsloep/db", kDefaults[0], kDefaults[1]}},
        XdgCase{"RelativeDataHomeAndNoHome",
                {{"XDG_DATA_HOME", "./data"}},
                {"", kDefaults[0], kDefaults[1]}},
        XdgCase{"RelativeHome", {{"HOME", "juf"}}, {"", kDefaults[0], kDefaults[1]}},
        XdgCase{"DataHomeWithoutHome",
                {{"XDG_DATA_HOME", "/data/juf"}},
                {"/data/juf/raadsloep/db", kDefaults[0], kDefaults[1]}},
        XdgCase{"HomeIsTheRoot",
                {{"HOME", "/"}},
                {"/.local/share/raadsloep/db", kDefaults[0], kDefaults[1]}},
        XdgCase{"RelativeAndEmptyEntriesArePassedOver",
                {{"HOME", "/home/juf"}, {"XDG_DATA_DIRS", "share::/school:./x:"}},
                {"/home/juf/.local/share/raadsloep/db", "/school/raadsloep/db"}},
        XdgCase{"OnlyRelativeEntriesAreNoEntries",
                {{"HOME", "/home/juf"}, {"XDG_DATA_DIRS", "share:x"}},
                {"/home/juf/.local/share/raadsloep/db", kDefaults[0], kDefaults[1]}},
        XdgCase{"AFolderNamedTwiceIsReadOnce",
                {{"XDG_DATA_HOME", "/data/juf"},
                 {"XDG_DATA_DIRS", "/school:/data/juf/:/school/.:/usr//share:/usr/share"}},
                {"/data/juf/raadsloep/db", "/school/raadsloep/db", "/usr//share/raadsloep/db"}},
        XdgCase{"TheProgramsFolderIsNotASchoolFolder",
                {{"XDG_DATA_DIRS", "/usr/games:/school"}},
                {"", "/school/raadsloep/db"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an own folder nothing is looked for at the root of the file system.
TEST(FindWordFile, PassesOverTheMissingOwnFolder) {
    TempFolder root;
    // The content is no valid word file, which does not matter here: FindWordFile goes by what is
    // present and does not read it.
    WriteBytes(root / "school/raadsloep/db/4.kwl", "x");
    const auto folders = WordFolders({.own = "", .system = {root / "school"}}, root / "program");
    EXPECT_EQ(FindWordFile(folders, 4).path, root / "school/raadsloep/db/4.kwl");
    // The index counts the empty own entry at 0, so the school's folder is 1.
    EXPECT_EQ(FindWordFile(folders, 4).folder, 1U);
    // Nobody has group 5, so the answer is the path in the last folder, although no file is there.
    EXPECT_EQ(FindWordFile(folders, 5).path, root / "program/db/5.kwl");
    EXPECT_EQ(FindWordFile({""}, 5).path, "");  // not "/5.kwl"
}

TEST(FindWordFile, TheFolderItCameFrom) {
    TempFolder root;
    // Only b is made; a and c do not exist at all, and a missing folder is passed over just like
    // one without the file.
    WriteBytes(root / "b/4.kwl", "x");
    EXPECT_EQ(FindWordFile({root / "a", root / "b", root / "c"}, 4).folder, 1U);
    // No folder has group 5, so the last one is given, index 2, even though c does not exist.
    EXPECT_EQ(FindWordFile({root / "a", root / "b", root / "c"}, 5).folder, 2U);
    // With no folders there is no last one to fall back on, and the path is empty.
    EXPECT_EQ(FindWordFile({}, 5).path, "");
}

}  // namespace
}  // namespace raadsloep::wordstore
