// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a list file into the editor, without a window: read as raadsloep-woorden reads a
// list, in every encoding a teacher's editor saves, and what it does to the group's levels.
#include "editor/list_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace raadsloep::editor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string Utf16(std::string_view text, bool little) {
    std::string bytes;
    for (const char c : text) {
        bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

std::string WithLineEnds(std::string_view text, std::string_view end) {
    std::string changed;
    for (const char c : text) {
        changed += c == '\n' ? std::string(end) : std::string(1, c);
    }
    return changed;
}

const std::string kPlain = "# herfst\nKastanje\neikel, beukennoot  # uit het bos\n\npaddenstoel\n";
const std::string kLevels =
    "# groep 5\n[nivo 1]\nvis\n[nivo 2]\nmaan\n[nivo 3]\nkast\n[nivo 4]\nschool\n[nivo "
    "5]\ntijger\n";

const wordlist::Levels kGroup{{{"aap"}, {"noot"}, {"mies"}, {"wim"}, {"zus"}}};

struct Saved {
    const char* name;
    std::string bytes;
    const char* plainText;  // or null: a level list
    const char* error;      // or null
};

class ImportTest : public ::testing::TestWithParam<Saved> {
  protected:
    ImportedList Import(const std::string& bytes) {
        testing::WriteBytes(path_, bytes);
        return ReadImport(path_, kGroup);
    }
    testing::TempFolder folder_;
    std::string path_ = folder_ / "lijst.txt";
};

// No word lost to a byte order mark, no comment taken for a word, no levels run together for
// want of line feeds, and a file in Latin-1 named as such.
TEST_P(ImportTest, ReadsAsTheToolReads) {
    const Saved& saved = GetParam();
    const ImportedList read = Import(saved.bytes);
    if (saved.error != nullptr) {
        EXPECT_THAT(read.error, HasSubstr(saved.error));
        EXPECT_FALSE(read.levelList);
        EXPECT_EQ(read.plainText, "");
        return;
    }
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.levelList, saved.plainText == nullptr);
    if (saved.plainText != nullptr) {
        EXPECT_EQ(read.plainText, saved.plainText);
        return;
    }
    EXPECT_EQ(read.taken, 5);
    EXPECT_THAT(read.notTaken, IsEmpty());
    EXPECT_EQ(read.levels,
              (wordlist::Levels{{{"vis"}, {"maan"}, {"kast"}, {"school"}, {"tijger"}}}));
}

constexpr const char* kPlainRead = "Kastanje\neikel, beukennoot\npaddenstoel\n";

INSTANTIATE_TEST_SUITE_P(
    Encodings, ImportTest,
    ::testing::Values(
        Saved{"Utf8", kPlain, kPlainRead, nullptr},
        Saved{"Utf8Mark", "\xEF\xBB\xBF" + kPlain, kPlainRead, nullptr},
        Saved{"NotepadUnicode", "\xFF\xFE" + Utf16(WithLineEnds(kPlain, "\r\n"), true), kPlainRead,
              nullptr},
        Saved{"Utf16BigEndian", "\xFE\xFF" + Utf16(kPlain, false), kPlainRead, nullptr},
        Saved{"Utf16WithoutMark", Utf16(kPlain, true), kPlainRead, nullptr},
        Saved{"OldMacLineEnds", WithLineEnds(kPlain, "\r"), kPlainRead, nullptr},
        Saved{"LevelsUtf8Mark", "\xEF\xBB\xBF" + kLevels, nullptr, nullptr},
        Saved{"LevelsNotepadUnicode", "\xFF\xFE" + Utf16(WithLineEnds(kLevels, "\r\n"), true),
              nullptr, nullptr},
        Saved{"LevelsOldMacLineEnds", WithLineEnds(kLevels, "\r"), nullptr, nullptr},
        Saved{"Latin1", "Kastanje\ncaf\xE9\n", nullptr,
              "lijst.txt:2: deze regel is geen UTF-8: de lijst is bewaard als Windows-1252 of "
              "Latin-1; bewaar de lijst als UTF-8"},
        Saved{"LevelsLatin1", "[nivo 1]\ncaf\xE9\n", nullptr, "Windows-1252 of Latin-1"},
        Saved{"NoText", std::string("PK\x03\x04\0\0\x14\0", 8), nullptr,
              "dit is geen tekstbestand"}),
    [](const auto& info) { return std::string(info.param.name); });

// The levels a list holds words for replace the group's, the others stay; a repeat is taken and
// left to the editor's notes, a word it refuses is told with its line.
TEST_F(ImportTest, ALevelListReplacesTheLevelsItHasWordsFor) {
    const ImportedList read = Import("[nivo 2]\nkat\nKat\nkat\n[nivo 4]\n[nivo 5]\nvis\n");
    EXPECT_TRUE(read.levelList);
    EXPECT_EQ(read.levels,
              (wordlist::Levels{{{"aap"}, {"kat", "kat"}, {"mies"}, {"wim"}, {"vis"}}}));
    EXPECT_EQ(read.taken, 3);
    ASSERT_THAT(read.notTaken, ::testing::Not(IsEmpty()));
    EXPECT_THAT(read.notTaken[0], HasSubstr("lijst.txt:3: \"Kat\" mag alleen"));
    for (const auto& told : read.notTaken) {
        EXPECT_THAT(told, ::testing::Not(HasSubstr("staat ook")));
    }

    testing::WriteBytes(path_, std::string(kMostListBytes + 1, 'a'));
    EXPECT_THAT(ReadImport(path_, kGroup).error, HasSubstr("is groter dan"));
}

}  // namespace
}  // namespace raadsloep::editor
