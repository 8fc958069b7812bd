// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's name and the group and level buttons: asking the name, "Nieuwe leerling", and
// choosing a group or a level, each of which starts the count afresh. Asking the
// name is a state: the prompt, a box about a name that cannot be taken, and the group's new word
// (with the box about it, if any) come one after another as their answers come in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/effects.h"
#include "host/host.h"
#include "pupils/choice_state.h"
#include "turn/turn_engine.h"

namespace raadsloep::pupils {

inline constexpr std::int16_t kFirstGroup = 3;  // the group of group button 0
inline constexpr std::int16_t kFirstLevel = 1;  // the level of level button 0

// The score frame's caption: "Score van " and the name.
std::string ScoreCaption(std::string_view pupilName);

class Pupils {
  public:
    // Where asking the name stands.
    enum class Naming {
        kNone,
        kAsking,         // the prompt "Hoe heet je ?" is up
        kTellingWhy,     // a box says why the name cannot be taken
        kChoosingGroup,  // the name is taken; the group's new word is laid out
    };

    // `host` measures the names as the pupil sees them.
    Pupils(Host& host, turn::TurnEngine& engine, ChoiceState& choices);

    // Asks the name until one of 1 to 12 characters is given that shows on one line. Unless the
    // pupil took the previous name back, re-selects the group of button groupIndex: a new count and
    // a new word.
    void NewPupil(int groupIndex, Effects& effects);

    // "Nieuwe leerling": asks the next pupil's name and starts the group afresh.
    void ChangePupil(Effects& effects);

    // A click on group button index (groups 3 to 8) or level button index (levels 1 to 5); an index
    // without a button does nothing.
    void SelectGroup(int index, Effects& effects);
    void SelectLevel(int index, Effects& effects);

    Naming naming() const { return naming_; }
    // The prompt or the box about the name is up.
    bool asking() const { return naming_ == Naming::kAsking || naming_ == Naming::kTellingWhy; }
    // The answer to the prompt or to the box about the name.
    void Answer(const BoxAnswer& answer, Effects& effects);
    // Once the group's new word stands, and any box about it is gone: the name is kept.
    void EndNaming();
    // A step of asking the name failed: nothing more of it is done.
    void StopNaming() { naming_ = Naming::kNone; }

    // One more each time the name was asked and given.
    std::uint64_t namesGiven() const { return namesGiven_; }

  private:
    void AskOrChoose(Effects& effects);

    Host& host_;
    turn::TurnEngine& engine_;
    ChoiceState& choices_;
    Naming naming_ = Naming::kNone;
    int groupIndex_ = 0;
    bool asked_ = false;
    // Cancelling gives the previous name back and must leave the game as it was.
    bool tookPreviousNameBack_ = false;
    std::uint64_t namesGiven_ = 0;
};

}  // namespace raadsloep::pupils
