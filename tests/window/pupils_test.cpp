// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's name, "Nieuwe leerling" and the group and level buttons, as the pupil meets them:
// the prompts and messages, the score frame, the counters and the word laid out.
#include "window/pupils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_host.h"
#include "support/shown_cells.h"

namespace raadsloep::window {
namespace {

using raadsloep::testing::FakeHost;
using ::testing::ElementsAre;
using wordstore::PickedWord;

// Drives the name prompt and the group and level buttons against a turn engine and scene, with a
// fake host that feeds in typed names and collects prompts and messages. The engine draws its
// words from a scripted picker, which notes each request as an Asked, so a test can tell which
// word is laid out and also for which group and level it was drawn. Most tests call Start first,
// many then play a won turn and a miss so that there is something to reset, and after the click
// they compare the state of engine and window. Callbacks run inside a message or a pause let a
// test look, or click, halfway through a step.
struct Asked {
    std::int16_t group;
    std::int16_t level;
    bool operator==(const Asked&) const = default;
    friend void PrintTo(const Asked& asked, std::ostream* out) {
        *out << "group " << asked.group << " level " << asked.level;
    }
};

// The main window as start-up leaves it for "Sanne": group 3, level 1, the first word laid out.
class Classroom : public ::testing::Test {
  protected:
    // NewWord takes the first of nextWords at once, so a test sees that word on the board and the
    // second one after a win or a click. The list replaces what an earlier Start left over, which
    // lets one test start several times.
    void Start(std::deque<std::string> nextWords) {
        words = std::move(nextWords);
        turn::TurnState& state = engine.state();
        state.groupNumber = kFirstGroup;
        state.levelNumber = kFirstLevel;
        state.pupilName = "Sanne";
        state.previousName = "Sanne";
        window.frascore = ScoreCaption("Sanne");
        // Button 0 stands for group 3 and for level 1, the choice set above, so these two are the
        // grey ones.
        window.cmdEnabled[0] = false;
        window.knopEnabled[0] = false;
        engine.FillLetterList();
        engine.NewWord();
        // The draw made by NewWord just above is forgotten, so that asked holds only what the test
        // itself causes.
        asked.clear();
        host.inputs.clear();
    }

    // One turn won on the first letters of the word, then one wrong letter: something to reset.
    void PlayATurnAndMissOnce() {
        // Loops over a copy, because the last right letter wins the turn and a new word replaces
        // currentWord while the loop is still running.
        for (const char letter : std::string(turn().currentWord)) {
            Pick(letter);
        }
        // This letter falls on the next word, so that word must have no x in it: after "kip" it is
        // "zon" or, with the list used up, "leeg".
        Pick('x');
        // Drops what the won turn left behind, its message and its request for the next word;
        // later checks for no messages or for exactly one request rely on this.
        host.messages.clear();
        asked.clear();
    }

    void Pick(char letter) { engine.GuessLetter(letter); }

    std::vector<std::string> Cells() const { return raadsloep::testing::ShownCells(turn()); }

    bool GallowsEmpty() const {
        const auto& picture = scene.state();
        // With std::identity each element is itself the condition, so the gallows count as empty
        // only when no element of either array is set.
        return std::none_of(picture.Shpgalg.begin(), picture.Shpgalg.end(), std::identity{}) &&
               std::none_of(picture.Line1.begin(), picture.Line1.end(), std::identity{});
    }

    const turn::TurnState& turn() const { return engine.state(); }

    // Members are built in this order and hold on to the earlier ones: the scene needs the host,
    // the engine needs both, and its picker uses words and asked. Moving one of those below the
    // engine would let the picker reach a member that is not built yet.
    FakeHost host;
    scene::Scene scene{host};
    std::deque<std::string> words;
    std::vector<Asked> asked;
    // Called by the engine for a new word. It hands out words from the front and falls back on
    // "leeg" when none are left, so a draw the test did not plan shows up as that word and as an
    // extra entry in asked.
    turn::TurnEngine engine{host, scene, [this](std::int16_t group, std::int16_t level) {
                                asked.push_back({group, level});
                                PickedWord picked{.word = "leeg", .problem = {}, .path = {}};
                                if (!words.empty()) {
                                    picked.word = words.front();
                                    words.pop_front();
                                }
                                return picked;
                            }};
    WindowState window;
    Pupils pupils{host, engine, window};
};

// The name is Hebrew and runs right to left. The marks U+2068 and U+2069 around it isolate its
// direction, so it cannot reorder the text it stands in.
TEST(ScoreCaption, IsolatesTheNameInItsOwnDirection) {
    EXPECT_EQ(ScoreCaption("\u05E9\u05DC\u05D5\u05DD"),
              "Score van \u2068\u05E9\u05DC\u05D5\u05DD\u2069");
}

// Names given after "Nieuwe leerling": accepted as typed, or refused with a message.

struct NameCase {
    // Also the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    std::string typed;
    const char* refusal;  // the message, or nullptr for a name that is taken
    // How the Qt host measures the text, where one per code point would not tell.
    std::optional<TextShape> shape = std::nullopt;
    friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }
};

// Classroom is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class NameTest : public Classroom, public ::testing::WithParamInterface<NameCase> {};

const char* const kTooLong = "Je naam is te lang. Geef een naam met hoogstens 12 letters.";
const char* const kHidden =
    "In je naam staat een teken dat je niet kunt zien. Typ je naam met gewone letters.";

// The characters are counted by the host (here one per code point); the rules are the game's.
TEST_P(NameTest, IsAcceptedUpToTwelveCharactersWithoutHiddenOnes) {
    const NameCase& c = GetParam();
    Start({"kip", "zon", "vis"});
    if (c.shape) {
        host.shapes[c.typed] = *c.shape;
    }
    // "Tim" is the answer to a second prompt and is used only when the first name is refused.
    host.typed = {c.typed, "Tim"};
    pupils.OnCmdnllClick();

    const std::string expectedName = c.refusal == nullptr ? c.typed : "Tim";
    EXPECT_EQ(turn().pupilName, expectedName);
    // The previous name moves along with the new one, since it is what the next prompt offers as
    // its default.
    EXPECT_EQ(turn().previousName, expectedName);
    EXPECT_EQ(window.frascore, "Score van \u2068" + expectedName + "\u2069");
    if (c.refusal == nullptr) {
        EXPECT_EQ(host.inputs.size(), 1U);
        EXPECT_TRUE(host.messages.empty());
        return;
    }
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run when
    // it is empty.
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, c.refusal);
    EXPECT_EQ(host.messages[0].title, "Oeps !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::kOk);
    ASSERT_EQ(host.inputs.size(), 2U);
    EXPECT_EQ(host.inputs[1].defaultText, "Sanne");  // not the refused name
}

// The cases sit on both sides of each limit. "Anne-Marieke" has 12 characters and passes,
// "Anne-Mariekes" has 13 and does not. Four times "Zoë" is 12 characters but 16 bytes and passes,
// so bytes are not what is counted. Two marks on one letter pass, three are refused. The last case
// breaks both rules, with 14 characters of which one is a control, and must give the message about
// the hidden one.
INSTANTIATE_TEST_SUITE_P(
    Typed, NameTest,
    ::testing::Values(NameCase{"TwelveLetters", "Anne-Marieke", nullptr},
                      NameCase{"ThirteenLetters", "Anne-Mariekes", kTooLong},
                      // a name of blanks is the pupil's choice, and counted like any other
                      NameCase{"ThreeBlanks", "   ", nullptr}, NameCase{"OneBlank", " ", nullptr},
                      NameCase{"ThirteenBlanks", std::string(13, ' '), kTooLong},
                      // names the score frame would not show, whole or at all
                      NameCase{"HangulFillers", "\u3164\u3164\u3164", kHidden,
                               TextShape{.characters = 3, .visible = false}},
                      NameCase{"LineSeparator", "Pim\u2028Jan", kHidden,
                               TextShape{.characters = 7, .visible = true, .breaksLine = true}},
                      NameCase{"ThreeMarksOnALetter", "Ze\u0301\u0323\u0302n", kHidden,
                               TextShape{.characters = 3, .visible = true, .mostMarks = 3}},
                      NameCase{"TwoMarksOnALetter", "Ze\u0301\u0323n", nullptr,
                               TextShape{.characters = 3, .visible = true, .mostMarks = 2}},
                      NameCase{"ABlankAndALetter", " a ", nullptr},
                      NameCase{"BlanksAroundAreKept", " Tim ", nullptr},
                      NameCase{"TwelveTwoByteLetters", "Zo\u00EBZo\u00EBZo\u00EBZo\u00EB", nullptr},
                      NameCase{"Bell", "Ti\am", kHidden}, NameCase{"TabAtTheEnd", "Tim\t", kHidden},
                      // the hidden character is what to mend, also in a name too long
                      NameCase{"LongWithAControl", "Anne-Mariekes\x1B", kHidden}),
    [](const auto& info) { return std::string(info.param.name); });

// Start is not called, so there is no previous name and a cancel gives back an empty one, which
// makes the prompt return. Two cancels and then "Tim" make three prompts.
TEST_F(Classroom, TheFirstPromptComesBackOnCancelAndThenSkipsTheGroupChoice) {
    engine.state().groupNumber = kFirstGroup;
    host.typed = {"", "", "Tim"};
    pupils.NewPupil(0);
    ASSERT_EQ(host.inputs.size(), 3U);
    for (const auto& prompt : host.inputs) {
        EXPECT_EQ(prompt.prompt, "Hoe heet je ?");
        EXPECT_EQ(prompt.title, "Welkom bij Raadsloep !");
        EXPECT_EQ(prompt.defaultText, "");
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(window.frascore, ScoreCaption("Tim"));
    EXPECT_EQ(turn().previousName, "Tim");
    EXPECT_TRUE(asked.empty());  // a cancel counts as taking the name back: no new word
}

// The counterpart of the test above: without a cancel first, the name leads to a group choice and
// so to exactly one request for a word.
TEST_F(Classroom, ANameAtTheFirstPromptChoosesTheGroupAfresh) {
    engine.state().groupNumber = kFirstGroup;
    engine.state().levelNumber = kFirstLevel;
    host.typed = {"Tim"};
    pupils.NewPupil(0);
    EXPECT_THAT(asked, ElementsAre(Asked{3, 1}));
    EXPECT_EQ(window.lblnivo, "groep 3");
    EXPECT_THAT(window.cmdEnabled, ElementsAre(false, true, true, true, true, true));
}

TEST_F(Classroom, NieuweLeerlingOffersThePreviousNameAndCancelLeavesTheGameAsItWas) {
    Start({"kip", "zon"});
    PlayATurnAndMissOnce();
    // Copies, since turn() refers to the live state. Comparing whole states also catches a change
    // in a field that no line here names.
    const turn::TurnState before = turn();
    const WindowState windowBefore = window;
    const scene::SceneState pictureBefore = scene.state();

    pupils.OnCmdnllClick();  // nothing typed: cancelled
    ASSERT_EQ(host.inputs.size(), 1U);
    EXPECT_EQ(host.inputs[0].defaultText, "Sanne");
    EXPECT_EQ(turn(), before);
    EXPECT_EQ(window, windowBefore);
    EXPECT_EQ(scene.state(), pictureBefore);
    EXPECT_TRUE(asked.empty());
}

TEST_F(Classroom, NieuweLeerlingWithANameStartsTheCountAfresh) {
    // Both rounds share one fixture, so Start has to set the names, the words and the request list
    // again.
    for (const std::string name : {"Sanne", "Piet"}) {  // the default confirmed, or a new one
        Start({"kip", "zon", "vis"});
        PlayATurnAndMissOnce();
        ASSERT_EQ(turn().lblscore, "1");
        host.typed = {name};
        // Compared with its value before the click, because the count runs on from the first round
        // to the second.
        const std::uint64_t greeted = pupils.namesGiven();
        pupils.OnCmdnllClick();
        EXPECT_EQ(pupils.namesGiven(), greeted + 1) << "the new pupil is greeted";
        EXPECT_EQ(turn().lblscore, "0") << name;
        EXPECT_EQ(turn().lblpogingen, "0") << name;
        EXPECT_EQ(turn().Label3, "beurten") << name;
        // "kip" was won and "zon" had the wrong letter; the new pupil gets the third word instead
        // of going on with "zon".
        EXPECT_EQ(turn().currentWord, "vis") << name;
        EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . ")) << name;
        EXPECT_EQ(turn().lettersLeft.size(), 26U) << name;
        EXPECT_TRUE(GallowsEmpty()) << name;
        EXPECT_THAT(asked, ElementsAre(Asked{3, 1})) << name;
        EXPECT_EQ(window.frascore, ScoreCaption(name));
        EXPECT_EQ(turn().previousName, name);
    }
}

// A group or level click after one won turn and one wrong letter.

struct ChoiceCase {
    const char* name;
    std::function<void(Pupils&)> click;
    // Holds the text of the group, such as "groep 5", whatever the name suggests; the level, such
    // as "nivo 1", is in lblpakket.
    std::string lblnivo;
    std::string lblpakket;
    // In button order, with false at the chosen one: group 5 is button 2, so the third value is
    // false.
    std::array<bool, kGroupButtonCount> cmdEnabled;
    std::array<bool, kLevelButtonCount> knopEnabled;
    Asked asked;
    // The word on the board after the clicks. The won turn has used "kip" and brought "zon", so
    // one click gives "vis" and two clicks give "uil".
    const char* word;
    friend void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }
};

class ChoiceTest : public Classroom, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, StartsTheCountAfreshAndGreysOnlyTheChosenButton) {
    const ChoiceCase& c = GetParam();
    Start({"kip", "zon", "vis", "uil"});
    PlayATurnAndMissOnce();
    // Makes sure there is a count to reset, and that one turn reads "beurt" where zero reads
    // "beurten".
    ASSERT_EQ(turn().lblpogingen, "1");
    ASSERT_EQ(turn().Label3, "beurt");
    scene.Storm();

    c.click(pupils);
    EXPECT_EQ(window.lblnivo, c.lblnivo);
    EXPECT_EQ(window.lblpakket, c.lblpakket);
    EXPECT_EQ(window.cmdEnabled, c.cmdEnabled);
    EXPECT_EQ(window.knopEnabled, c.knopEnabled);
    ASSERT_FALSE(asked.empty());
    // Only the last request counts: a case with two clicks makes two, first for the new group with
    // the old level, then for both new choices.
    EXPECT_EQ(asked.back(), c.asked);
    EXPECT_EQ(turn().groupNumber, c.asked.group);
    EXPECT_EQ(turn().levelNumber, c.asked.level);

    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCount, 0);
    EXPECT_EQ(turn().lblscore, "0");
    EXPECT_EQ(turn().lblpogingen, "0");
    EXPECT_EQ(turn().Label3, "beurten");
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_EQ(turn().currentWord, c.word);
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_TRUE(GallowsEmpty());
    EXPECT_TRUE(scene.state().imregen);  // the weather is not the buttons' business
    EXPECT_EQ(turn().pupilName, "Sanne");
    EXPECT_EQ(window.frascore, ScoreCaption("Sanne"));
    EXPECT_TRUE(host.messages.empty());
}

// The clicks pass a button index from 0, while the labels and requests carry the real number:
// SelectGroup(2) is group 3 + 2 = 5 and SelectLevel(1) is level 1 + 1 = 2.
INSTANTIATE_TEST_SUITE_P(Buttons, ChoiceTest,
                         ::testing::Values(ChoiceCase{"GroupFive",
                                                      [](Pupils& p) { p.SelectGroup(2); },
                                                      "groep 5",
                                                      "nivo 1",
                                                      {true, true, false, true, true, true},
                                                      {false, true, true, true, true},
                                                      {5, 1},
                                                      "vis"},
                                           ChoiceCase{"GroupEight",
                                                      [](Pupils& p) { p.SelectGroup(5); },
                                                      "groep 8",
                                                      "nivo 1",
                                                      {true, true, true, true, true, false},
                                                      {false, true, true, true, true},
                                                      {8, 1},
                                                      "vis"},
                                           ChoiceCase{"LevelTwo",
                                                      [](Pupils& p) { p.SelectLevel(1); },
                                                      "groep 3",
                                                      "nivo 2",
                                                      {false, true, true, true, true, true},
                                                      {true, false, true, true, true},
                                                      {3, 2},
                                                      "vis"},
                                           ChoiceCase{"LevelFive",
                                                      [](Pupils& p) { p.SelectLevel(4); },
                                                      "groep 3",
                                                      "nivo 5",
                                                      {false, true, true, true, true, true},
                                                      {true, true, true, true, false},
                                                      {3, 5},
                                                      "vis"},
                                           ChoiceCase{"GroupThenLevelKeepEachOther",
                                                      [](Pupils& p) {
                                                          // This click already draws "vis" for group 6, level
                                                          // 1; the level click after it must keep group 6 and
                                                          // draws "uil".
                                                          p.SelectGroup(3);
                                                          p.SelectLevel(2);
                                                      },
                                                      "groep 6",
                                                      "nivo 3",
                                                      {true, true, true, false, true, true},
                                                      {true, true, false, true, true},
                                                      {6, 3},
                                                      "uil"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A word that cannot be played is told over the choice already made, not the one before.
TEST_F(Classroom, ABoxAboutTheNewWordStandsOverTheNewChoice) {
    Start({"kip"});
    std::vector<WindowState> seen;
    const auto look = [&] { seen.push_back(window); };
    // One callback for each expected message, run while that box is open; each stores a copy of
    // the window as it is at that moment.
    host.insideMessage = {look, look, look};
    // The capital makes the word unplayable, which brings up the box. The list is filled again
    // before each click because every draw takes its word out.
    words = {"Zon"};
    pupils.SelectGroup(2);
    words = {"Zon"};
    pupils.SelectLevel(3);
    words = {"Zon"};
    host.typed = {"Tim"};
    pupils.OnCmdnllClick();
    ASSERT_EQ(seen.size(), 3U);
    // Seen from inside the first box: button 2 is already grey and button 0 is free again, so the
    // window was updated before the word was drawn.
    EXPECT_FALSE(seen[0].cmdEnabled[2]);
    EXPECT_TRUE(seen[0].cmdEnabled[0]);
    EXPECT_EQ(seen[0].lblnivo, "groep 5");
    EXPECT_FALSE(seen[1].knopEnabled[3]);
    EXPECT_TRUE(seen[1].knopEnabled[0]);
    EXPECT_EQ(seen[1].lblpakket, "nivo 4");
    EXPECT_EQ(seen[2].frascore, ScoreCaption("Tim"));
}

TEST_F(Classroom, AnIndexWithoutAButtonChangesNothing) {
    Start({"kip"});
    PlayATurnAndMissOnce();
    const turn::TurnState before = turn();
    const WindowState windowBefore = window;
    // The valid indexes run from 0 to the count minus one, so -1 and the count itself are the
    // nearest values outside. The score and the miss played before would show any reset.
    pupils.SelectGroup(-1);
    pupils.SelectGroup(kGroupButtonCount);
    pupils.SelectLevel(-1);
    pupils.SelectLevel(kLevelButtonCount);
    EXPECT_EQ(turn(), before);
    EXPECT_EQ(window, windowBefore);
}

TEST_F(Classroom, AGroupClickInsideTheFrownLeavesTheNewTurnStanding) {
    Start({"kip", "zon"});
    // Runs while GuessLetter waits in its pause, so the group click draws "zon" and resets the
    // turn before the guess has finished.
    host.insidePause.push_back([&] { pupils.SelectGroup(2); });
    Pick('a');  // wrong: the pirate frowns, and the group button is clicked meanwhile
    EXPECT_TRUE(host.messages.empty());  // neither a win nor a hanging for the new word
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    // The guess goes on after the pause but must not count its miss against the new turn, nor take
    // its letter from the fresh 26.
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_TRUE(GallowsEmpty());
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(window.lblnivo, "groep 5");
    // The frown belongs to the turn that was replaced and must not linger on the new one.
    EXPECT_FALSE(scene.Frowning());
}

}  // namespace
}  // namespace raadsloep::window
