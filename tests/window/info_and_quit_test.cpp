// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The information, rules and keys boxes, the stop question and closing the main window.
#include "window/info_and_quit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scene/scene.h"
#include "support/fake_host.h"

namespace raadsloep::window {
namespace {

using raadsloep::testing::FakeHost;

// Both calls share one host, which records the boxes in call order, so index 0 is the information
// box and index 1 the rules. The texts are compared whole: collapsing a run of blanks makes the
// test fail.
TEST(InfoAndRules, ShowTheirTextsWithEveryBlank) {
    FakeHost host;
    OnMnuinfoClick(host);
    ShowRules(host);
    // Stops the test here when a box is missing, so the indexing below stays in range.
    ASSERT_EQ(host.messages.size(), 2U);

    EXPECT_EQ(host.messages[0].text,
              "Met Kobalde's Raadsloep voor Linux kun je woorden raden op 6 x 5 "
              "niveaus. Veel plezier !          Raadsloep, een woordspel voor de basisschool");
    EXPECT_EQ(host.messages[0].title, "Kobalde's Raadsloep");
    EXPECT_EQ(host.messages[0].style, MessageStyle::kOkInformation);

    // The literals join into one string without line ends, and the two blanks after the last full
    // stop count too. The 8 agrees with the turn tests, where play goes on after the eighth wrong
    // guess and the ninth hangs.
    EXPECT_EQ(host.messages[1].text,
              "Bij Raadsloep moet je een door de computer gekozen woord raden.  Je doet dit door "
              "letters te raden.  Een goede letter wordt op de goede plek in het woord gezet en "
              "bij een foute letter wordt de galg getekend.  Je mag 8 keer een foute letter "
              "kiezen.  Je mag ook tijdens het spel het hele woord raden, maar als het niet het "
              "goede woord is wordt de galg getekend.  ");
    EXPECT_EQ(host.messages[1].title, "Kobalde's Raadsloep");
    EXPECT_EQ(host.messages[1].style, MessageStyle::kOk);
    EXPECT_EQ(host.quits, 0);
}

// A pupil who cannot see the screen learns every key from this box, one short sentence a line.
TEST(Keys, NameEveryWayToPlayInShortLines) {
    FakeHost host;
    ShowKeys(host);
    ASSERT_EQ(host.messages.size(), 1U);
    const raadsloep::testing::MessageCall& box = host.messages[0];
    EXPECT_EQ(box.title, "Kobalde's Raadsloep");
    EXPECT_EQ(box.style, MessageStyle::kOkInformation);
    // Each phrase is looked for anywhere in the text, so their order is not checked. Those without
    // a capital or a full stop may be part of a longer sentence.
    for (const char* told :
         {"Typ een letter om hem te kiezen.", "Met Tab ga je naar de volgende knop",
          "Met Shift en Tab ga je terug.", "Met Enter of de spatiebalk druk je op een knop.",
          "met de pijltjes naar een letter.", "Met de spatiebalk kies je die letter.",
          "Bij Woord raden typ je het hele woord en druk je op Enter.",
          "Met Alt en I open je het menu Info.", "Met de T kies je daar Toetsen.",
          "Met Orca hoor je bij elke letter en elk woord of het goed of fout is."}) {
        EXPECT_NE(box.text.find(told), std::string::npos) << told;
    }
    // Without a further line end, find gives npos and min cuts it to the text's size. "A.\nB." has
    // size 5: the lines are 0 to 2 and 3 to 5, then start becomes 6 and the loop ends with lines
    // at 2. A line end at the very end would leave an empty last line, which fails the checks.
    std::size_t lines = 0;
    for (std::size_t start = 0; start <= box.text.size(); ++lines) {
        const std::size_t end = std::min(box.text.find('\n', start), box.text.size());
        const std::string line = box.text.substr(start, end - start);
        // One full stop, which must also be the last character, keeps each line to a single
        // sentence.
        EXPECT_EQ(std::count(line.begin(), line.end(), '.'), 1) << line;
        EXPECT_LE(line.size(), 80U) << line;
        EXPECT_TRUE(line.ends_with('.')) << line;
        start = end + 1;
    }
    EXPECT_GE(lines, 8U);
}

TEST(Stopping, AsksWithNoAsTheDefaultAndGoesOnAfterNo) {
    FakeHost host;
    // Set before the click, because the question is asked and answered within that call.
    host.messageAnswers = {MessageAnswer::kNo};
    OnCmdstopClick(host);
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, "Wil je echt stoppen ?");
    EXPECT_EQ(host.messages[0].title, "Wat maak je me nou ?!");
    EXPECT_EQ(host.messages[0].style, MessageStyle::kYesNo);
    EXPECT_EQ(host.quits, 0);
}

TEST(Stopping, YesEndsTheProgramAlsoFromInsideTheFrown) {
    FakeHost host;
    scene::Scene scene{host};
    bool askedWhileFrowning = false;
    host.messageAnswers = {MessageAnswer::kYes};
    // Runs while DrawNextPart pauses, so the stop click is nested in the frown. The flag stays
    // false if the pause never comes or the scene is not frowning then.
    host.insidePause.push_back([&] {
        askedWhileFrowning = scene.Frowning();
        OnCmdstopClick(host);
    });
    scene.DrawNextPart(1);
    EXPECT_TRUE(askedWhileFrowning);
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].style, MessageStyle::kYesNo);
    EXPECT_EQ(host.quits, 1);
}

// Unlike the stop button, this path quits without a question, so no answer is prepared.
TEST(Stopping, ClosingTheMainWindowEndsTheProgramWithoutAsking) {
    FakeHost host;
    OnForm1Unload(host);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.quits, 1);
}

}  // namespace
}  // namespace raadsloep::window
