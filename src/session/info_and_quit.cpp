// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The information, rules and keys boxes, the stop question and closing the main window.
#include "session/info_and_quit.h"

#include <string>

#include "turn/turn_state.h"
#include "wordstore/word_file.h"

namespace raadsloep::session {
namespace {

constexpr std::string_view kBoxTitle = "Kobalde's Raadsloep";

std::string Information() {
    constexpr int kGroups = wordstore::kLastGroup - wordstore::kFirstGroup + 1;
    return "Met Kobalde's Raadsloep voor Linux kun je woorden raden op " + std::to_string(kGroups) +
           " x " + std::to_string(wordstore::kLevelCount) + " niveaus. Veel plezier !";
}
constexpr std::size_t kBlanksBeforeContact = 10;

// Two blanks after every sentence, the last one too: the box shows them as they are.
std::string Rules() {
    return "Bij Raadsloep moet je een door de computer gekozen woord raden.  "
           "Je doet dit door letters te raden.  "
           "Een goede letter wordt op de goede plek in het woord gezet en bij een foute letter "
           "wordt de galg getekend.  "
           "Je mag " +
           std::to_string(turn::kHangedAfter) +
           " keer een foute letter kiezen.  "
           "Je mag ook tijdens het spel het hele woord raden, maar als het niet het goede woord "
           "is wordt de galg getekend.  ";
}

// For a pupil of seven who may not see the screen: one short sentence a line, each key named.
constexpr std::string_view kKeys =
    "Zo speel je met het toetsenbord.\n"
    "Typ een letter om hem te kiezen.\n"
    "Met Tab ga je naar de volgende knop, de rij letters of een plaatje.\n"
    "Met Shift en Tab ga je terug.\n"
    "Met Enter of de spatiebalk druk je op een knop.\n"
    "In de rij letters ga je met de pijltjes naar een letter.\n"
    "Met de spatiebalk kies je die letter.\n"
    "Bij Woord raden typ je het hele woord en druk je op Enter.\n"
    "Met Alt en I open je het menu Info.\n"
    "Met de T kies je daar Toetsen.\n"
    "Met Orca hoor je bij elke letter en elk woord of het goed of fout is.";

constexpr std::string_view kStopQuestion = "Wil je echt stoppen ?";
constexpr std::string_view kStopTitle = "Wat maak je me nou ?!";

std::string InformationText() {
    return Information() + std::string(kBlanksBeforeContact, ' ') + std::string(kContactLine);
}

void Show(Box box, Effects& effects) {
    effects.emplace_back(effect::ShowBox{.box = std::move(box)});
}

}  // namespace

void ShowInformation(Effects& effects) {
    Show(Box::Message(InformationText(), kBoxTitle, MessageStyle::kOkInformation), effects);
}

void ShowRules(Effects& effects) {
    Show(Box::Message(Rules(), kBoxTitle, MessageStyle::kOk), effects);
}

void ShowKeys(Effects& effects) {
    Show(Box::Message(kKeys, kBoxTitle, MessageStyle::kOkInformation), effects);
}

void AskStop(Effects& effects) {
    Show(Box::Message(kStopQuestion, kStopTitle, MessageStyle::kYesNo), effects);
}

void AnswerStopQuestion(const BoxAnswer& answer, Effects& effects) {
    if (answer.button == MessageAnswer::kYes) {
        effects.emplace_back(effect::Quit{});
    }
}

void QuitWithoutAsking(Effects& effects) {
    effects.emplace_back(effect::Quit{});
}

}  // namespace raadsloep::session
