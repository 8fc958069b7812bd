// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's name and the group and level buttons.
#include "pupils/pupils.h"

#include "pupils/name_rules.h"
#include "turn/isolated_text.h"

namespace raadsloep::pupils {
namespace {

constexpr std::string_view kNamePrompt = "Hoe heet je ?";
constexpr std::string_view kNameTitle = "Welkom bij Raadsloep !";
std::string NameTooLongText() {
    return "Je naam is te lang. Geef een naam met hoogstens " + std::to_string(kMaxNameLength) +
           " letters.";
}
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

Pupils::Pupils(Host& host, turn::TurnEngine& engine, ChoiceState& choices)
    : host_(host), engine_(engine), choices_(choices) {}

void Pupils::NewPupil(int groupIndex, Effects& effects) {
    groupIndex_ = groupIndex;
    asked_ = false;
    tookPreviousNameBack_ = false;
    AskOrChoose(effects);
}

void Pupils::AskOrChoose(Effects& effects) {
    turn::TurnState& turn = engine_.state();
    if (JudgeName(host_.ShapeOf(turn.pupilName)) != NameProblem::kNone) {
        asked_ = true;
        naming_ = Naming::kAsking;
        effects.emplace_back(
            effect::ShowBox{.box = Box::Prompt(kNamePrompt, kNameTitle, turn.previousName)});
        return;
    }
    // The caption first: a box about the group's words then stands over the new name.
    choices_.scoreCaption = ScoreCaption(turn.pupilName);
    naming_ = Naming::kChoosingGroup;
    if (!tookPreviousNameBack_) {
        SelectGroup(groupIndex_, effects);
    }
}

void Pupils::Answer(const BoxAnswer& answer, Effects& effects) {
    if (naming_ == Naming::kTellingWhy) {
        AskOrChoose(effects);  // the name is still the one refused: asked again
        return;
    }
    if (naming_ != Naming::kAsking) {
        return;
    }
    turn::TurnState& turn = engine_.state();
    turn.pupilName = answer.typed;
    if (turn.pupilName.empty()) {
        turn.pupilName = turn.previousName;
        tookPreviousNameBack_ = true;
    }
    const NameProblem problem = JudgeName(host_.ShapeOf(turn.pupilName));
    if (problem == NameProblem::kNone || problem == NameProblem::kEmpty) {
        AskOrChoose(effects);
        return;
    }
    naming_ = Naming::kTellingWhy;
    // Each but the length leaves the pupil's name unseen in the score frame, whole or in part.
    effects.emplace_back(effect::ShowBox{
        .box = Box::Message(
            problem == NameProblem::kTooLong ? NameTooLongText() : std::string(kNameHidden),
            kNameTooLongTitle, MessageStyle::kOk)});
}

void Pupils::EndNaming() {
    if (naming_ != Naming::kChoosingGroup) {
        return;
    }
    naming_ = Naming::kNone;
    namesGiven_ += asked_ ? 1 : 0;
    engine_.state().previousName = engine_.state().pupilName;
}

void Pupils::ChangePupil(Effects& effects) {
    engine_.state().pupilName.clear();
    NewPupil(engine_.state().groupNumber - kFirstGroup, effects);
}

void Pupils::SelectGroup(int index, Effects& effects) {
    if (index < 0 || index >= kGroupButtonCount) {
        return;
    }
    const auto group = static_cast<std::int16_t>(kFirstGroup + index);
    engine_.ResetScores();
    choices_.groupCaption = "groep " + std::to_string(group);
    engine_.state().groupNumber = group;
    // The buttons first: a box about the new word then stands over the new choice.
    DisableOnly(choices_.canChooseGroup, index);
    engine_.OfferAllLetters();
    engine_.NewWord(effects);
}

void Pupils::SelectLevel(int index, Effects& effects) {
    if (index < 0 || index >= kLevelButtonCount) {
        return;
    }
    const auto level = static_cast<std::int16_t>(kFirstLevel + index);
    choices_.levelCaption = "nivo " + std::to_string(level);
    engine_.state().levelNumber = level;
    engine_.ResetScores();
    DisableOnly(choices_.canChooseLevel, index);
    engine_.OfferAllLetters();
    engine_.NewWord(effects);
}

}  // namespace raadsloep::pupils
