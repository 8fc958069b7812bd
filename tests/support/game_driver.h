// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game logic driven as the window drives it, with the words a test gives: inputs go in one
// at a time, every effect is written down, and a box is answered or a wait ended when the test
// says so, or at once, from a script, as a quick pupil and a quick clock would.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/game.h"
#include "support/effect_names.h"
#include "support/fake_host.h"

namespace raadsloep::testing {

class GameDriver {
  public:
    explicit GameDriver(turn::WordSource words) : game(host, std::move(words)) {}

    // One input; no box is answered and no wait ends.
    void Step(const game::Input& input) {
        for (const Effect& effect : game.Step(input)) {
            Record(effect);
        }
    }

    // One input, and then whatever follows it, until the game rests: every box answered from
    // the script below, every wait that runs let run out.
    void Play(const game::Input& input) {
        Step(input);
        Settle();
    }
    void Settle() {
        for (int steps = 0; steps < kMostSteps; ++steps) {
            if (game.showingBox()) {
                AnswerFromScript();
            } else if (!running.empty()) {
                EndWait(*running.begin());
            } else {
                return;
            }
        }
        ADD_FAILURE() << "the game never came to rest";
    }

    // The answer to the box that is up.
    void Answer(BoxAnswer answer) {
        Step(game::input::BoxAnswered{.box = lastBox_, .answer = std::move(answer)});
    }
    void Ok() { Answer({}); }
    void Say(MessageAnswer button) { Answer(BoxAnswer::Button(button)); }
    void Type(std::string text) { Answer(BoxAnswer::Typed(std::move(text))); }
    void EndWait(Wait wait) {
        running.erase(wait);
        Step(game::input::WaitOver{.wait = wait});
    }

    bool Frowning() const { return game.scene().Frowning(); }
    const Box& box() const { return boxes.back(); }
    std::vector<Box> Messages() const { return Of(Box::Kind::kMessage); }
    std::vector<Box> Prompts() const { return Of(Box::Kind::kTextPrompt); }
    // The seconds of every wait of this kind started, in order.
    std::vector<double> Waits(Wait wait) const {
        std::vector<double> seconds;
        for (const effect::StartWait& started : waits) {
            if (started.wait == wait) {
                seconds.push_back(started.seconds);
            }
        }
        return seconds;
    }

    FakeHost host;
    game::Game game;
    // What the prompts and the Yes/No boxes are answered with by Play, in order; a prompt with
    // none left is cancelled, a question answered No.
    std::deque<std::string> typed;
    std::deque<MessageAnswer> answers;

    std::vector<Box> boxes;                // every box shown, in order
    std::vector<effect::StartWait> waits;  // every wait started, in order
    std::set<Wait> running;                // started and not ended
    std::vector<std::string> told;         // every sentence for a screen reader, in order
    // The other effects by name, in order: the splash's, the main window's, the focus, Quit.
    std::vector<std::string> done;
    int quits = 0;

  private:
    static constexpr int kMostSteps = 1000;

    void AnswerFromScript() {
        if (box().kind == Box::Kind::kTextPrompt) {
            std::string text;
            if (!typed.empty()) {
                text = std::move(typed.front());
                typed.pop_front();
            }
            Type(std::move(text));
        } else if (box().style == MessageStyle::kYesNo) {
            MessageAnswer button = MessageAnswer::kNo;
            if (!answers.empty()) {
                button = answers.front();
                answers.pop_front();
            }
            Say(button);
        } else {
            Ok();
        }
    }

    std::vector<Box> Of(Box::Kind kind) const {
        std::vector<Box> shown;
        for (const Box& box : boxes) {
            if (box.kind == kind) {
                shown.push_back(box);
            }
        }
        return shown;
    }

    void Record(const Effect& effect) {
        if (const auto* box = std::get_if<effect::ShowBox>(&effect)) {
            boxes.push_back(box->box);
            lastBox_ = box->number;
        } else if (const auto* wait = std::get_if<effect::StartWait>(&effect)) {
            waits.push_back(*wait);
            running.insert(wait->wait);
        } else if (const auto* tell = std::get_if<effect::Tell>(&effect)) {
            told.push_back(tell->sentence);
        } else {
            done.push_back(EffectName(effect));
            quits += std::holds_alternative<effect::Quit>(effect) ? 1 : 0;
        }
    }

    std::uint64_t lastBox_ = 0;
};

}  // namespace raadsloep::testing
