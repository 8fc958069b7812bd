// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's name, "Nieuwe leerling" and the group and level buttons, as the pupil meets them:
// the prompts and messages, the score frame, the counters and the word laid out.
#include "pupils/pupils.h"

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

#include "support/game_driver.h"
#include "support/shown_cells.h"

namespace raadsloep::pupils {
namespace {

using ::testing::ElementsAre;
using wordstore::PickedWord;
namespace input = game::input;

// One request for a word, as the game made it. Equality lets ElementsAre match whole requests, and
// PrintTo makes a failed match read as "group 3 level 1" instead of raw bytes.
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
    // Writes the pupil and the choice straight into the state, without a prompt or a group click,
    // then lets a new-word click take the first of nextWords. With {"kip", "zon", "vis"} the pupil
    // faces "kip", and "zon" and "vis" wait in the queue.
    void Start(std::deque<std::string> nextWords) {
        words = std::move(nextWords);
        turn::TurnState& state = game.game.engine().state();
        state.groupNumber = kFirstGroup;
        state.levelNumber = kFirstLevel;
        state.pupilName = "Sanne";
        state.previousName = "Sanne";
        ChoiceState& choices = game.game.choices();
        choices.scoreCaption = ScoreCaption("Sanne");
        // Group 3 and level 1 were set without their buttons, so the buttons at index 0 are greyed
        // by hand to match. Otherwise the expected button rows, such as false for group 3 after a
        // level click, would start from a state that contradicts the numbers.
        choices.canChooseGroup[0] = false;
        choices.canChooseLevel[0] = false;
        game.Play(input::NewWordClicked{});
        // The request for the first word is forgotten, along with the boxes, so that a test counts
        // only what its own clicks bring about.
        asked.clear();
        game.boxes.clear();
    }

    // One turn won on the first letters of the word, then one wrong letter: something to reset.
    void PlayATurnAndMissOnce() {
        // Loops over a copy, because the pick that completes the word lays out the next one and so
        // changes currentWord under the loop. After Start({"kip", "zon"}) it picks k, i and p, and
        // "zon" is then the word in play.
        for (const char letter : std::string(turn().currentWord)) {
            Pick(letter);
        }
        // Wrong for the word that follows in these tests: neither "zon" nor the fallback "leeg"
        // has an x. It leaves a wrong guess and a used letter on top of the score of 1, so a reset
        // that forgets one of them shows up.
        Pick('x');
        game.boxes.clear();
        asked.clear();
    }

    void Pick(char letter) { game.Play(input::LetterPicked{.letter = letter}); }

    std::vector<std::string> Cells() const { return raadsloep::testing::ShownCells(turn()); }

    // The shapes and lines are flags, so std::identity serves as the predicate: a single one that
    // is set makes this false.
    bool GallowsEmpty() const {
        const auto& picture = game.game.scene().state();
        return std::none_of(picture.gallowsShapes.begin(), picture.gallowsShapes.end(),
                            std::identity{}) &&
               std::none_of(picture.gallowsLines.begin(), picture.gallowsLines.end(),
                            std::identity{});
    }

    // A reference to the live state, not a snapshot. A test that compares before and after has to
    // copy it into a value first, or it would compare the state with itself.
    const turn::TurnState& turn() const { return game.game.engine().state(); }
    const ChoiceState& choices() const { return game.game.choices(); }
    const scene::SceneState& picture() const { return game.game.scene().state(); }

    // Declared before the game, together with asked, since the game's word source uses both:
    // members are built in this order and destroyed in reverse, so the two exist for as long as
    // the game does.
    std::deque<std::string> words;
    std::vector<Asked> asked;
    // Stands in for the word store: notes the group and level of each request and hands out the
    // queued words in order. The group and level do not influence the word; tests check them
    // through asked.
    testing::GameDriver game{[this](std::int16_t group, std::int16_t level) {
        asked.push_back({group, level});
        PickedWord picked{.word = "leeg", .problem = {}, .path = {}};
        // With the queue empty the word stays "leeg", so a test may queue fewer words than the
        // game asks for. After Start({"kip"}) and a won turn, for example, the pupil faces "leeg".
        if (!words.empty()) {
            picked.word = words.front();
            words.pop_front();
        }
        return picked;
    }};
};

TEST(ScoreCaption, IsolatesTheNameInItsOwnDirection) {
    // The name is four Hebrew letters, which run from right to left. U+2068 and U+2069 around it
    // isolate its direction, so it cannot reorder the Dutch words of the caption.
    EXPECT_EQ(ScoreCaption("\u05E9\u05DC\u05D5\u05DD"),
              "Score van \u2068\u05E9\u05DC\u05D5\u05DD\u2069");
}

// Names given after "Nieuwe leerling": accepted as typed, or refused with a message.

struct NameCase {
    // Also becomes the last part of the test's name, where GoogleTest accepts no blanks or
    // punctuation, and must be unique within the suite.
    const char* name;
    std::string typed;
    const char* refusal;  // the message, or nullptr for a name that is taken
    // How the Qt host measures the text, where one per code point would not tell.
    std::optional<TextShape> shape = std::nullopt;
    friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }
};

class NameTest : public Classroom, public ::testing::WithParamInterface<NameCase> {};

const char* const kTooLong = "Je naam is te lang. Geef een naam met hoogstens 12 letters.";
const char* const kHidden =
    "In je naam staat een teken dat je niet kunt zien. Typ je naam met gewone letters.";

// The characters are counted by the host (here one per code point); the rules are the game's.
TEST_P(NameTest, IsAcceptedUpToTwelveCharactersWithoutHiddenOnes) {
    // Each case types its name over that of "Sanne". A name that is taken ends there; a refused
    // one must bring one message and a second prompt, which "Tim" answers.
    const NameCase& c = GetParam();
    Start({"kip", "zon", "vis"});
    if (c.shape) {
        // Registered under the exact text typed, and before the click, because the host is asked
        // to measure the name while the prompt is being handled.
        game.host.shapes[c.typed] = *c.shape;
    }
    // "Tim" is there for the refused names only. When the first name is taken he stays unused,
    // which the count of one prompt confirms.
    game.typed = {c.typed, "Tim"};
    game.Play(input::NewPupilClicked{});

    const std::string expectedName = c.refusal == nullptr ? c.typed : "Tim";
    EXPECT_EQ(turn().pupilName, expectedName);
    EXPECT_EQ(turn().previousName, expectedName);
    EXPECT_EQ(choices().scoreCaption, "Score van \u2068" + expectedName + "\u2069");
    if (c.refusal == nullptr) {
        EXPECT_EQ(game.Prompts().size(), 1U);
        EXPECT_TRUE(game.Messages().empty());
        return;
    }
    // ASSERT, here and for the prompts below, because the next line indexes the list and would
    // read past its end if the box had not come.
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_EQ(game.Messages()[0], Box::Message(c.refusal, "Oeps !", MessageStyle::kOk));
    ASSERT_EQ(game.Prompts().size(), 2U);
    EXPECT_EQ(game.Prompts()[1].defaultText, "Sanne");  // not the refused name
}

// The cases sit on both sides of each limit: 12 characters pass and 13 do not, two marks on a
// letter pass and three do not. The name of four times "Zoë" has 12 characters in 16 bytes of
// UTF-8, so a count of bytes would wrongly refuse it.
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

// Start is not called, so no previous name is set and the prompt is the welcoming one with an
// empty default. The two empty answers are cancels, each of which brings the same prompt back; the
// third prompt gets "Tim".
TEST_F(Classroom, TheFirstPromptComesBackOnCancelAndThenSkipsTheGroupChoice) {
    game.game.engine().state().groupNumber = kFirstGroup;
    game.typed = {"", "", "Tim"};
    game.Play(input::NewPupilClicked{});
    ASSERT_EQ(game.Prompts().size(), 3U);
    for (const Box& prompt : game.Prompts()) {
        EXPECT_EQ(prompt, Box::Prompt("Hoe heet je ?", "Welkom bij Raadsloep !", ""));
    }
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_EQ(choices().scoreCaption, ScoreCaption("Tim"));
    EXPECT_EQ(turn().previousName, "Tim");
    EXPECT_TRUE(asked.empty());  // a cancel counts as taking the name back: no new word
}

// The counterpart of the test above: the name comes at once, without a cancel before it, and then
// the game does ask for a word.
TEST_F(Classroom, ANameAtTheFirstPromptChoosesTheGroupAfresh) {
    game.game.engine().state().groupNumber = kFirstGroup;
    game.game.engine().state().levelNumber = kFirstLevel;
    game.typed = {"Tim"};
    game.Play(input::NewPupilClicked{});
    EXPECT_THAT(asked, ElementsAre(Asked{3, 1}));
    EXPECT_EQ(choices().groupCaption, "groep 3");
    EXPECT_THAT(choices().canChooseGroup, ElementsAre(false, true, true, true, true, true));
}

TEST_F(Classroom, NieuweLeerlingOffersThePreviousNameAndCancelLeavesTheGameAsItWas) {
    Start({"kip", "zon"});
    PlayATurnAndMissOnce();
    // Copies, taken after a won turn and a miss. The score, the wrong guess and the drawing all
    // differ from a fresh start, so a cancel that reset any of them would fail the comparisons.
    const turn::TurnState before = turn();
    const ChoiceState choicesBefore = choices();
    const scene::SceneState pictureBefore = picture();

    game.Play(input::NewPupilClicked{});  // nothing typed: cancelled
    ASSERT_EQ(game.Prompts().size(), 1U);
    EXPECT_EQ(game.Prompts()[0].defaultText, "Sanne");
    EXPECT_EQ(turn(), before);
    EXPECT_EQ(choices(), choicesBefore);
    EXPECT_EQ(picture(), pictureBefore);
    EXPECT_TRUE(asked.empty());
}

TEST_F(Classroom, NieuweLeerlingWithANameStartsTheCountAfresh) {
    // The second pass goes on with the same game. Start writes no score itself, so the score of
    // "1" asserted below also relies on the first pass having brought the count back to zero.
    for (const std::string name : {"Sanne", "Piet"}) {  // the default confirmed, or a new one
        Start({"kip", "zon", "vis"});
        PlayATurnAndMissOnce();
        ASSERT_EQ(turn().scoreShown, "1");
        game.typed = {name};
        // Read just before the click and compared as a difference, since the counter runs on from
        // one pass to the next.
        const std::uint64_t greeted = game.game.pupils().namesGiven();
        game.Play(input::NewPupilClicked{});
        EXPECT_EQ(game.game.pupils().namesGiven(), greeted + 1) << "the new pupil is greeted";
        EXPECT_EQ(turn().scoreShown, "0") << name;
        EXPECT_EQ(turn().turnCountShown, "0") << name;
        EXPECT_EQ(turn().turnsWord, "beurten") << name;
        // "kip" was won and "zon" was in play, so the new pupil gets the third word of the queue.
        // One request in asked shows that no word was skipped on the way.
        EXPECT_EQ(turn().currentWord, "vis") << name;
        EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . ")) << name;
        EXPECT_EQ(turn().lettersLeft.size(), 26U) << name;
        EXPECT_TRUE(GallowsEmpty()) << name;
        EXPECT_THAT(asked, ElementsAre(Asked{3, 1})) << name;
        EXPECT_EQ(choices().scoreCaption, ScoreCaption(name));
        EXPECT_EQ(turn().previousName, name);
    }
}

// A group or level click after one won turn and one wrong letter.

struct ChoiceCase {
    const char* name;
    // Played in order within one test; the fields below describe the state after the last click.
    std::vector<game::Input> clicks;
    std::string groupCaption;
    std::string levelCaption;
    // Index 0 stands for group 3, so group 5 is index 2. The level row below starts at level 1.
    // False marks the greyed button.
    std::array<bool, kGroupButtonCount> canChooseGroup;
    std::array<bool, kLevelButtonCount> canChooseLevel;
    Asked asked;
    const char* word;
    friend void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }
};

class ChoiceTest : public Classroom, public ::testing::WithParamInterface<ChoiceCase> {};

// Works on a turn in progress, "zon" with one miss after "kip" was won, so that each count checked
// below had something to lose. The clicks must clear the turn and the counts but keep the pupil's
// name.
TEST_P(ChoiceTest, StartsTheCountAfreshAndGreysOnlyTheChosenButton) {
    const ChoiceCase& c = GetParam();
    Start({"kip", "zon", "vis", "uil"});
    PlayATurnAndMissOnce();
    ASSERT_EQ(turn().turnCountShown, "1");
    ASSERT_EQ(turn().turnsWord, "beurt");
    // Starts the rain before the clicks, so that the check near the end can tell a drawing that
    // was cleared of its gallows from one that was reset altogether.
    game.game.scene().Storm();

    for (const game::Input& click : c.clicks) {
        game.Play(click);
    }
    EXPECT_EQ(choices().groupCaption, c.groupCaption);
    EXPECT_EQ(choices().levelCaption, c.levelCaption);
    EXPECT_EQ(choices().canChooseGroup, c.canChooseGroup);
    EXPECT_EQ(choices().canChooseLevel, c.canChooseLevel);
    ASSERT_FALSE(asked.empty());
    // Only the last request counts, as each click asks for a word of its own. Group 6 followed by
    // level 3 takes "vis" and then "uil", and the last request must carry both choices: group 6,
    // level 3.
    EXPECT_EQ(asked.back(), c.asked);
    EXPECT_EQ(turn().groupNumber, c.asked.group);
    EXPECT_EQ(turn().levelNumber, c.asked.level);

    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCount, 0);
    EXPECT_EQ(turn().scoreShown, "0");
    EXPECT_EQ(turn().turnCountShown, "0");
    EXPECT_EQ(turn().turnsWord, "beurten");
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_EQ(turn().currentWord, c.word);
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_TRUE(GallowsEmpty());
    EXPECT_TRUE(picture().rain);  // the weather is not the buttons' business
    EXPECT_EQ(turn().pupilName, "Sanne");
    EXPECT_EQ(choices().scoreCaption, ScoreCaption("Sanne"));
    EXPECT_TRUE(game.Messages().empty());
}

// Indexes count buttons, not groups or levels: index 2 gives group 5 and index 1 gives level 2. A
// single click expects "vis", the third word queued; the case with two clicks expects the fourth,
// "uil".
INSTANTIATE_TEST_SUITE_P(Buttons, ChoiceTest,
                         ::testing::Values(ChoiceCase{"GroupFive",
                                                      {input::GroupChosen{.index = 2}},
                                                      "groep 5",
                                                      "nivo 1",
                                                      {true, true, false, true, true, true},
                                                      {false, true, true, true, true},
                                                      {5, 1},
                                                      "vis"},
                                           ChoiceCase{"GroupEight",
                                                      {input::GroupChosen{.index = 5}},
                                                      "groep 8",
                                                      "nivo 1",
                                                      {true, true, true, true, true, false},
                                                      {false, true, true, true, true},
                                                      {8, 1},
                                                      "vis"},
                                           ChoiceCase{"LevelTwo",
                                                      {input::LevelChosen{.index = 1}},
                                                      "groep 3",
                                                      "nivo 2",
                                                      {false, true, true, true, true, true},
                                                      {true, false, true, true, true},
                                                      {3, 2},
                                                      "vis"},
                                           ChoiceCase{"LevelFive",
                                                      {input::LevelChosen{.index = 4}},
                                                      "groep 3",
                                                      "nivo 5",
                                                      {false, true, true, true, true, true},
                                                      {true, true, true, true, false},
                                                      {3, 5},
                                                      "vis"},
                                           ChoiceCase{"GroupThenLevelKeepEachOther",
                                                      {input::GroupChosen{.index = 3},
                                                       input::LevelChosen{.index = 2}},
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
    words = {"Zon"};
    // Step instead of Play, because the box has to be still open when the choice is checked: the
    // buttons and the caption must already show group 5 behind it.
    game.Step(input::GroupChosen{.index = 2});
    ASSERT_TRUE(game.game.showingBox());
    EXPECT_FALSE(choices().canChooseGroup[2]);
    EXPECT_TRUE(choices().canChooseGroup[0]);
    EXPECT_EQ(choices().groupCaption, "groep 5");
    game.Ok();
    // Queued again before each click, since the previous request took the word out of the queue
    // and the next would otherwise get the playable "leeg".
    words = {"Zon"};
    game.Step(input::LevelChosen{.index = 3});
    ASSERT_TRUE(game.game.showingBox());
    EXPECT_FALSE(choices().canChooseLevel[3]);
    EXPECT_TRUE(choices().canChooseLevel[0]);
    EXPECT_EQ(choices().levelCaption, "nivo 4");
    game.Ok();
    words = {"Zon"};
    game.Step(input::NewPupilClicked{});
    game.Type("Tim");
    // One box for each of the three clicks. At this point the caption already names Tim, while
    // previousName still says Sanne; that changes only after the Ok below.
    ASSERT_EQ(game.Messages().size(), 3U);
    EXPECT_EQ(choices().scoreCaption, ScoreCaption("Tim"));
    // The name is the pupil's once the box about the group's word is gone.
    const std::uint64_t given = game.game.pupils().namesGiven();
    EXPECT_EQ(turn().previousName, "Sanne");
    game.Ok();
    EXPECT_EQ(game.game.pupils().namesGiven(), given + 1);
    EXPECT_EQ(turn().previousName, "Tim");
}

TEST_F(Classroom, AnIndexWithoutAButtonChangesNothing) {
    Start({"kip"});
    PlayATurnAndMissOnce();
    const turn::TurnState before = turn();
    const ChoiceState choicesBefore = choices();
    // The values just outside each row of buttons: -1 below the first and the count itself past
    // the last. Each is wrapped in game::Input because a braced list in a range-based for needs
    // elements of one type.
    for (const game::Input& click : {game::Input(input::GroupChosen{.index = -1}),
                                     game::Input(input::GroupChosen{.index = kGroupButtonCount}),
                                     game::Input(input::LevelChosen{.index = -1}),
                                     game::Input(input::LevelChosen{.index = kLevelButtonCount})}) {
        game.Play(click);
    }
    EXPECT_EQ(turn(), before);
    EXPECT_EQ(choices(), choicesBefore);
}

TEST_F(Classroom, AGroupClickDuringTheFrownLeavesTheNewTurnStanding) {
    Start({"kip", "zon"});
    // Step leaves the frown running, where Play would let the pick run to its end. The group click
    // then falls in the middle of it, and Settle afterwards lets whatever is still pending finish.
    game.Step(input::LetterPicked{.letter = 'a'});  // wrong: the pirate frowns
    game.Step(input::GroupChosen{.index = 2});      // and the group button is clicked meanwhile
    game.Settle();
    EXPECT_TRUE(game.Messages().empty());  // neither a win nor a hanging for the new word
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    // The miss belonged to "kip". When the frown ends late, it must not be counted against "zon",
    // draw on its gallows or use up one of its letters.
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_TRUE(GallowsEmpty());
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(choices().groupCaption, "groep 5");
    EXPECT_FALSE(game.Frowning());
}

}  // namespace
}  // namespace raadsloep::pupils
