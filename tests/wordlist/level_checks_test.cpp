// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks kept through edits find what CheckLevels finds after each one: the edits that move
// a repeat's first place, make a word refused or playable, empty or overfill a level, and a
// long run of random edits.
#include "wordlist/level_checks.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace raadsloep::wordlist {
namespace {

// A problem as the test compares it: every field CheckLevels fills.
std::string Shown(const Problems& problems) {
    std::ostringstream shown;
    for (const Problem& problem : problems) {
        shown << static_cast<int>(problem.kind) << ' ' << problem.place.level << ':'
              << problem.place.row << " \"" << problem.text << "\" " << problem.other.level << ':'
              << problem.other.row << ' ' << problem.count << ' ' << problem.cut << '\n';
    }
    return shown.str();
}

// The same LevelChecks goes from call to call and carries what it kept of the levels before, while
// CheckLevels starts from nothing and gives the expected answer. A mismatch can therefore stem
// from an earlier edit than the one named in `step`.
void ExpectAsCheckLevels(LevelChecks& checks, const Levels& levels, const std::string& step) {
    EXPECT_EQ(Shown(checks.Check(levels)), Shown(CheckLevels(levels))) << step;
}

TEST(LevelChecks, EditsThatMoveRepeatsAndRefusals) {
    struct Edit {
        const char* what;
        void (*apply)(Levels&);
    };
    // Each edit works on what the ones before it left, so their order matters. After the third,
    // level 1 is kat, vis, zon; the fourth puts "Zon" at index 1 of level 2, and the fifth
    // overwrites that index. "zon" then stands in levels 1, 2 and 3, until the sixth leaves only
    // the copy in level 3.
    const Edit edits[] = {
        {"a word that stands in a later level too", [](Levels& l) { l[0].push_back("zon"); }},
        {"a copy before the first one: the first place moves",
         [](Levels& l) { l[0].insert(l[0].begin(), "zon"); }},
        {"the first copy gone: the next is first", [](Levels& l) { l[0].erase(l[0].begin()); }},
        {"a refused word", [](Levels& l) { l[1].insert(l[1].begin() + 1, "Zon"); }},
        {"the refused word made playable, a third copy", [](Levels& l) { l[1][1] = "zon"; }},
        {"two copies gone at once",
         [](Levels& l) {
             l[0].pop_back();
             l[1].erase(l[1].begin() + 1);
         }},
        {"a level emptied", [](Levels& l) { l[3].clear(); }},
        {"a word too long and one with a digit",
         [](Levels& l) {
             l[3] = {"aaaaaaaaaaaaaaaaa", "x1", "aaaaaaaaaaaaaaaaa"};
         }},
        {"a level one word too big",
         [](Levels& l) {
             l[4].clear();
             // The bound is included, which makes kMaxLevelSize + 1 words; the next edit takes one
             // off again.
             for (int n = 0; n <= kMaxLevelSize; ++n) {
                 std::string word;
                 // Writes n in base 26, lowest digit first, filled up with 'a' to four letters: 27
                 // becomes "bbaa". Every n gives another word, so size is the only thing wrong
                 // within this level.
                 for (int v = n; word.size() < 4 || v > 0; v /= 26) {
                     word += static_cast<char>('a' + v % 26);
                 }
                 l[4].push_back(word);
             }
         }},
        {"back to its size", [](Levels& l) { l[4].pop_back(); }},
        {"every level the same", [](Levels& l) { l.fill(l[4]); }},
        {"and different again", [](Levels& l) { l[2] = {"zee"}; }},
    };
    Levels levels{{{"kat", "vis"}, {"boom", "roos"}, {"zon", "maan"}, {"ster"}, {"duin"}}};
    LevelChecks checks;
    ExpectAsCheckLevels(checks, levels, "the first check");
    for (const Edit& edit : edits) {
        edit.apply(levels);
        ExpectAsCheckLevels(checks, levels, edit.what);
    }
}

TEST(LevelChecks, RandomEditsOfSmallLevels) {
    const std::vector<std::string> vocabulary{
        "kat", "vis", "boom", "roos", "Kat", "", "x1", "zee", "aaaaaaaaaaaaaaaaa"};
    std::mt19937 random(30);
    // Gives an index from 0 to size - 1. A size of 0 would wrap round to the largest std::size_t,
    // hence the tests for an empty level below.
    const auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    Levels levels;
    LevelChecks checks;
    for (int step = 0; step < 3000; ++step) {
        Level& level = levels[pick(levels.size())];
        // Two of the five outcomes insert, so that levels fill up more often than they shrink.
        switch (pick(5)) {
            case 0:
            case 1:
                if (level.size() < 8) {
                    level.insert(
                        level.begin() + static_cast<std::ptrdiff_t>(pick(level.size() + 1)),
                        vocabulary[pick(vocabulary.size())]);
                }
                break;
            case 2:
                if (!level.empty()) {
                    level.erase(level.begin() + static_cast<std::ptrdiff_t>(pick(level.size())));
                }
                break;
            case 3:
                if (!level.empty()) {
                    level[pick(level.size())] = vocabulary[pick(vocabulary.size())];
                }
                break;
            default:
                // Copies a whole level over another, which makes many repeats at once. It may pick
                // the level itself, and then the check runs on unchanged levels.
                level = levels[pick(levels.size())];
                break;
        }
        ExpectAsCheckLevels(checks, levels, "step " + std::to_string(step));
        // EXPECT_EQ does not end the test, and kept state that has gone wrong could fail again at
        // each later step.
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace raadsloep::wordlist
