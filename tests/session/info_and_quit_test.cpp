// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The information, rules and keys boxes, the stop question and closing the main window.
#include "session/info_and_quit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "support/game_driver.h"

namespace raadsloep::session {
namespace {

// The boxes among `effects`, in order.
std::vector<Box> Boxes(const Effects& effects) {
    std::vector<Box> boxes;
    for (const Effect& effect : effects) {
        // get_if gives null for any other kind of effect, so those are passed over. The boxes are
        // copied, so the result does not depend on the list it came from.
        if (const auto* shown = std::get_if<effect::ShowBox>(&effect)) {
            boxes.push_back(shown->box);
        }
    }
    return boxes;
}

// True when a Quit stands anywhere in the list, whatever comes before or after it.
bool Quits(const Effects& effects) {
    return std::any_of(effects.begin(), effects.end(), [](const Effect& effect) {
        return std::holds_alternative<effect::Quit>(effect);
    });
}

TEST(InfoAndRules, ShowTheirTextsWithEveryBlank) {
    Effects effects;
    // Both calls add to the same list, so the order of the calls decides which box is messages[0].
    ShowInformation(effects);
    ShowRules(effects);
    const std::vector<Box> messages = Boxes(effects);
    // ASSERT and not EXPECT: with fewer boxes the indexing below would read past the end.
    ASSERT_EQ(messages.size(), 2U);

    // The literals join into one string without a line break. The long run of blanks in the middle
    // is part of the expected text, as are the double blanks and the blanks at the end of the
    // rules below.
    EXPECT_EQ(messages[0].text,
              "Met Kobalde's Raadsloep voor Linux kun je woorden raden op 6 x 5 "
              "niveaus. Veel plezier !          Raadsloep, een woordspel voor de basisschool");
    EXPECT_EQ(messages[0].title, "Kobalde's Raadsloep");
    EXPECT_EQ(messages[0].style, MessageStyle::kOkInformation);

    EXPECT_EQ(messages[1].text,
              "Bij Raadsloep moet je een door de computer gekozen woord raden.  Je doet dit door "
              "letters te raden.  Een goede letter wordt op de goede plek in het woord gezet en "
              "bij een foute letter wordt de galg getekend.  Je mag 8 keer een foute letter "
              "kiezen.  Je mag ook tijdens het spel het hele woord raden, maar als het niet het "
              "goede woord is wordt de galg getekend.  ");
    EXPECT_EQ(messages[1].title, "Kobalde's Raadsloep");
    EXPECT_EQ(messages[1].style, MessageStyle::kOk);
    EXPECT_FALSE(Quits(effects));
}

// A pupil who cannot see the screen learns every key from this box, one short sentence a line.
TEST(Keys, NameEveryWayToPlayInShortLines) {
    Effects effects;
    ShowKeys(effects);
    ASSERT_EQ(Boxes(effects).size(), 1U);
    const Box box = Boxes(effects)[0];
    EXPECT_EQ(box.title, "Kobalde's Raadsloep");
    EXPECT_EQ(box.style, MessageStyle::kOkInformation);
    for (const char* told :
         {"Typ een letter om hem te kiezen.", "Met Tab ga je naar de volgende knop",
          "Met Shift en Tab ga je terug.", "Met Enter of de spatiebalk druk je op een knop.",
          "met de pijltjes naar een letter.", "Met de spatiebalk kies je die letter.",
          "Bij Woord raden typ je het hele woord en druk je op Enter.",
          "Met Alt en I open je het menu Info.", "Met de T kies je daar Toetsen.",
          "Met Orca hoor je bij elke letter en elk woord of het goed of fout is."}) {
        EXPECT_NE(box.text.find(told), std::string::npos) << told;
    }
    std::size_t lines = 0;
    // Walks the text line by line. After the last line find() gives npos, which min() brings down
    // to the size. For "a.\nb." (size 5) the lines are 0 to 2 and 3 to 5; start then becomes 6 and
    // the loop ends with lines at 2. Because of the <=, a line break at the very end would give
    // one more, empty line, which fails the check for a full stop.
    for (std::size_t start = 0; start <= box.text.size(); ++lines) {
        const std::size_t end = std::min(box.text.find('\n', start), box.text.size());
        const std::string line = box.text.substr(start, end - start);
        EXPECT_EQ(std::count(line.begin(), line.end(), '.'), 1) << line;
        // size() counts bytes, so an accented letter in UTF-8 takes more than one of the 80.
        EXPECT_LE(line.size(), 80U) << line;
        EXPECT_TRUE(line.ends_with('.')) << line;
        start = end + 1;
    }
    EXPECT_GE(lines, 8U);
}

TEST(Stopping, AsksWithNoAsTheDefaultAndGoesOnAfterNo) {
    Effects asked;
    AskStop(asked);
    ASSERT_EQ(Boxes(asked).size(), 1U);
    EXPECT_EQ(Boxes(asked)[0],
              Box::Message("Wil je echt stoppen ?", "Wat maak je me nou ?!", MessageStyle::kYesNo));
    EXPECT_FALSE(Quits(asked));
    Effects answered;
    // No must add nothing at all. The list is therefore still empty when Yes is answered, and the
    // Quit found below can only come from Yes.
    AnswerStopQuestion(BoxAnswer::Button(MessageAnswer::kNo), answered);
    EXPECT_TRUE(answered.empty());
    AnswerStopQuestion(BoxAnswer::Button(MessageAnswer::kYes), answered);
    EXPECT_TRUE(Quits(answered));
}

TEST(Stopping, YesEndsTheProgramAlsoDuringTheFrown) {
    // The picker ignores both numbers and always gives "kip", so the letter z is certain to be
    // wrong and to start a frown.
    raadsloep::testing::GameDriver game([](std::int16_t, std::int16_t) {
        return wordstore::PickedWord{.word = "kip", .path = {}};
    });
    game.Play(game::input::NewWordClicked{});
    game.Step(game::input::LetterPicked{.letter = 'z'});
    // Without this check the test could pass with the frown already over, and would then say
    // nothing about stopping during it.
    ASSERT_TRUE(game.Frowning());
    game.Step(game::input::StopClicked{});
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_EQ(game.box().style, MessageStyle::kYesNo);
    game.Say(MessageAnswer::kYes);
    // The whole list is compared, so another effect beside Quit would fail the test too.
    EXPECT_EQ(game.done, std::vector<std::string>{"Quit"});
}

TEST(Stopping, ClosingTheMainWindowEndsTheProgramWithoutAsking) {
    Effects effects;
    QuitWithoutAsking(effects);
    // The absence of a box is what sets closing the window apart from AskStop, which shows the
    // question and does not quit by itself.
    EXPECT_TRUE(Boxes(effects).empty());
    EXPECT_TRUE(Quits(effects));
}

}  // namespace
}  // namespace raadsloep::session
