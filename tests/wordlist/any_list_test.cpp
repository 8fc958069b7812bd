// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What makes a list a level list, and a plain list's lines; the encodings are the editor's
// import table (tests/editor/list_import_test.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "wordlist/word_list.h"

namespace raadsloep::wordlist {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AnyList, OneLevelLineMakesALevelList) {
    EXPECT_TRUE(IsLevelLine("  [nivo 6] # an unknown level is a level line all the same"));
    EXPECT_TRUE(IsLevelLine("[Niveau 2]"));
    EXPECT_FALSE(IsLevelLine("# [nivo 1]"));
    EXPECT_FALSE(IsLevelLine("kat [nivo 1]"));

    const AnyList plain = ReadAnyList("kat # een dier\n\n  vis, boot \n");
    EXPECT_FALSE(plain.levelList);
    EXPECT_THAT(plain.lines, ElementsAre("kat", "vis, boot"));
    EXPECT_THAT(plain.parsed.problems, IsEmpty());

    // Whatever stands before it: the tool would read this list, and say the same.
    const AnyList early = ReadAnyList(
        "kastanje\n[nivo 1]\nvis\n[nivo 2]\nmaan\nvis\n[nivo 3]\nkast\n[nivo 4]\nschool\n"
        "[nivo 5]\ntijger\n");
    EXPECT_TRUE(early.levelList);
    EXPECT_THAT(early.lines, IsEmpty());
    ASSERT_EQ(early.parsed.problems.size(), 1U);  // the repeat is kept without a note
    EXPECT_EQ(early.parsed.problems[0].kind, ProblemKind::kWordBeforeLevel);
    EXPECT_THAT(early.parsed.levels[1], ElementsAre("maan", "vis"));
}

}  // namespace
}  // namespace raadsloep::wordlist
