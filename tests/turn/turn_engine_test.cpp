// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns as the pupil plays them: letter picks, whole words, winning, hanging, the counters, and
// the events that run inside the pirate's frown and the message boxes.
#include "turn/turn_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "support/fake_host.h"
#include "support/shown_cells.h"

namespace raadsloep::turn {
namespace {

using ::testing::ElementsAre;
using testing::FakeHost;
using ::testing::HasSubstr;
using wordstore::PickedWord;
using wordstore::WordProblem;

// The game as the window holds it, with the words it will be given in order.
class Game : public ::testing::Test {
  protected:
    Game() {
        engine.state().pupilName = "Tim";
        engine.state().groupNumber = 3;
        engine.state().levelNumber = 1;
    }

    // Start-up lays out the first word.
    void Start(std::deque<std::string> nextWords) {
        words = std::move(nextWords);
        engine.FillLetterList();
        engine.NewWord();
    }

    const TurnState& turn() const { return engine.state(); }
    const scene::SceneState& picture() const { return scene.state(); }

    void Pick(char letter) {
        ASSERT_TRUE(turn().lettersLeft.Has(letter)) << letter << " is not in the list";
        engine.GuessLetter(letter);
    }

    void TypeWord(std::string typed) {
        host.typed.push_back(std::move(typed));
        engine.OnWoordRadenClick();
    }

    // The cells the pupil sees: the captions of the shown cells.
    std::vector<std::string> Cells() const { return testing::ShownCells(turn()); }

    bool Has(char letter) const { return turn().lettersLeft.Has(letter); }

    int PartsShown() const {
        return static_cast<int>(
            std::count(picture().Shpgalg.begin(), picture().Shpgalg.end(), true) +
            std::count(picture().Line1.begin(), picture().Line1.end(), true));
    }

    // The group buttons: reset the counters and lay out a new word, without a message.
    void ChooseGroup(std::int16_t group) {
        engine.state().groupNumber = group;
        engine.ResetScores();
        engine.FillLetterList();
        engine.NewWord();
    }

    FakeHost host;
    scene::Scene scene{host};
    std::deque<std::string> words;
    // What the word store draws in place of a word that cannot be played, as the second word of
    // its level: another word of that level, or "" when the level holds none.
    std::map<std::string, std::string> otherWords;
    std::vector<std::int16_t> askedGroups;
    TurnEngine engine{host, scene, [this](std::int16_t group, std::int16_t level) {
                          askedGroups.push_back(group);
                          PickedWord picked{.word = "",
                                            .problem = WordProblem::kNoFile,
                                            .path = "/spel/db/" + std::to_string(group) + ".kwl"};
                          if (!words.empty()) {
                              picked.word = words.front();
                              picked.problem = WordProblem::kNone;
                              words.pop_front();
                          }
                          if (const auto other = otherWords.find(picked.word);
                              other != otherWords.end()) {
                              picked.otherWord = other->second;
                              picked.wordNumber = 2;
                              picked.level = level;
                          }
                          return picked;
                      }};
};

TEST_F(Game, ALetterFillsEveryCellItStandsIn) {
    Start({"banaan"});
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . ", " . ", " . ", " . "));
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    Pick('a');
    EXPECT_THAT(Cells(), ElementsAre(" . ", "a", " . ", "a", "a", " . "));
    EXPECT_FALSE(Has('a'));
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_TRUE(host.pauses.empty());
}

TEST_F(Game, AWrongLetterLeavesTheListDrawsAPartAndFrowns) {
    Start({"kat"});
    bool frowning = false;
    host.insidePause.push_back([&] { frowning = scene.Frowning(); });
    Pick('o');
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_FALSE(Has('o'));
    EXPECT_EQ(turn().wrongCount, 1);
    EXPECT_TRUE(picture().Shpgalg[0]);
    EXPECT_EQ(PartsShown(), 1);
    EXPECT_EQ(host.pauses, std::vector<double>{1.0});
    EXPECT_TRUE(frowning);
    EXPECT_FALSE(scene.Frowning());
}

TEST_F(Game, WinningShowsTheMessageOverTheWordThenTheNextTurnStands) {
    Start({"kip", "zon"});
    for (int tick = 0; tick < 30; ++tick) {  // the fin is swimming back when the pupil wins
        picture().Timer4 ? scene.SharkStep() : scene.FinStep();
    }
    Pick('x');
    host.insideMessage.push_back([&] {
        EXPECT_THAT(Cells(), ElementsAre("k", "i", "p"));
        EXPECT_FALSE(picture().imdicht);
        EXPECT_TRUE(picture().imshark);
        EXPECT_FALSE(picture().imhaai.shown);
        EXPECT_FALSE(picture().imvin.shown);
        EXPECT_EQ(PartsShown(), 1);
    });
    Pick('k');
    Pick('i');
    Pick('p');
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, "Je hebt het GOED!");
    EXPECT_EQ(host.messages[0].title, "Prima \u2068Tim\u2069 !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::kOk);

    EXPECT_EQ(turn().score, 1);
    EXPECT_EQ(turn().turnCount, 1);
    EXPECT_EQ(turn().lblscore, "1");
    EXPECT_EQ(turn().lblpogingen, "1");
    EXPECT_EQ(turn().Label3, "beurt");
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_TRUE(picture().imwolk && picture().imzon && !picture().imregen);
    EXPECT_TRUE(picture().imdicht);
    EXPECT_FALSE(picture().imshark);
    EXPECT_TRUE(picture().imvin.shown);
    EXPECT_FALSE(picture().imhaai.shown);
    EXPECT_TRUE(turn().cmdwoordradenEnabled);
    EXPECT_FALSE(turn().CmdNieuwwoordEnabled);
}

struct WholeWordCase {
    const char* name;
    const char* word;
    const char* typed;  // nullptr: the pupil cancels
    bool wins;
};

class WholeWordTest : public Game, public ::testing::WithParamInterface<WholeWordCase> {};

TEST_P(WholeWordTest, IsJudgedWithoutBlanksAroundItOrCapitals) {
    const WholeWordCase& c = GetParam();
    Start({c.word, "volgende"});
    Pick('a');
    const TurnState before = turn();
    const scene::SceneState pictureBefore = picture();
    if (c.typed != nullptr) {
        host.typed.push_back(c.typed);
    }
    host.insideMessage.push_back([&] { EXPECT_THAT(Cells(), ElementsAre("z", "e", "e")); });
    engine.OnWoordRadenClick();
    ASSERT_EQ(host.inputs.size(), 1U);
    EXPECT_EQ(host.inputs[0].prompt, "Geef het woord");
    EXPECT_EQ(host.inputs[0].title, "Raadsloep");
    EXPECT_EQ(host.inputs[0].defaultText, "");

    if (c.wins) {
        EXPECT_EQ(turn().score, 1);
        EXPECT_EQ(turn().currentWord, "volgende");
    } else if (c.typed == nullptr ||
               std::string(c.typed).find_first_not_of(" \t") == std::string::npos) {
        EXPECT_EQ(turn(), before);
        EXPECT_EQ(picture(), pictureBefore);
        EXPECT_TRUE(host.messages.empty());
    } else {
        EXPECT_EQ(turn().wrongCount, before.wrongCount + 1);
        EXPECT_EQ(PartsShown(), before.wrongCount + 1);
        EXPECT_EQ(turn().lettersLeft, before.lettersLeft);
        EXPECT_EQ(turn().letter, before.letter);
        EXPECT_EQ(host.pauses.size(), static_cast<std::size_t>(before.wrongCount + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, WholeWordTest,
                         ::testing::Values(WholeWordCase{"Cancelled", "zee", nullptr, false},
                                           WholeWordCase{"Empty", "zee", "", false},
                                           WholeWordCase{"BlanksOnly", "zee", " \t ", false},
                                           WholeWordCase{"Right", "zee", "zee", true},
                                           WholeWordCase{"Capitals", "zee", "ZeE", true},
                                           WholeWordCase{"BlanksAround", "zee", "\t zee  ", true},
                                           WholeWordCase{"BlankInside", "zee", "z ee", false},
                                           WholeWordCase{"Longer", "zee", "zeer", false},
                                           WholeWordCase{"Shorter", "zee", "ze", false},
                                           WholeWordCase{"AccentedLetter", "zee", "ze\xC3\xA9",
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game, TheNinthWrongGuessHangsWithTheStormBehindTheMessage) {
    Start({"kip", "zon"});
    Pick('k');
    const std::string wrongLetters = "abcdefg";
    for (std::size_t k = 0; k < wrongLetters.size(); ++k) {
        Pick(wrongLetters[k]);
        EXPECT_EQ(PartsShown(), static_cast<int>(k + 1));
    }
    TypeWord("kap");  // the eighth: a word counts like a letter
    EXPECT_EQ(turn().wrongCount, 8);
    EXPECT_TRUE(host.messages.empty());

    host.insideMessage.push_back([&] {
        EXPECT_EQ(PartsShown(), 9);
        EXPECT_TRUE(picture().Line1[3]);
        EXPECT_TRUE(picture().imregen && !picture().imwolk && !picture().imzon);
        EXPECT_THAT(picture().imbliksem, ElementsAre(true, true));
        EXPECT_THAT(Cells(), ElementsAre("k", " . ", " . "));
        EXPECT_TRUE(picture().impiraat);
    });
    Pick('h');
    EXPECT_EQ(host.pauses.size(), 8U);  // no frown at the ninth
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, "het goede woord was:  kip");
    EXPECT_EQ(host.messages[0].title, "Jammer \u2068Tim\u2069 , je hangt !");

    EXPECT_EQ(turn().turnCount, 1);
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().lblpogingen, "1");
    EXPECT_EQ(turn().lblscore, "0");
    EXPECT_EQ(turn().Label3, "beurt");
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_TRUE(picture().imwolk && picture().imzon && !picture().imregen);
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
}

TEST_F(Game, TheTurnWordReadsTheLabel) {
    for (const auto& [label, word] :
         std::vector<std::pair<std::string, std::string>>{{"0", "beurten"},
                                                          {"1", "beurt"},
                                                          {"2", "beurten"},
                                                          {"11", "beurten"},
                                                          {"21", "beurten"},
                                                          {" 1", "beurten"}}) {
        engine.state().lblpogingen = label;
        engine.UpdateTurnWord();
        EXPECT_EQ(turn().Label3, word) << '"' << label << '"';
    }
}

TEST_F(Game, AGroupChoiceResetsTheCountersAndTheGallows) {
    Start({"kip", "zon", "vis"});
    Pick('k');
    Pick('i');
    Pick('p');
    Pick('x');
    ChooseGroup(4);
    EXPECT_EQ(turn().lblscore, "0");
    EXPECT_EQ(turn().lblpogingen, "0");
    EXPECT_EQ(turn().Label3, "beurten");
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_EQ(turn().currentWord, "vis");
    EXPECT_EQ(askedGroups.back(), 4);
}

TEST_F(Game, CountersStopAtTheirLargestValue) {
    Start({"a", "b"});
    engine.state().score = 32767;
    engine.state().turnCount = 32767;
    Pick('a');
    EXPECT_EQ(turn().score, 32767);
    EXPECT_EQ(turn().turnCount, 32767);
    EXPECT_EQ(turn().lblpogingen, "32767");
}

TEST_F(Game, WordsOfOneAndSixteenLetters) {
    Start({"a", "zeeschildpadjess", "x"});
    EXPECT_THAT(Cells(), ElementsAre(" . "));
    EXPECT_TRUE(turn().letter[0].shown);
    EXPECT_FALSE(turn().letter[1].shown);
    Pick('a');
    EXPECT_EQ(Cells().size(), 16U);
}

// Events that run while a handler waits.

TEST_F(Game, ALetterClickDuringTheFrownIsIgnored) {
    Start({"kip"});
    host.insidePause.push_back([&] {
        Pick('k');
        Pick('z');
    });
    Pick('a');
    EXPECT_TRUE(Has('k'));
    EXPECT_TRUE(Has('z'));
    EXPECT_EQ(turn().wrongCount, 1);
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    // Only the pick that counted was judged, so only it is told.
    EXPECT_EQ(engine.lastGuess(), (JudgedGuess{.number = 1, .guessed = "a", .right = false}));
    Pick('k');  // and counts normally afterwards
    EXPECT_THAT(Cells(), ElementsAre("k", " . ", " . "));
    EXPECT_EQ(engine.lastGuess(), (JudgedGuess{.number = 2, .guessed = "k", .right = true}));
}

// Letters typed during a frown: each typed during the first frown, judged after it in the order
// typed, a wrong one frowning in its turn.
struct TypedAheadCase {
    const char* name;
    const char* word;
    const char* before;       // picked before the burst
    char trigger;             // a wrong letter: the pirate frowns
    const char* duringFrown;  // typed during that frown
    const char* judged;       // from the trigger on, in order; '=' marks one judged as tried before
    int wrongCount;           // at the end
    std::int16_t turns;       // turns ended
};

class TypedAheadTest : public Game, public ::testing::WithParamInterface<TypedAheadCase> {};

TEST_P(TypedAheadTest, NoTypedLetterIsLost) {
    const TypedAheadCase& c = GetParam();
    Start({c.word, "zon"});
    for (const char* letter = c.before; *letter != '\0'; ++letter) {
        engine.TypeLetter(*letter);
    }
    const std::uint64_t judgedBefore = engine.lastGuess().number;
    host.insidePause.push_back([&] {
        for (const char* letter = c.duringFrown; *letter != '\0'; ++letter) {
            engine.TypeLetter(*letter);
        }
        EXPECT_EQ(engine.lastGuess().number, judgedBefore + 1) << "judged during the frown";
    });
    engine.TypeLetter(c.trigger);
    std::string judged;
    for (const JudgedGuess& guess : engine.GuessesAfter(judgedBefore)) {
        judged += guess.triedBefore ? "=" + guess.guessed : guess.guessed;
    }
    EXPECT_EQ(judged, c.judged);
    EXPECT_EQ(turn().wrongCount, c.wrongCount);
    EXPECT_EQ(turn().turnCount, c.turns);
    EXPECT_EQ(engine.typedAhead(), "");
    EXPECT_FALSE(scene.Frowning());
}

INSTANTIATE_TEST_SUITE_P(
    Frown, TypedAheadTest,
    ::testing::Values(
        TypedAheadCase{"InTheOrderTyped", "kip", "", 'a', "eio", "aeio", 3, 0},
        TypedAheadCase{"TwiceIsJudgedOnce", "kip", "", 'a', "kkp", "akp", 1, 0},
        TypedAheadCase{"PickedBeforeIsToldSo", "kip", "", 'a', "ak", "a=ak", 1, 0},
        TypedAheadCase{"CapitalsAndOthersAreNoLetters", "kip", "", 'a', "K1 ", "a", 1, 0},
        // The word is complete at "p": the rest goes with the turn.
        TypedAheadCase{"AWinDropsTheRest", "kip", "k", 'a', "ipxyz", "aip", 0, 1},
        // The ninth wrong letter hangs: the rest goes with the turn.
        TypedAheadCase{"AHangingDropsTheRest", "kip", "bcdefgh", 'j', "lmno", "jl", 0, 1}),
    [](const ::testing::TestParamInfo<TypedAheadCase>& info) { return info.param.name; });

TEST_F(Game, ALetterTypedDuringTheFrownOfAWrongWordIsJudgedAfterIt) {
    Start({"kip"});
    host.insidePause.push_back([&] { engine.TypeLetter('k'); });
    TypeWord("kop");
    EXPECT_THAT(Cells(), ElementsAre("k", " . ", " . "));
    EXPECT_EQ(engine.lastGuess(), (JudgedGuess{.number = 2, .guessed = "k", .right = true}));
}

TEST_F(Game, APickDuringTheFrownIsRefusedAndSaysSo) {
    Start({"kip"});
    bool taken = true;
    host.insidePause.push_back([&] { taken = engine.GuessLetter('b'); });
    EXPECT_TRUE(engine.GuessLetter('a'));  // wrong
    EXPECT_FALSE(taken);
    EXPECT_EQ(turn().lettersLeft.size(), 25U);
}

TEST_F(Game, AWrongWordDuringTheFrownFrownsAgainInsideIt) {
    Start({"kip"});
    host.insidePause.push_back([&] {
        TypeWord("kop");
        EXPECT_EQ(PartsShown(), 2);  // drawn at once
    });
    Pick('a');
    EXPECT_EQ(host.pauses, (std::vector<double>{1.0, 1.0}));
    EXPECT_EQ(turn().wrongCount, 2);
    EXPECT_FALSE(scene.Frowning());
    EXPECT_TRUE(picture().impiraat);
}

TEST_F(Game, AHangingInsideTheFrownEndsThatTurnAndThePickFinishesQuietly) {
    Start({"kip", "zon"});
    for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f', 'g'}) {
        Pick(letter);
    }
    host.insidePause.push_back(
        [&] { TypeWord("kop"); });  // the ninth, while frowning at the eighth
    Pick('h');
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_THAT(host.messages[0].text, HasSubstr("kip"));
    EXPECT_EQ(turn().turnCount, 1);
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_EQ(turn().lettersLeft.size(), 26U);
    EXPECT_FALSE(scene.Frowning());
}

TEST_F(Game, AGroupChoiceInsideTheFrownLeavesANewTurnWithoutAMessage) {
    Start({"kip", "zon"});
    host.insidePause.push_back([&] { ChooseGroup(5); });
    Pick('a');
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(turn().currentWord, "zon");
    EXPECT_EQ(turn().wrongCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_EQ(turn().turnCount, 0);
    EXPECT_FALSE(scene.Frowning());
}

TEST_F(Game, FinTicksDuringTheSuccessMessageMayShowBothFinsForAWhile) {
    Start({"a", "b"});
    for (int tick = 0; tick < 49; ++tick) {  // the fin is one tick from the end of its run
        picture().Timer4 ? scene.SharkStep() : scene.FinStep();
    }
    host.insideMessage.push_back([&] {
        scene.FinStep();  // ends the run: shows the shark
        EXPECT_TRUE(picture().imhaai.shown);
    });
    Pick('a');
    EXPECT_TRUE(picture().imhaai.shown);
    EXPECT_TRUE(picture().imvin.shown);  // put back by the success-end steps
    scene.SharkStep();
    EXPECT_TRUE(picture().imhaai.shown);
    EXPECT_FALSE(picture().imvin.shown);
    EXPECT_NE(picture().Timer4, picture().Timer5);
}

// A group whose words cannot be read gives no free points.

TEST_F(Game, AMissingWordFileIsToldOnceAndNothingCanBeScored) {
    Start({});
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_THAT(host.messages[0].text, HasSubstr("De woorden van groep 3 kunnen niet gelezen"));
    EXPECT_THAT(host.messages[0].text, HasSubstr("/spel/db/3.kwl ontbreekt"));
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(turn().lettersLeft.empty());
    EXPECT_FALSE(turn().cmdwoordradenEnabled);
    EXPECT_EQ(engine.lastRefusal(),
              (WordRefusal{.number = 1, .then = WordRefusal::Then::kOtherGroup}));

    engine.GuessLetter('a');
    host.typed.push_back("iets");
    engine.OnWoordRadenClick();
    engine.CheckWordComplete();
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCount, 0);
    EXPECT_EQ(PartsShown(), 0);
    EXPECT_EQ(host.messages.size(), 1U);
    EXPECT_TRUE(host.inputs.empty());

    words = {"vis"};  // the teacher mends the file; the next choice tries again
    ChooseGroup(3);
    EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
    EXPECT_TRUE(turn().cmdwoordradenEnabled);
}

TEST_F(Game, ABadFileIsToldOnceUntilTheNextChoice) {
    Start({});
    engine.FillLetterList();
    engine.NewWord();  // start-up lays out the first word a second time
    EXPECT_EQ(host.messages.size(), 1U);
    ChooseGroup(3);  // the pupil chooses again: the file is still missing
    EXPECT_EQ(host.messages.size(), 2U);
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(turn().cmdwoordradenEnabled);
}

struct RefusedWordCase {
    const char* name;
    std::string word;
    const char* says;
    // Set where the file has levels: the word store found no other word in the level.
    std::optional<std::string> otherWord = std::nullopt;
};

class RefusedWordTest : public Game, public ::testing::WithParamInterface<RefusedWordCase> {};

// A word the letter row cannot spell would hang the pupil whatever they pick.
TEST_P(RefusedWordTest, IsToldOnceAndNothingIsLaidOut) {
    const RefusedWordCase& c = GetParam();
    if (c.otherWord) {
        otherWords = {{c.word, *c.otherWord}};
    }
    Start({c.word});
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_THAT(host.messages[0].text, HasSubstr("/spel/db/3.kwl"));
    EXPECT_THAT(host.messages[0].text, HasSubstr(c.says));
    EXPECT_THAT(host.messages[0].text, HasSubstr("raadsloep-woorden"));
    EXPECT_THAT(host.messages[0].text, ::testing::Not(HasSubstr("kunnen niet gelezen")));
    EXPECT_EQ(turn().wordLength, 0);
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(turn().lettersLeft.empty());
    EXPECT_FALSE(turn().cmdwoordradenEnabled);
    EXPECT_EQ(engine.lastRefusal().then,
              c.otherWord ? WordRefusal::Then::kOtherLevel : WordRefusal::Then::kOtherGroup);

    words = {c.word};  // start-up lays out the first word a second time
    engine.FillLetterList();
    engine.NewWord();
    EXPECT_EQ(host.messages.size(), 1U);
}

void PrintTo(const RefusedWordCase& c, std::ostream* out) {
    *out << c.name;
}

const char* const kNotWordFile = "is geen woordbestand dat Raadsloep kan lezen";

INSTANTIATE_TEST_SUITE_P(
    Words, RefusedWordTest,
    ::testing::Values(RefusedWordCase{"Seventeen", "zeventienletterss",
                                      "een woord van meer dan 16 letters"},
                      RefusedWordCase{"Capital", "Kat", kNotWordFile},
                      RefusedWordCase{"Accent", "caf\xC3\xA9", kNotWordFile},
                      RefusedWordCase{"Blank", "zee ", kNotWordFile},
                      RefusedWordCase{"ScrambledBytes", "+!5\x7F", kNotWordFile},
                      RefusedWordCase{"LongAndScrambled", std::string(40, '\x01'), kNotWordFile},
                      // A file with levels, and none in this level that the letter row can spell.
                      RefusedWordCase{"CapitalInALevelOfBadWords", "Kat",
                                      "Nivo 1 van groep 3 heeft geen woord dat gespeeld kan "
                                      "worden.\nWoord 2 van nivo 1 (\"Kat\") kan niet gespeeld "
                                      "worden: het heeft een hoofdletter.\nKies een ander nivo of "
                                      "een andere groep.\n",
                                      ""},
                      RefusedWordCase{"EmptyLineInALevelOfBadWords", "",
                                      "\nWoord 2 van nivo 1 kan niet gespeeld worden: het is "
                                      "leeg.\nKies een ander nivo",
                                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound file with one bad word: the message names its place and what is wrong with it, so
// that the teacher knows what to mend; the sentence about the file stays as it was.
TEST(NoWordsMessage, NamesTheWordToMendAndWhatIsWrongWithIt) {
    const auto message = [](std::string word, WordProblem problem, int wordNumber, int level) {
        return NoWordsMessage({.word = std::move(word),
                               .problem = problem,
                               .path = "/juf/5.kwl",
                               .wordNumber = wordNumber,
                               .level = level},
                              5, 3);
    };
    EXPECT_EQ(message("Abc", WordProblem::kNone, 12, 3),
              "De woorden van groep 5 kunnen niet gespeeld worden.\n"
              "Het bestand /juf/5.kwl is geen woordbestand dat Raadsloep kan lezen.\n"
              "Woord 12 van nivo 3 heeft een hoofdletter.\n"
              "Vraag de juf of meester om het opnieuw te maken met het programma "
              "raadsloep-woorden, of kies een andere groep.");
    const struct {
        std::string word;
        WordProblem problem;
        int wordNumber;
        int level;
        const char* says;
    } cases[] = {
        {"zee ", WordProblem::kNone, 2, 1, "\nWoord 2 van nivo 1 heeft een spatie.\n"},
        {"k9", WordProblem::kNone, 1, 5, "\nWoord 1 van nivo 5 heeft een cijfer.\n"},
        {"caf\xC3\xA9", WordProblem::kNone, 7, 2,
         "\nWoord 7 van nivo 2 heeft een teken dat geen letter a tot z is.\n"},
        {std::string(40, 'a'), WordProblem::kNone, 3, 4,
         "meer dan 16 letters.\nWoord 3 van nivo 4 heeft 40 letters.\n"},
        {"", WordProblem::kNoWords, 3, 2, "bevat geen woorden.\nWoord 3 van nivo 2 is leeg.\n"},
        // a header that names no levels: every level reads the first word line
        {"Kat", WordProblem::kNone, 1, 0, "\nWoord 1 heeft een hoofdletter.\n"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(message(c.word, c.problem, c.wordNumber, c.level), HasSubstr(c.says)) << c.says;
    }
    // No word line read, or no word to blame: no place.
    EXPECT_THAT(message("", WordProblem::kNoWords, 0, 0), ::testing::Not(HasSubstr("Woord")));
    EXPECT_THAT(message("", WordProblem::kDamaged, 0, 0),
                HasSubstr("Het woordbestand /juf/5.kwl is beschadigd.\n"));
    EXPECT_THAT(message("", WordProblem::kDamaged, 0, 0), ::testing::Not(HasSubstr("Woord")));
}

// A file with levels: the word and its place named, and what comes now.
TEST(NoWordsMessage, SaysWhetherAnotherWordOfTheLevelComes) {
    PickedWord picked{.word = "Kat",
                      .problem = WordProblem::kNone,
                      .path = "/juf/5.kwl",
                      .wordNumber = 12,
                      .level = 3,
                      .otherWord = "vis"};
    EXPECT_EQ(NoWordsMessage(picked, 5, 3),
              "Woord 12 van nivo 3 (\"Kat\") kan niet gespeeld worden: het heeft een hoofdletter.\n"
              "Je krijgt een ander woord van nivo 3.\n"
              "Vraag de juf of meester om het woord te verbeteren in het woordbestand /juf/5.kwl, "
              "met het programma raadsloep-woorden.");
    picked.otherWord = "";
    EXPECT_EQ(NoWordsMessage(picked, 5, 3),
              "Nivo 3 van groep 5 heeft geen woord dat gespeeld kan worden.\n"
              "Woord 12 van nivo 3 (\"Kat\") kan niet gespeeld worden: het heeft een hoofdletter.\n"
              "Kies een ander nivo of een andere groep.\n"
              "Vraag de juf of meester om het woordbestand /juf/5.kwl te herstellen met het "
              "programma raadsloep-woorden.");
}

struct SkippedWordCase {
    const char* name;
    std::string word;
    const char* says;  // the first line of the box
};

class SkippedWordTest : public Game, public ::testing::WithParamInterface<SkippedWordCase> {};

// A word the letter row cannot spell in a file with levels costs that word only: the pupil is
// told, and plays another word of the same level without losing the count.
TEST_P(SkippedWordTest, IsToldAndAnotherWordOfTheLevelIsPlayed) {
    const SkippedWordCase& c = GetParam();
    otherWords = {{c.word, "vis"}};
    Start({"kip", c.word, "zon"});
    host.insideMessage.push_back([] {});  // "Je hebt het GOED!"
    host.insideMessage.push_back([&] {
        // The other word stands behind the box, over the count the win left.
        EXPECT_THAT(Cells(), ElementsAre(" . ", " . ", " . "));
        EXPECT_EQ(turn().lettersLeft.size(), 26U);
        EXPECT_EQ(turn().lblscore, "1");
    });
    TypeWord("kip");
    ASSERT_EQ(host.messages.size(), 2U);
    const std::string& box = host.messages[1].text;
    EXPECT_EQ(host.messages[1].title, "Raadsloep");
    EXPECT_EQ(box.substr(0, box.find('\n')), c.says);
    EXPECT_THAT(box, HasSubstr("\nJe krijgt een ander woord van nivo 1.\n"));
    EXPECT_THAT(box, HasSubstr("/spel/db/3.kwl"));
    // Nothing from the file reaches the box raw that a box would obey or hide.
    EXPECT_TRUE(std::none_of(box.begin(), box.end(), [](char k) {
        return (static_cast<unsigned char>(k) < 0x20 && k != '\n') || k == 0x7F;
    })) << box;
    EXPECT_THAT(box, ::testing::Not(HasSubstr("\u202E")));
    EXPECT_EQ(engine.lastRefusal(),
              (WordRefusal{.number = 1, .then = WordRefusal::Then::kOtherWord}));

    EXPECT_EQ(turn().currentWord, "vis");
    EXPECT_TRUE(turn().cmdwoordradenEnabled);
    EXPECT_EQ(turn().score, 1);
    EXPECT_EQ(turn().turnCount, 1);
    TypeWord("vis");
    EXPECT_EQ(turn().score, 2);
    EXPECT_EQ(turn().currentWord, "zon");
}

void PrintTo(const SkippedWordCase& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Words, SkippedWordTest,
    ::testing::Values(
        SkippedWordCase{"Capital", "Kat",
                        "Woord 2 van nivo 1 (\"Kat\") kan niet gespeeld worden: het heeft een "
                        "hoofdletter."},
        SkippedWordCase{"Digit", "k9",
                        "Woord 2 van nivo 1 (\"k9\") kan niet gespeeld worden: het heeft een "
                        "cijfer."},
        SkippedWordCase{"Blank", "zee ",
                        "Woord 2 van nivo 1 (\"zee \") kan niet gespeeld worden: het heeft een "
                        "spatie."},
        SkippedWordCase{"Seventeen", "zeventienletterss",
                        "Woord 2 van nivo 1 (\"zeventienletterss\") kan niet gespeeld worden: het "
                        "heeft 17 letters."},
        SkippedWordCase{"EmptyLine", "",
                        "Woord 2 van nivo 1 kan niet gespeeld worden: het is leeg."},
        SkippedWordCase{"TerminalControls", "k\x1b[2J\rt\x7f",
                        "Woord 2 van nivo 1 (\"k\\x1b[2J\\x0dt\\x7f\") kan niet gespeeld "
                        "worden: het heeft een teken dat geen letter a tot z is."},
        SkippedWordCase{"RightToLeftOverride", "kat\u202E",
                        "Woord 2 van nivo 1 (\"kat\\u202e\") kan niet gespeeld worden: het heeft "
                        "een teken dat geen letter a tot z is."},
        SkippedWordCase{"LongCut", std::string(60, 'k'),
                        "Woord 2 van nivo 1 (\"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk\u2026\") "
                        "kan niet gespeeld worden: het heeft 60 letters."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game, ASkippedWordIsToldOncePerChoice) {
    otherWords = {{"Kat", "vis"}};
    Start({"Kat", "Kat", "zon", "Kat"});
    engine.FillLetterList();
    engine.NewWord();  // start-up lays out the first word a second time
    EXPECT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(turn().currentWord, "vis");
    TypeWord("vis");
    TypeWord("zon");                      // and the next word is the bad one again
    EXPECT_EQ(host.messages.size(), 3U);  // the two wins
    EXPECT_EQ(turn().currentWord, "vis");
    EXPECT_EQ(turn().score, 2);
    EXPECT_EQ(engine.lastRefusal().number, 1U);

    words = {"Kat"};
    ChooseGroup(3);  // a new choice: said again
    ASSERT_EQ(host.messages.size(), 4U);
    EXPECT_THAT(host.messages[3].text, HasSubstr("(\"Kat\")"));
    EXPECT_EQ(engine.lastRefusal().number, 2U);
}

// The box about the next word stands over the whole state that the turn left.
TEST_F(Game, ARefusedNextWordIsToldOverTheSettledCountersAndTheClosedChest) {
    Start({"kip", "Kip"});
    host.insideMessage.push_back([] {});  // "Je hebt het GOED!"
    host.insideMessage.push_back([&] {
        EXPECT_EQ(turn().lblscore, "1");
        EXPECT_EQ(turn().lblpogingen, "1");
        EXPECT_EQ(turn().Label3, "beurt");
        EXPECT_TRUE(picture().imdicht);
        EXPECT_FALSE(picture().imshark);
        EXPECT_TRUE(Cells().empty());
    });
    host.typed.push_back("kip");
    engine.OnWoordRadenClick();
    ASSERT_EQ(host.messages.size(), 2U);
    EXPECT_THAT(host.messages[1].text, HasSubstr(kNotWordFile));
    EXPECT_EQ(turn().score, 1);
}

TEST_F(Game, ARefusedWordAfterHangingIsToldOverTheNewCount) {
    Start({"kip", "Kip"});
    host.insideMessage.push_back([] {});  // "het goede woord was:"
    host.insideMessage.push_back([&] {
        EXPECT_EQ(turn().lblpogingen, "1");
        EXPECT_EQ(PartsShown(), 0);
        EXPECT_TRUE(picture().imzon);
    });
    for (const char letter : std::string("abcdefghj")) {
        Pick(letter);
    }
    ASSERT_EQ(host.messages.size(), 2U);
    EXPECT_THAT(host.messages[1].text, HasSubstr(kNotWordFile));
}

TEST_F(Game, AFailedWordInsideTheFrownIsNoWinForTheInterruptedPick) {
    Start({"kip"});
    host.insidePause.push_back([&] { ChooseGroup(6); });  // group 6 has no words
    Pick('a');
    EXPECT_EQ(turn().score, 0);
    EXPECT_EQ(turn().turnCount, 0);
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_THAT(host.messages[0].text, HasSubstr("groep 6"));
}

}  // namespace
}  // namespace raadsloep::turn
