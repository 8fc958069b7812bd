// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game logic as one step function.
#include "game/game.h"

#include <type_traits>
#include <utility>

#include "session/info_and_quit.h"
#include "speech/spoken_texts.h"

namespace raadsloep::game {
namespace {

// What the pupil does in the main window; a modal box takes all of it away.
template <typename In>
constexpr bool kFromTheWindow =
    std::is_same_v<In, input::LetterPicked> || std::is_same_v<In, input::LetterTyped> ||
    std::is_same_v<In, input::GuessWordClicked> || std::is_same_v<In, input::NewWordClicked> ||
    std::is_same_v<In, input::NewPupilClicked> || std::is_same_v<In, input::GroupChosen> ||
    std::is_same_v<In, input::LevelChosen> || std::is_same_v<In, input::StopClicked> ||
    std::is_same_v<In, input::InfoChosen> || std::is_same_v<In, input::RulesChosen> ||
    std::is_same_v<In, input::KeysChosen>;

}  // namespace

// Members are built in the order game.h declares them, not the order written here. That order has
// scene_ stand before engine_ takes it, and engine_, choices_, pupils_ and splash_ before startup_
// does, so moving a declaration could pass on an object not yet built.
Game::Game(Host& host, turn::WordSource words)
    : host_(host),
      engine_(scene_, std::move(words)),
      pupils_(host_, engine_, choices_),
      startup_(host_, engine_, choices_, pupils_, splash_) {}

// The open box is worked out afresh from the engine, the pupils and menuBox_. The order of the
// checks ranks them: a turn's question comes before the name, and menuBox_ counts only when
// neither of those asks anything.
Game::Asking Game::asking() const {
    if (engine_.asking() != turn::TurnEngine::Asking::kNothing) {
        return Asking::kTurn;
    }
    if (pupils_.asking()) {
        return Asking::kName;
    }
    switch (menuBox_) {
        case MenuBox::kText:
            return Asking::kMenuText;
        case MenuBox::kStopQuestion:
            return Asking::kStopQuestion;
        case MenuBox::kNone:
            break;
    }
    return Asking::kNothing;
}

Effects Game::Step(const Input& input) {
    Effects effects;
    try {
        Take(input, effects);
    } catch (...) {
        // Only the start goes on past a failure, to give the pupil a window all the same.
        if (!startup_.TakeNamingFailure()) {
            // Rethrowing skips Settle and loses the effects gathered so far, while state already
            // changed stays changed. A failure the start takes over keeps those effects and goes
            // on below.
            throw;
        }
    }
    Settle(effects);
    NumberBoxes(effects);
    news_.Tell(engine_, scene_, pupils_, showingBox(), effects);
    return effects;
}

void Game::Take(const Input& input, Effects& effects) {
    std::visit(
        [&](const auto& in) {
            using In = std::decay_t<decltype(in)>;
            if constexpr (kFromTheWindow<In>) {
                // Window input under a box is dropped, not kept for later. Ticks, ends of waits,
                // box answers and the closing of either window still pass.
                if (showingBox()) {
                    return;
                }
            }
            if constexpr (std::is_same_v<In, input::Loaded>) {
                startup_.Start(effects);
            } else if constexpr (std::is_same_v<In, input::LetterPicked>) {
                if (!engine_.GuessLetter(in.letter, effects)) {
                    effects.emplace_back(effect::Tell{std::string(speech::kWaitText)});
                }
            } else if constexpr (std::is_same_v<In, input::LetterTyped>) {
                engine_.TypeLetter(in.letter, effects);
            } else if constexpr (std::is_same_v<In, input::GuessWordClicked>) {
                engine_.AskWholeWord(effects);
            } else if constexpr (std::is_same_v<In, input::NewWordClicked>) {
                engine_.NewRound(effects);
            } else if constexpr (std::is_same_v<In, input::NewPupilClicked>) {
                pupils_.ChangePupil(effects);
            } else if constexpr (std::is_same_v<In, input::GroupChosen>) {
                news_.Chosen();
                pupils_.SelectGroup(in.index, effects);
            } else if constexpr (std::is_same_v<In, input::LevelChosen>) {
                news_.Chosen();
                pupils_.SelectLevel(in.index, effects);
            } else if constexpr (std::is_same_v<In, input::StopClicked>) {
                ShowMenuBox(MenuBox::kStopQuestion, session::AskStop, effects);
            } else if constexpr (std::is_same_v<In, input::InfoChosen>) {
                ShowMenuBox(MenuBox::kText, session::ShowInformation, effects);
            } else if constexpr (std::is_same_v<In, input::RulesChosen>) {
                ShowMenuBox(MenuBox::kText, session::ShowRules, effects);
            } else if constexpr (std::is_same_v<In, input::KeysChosen>) {
                ShowMenuBox(MenuBox::kText, session::ShowKeys, effects);
            } else if constexpr (std::is_same_v<In, input::MainWindowClosed>) {
                session::QuitWithoutAsking(effects);
            } else if constexpr (std::is_same_v<In, input::BoxAnswered>) {
                Answer(in, effects);
            } else if constexpr (std::is_same_v<In, input::WaitOver>) {
                WaitOver(in.wait, effects);
            } else if constexpr (std::is_same_v<In, input::SharkTick>) {
                if (scene_.state().sharkSwims) {  // a tick queued as its timer stopped does nothing
                    scene_.SharkStep();
                }
            } else if constexpr (std::is_same_v<In, input::FinTick>) {
                if (scene_.state().finSwims) {
                    scene_.FinStep();
                }
            } else if constexpr (std::is_same_v<In, input::SplashTick>) {
                splash_.OnTick(effects);
            } else if constexpr (std::is_same_v<In, input::SplashClosed>) {
                splash_.OnClosed(effects);
            } else {
                // The condition depends on In, so it fails only when this branch is compiled for a
                // real input type. A new alternative in Input without a branch above therefore
                // stops the build.
                static_assert(std::is_same_v<In, void>, "an input without a handler");
            }
        },
        input);
}

// Overwrites menuBox_ without looking, so no box may be up; Take's check for window input sees to
// that.
void Game::ShowMenuBox(MenuBox box, void (*show)(Effects&), Effects& effects) {
    menuBox_ = box;
    show(effects);
}

void Game::Answer(const input::BoxAnswered& answered, Effects& effects) {
    // With boxesShown_ at 3, an answer to box 2 stops here. A second answer to box 3 passes while
    // no newer box has been shown, but then asking() gives kNothing and the switch ignores it.
    if (answered.box != boxesShown_) {
        return;  // no box is up, or this one's answer came before
    }
    switch (asking()) {
        case Asking::kTurn:
            engine_.Answer(answered.answer, effects);
            break;
        case Asking::kName:
            pupils_.Answer(answered.answer, effects);
            break;
        case Asking::kMenuText:
            menuBox_ = MenuBox::kNone;
            break;
        case Asking::kStopQuestion:
            // Only this reset takes the box down for asking(); without it Settle would keep
            // stopping early and window input would stay blocked.
            menuBox_ = MenuBox::kNone;
            session::AnswerStopQuestion(answered.answer, effects);
            break;
        case Asking::kNothing:
            break;
    }
}

void Game::WaitOver(Wait wait, Effects& effects) {
    switch (wait) {
        case Wait::kFrown:
            // A box shown during the frown holds it: the frown ends once the box is gone.
            scene_.FrownOver(showingBox());
            break;
        case Wait::kStartUp:
            // Takes no effects: the start goes on through GoOn, when Settle runs later in the same
            // step.
            startup_.OnWaitOver();
            break;
        case Wait::kSplash:
            splash_.OnWaitOver(effects);
            break;
    }
}

// Once no box is up, whatever waited for one goes on: the name is kept once the group's word
// stands, the start takes its next stage, a frown held by the box ends, and letters typed during
// the frown are judged.
void Game::Settle(Effects& effects) {
    // The condition is tested again on each pass because ending the naming or a stage of the start
    // may bring up a box. Naming goes before the start, and the loop ends once GoOn returns false.
    while (!showingBox()) {
        if (pupils_.naming() == pupils::Pupils::Naming::kChoosingGroup) {
            pupils_.EndNaming();
        } else if (!startup_.GoOn(effects)) {
            break;
        }
    }
    if (showingBox()) {
        return;
    }
    // Must come before the Frowning() test, so that letters typed during a held frown are judged
    // in this same step.
    scene_.EndHeldFrown();
    if (!scene_.Frowning()) {
        engine_.JudgeTypedAhead(effects);
    }
}

void Game::NumberBoxes(Effects& effects) {
    for (Effect& effect : effects) {
        if (auto* box = std::get_if<effect::ShowBox>(&effect)) {
            // Counting up first makes the first box number 1. If one step shows two boxes after
            // number 3, they get 4 and 5, and Answer then accepts only 5.
            box->number = ++boxesShown_;
        }
    }
}

}  // namespace raadsloep::game
