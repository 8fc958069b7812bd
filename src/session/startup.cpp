// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the game, stage by stage.
#include "session/startup.h"

namespace raadsloep::session {
namespace {

constexpr double kStartupWaitSeconds = 2.0;

// Nothing is reported: a start-up that half failed still gives a window to play in.
template <typename Step>
bool RunStep(Step step) {
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

Startup::Startup(Host& host, turn::TurnEngine& engine, pupils::ChoiceState& choices,
                 pupils::Pupils& pupils, Splash& splash)
    : host_(host), engine_(engine), choices_(choices), pupils_(pupils), splash_(splash) {}

void Startup::Start(Effects& effects) {
    if (stage_ != Stage::kNotStarted) {
        return;
    }
    // Seeded before any word is drawn, so that two starts give different words.
    RunStep([&] { host_.SeedRandom(); });
    RunStep([&] { splash_.Show(effects); });
    // The splash's own tick closes it during this wait.
    effects.emplace_back(effect::StartWait{.wait = Wait::kStartUp, .seconds = kStartupWaitSeconds});
    stage_ = Stage::kWaiting;
}

bool Startup::GoOn(Effects& effects) {
    switch (stage_) {
        case Stage::kWaiting:
            // The splash's wait began inside the start's: the start goes on after both.
            if (!waitOver_ || splash_.waiting()) {
                return false;
            }
            RunStep([&] { SetStartingCounters(); });
            RunStep([&] { GreyStartingButtons(); });
            stage_ = Stage::kNaming;
            if (!RunStep([&] {
                    pupils_.NewPupil(engine_.state().groupNumber - pupils::kFirstGroup, effects);
                })) {
                pupils_.StopNaming();
            }
            return true;
        case Stage::kNaming:
            if (pupils_.naming() != pupils::Pupils::Naming::kNone) {
                return false;
            }
            stage_ = Stage::kFirstWord;
            // Lays out the first word also when the pupil took the name back and no group was
            // chosen.
            RunStep([&] {
                engine_.OfferAllLetters();
                engine_.NewWord(effects);
            });
            return true;
        case Stage::kFirstWord:
            RunStep(
                [&] { choices_.scoreCaption = pupils::ScoreCaption(engine_.state().pupilName); });
            effects.emplace_back(effect::ShowMainWindow{});
            stage_ = Stage::kDone;
            return true;
        case Stage::kNotStarted:
        case Stage::kDone:
            break;
    }
    return false;
}

bool Startup::TakeNamingFailure() {
    if (stage_ != Stage::kNaming) {
        return false;
    }
    pupils_.StopNaming();
    return true;
}

void Startup::SetStartingCounters() {
    turn::TurnState& turn = engine_.state();
    turn.score = 0;
    turn.turnCount = 0;
    turn.groupNumber = pupils::kFirstGroup;
    turn.levelNumber = pupils::kFirstLevel;
}

void Startup::GreyStartingButtons() {
    choices_.canChooseGroup[0] = false;
    choices_.canChooseLevel[0] = false;
}

}  // namespace raadsloep::session
