// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's name and the group and level buttons.
#include "window/pupils.h"

#include "turn/isolated_text.h"
#include "window/name_length.h"

namespace raadsloep::window {
namespace {

constexpr std::string_view kNamePrompt = "Hoe heet je ?";
constexpr std::string_view kNameTitle = "Welkom bij Raadsloep !";
constexpr std::string_view kNameTooLong =
    "Je naam is te lang. Geef een naam met hoogstens 12 letters.";
constexpr std::string_view kNameHidden =
    "In je naam staat een teken dat je niet kunt zien. Typ je naam met gewone letters.";
constexpr std::string_view kNameTooLongTitle = "Oeps !";

// The current button is greyed so that a click can only choose another group or level.
template <typename Buttons>
void DisableOnly(Buttons& enabled, int index) {
    enabled.fill(true);
    enabled[static_cast<std::size_t>(index)] = false;
}

}  // namespace

std::string ScoreCaption(std::string_view pupilName) {
    return "Score van " + turn::Isolated(pupilName);
}

Pupils::Pupils(Host& host, turn::TurnEngine& engine, WindowState& window)
    : host_(host), engine_(engine), window_(window) {}

void Pupils::NewPupil(int groupIndex) {
    turn::TurnState& turn = engine_.state();
    // Cancelling gives the previous name back and must leave the game as it was.
    bool tookPreviousNameBack = false;
    bool asked = false;
    while (JudgeName(host_.ShapeOf(turn.pupilName)) != NameProblem::kNone) {
        asked = true;
        turn.pupilName = host_.InputBox(kNamePrompt, kNameTitle, turn.previousName);
        if (turn.pupilName.empty()) {
            turn.pupilName = turn.previousName;
            tookPreviousNameBack = true;
        }
        const NameProblem problem = JudgeName(host_.ShapeOf(turn.pupilName));
        if (problem == NameProblem::kTooLong) {
            host_.MessageBox(kNameTooLong, kNameTooLongTitle, MessageStyle::kOk);
        } else if (problem != NameProblem::kNone && problem != NameProblem::kEmpty) {
            // Each of these leaves the pupil's name unseen in the score frame, whole or in part.
            host_.MessageBox(kNameHidden, kNameTooLongTitle, MessageStyle::kOk);
        }
    }
    // The caption first: a box about the group's words then stands over the new name.
    window_.frascore = ScoreCaption(turn.pupilName);
    if (!tookPreviousNameBack) {
        SelectGroup(groupIndex);
    }
    namesGiven_ += asked ? 1 : 0;
    turn.previousName = turn.pupilName;
}

void Pupils::OnCmdnllClick() {
    engine_.state().pupilName.clear();
    NewPupil(engine_.state().groupNumber - kFirstGroup);
}

void Pupils::SelectGroup(int index) {
    if (index < 0 || index >= kGroupButtonCount) {
        return;
    }
    const auto group = static_cast<std::int16_t>(kFirstGroup + index);
    engine_.ResetScores();
    window_.lblnivo = "groep " + std::to_string(group);
    engine_.state().groupNumber = group;
    // The buttons first: a box about the new word then stands over the new choice.
    DisableOnly(window_.cmdEnabled, index);
    engine_.FillLetterList();
    engine_.NewWord();
    engine_.UpdateTurnWord();
}

void Pupils::SelectLevel(int index) {
    if (index < 0 || index >= kLevelButtonCount) {
        return;
    }
    const auto level = static_cast<std::int16_t>(kFirstLevel + index);
    window_.lblpakket = "nivo " + std::to_string(level);
    engine_.state().levelNumber = level;
    engine_.ResetScores();
    DisableOnly(window_.knopEnabled, index);
    engine_.FillLetterList();
    engine_.NewWord();
}

}  // namespace raadsloep::window
