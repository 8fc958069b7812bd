// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The information and rules boxes, the stop question and closing the main window.
#include "window/info_and_quit.h"

#include <string>

namespace raadsloep::window {
namespace {

constexpr std::string_view kBoxTitle = "Kobalde's Raadsloep";

constexpr std::string_view kInformation =
    "Met Kobalde's Raadsloep voor Linux kun je woorden raden op 6 x 5 niveaus. "
    "Veel plezier !";
constexpr std::size_t kBlanksBeforeContact = 10;

// Two blanks after every sentence, the last one too: the box shows them as they are.
constexpr std::string_view kRules =
    "Bij Raadsloep moet je een door de computer gekozen woord raden.  "
    "Je doet dit door letters te raden.  "
    "Een goede letter wordt op de goede plek in het woord gezet en bij een foute letter wordt "
    "de galg getekend.  "
    "Je mag 8 keer een foute letter kiezen.  "
    "Je mag ook tijdens het spel het hele woord raden, maar als het niet het goede woord is "
    "wordt de galg getekend.  ";

constexpr std::string_view kStopQuestion = "Wil je echt stoppen ?";
constexpr std::string_view kStopTitle = "Wat maak je me nou ?!";

std::string InformationText() {
    return std::string(kInformation) + std::string(kBlanksBeforeContact, ' ') +
           std::string(kContactLine);
}

}  // namespace

void OnMnuinfoClick(Host& host) {
    host.MessageBox(InformationText(), kBoxTitle, MessageStyle::kOkInformation);
}

void ShowRules(Host& host) {
    host.MessageBox(kRules, kBoxTitle, MessageStyle::kOk);
}

void OnCmdstopClick(Host& host) {
    if (host.MessageBox(kStopQuestion, kStopTitle, MessageStyle::kYesNo) == MessageAnswer::kYes) {
        host.Quit();
    }
}

void OnForm1Unload(Host& host) {
    host.Quit();
}

}  // namespace raadsloep::window
