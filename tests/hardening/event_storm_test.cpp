// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game logic under what once needed re-entry: a table of input sequences (clicks, keys and
// choices during the frown and while boxes are up, boxes answered late, waits that end under a
// box), and a storm of 100,000 random inputs. After every input the rules the pupil relies on
// hold. A storm's failure names its seed; RAADSLOEP_STORM_SEED=N runs that storm again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "pupils/name_rules.h"
#include "support/code_point_shape.h"
#include "support/game_driver.h"

namespace raadsloep::hardening {
namespace {

namespace input = game::input;
using testing::GameDriver;

// The first rule that does not hold between two inputs, or the empty text.
std::string Broken(const GameDriver& driver) {
    // The checks run in a fixed order and the first one that fails returns its text, so a later
    // check may lean on an earlier one: the cell loop indexes the word by a length that has
    // already been compared with the word's size.
    const game::Game& game = driver.game;
    const turn::TurnState& turn = game.engine().state();
    const scene::SceneState& scene = game.scene().state();
    const pupils::ChoiceState& choices = game.choices();
    const auto number = [](int n) { return std::to_string(n); };
    if (turn.score < 0 || turn.turnCount < 0 || turn.wrongCount < 0) {
        return "a counter below 0: score " + number(turn.score) + ", turnCount " +
               number(turn.turnCount) + ", wrongCount " + number(turn.wrongCount);
    }
    // A win raises both counts and a hanging only turnCount, so one win and one hanging read 1 in
    // 2, and score can at most equal turnCount.
    if (turn.score > turn.turnCount) {
        return "score " + number(turn.score) + " above turnCount " + number(turn.turnCount);
    }
    // The labels are compared as text. The singular goes with "1" alone, so 0 turns must read
    // "beurten" too.
    if (turn.scoreShown != number(turn.score) || turn.turnCountShown != number(turn.turnCount) ||
        turn.turnsWord != (turn.turnCountShown == "1" ? "beurt" : "beurten")) {
        return "the counter labels read \"" + turn.scoreShown + "\", \"" + turn.turnCountShown +
               "\", \"" + turn.turnsWord + "\" for " + number(turn.score) + " in " +
               number(turn.turnCount);
    }
    // Two equal flags mean both timers on or both off; exactly one of the two has to run at any
    // moment.
    if (scene.sharkSwims == scene.finSwims) {
        return std::string("the shark's and the fin's timers are both ") +
               (scene.sharkSwims ? "on" : "off");
    }
    for (int part = 1; part <= 9; ++part) {
        const bool shown = part <= 5 ? scene.gallowsShapes[std::size_t(part - 1)]
                                     : scene.gallowsLines[std::size_t(part - 6)];
        if (shown != (part <= turn.wrongCount)) {
            return "gallows part " + number(part) + (shown ? " shown" : " hidden") +
                   " at wrongCount " + number(turn.wrongCount);
        }
    }
    // The pirate frowns while his second runs, and past it only while a box holds the frown.
    const bool frownRuns = driver.running.count(Wait::kFrown) != 0;
    // As with the timers, equal flags are the fault: one of the two faces has to show, and not
    // both.
    if (scene.pirateAtRest == scene.pirateFrowns) {
        return "the pirate both frowns and rests, or neither";
    }
    // The two may differ in one way only: the second is over, the frown still shows and a box is
    // up. A second that runs while the pirate rests is a fault even under a box, because the
    // exception asks for pirateFrowns.
    if (frownRuns != scene.pirateFrowns && !(scene.pirateFrowns && game.showingBox())) {
        return frownRuns ? "the frown's second runs, and the pirate rests"
                         : "the pirate frowns after his second, with no box up";
    }
    // Letters may be held only as long as something holds them back, a frown or a box. Once
    // neither is there they must have been played or dropped, or they would turn up in a later
    // turn.
    if (!game.scene().Frowning() && !game.showingBox() && !game.engine().typedAhead().empty()) {
        return "letters typed during a frown wait after it: \"" + game.engine().typedAhead() + '"';
    }
    // The test for a negative length comes first, so the cast to size_t never sees one. Past this
    // point wordLength is a sound bound for indexing currentWord.
    if (turn.wordLength < 0 || turn.wordLength > turn::kCellCount ||
        std::size_t(turn.wordLength) != turn.currentWord.size()) {
        return "wordLength " + number(turn.wordLength) + " for \"" + turn.currentWord + '"';
    }
    // Cells fill from the left: for "kip" cells 0 to 2 are shown and all from 3 on are hidden,
    // whether or not their letters are guessed yet.
    for (int i = 0; i < turn::kCellCount; ++i) {
        const turn::LetterCell& cell = turn.cells[std::size_t(i)];
        if (cell.shown != (i < turn.wordLength)) {
            return "cell " + number(i) + (cell.shown ? " shown" : " hidden") + " at wordLength " +
                   number(turn.wordLength);
        }
        // This skip also keeps the lines below from reading past the word's end, since the loop
        // runs over all cells and not over the word's letters.
        if (i >= turn.wordLength || cell.caption == turn::kPlaceholder) {
            continue;
        }
        const std::string letter(1, turn.currentWord[std::size_t(i)]);
        if (cell.caption != letter) {
            return "cell " + number(i) + " shows \"" + cell.caption + "\" in \"" +
                   turn.currentWord + '"';
        }
        // A whole word guessed fills the cells behind its win box, the row as it was.
        if (turn.lettersLeft.Has(letter[0]) && !game.showingBox()) {
            return "cell " + number(i) + " shows " + letter + ", which is still in the list";
        }
    }
    if (game.startup().stage() != session::Startup::Stage::kDone) {
        return {};  // group, level and name are set as the start goes on
    }
    for (std::size_t i = 0; i < choices.canChooseGroup.size(); ++i) {
        // The button of the current group must be greyed and the others enabled, so canChooseGroup
        // must differ from "this is the group". After index 2 has chosen group 5, button 2 has to
        // be false and the rest true; equal values are the fault.
        if (choices.canChooseGroup[i] == (int(i) + pupils::kFirstGroup == turn.groupNumber)) {
            return "group button " + number(int(i)) + " wrongly enabled or greyed in group " +
                   number(turn.groupNumber);
        }
    }
    for (std::size_t i = 0; i < choices.canChooseLevel.size(); ++i) {
        if (choices.canChooseLevel[i] == (int(i) + pupils::kFirstLevel == turn.levelNumber)) {
            return "level button " + number(int(i)) + " wrongly enabled or greyed at level " +
                   number(turn.levelNumber);
        }
    }
    if (choices.groupCaption != "groep " + number(turn.groupNumber) ||
        choices.levelCaption != "nivo " + number(turn.levelNumber)) {
        return "\"" + choices.groupCaption + "\" and \"" + choices.levelCaption + "\" shown";
    }
    // Name and caption are judged only when no naming is under way, so a name box that still waits
    // for its answer does not count as a broken rule.
    if (game.pupils().naming() == pupils::Pupils::Naming::kNone &&
        (pupils::JudgeName(testing::CodePointShape(turn.pupilName)) != pupils::NameProblem::kNone ||
         choices.scoreCaption != pupils::ScoreCaption(turn.pupilName))) {
        return "the name \"" + turn.pupilName + "\" under \"" + choices.scoreCaption + '"';
    }
    // The rows and the storm answer the yes/no box with no, so a quit of any kind is a fault here.
    if (driver.quits != 0) {
        return "the game quit";
    }
    return {};
}

// The game as start-up leaves it for Tim: group 3, level 1 and the word "kip".
class Classroom {
  public:
    Classroom() {
        // Words and name are queued before the first input, because the start draws its words and
        // asks for the name while the steps below run. Both "kip" entries are used up by then, so
        // the next word a row meets is "zon", unless it queues others.
        words = {"kip", "kip"};  // the start lays out the first word twice
        driver.typed = {"Tim"};
        driver.Step(input::Loaded{});
        driver.Step(input::SplashTick{});
        driver.Settle();
    }

    // What the word store gives next: the words a row lists, then "zon" and on; group 6 has no
    // file.
    std::deque<std::string> words;
    // Declared after words, because the lambda reads that queue through this: the queue is built
    // before the driver and outlives it. The lambda ignores its second argument, so a change of
    // level alone does not alter what it returns.
    GameDriver driver{[this](std::int16_t group, std::int16_t) {
        wordstore::PickedWord picked{.word = "zon", .path = "db/" + std::to_string(group) + ".kwl"};
        // Group 6 is tested before the queue, so a refused group takes no word from it.
        if (group == 6) {
            picked = {.word = {}, .problem = wordstore::WordProblem::kNoFile, .path = picked.path};
        } else if (!words.empty()) {
            picked.word = words.front();
            words.pop_front();
        }
        return picked;
    }};
};

// One step of a row: an input, a box's answer or a wait's end.
using Step = std::function<void(GameDriver&)>;

// The input is captured by value: a step is stored in a Sequence and runs long after this call has
// returned.
Step In(game::Input in) {
    return [in](GameDriver& driver) { driver.Step(in); };
}
Step Pick(char letter) {
    return In(input::LetterPicked{.letter = letter});
}
Step Typed(char letter) {
    return In(input::LetterTyped{.letter = letter});
}
Step Answer(std::string typed) {
    return [typed](GameDriver& driver) { driver.Type(typed); };
}
Step Ok() {
    return [](GameDriver& driver) { driver.Ok(); };
}
// The row itself says when the frown's second ends, so a step can be placed exactly before or
// after that moment without any real waiting.
Step FrownOver() {
    return [](GameDriver& driver) { driver.EndWait(Wait::kFrown); };
}

struct Sequence {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique among the rows and hold no spaces.
    const char* name;
    std::vector<Step> steps;
    // What stands once the steps are done and the game has come to rest.
    std::function<void(const GameDriver&)> then;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Sequence's own
// namespace. Without it a failure would print the struct's raw bytes.
void PrintTo(const Sequence& sequence, std::ostream* out) {
    *out << sequence.name;
}

class Sequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(Sequences, KeepEveryRuleAfterEveryInput) {
    const Sequence& sequence = GetParam();
    // Each row gets its own game and word queue, so no row depends on another or on their order.
    Classroom classroom;
    GameDriver& driver = classroom.driver;
    ASSERT_EQ(Broken(driver), "") << "at the start";
    for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
        sequence.steps[i](driver);
        // The assertion ends the test at the first broken rule, so the step named, counted from 1,
        // is the one that broke it and not a later consequence.
        ASSERT_EQ(Broken(driver), "") << "after step " << i + 1;
    }
    // A row may stop with waits still running or letters still held; the rules have to hold again
    // after these have played out, and only then does the row's own check look at the result.
    driver.Settle();
    ASSERT_EQ(Broken(driver), "") << "at rest";
    sequence.then(driver);
}

const turn::TurnState& Turn(const GameDriver& driver) {
    return driver.game.engine().state();
}

INSTANTIATE_TEST_SUITE_P(
    DuringWaits, Sequences,
    ::testing::Values(
        Sequence{"GroupDuringTheFrown",
                 {Pick('a'), In(input::GroupChosen{.index = 2}), Pick('z'), FrownOver()},
                 [](const GameDriver& d) {
                     // Button index 2 stands for group 5, as the groups start at 3.
                     EXPECT_EQ(Turn(d).groupNumber, 5);
                     // The wrong a belonged to the turn that the change of group replaced, so it
                     // must not carry over to the new word.
                     EXPECT_EQ(Turn(d).wrongCount, 0);
                     EXPECT_TRUE(Turn(d).lettersLeft.Has('z'));  // refused during the frown
                 }},
        Sequence{"AGroupWithoutWordsDuringTheFrown",
                 {Pick('a'), In(input::GroupChosen{.index = 3}), FrownOver(), Pick('k'), Ok()},
                 [](const GameDriver& d) {
                     // Index 3 is group 6, for which the Classroom returns kNoFile. With no word
                     // laid out the picked k can neither hit nor miss.
                     EXPECT_EQ(Turn(d).score, 0);
                     // No word means no letters on offer; a full row here would let the pupil play
                     // against nothing.
                     EXPECT_TRUE(Turn(d).lettersLeft.empty());
                 }},
        Sequence{"AWrongWordDuringTheFrownHangsAtTheNinth",
                 {Pick('a'),     FrownOver(), Pick('b'),   FrownOver(),
                  Pick('c'),     FrownOver(), Pick('d'),   FrownOver(),
                  Pick('e'),     FrownOver(), Pick('f'),   FrownOver(),
                  Pick('g'),     FrownOver(), Pick('h'),   In(input::GuessWordClicked{}),
                  Answer("kop"), Typed('z'),  FrownOver(), Ok()},
                 [](const GameDriver& d) {
                     // The letters a to h are eight misses against "kip", and the guess "kop" is
                     // the ninth, made while the pirate still frowns over the h. The hanging
                     // counts one turn.
                     EXPECT_EQ(Turn(d).turnCount, 1);
                     // The start has used both queued words, so the turn after the hanging gets
                     // the default word.
                     EXPECT_EQ(Turn(d).currentWord, "zon");
                     EXPECT_EQ(Turn(d).lettersLeft.size(), 26U);  // the typed z went with the turn
                 }},
        Sequence{"ARightWordDuringTheFrownWins",
                 {Pick('a'), In(input::GuessWordClicked{}), FrownOver(), Answer(" KIP "), Ok()},
                 [](const GameDriver& d) { EXPECT_EQ(Turn(d).score, 1); }},
        Sequence{"LettersTypedDuringTheFrownWinAfterIt",
                 {Pick('a'), Typed('k'), Typed('i'), Typed('p'), Typed('z'), FrownOver(), Ok()},
                 [](const GameDriver& d) {
                     // The typed k, i and p are held while the pirate frowns over the a and played
                     // after it, which completes "kip".
                     EXPECT_EQ(Turn(d).score, 1);
                     // The miss with a belongs to the turn just won; the next word starts with an
                     // empty gallows.
                     EXPECT_EQ(Turn(d).wrongCount, 0);
                 }},
        Sequence{"ANewPupilDuringTheFrown",
                 {Pick('a'), In(input::NewPupilClicked{}), FrownOver(), Answer("Sanne")},
                 [](const GameDriver& d) {
                     EXPECT_EQ(Turn(d).pupilName, "Sanne");
                     EXPECT_EQ(Turn(d).wrongCount, 0);
                     // The second runs out while the name box is up, which Broken allows. Once the
                     // box is answered nothing may keep the frown there.
                     EXPECT_FALSE(d.Frowning());
                 }},
        Sequence{"StopDuringTheFrownAnsweredNo",
                 {Pick('a'), In(input::StopClicked{}), FrownOver(),
                  [](GameDriver& d) { d.Say(MessageAnswer::kNo); }, Pick('k')},
                 [](const GameDriver& d) { EXPECT_EQ(Turn(d).cells[0].caption, "k"); }},
        Sequence{"FinTicksAndClicksWhileTheWinBoxIsUp",
                 {Pick('k'), Pick('i'), Pick('p'), In(input::FinTick{}), In(input::SharkTick{}),
                  Pick('z'), In(input::GroupChosen{.index = 4}), Typed('z'), Ok()},
                 [](const GameDriver& d) {
                     // The word is won by the third pick, and whatever comes after it reaches the
                     // game under the win box, so the score must stay at one.
                     EXPECT_EQ(Turn(d).score, 1);
                     // Index 4 would be group 7; a click that got through the box would show here.
                     EXPECT_EQ(Turn(d).groupNumber, 3);
                     // A full alphabet shows that neither the picked z nor the typed one was
                     // carried over into the new turn. As "zon" has a z, wrongCount alone would
                     // not reveal it.
                     EXPECT_EQ(Turn(d).lettersLeft.size(), 26U);
                 }},
        Sequence{"AnswersOfBoxesGoneBefore",
                 {In(input::GuessWordClicked{}), Answer(""), In(input::InfoChosen{}),
                  In(input::BoxAnswered{.box = 1, .answer = BoxAnswer::Typed("kip")}), Ok(),
                  In(input::BoxAnswered{.box = 2, .answer = BoxAnswer::Typed("kip")})},
                 [](const GameDriver& d) { EXPECT_EQ(Turn(d).score, 0); }},
        Sequence{
            "WaitsThatEndTwiceOrLate",
            {In(input::WaitOver{.wait = Wait::kFrown}), Pick('a'), FrownOver(),
             In(input::WaitOver{.wait = Wait::kFrown}), In(input::WaitOver{.wait = Wait::kSplash}),
             In(input::WaitOver{.wait = Wait::kStartUp}), In(input::SplashTick{}), Pick('z')},
            [](const GameDriver& d) { EXPECT_EQ(Turn(d).wrongCount, 2); }}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// The storm: random inputs, whatever is up, a random answer to each box and waits ending in any
// order.

constexpr int kStormInputs = 100'000;
// Fixed, so that an ordinary run gives the same storm each time and a failure does not come and go
// by chance.
constexpr std::uint64_t kDefaultSeed = 20'240'611;
constexpr std::size_t kTrailLength = 40;

// The variable is read as a decimal number. Text that does not start with one gives 0, and the
// storm then runs with seed 0.
std::uint64_t StormSeed() {
    const char* chosen = std::getenv("RAADSLOEP_STORM_SEED");
    return chosen != nullptr ? std::strtoull(chosen, nullptr, 10) : kDefaultSeed;
}

// Filled by Storm as it goes. The inputs count also bounds the storm. One input can count under
// both a frown and a box, as a frown may last behind a box, so the figures need not add up.
struct Figures {
    int inputs = 0;
    int duringFrowns = 0;  // given while the pirate frowned
    int whileBoxesUp = 0;  // given while a box was up, its answer not counted
    int wins = 0;
    int hangs = 0;
    int refusals = 0;
};

// Plays the storm: Run calls Next, which chooses one input by what is up at that moment, and Give
// passes it to the game and tallies what came of it. Inputs, answers and the words dealt all draw
// from one generator, so the seed fixes the whole run. An extra or missing draw anywhere shifts
// all that follow, and a seed noted earlier then stands for another storm.
class Storm {
  public:
    explicit Storm(std::uint64_t seed) : random_(seed) {}

    // The start-up, then random inputs until the storm is over or a rule is broken; returns
    // the broken rule, or the empty text.
    std::string Run() {
        // Loaded comes first and counts as input 1; the ticks that carry the start further come
        // from AnyInput.
        Give(input::Loaded{}, "start");
        std::string broken = Broken(driver_);
        // Next gives exactly one input on each of its paths, so the loop ends at exactly
        // kStormInputs and the test can compare for equality.
        while (broken.empty() && figures_.inputs < kStormInputs) {
            Next();
            // The fault noted by Give goes first: Broken sees only the state after an input, and a
            // pick wrongly taken during a frown can leave a state that keeps all its rules.
            broken = brokenByAPick_.empty() ? Broken(driver_) : brokenByAPick_;
        }
        return broken;
    }

    const Figures& figures() const { return figures_; }

    std::string Trail() const {
        std::string trail;
        for (const std::string& step : trail_) {
            trail += "  " + step + '\n';
        }
        return trail;
    }

  private:
    int Uniform(int low, int high) {
        // Both bounds can be drawn. The standard fixes the numbers of mt19937_64 but not how a
        // distribution uses them, so a seed may give a different storm with another standard
        // library.
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // Draws bytes, not characters: where the alphabet holds a two-byte letter its halves are drawn
    // apart, so the text may be invalid UTF-8. That is wanted for guesses and names.
    std::string RandomText(std::string_view alphabet, int shortest, int longest) {
        std::string text(static_cast<std::size_t>(Uniform(shortest, longest)), ' ');
        for (char& c : text) {
            c = alphabet[static_cast<std::size_t>(Uniform(0, int(alphabet.size()) - 1))];
        }
        return text;
    }

    // Few letters, so that words repeat letters and picks often hit.
    static constexpr std::string_view kWordLetters = "aeiklmnorst";

    wordstore::PickedWord NextWord(std::int16_t group) {
        wordstore::PickedWord picked;
        picked.path = "db/" + std::to_string(group) + ".kwl";
        // Of 100 draws, 3 find no file, 3 give a word that is too long, 3 one that cannot be
        // spelled, and 91 a usable word of 1 to 16 letters.
        const int kind = Uniform(0, 99);
        if (kind < 3) {
            picked.problem = wordstore::WordProblem::kNoFile;
        } else if (kind < 6) {
            picked.word = RandomText(kWordLetters, 17, 40);  // longer than the cells
        } else if (kind < 9) {
            // refused: the letter row cannot spell them
            static constexpr std::array<std::string_view, 3> kUnpickable{"Kat", "caf\xc3\xa9",
                                                                         "a b"};
            picked.word = kUnpickable[static_cast<std::size_t>(Uniform(0, 2))];
        } else {
            picked.word = RandomText(kWordLetters, 1, 16);
        }
        return picked;
    }

    std::string RandomGuess() {
        const std::string& word = driver_.game.engine().state().currentWord;
        // Of 20 guesses 3 are the word itself, 4 are empty, 1 is the word in capitals between
        // blanks, 1 is a mix of odd bytes, and 11 are random words, which are nearly always wrong.
        // This way boxes end in wins as well as misses.
        const int kind = Uniform(0, 19);
        if (kind < 3) {
            return word;
        }
        if (kind < 7) {
            return {};  // cancelled
        }
        if (kind == 7) {
            // For "kip" this gives a space, KIP and a tab. Only a to z are raised, by arithmetic,
            // so the result does not hang on the locale.
            std::string shouted = ' ' + word + '\t';  // the same word to the game
            std::transform(shouted.begin(), shouted.end(), shouted.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
            return shouted;
        }
        if (kind == 8) {
            return RandomText(" aAkK\xc3\xa9", 1, 20);
        }
        return RandomText(kWordLetters, 1, 16);
    }

    std::string RandomName() {
        const int kind = Uniform(0, 4);
        if (kind == 0) {
            return {};  // takes the previous name back
        }
        if (kind == 1) {
            return RandomText("abcdeZ \xc3\xab", 13, 24);  // too long
        }
        // The seven signs include a space, so a short name may also begin or end with one, or be
        // nothing but spaces.
        return kind == 2 ? "Zo\xc3\xab" : RandomText("abcdeZ ", 1, 12);
    }

    void Give(const game::Input& in, std::string what) {
        ++figures_.inputs;
        // Counted before the step, as the input may itself end or start a frown; what matters is
        // the state it arrived in.
        figures_.duringFrowns += driver_.Frowning() ? 1 : 0;
        // New boxes are added at the end of the driver's list, so the entries from this index on
        // are those the input opened.
        const std::size_t boxesBefore = driver_.boxes.size();
        Remember("#" + std::to_string(figures_.inputs) + ": " + std::move(what));
        const bool pickWhileFrowning =
            driver_.Frowning() && std::holds_alternative<input::LetterPicked>(in);
        // A copy, not a reference: a reference would follow the step, and the comparison below
        // would hold the state against itself.
        const turn::TurnState before = driver_.game.engine().state();
        driver_.Step(in);
        if (pickWhileFrowning && !(driver_.game.engine().state() == before)) {
            brokenByAPick_ = "a letter pick while the pirate frowned changed the turn";
        }
        // Going through the new entries alone counts each box once, when it opens, and misses none
        // if one input opens several.
        for (std::size_t i = boxesBefore; i < driver_.boxes.size(); ++i) {
            const Box& box = driver_.boxes[i];
            figures_.wins += box.title.starts_with("Prima ") ? 1 : 0;
            figures_.hangs += box.title.starts_with("Jammer ") ? 1 : 0;
            figures_.refusals += box.text.starts_with("De woorden van groep") ? 1 : 0;
        }
    }

    // While a box is up it is mostly answered, and now and then a tick, a wait's end or a click
    // the box keeps from the window comes first.
    void Next() {
        // With a box up, three in four inputs answer it; the fourth falls through to a wait's end
        // or some other input that arrives under the box.
        if (driver_.game.showingBox() && Uniform(0, 3) != 0) {
            AnswerTheBox();
            return;
        }
        figures_.whileBoxesUp += driver_.game.showingBox() ? 1 : 0;
        // If waits run, one in five of the remaining inputs ends one of them, chosen evenly and
        // not by which started first, so they end in any order.
        if (!driver_.running.empty() && Uniform(0, 4) == 0) {
            auto wait = driver_.running.begin();
            std::advance(wait, Uniform(0, int(driver_.running.size()) - 1));
            // Copied out first, because erasing the entry makes the iterator invalid.
            const Wait over = *wait;
            // Erased before the input is given: if the game starts the same wait again in answer,
            // that new entry must stay, as Broken compares it with the frown.
            driver_.running.erase(wait);
            Give(input::WaitOver{.wait = over}, "the end of wait " + std::to_string(int(over)));
            return;
        }
        AnyInput();
    }

    void AnswerTheBox() {
        // The reference is used only to build the answer and its description, both ready before
        // Give steps the game, which may add a box to the list.
        const Box& box = driver_.box();
        BoxAnswer answer;
        if (box.kind == Box::Kind::kTextPrompt) {
            // Names and guesses come through the same kind of box, so the prompt's text decides
            // which sort of answer to draw.
            answer.typed = box.text == "Hoe heet je ?" ? RandomName() : RandomGuess();
        } else if (box.style == MessageStyle::kYesNo) {
            answer.button = MessageAnswer::kNo;  // the storm goes on
        }
        // Boxes are numbered from 1, so the size of the list is the number of the newest one.
        // Answers to older numbers are tried in the table above.
        Give(input::BoxAnswered{.box = driver_.boxes.size(), .answer = answer},
             "answer \"" + answer.typed + "\" to \"" + box.title + '"');
    }

    void AnyInput() {
        const turn::TurnState& state = driver_.game.engine().state();
        // Before the start shows it the window takes nothing: only the timers tick.
        if (driver_.game.startup().stage() != session::Startup::Stage::kDone) {
            Give(Uniform(0, 1) == 0 ? game::Input(input::SplashTick{})
                                    : game::Input(input::FinTick{}),
                 "a tick during the start");
            return;
        }
        // Weights of letter, right letter, typed letter, Woord raden, group, level, Nieuwe
        // leerling, the menu, fin tick, splash tick.
        static const std::array<int, 10> kWeights{25, 12, 10, 12, 3, 3, 2, 2, 25, 2};
        // The weights are relative and add up to 96, so a letter pick comes 25 times in 96. The
        // case numbers below are positions in the table and must move with it.
        std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
        switch (pick(random_)) {
            case 0: {
                // also a letter no longer offered, and what is no letter at all
                const char letter = "abcdefghijklmnopqrstuvwxyz0!"[Uniform(0, 27)];
                Give(input::LetterPicked{.letter = letter}, std::string("pick ") + letter);
                break;
            }
            case 1: {
                // Takes the first letter on offer that the word contains, so that turns get won at
                // a useful rate. Without such a letter, as when no word is laid out, a stays as
                // the pick.
                char letter = 'a';
                for (const char left : state.lettersLeft.InOrder()) {
                    if (state.currentWord.find(left) != std::string::npos) {
                        letter = left;
                        break;
                    }
                }
                Give(input::LetterPicked{.letter = letter},
                     std::string("pick ") + letter + " of \"" + state.currentWord + '"');
                break;
            }
            case 2: {
                // The first eleven are the letters random words are made of; z is in none of them,
                // K tries a capital and 1 a key that is no letter.
                const char letter = "aeiklmnorstzK1"[Uniform(0, 13)];
                Give(input::LetterTyped{.letter = letter}, std::string("type ") + letter);
                break;
            }
            case 3:
                Give(input::GuessWordClicked{}, "Woord raden on \"" + state.currentWord + '"');
                break;
            case 4: {
                const int index = Uniform(-1, 6);  // also a button that is not there
                Give(input::GroupChosen{.index = index}, "group " + std::to_string(index));
                break;
            }
            case 5: {
                const int index = Uniform(-1, 5);
                Give(input::LevelChosen{.index = index}, "level " + std::to_string(index));
                break;
            }
            case 6:
                Give(input::NewPupilClicked{}, "Nieuwe leerling");
                break;
            case 7: {
                static const std::array<game::Input, 4> kMenu{
                    input::InfoChosen{}, input::RulesChosen{}, input::KeysChosen{},
                    input::StopClicked{}};
                const int item = Uniform(0, 3);
                Give(kMenu[static_cast<std::size_t>(item)], "menu " + std::to_string(item));
                break;
            }
            case 8:
                // One weight serves both swimming timers, half each, and the trail names either a
                // fin tick. The timer that is off ticks as well, as a late tick would.
                Give(Uniform(0, 1) == 0 ? game::Input(input::SharkTick{})
                                        : game::Input(input::FinTick{}),
                     "fin tick");
                break;
            default:
                Give(input::SplashTick{}, "splash tick");
                break;
        }
    }

    void Remember(std::string step) {
        // The newest step goes in before the oldest drops out, so the trail always ends with the
        // input that broke the rule.
        trail_.push_back(std::move(step));
        if (trail_.size() > kTrailLength) {
            trail_.pop_front();
        }
    }

    // Declared before driver_, whose word source draws from it, so the generator is ready before
    // the driver is built.
    std::mt19937_64 random_;
    GameDriver driver_{[this](std::int16_t group, std::int16_t) { return NextWord(group); }};
    Figures figures_;
    std::deque<std::string> trail_;
    // Set by Give and never cleared: the first such fault ends the storm in Run.
    std::string brokenByAPick_;
};

TEST(EventStorm, EveryRuleHoldsAfterEveryInput) {
    const std::uint64_t seed = StormSeed();
    Storm storm(seed);
    const std::string broken = storm.Run();
    const Figures& f = storm.figures();
    // Asserted before the figures are judged, since a storm cut short would miss the minimums
    // below as well and hide the real cause.
    ASSERT_TRUE(broken.empty()) << "seed " << seed << " (RAADSLOEP_STORM_SEED=" << seed
                                << "), after input " << f.inputs << ": " << broken
                                << "\nthe last inputs:\n"
                                << storm.Trail();

    std::printf(
        "storm seed %llu: %d inputs kept every rule, %d during frowns, %d while boxes were up, "
        "%d wins, %d hangings, %d refused words\n",
        static_cast<unsigned long long>(seed), f.inputs, f.duringFrowns, f.whileBoxesUp, f.wins,
        f.hangs, f.refusals);
    // The storm reached what it is for: inputs during frowns and under boxes, and turns that
    // end every way.
    EXPECT_EQ(f.inputs, kStormInputs);
    // At least 5,000 inputs during frowns and, below, 2,000 under boxes. Without such floors a
    // change that keeps the storm from these states would still pass, having tested nothing there.
    EXPECT_GE(f.duringFrowns, kStormInputs / 20);
    EXPECT_GE(f.whileBoxesUp, kStormInputs / 50);
    EXPECT_GT(f.wins, 100);
    EXPECT_GT(f.hangs, 100);
    EXPECT_GT(f.refusals, 10);
}

}  // namespace
}  // namespace raadsloep::hardening
