// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's name and the group and level buttons: asking the name, "Nieuwe leerling", and
// choosing a group (cmd) or a level (knop), each of which starts the count afresh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/host.h"
#include "turn/turn_engine.h"
#include "window/window_state.h"

namespace raadsloep::window {

inline constexpr std::int16_t kFirstGroup = 3;  // the group of cmd 0
inline constexpr std::int16_t kFirstLevel = 1;  // the level of knop 0

// The caption of frascore.
std::string ScoreCaption(std::string_view pupilName);

class Pupils {
  public:
    Pupils(Host& host, turn::TurnEngine& engine, WindowState& window);

    // Asks the name until one of 1 to 12 characters is given that shows on one line. Unless the
    // pupil took the previous name back, re-selects the group of cmd groupIndex: a new count and a
    // new word.
    void NewPupil(int groupIndex);

    // Click on cmdnll, "Nieuwe leerling".
    void OnCmdnllClick();

    // Click on cmd index (groups 3 to 8) or knop index (levels 1 to 5); an index without a
    // button does nothing.
    void SelectGroup(int index);
    void SelectLevel(int index);

    // One more each time the name was asked and given.
    std::uint64_t namesGiven() const { return namesGiven_; }

  private:
    Host& host_;
    turn::TurnEngine& engine_;
    WindowState& window_;
    std::uint64_t namesGiven_ = 0;
};

}  // namespace raadsloep::window
