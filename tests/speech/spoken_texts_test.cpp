// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the word, the gallows and the pictures as a turn is played.
#include "speech/spoken_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>

#include "support/case_name.h"
#include "support/game_driver.h"
#include "turn/turn_engine.h"

namespace raadsloep::speech {
namespace {

namespace input = game::input;

// A turn of the real game, played by letters; the texts are looked at during the frown and while
// a box is up.
class SpokenTurn : public ::testing::Test {
  protected:
    void Start(std::string word) {
        words = {std::move(word), "vis"};
        turn::TurnState& state = game.game.engine().state();
        state.pupilName = "Tim";
        state.groupNumber = 5;
        state.levelNumber = 2;
        game.Play(input::NewWordClicked{});
        seen = game.told.size();
    }
    // A pick; the frown and the box after it are left to the test.
    void Pick(char letter) {
        ASSERT_TRUE(engine().state().lettersLeft.Has(letter)) << letter;
        game.Step(input::LetterPicked{.letter = letter});
    }
    // A pick with its frown and boxes over.
    void Play(char letter) {
        Pick(letter);
        game.Settle();
    }

    // What the game has told since the test last looked, in one line.
    void Tell() {
        std::string line;
        for (; seen < game.told.size(); ++seen) {
            line += (line.empty() ? "" : " ") + game.told[seen];
        }
        told.push_back(line);
    }

    const turn::TurnEngine& engine() const { return game.game.engine(); }
    const scene::SceneState& scene() const { return game.game.scene().state(); }

    std::vector<std::string> told;
    std::size_t seen = 0;  // the game's sentences the test has looked at
    std::deque<std::string> words;
    testing::GameDriver game{[this](std::int16_t, std::int16_t) {
        wordstore::PickedWord picked;
        if (!words.empty()) {
            picked.word = words.front();
            words.pop_front();
        }
        return picked;
    }};
};

// One played turn and the texts expected after it. Each character of picks is one guess, and an
// empty picks checks the texts right after the word is set.
struct Case {
    const char* word;
    const char* picks;
    const char* wordText;
    const char* gallowsText;
    // In alphabetical order, not in the order of guessing: picks "tk" gives "k, t".
    const char* tried;
};

class WordAndGallows : public SpokenTurn, public ::testing::WithParamInterface<Case> {};

TEST_P(WordAndGallows, FollowTheTurn) {
    const Case& c = GetParam();
    Start(c.word);
    for (const char* letter = c.picks; *letter != '\0'; ++letter) {
        Play(*letter);
    }
    EXPECT_EQ(WordText(engine().state()), c.wordText);
    EXPECT_EQ(GallowsText(scene()), c.gallowsText);
    EXPECT_EQ(LetterRowText(engine().state(), scene()),
              std::string(c.gallowsText) + ". " + c.tried + ". Groep 5, nivo 2.");
}

INSTANTIATE_TEST_SUITE_P(
    Turns, WordAndGallows,
    ::testing::Values(
        Case{"kat", "", "3 letters, nog geen letter geraden", "Galg: 0 van de 9 delen",
             "Nog geen letter geprobeerd"},
        Case{"kat", "tk", "3 letters: k, open, t", "Galg: 0 van de 9 delen", "Al geprobeerd: k, t"},
        Case{"banaan", "aeo", "6 letters: open, a, open, a, a, open", "Galg: 2 van de 9 delen",
             "Al geprobeerd: a, e, o"},
        // Runs of letters not found yet are counted, not spelt one by one.
        Case{"zeemeerminnetjes", "m", "16 letters: 3 open, m, 3 open, m, 8 open",
             "Galg: 0 van de 9 delen", "Al geprobeerd: m"},
        Case{"kaaskop", "kpx", "7 letters: k, 3 open, k, open, p", "Galg: 1 van de 9 delen",
             "Al geprobeerd: k, p, x"},
        Case{"o", "xyzqw", "1 letter, nog geen letter geraden", "Galg: 5 van de 9 delen",
             "Al geprobeerd: q, w, x, y, z"},
        Case{"o", "bcdfghjk", "1 letter, nog geen letter geraden", "Galg: 8 van de 9 delen",
             "Al geprobeerd: b, c, d, f, g, h, j, k"},
        // The ninth wrong letter hangs: the next word stands, the gallows is empty.
        Case{"o", "bcdfghjkl", "3 letters, nog geen letter geraden", "Galg: 0 van de 9 delen",
             "Nog geen letter geprobeerd"},
        // An empty word shows no cells and no letters to try.
        Case{"", "", "geen letters", "Galg: 0 van de 9 delen", "Nog geen letter geprobeerd"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const std::string picks = *info.param.picks == '\0' ? "NothingPicked" : info.param.picks;
        return CaseName(info.param.word) + "After" + CaseName(picks);
    });

// Each guess is told as it is judged, before the frown's pause or a box waits.
TEST_F(SpokenTurn, EveryGuessIsToldAsItIsJudged) {
    Start("boom");
    EXPECT_EQ(GuessText(engine().GuessesAfter(0), engine().state(), scene()), "");
    Pick('e');
    Tell();  // during the frown
    game.Settle();
    Play('o');
    Tell();
    game.Step(input::GuessWordClicked{});
    game.Type(" Boot ");
    Tell();  // during the frown
    game.Settle();
    game.Step(input::GuessWordClicked{});
    game.Type("boom");
    Tell();  // while the win box is up
    game.Ok();
    EXPECT_EQ(told, (std::vector<std::string>{
                        "e is fout. 4 letters, nog geen letter geraden. Galg: 1 van de 9 delen.",
                        "o is goed. 4 letters: open, o, o, open. Galg: 1 van de 9 delen.",
                        "boot is fout. 4 letters: open, o, o, open. Galg: 2 van de 9 delen.",
                        // a right word: the win box tells it
                        ""}));
    EXPECT_EQ(engine().lastGuess().number, 4U);
}

// Letters typed during a frown are judged one after another once it is over; those judged
// without a pause between are told together, the word and the gallows once, after the last.
TEST_F(SpokenTurn, LettersTypedDuringAFrownAreToldInTheOrderTyped) {
    Start("boom");
    game.Step(input::LetterTyped{.letter = 'e'});
    Tell();
    for (const char letter : std::string("oeba")) {
        game.Step(input::LetterTyped{.letter = letter});
    }
    game.EndWait(Wait::kFrown);
    Tell();  // the frown of "a"
    game.Settle();
    Tell();
    EXPECT_EQ(told,
              (std::vector<std::string>{
                  "e is fout. 4 letters, nog geen letter geraden. Galg: 1 van de 9 delen.",
                  "o is goed. e had je al. b is goed. a is fout. 4 letters: b, o, o, open. Galg: "
                  "2 van de 9 delen.",
                  ""}));
}

// What the game tells of itself, beside the guesses: that a new word waits after a name, a box
// or a choice (the choice also sends the keyboard to the letter row), and that a pick must wait.
TEST_F(SpokenTurn, ANewWordAChoiceAndAPickThatWaitsAreTold) {
    Start("kat");
    words = {"vis", "zon", "kip"};
    game.typed = {"Zo\u00eb"};
    game.Play(input::NewPupilClicked{});
    Tell();
    game.Play(input::LevelChosen{.index = 3});
    Tell();
    EXPECT_EQ(game.done.back(), "FocusLetterRow");
    Pick('q');
    Pick('a');  // during the frown
    Tell();
    game.Settle();
    game.Step(input::GuessWordClicked{});
    game.Type("zon");
    Tell();  // the win box is up: nothing yet
    game.Ok();
    Tell();
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Hallo Zo\u00eb. Een nieuw woord van 3 letters.",
                        "groep 5, nivo 4: een nieuw woord van 3 letters.",
                        "q is fout. 3 letters, nog geen letter geraden. Galg: 1 van de 9 delen. "
                        "wacht even",
                        "",
                        "Een nieuw woord van 3 letters.",
                    }));
    EXPECT_EQ(std::count(game.done.begin(), game.done.end(), "FocusLetterRow"), 1);
}

TEST(SpokenNewWord, TheGreetingAndTheNewWordAreTold) {
    turn::TurnState turn;
    turn.pupilName = "\u2068Zo\u00eb\u2069";
    turn.wordLength = 3;
    EXPECT_EQ(NewWordText(turn), "Een nieuw woord van 3 letters.");
    EXPECT_EQ(GreetingText(turn), "Hallo Zo\u00eb.");
    turn.wordLength = 1;
    EXPECT_EQ(NewWordText(turn), "Een nieuw woord van 1 letter.");
}

TEST(SpokenChoice, TheChoiceAndTheNewWordAreTold) {
    turn::TurnState turn;
    turn.groupNumber = 5;
    turn.levelNumber = 2;
    turn.wordLength = 6;
    EXPECT_EQ(ChoiceText(turn), "groep 5, nivo 2: een nieuw woord van 6 letters.");
    turn.wordLength = 1;
    EXPECT_EQ(ChoiceText(turn), "groep 5, nivo 2: een nieuw woord van 1 letter.");
    turn.wordLength = 0;  // the group's file could not be played
    EXPECT_EQ(ChoiceText(turn), "groep 5, nivo 2: geen woord om te raden.");
    EXPECT_EQ(ChoiceText(turn, turn::WordRefusal::Then::kOtherLevel),
              "groep 5, nivo 2: geen woord om te raden. Kies een ander nivo of een andere groep.");
    EXPECT_EQ(TriedBeforeText('e'), "e had je al.");
}

// After the box about a word the real engine could not lay out: what the pupil can do now.
TEST(SpokenRefusal, SaysWhatThePupilCanDoAfterTheBox) {
    const struct {
        wordstore::PickedWord picked;
        const char* said;
    } cases[] = {
        {{.word = "Kat", .path = "db/5.kwl", .wordNumber = 2, .level = 2, .otherWord = "vis"},
         "Een ander woord van 3 letters."},
        {{.word = "K", .path = "db/5.kwl", .wordNumber = 2, .level = 2, .otherWord = "a"},
         "Een ander woord van 1 letter."},
        {{.word = "Kat", .path = "db/5.kwl", .wordNumber = 2, .level = 2, .otherWord = ""},
         "Nivo 2 heeft geen woord om te raden. Kies een ander nivo of een andere groep."},
        {{.word = "", .problem = wordstore::WordProblem::kNoFile, .path = "db/5.kwl"},
         "Groep 5 heeft geen woorden om te raden. Kies een andere groep."},
    };
    for (const auto& c : cases) {
        testing::GameDriver game([&](std::int16_t, std::int16_t) { return c.picked; });
        const turn::TurnEngine& engine = game.game.engine();
        EXPECT_EQ(AfterRefusalText(engine.lastRefusal(), engine.state()), "");  // no box yet
        game.game.engine().state().groupNumber = 5;
        game.game.engine().state().levelNumber = 2;
        game.Play(input::NewWordClicked{});
        EXPECT_EQ(game.Messages().size(), 1U) << c.said;
        EXPECT_EQ(AfterRefusalText(engine.lastRefusal(), engine.state()), c.said);
    }
}

// U+2068 and U+2069 are Unicode's first strong isolate and pop directional isolate. Just these two
// go: the Hebrew letters and the blank before the exclamation mark stay, and a text of marks alone
// becomes empty.
TEST(SpokenName, IsSaidWithoutItsDirectionMarks) {
    EXPECT_EQ(WithoutDirectionMarks("Score van \u2068Tim\u2069"), "Score van Tim");
    EXPECT_EQ(WithoutDirectionMarks("Prima \u2068\u05D3\u05E0\u05D4\u2069 !"),
              "Prima \u05D3\u05E0\u05D4 !");
    EXPECT_EQ(WithoutDirectionMarks("\u2068\u2069"), "");
}

TEST_F(SpokenTurn, ThePirateFrownsAloudAndTheStormIsTold) {
    Start("o");
    EXPECT_EQ(BeachText(scene()),
              "De piraat staat rustig op het strand. Een witte wolk boven de galg.");
    Pick('a');
    EXPECT_EQ(BeachText(scene()),
              "De piraat kijkt boos en roept: Mispoes ! Een witte wolk boven de galg.");
    game.Settle();
    EXPECT_EQ(BeachText(scene()),
              "De piraat staat rustig op het strand. Een witte wolk boven de galg.");

    for (const char letter : std::string("bcdfghj")) {
        Play(letter);
    }
    Pick('k');  // the ninth: hanged
    const std::string beachInStorm = BeachText(scene());
    const std::string seaInStorm = SeaText(scene());
    game.Ok();
    EXPECT_EQ(beachInStorm,
              "De piraat staat rustig op het strand. Het stormt: een regenwolk "
              "boven de galg.");
    EXPECT_EQ(seaInStorm,
              "Onweer: een wolk met een bliksem boven de zee. Een haaienvin zwemt heen en weer.");
    EXPECT_EQ(SeaText(scene()), "De zon schijnt boven de zee. Een haaienvin zwemt heen en weer.");
}

TEST_F(SpokenTurn, AWinOpensTheChestAndCountsAloud) {
    Start("ja");
    EXPECT_EQ(ScoreText(engine().state()), "0 goed in 0 beurten");
    Play('j');
    Pick('a');                                                 // the win box is up
    EXPECT_EQ(WordText(engine().state()), "2 letters: j, a");  // every letter found: the letters
    EXPECT_EQ(CliffText(scene()), "De schatkist onder de rots is open en vol goud.");
    EXPECT_EQ(SeaText(scene()),
              "De zon schijnt boven de zee. Een grote haai springt uit de zee en roept: Prima");
    game.Ok();
    EXPECT_EQ(CliffText(scene()), "De schatkist onder de rots is dicht.");
    EXPECT_EQ(ScoreText(engine().state()), "1 goed in 1 beurt");
}

}  // namespace
}  // namespace raadsloep::speech
