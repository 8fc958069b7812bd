// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A host that plays the event loop in tests: it answers dialogs from a script and runs the
// events a test put inside a pause or a dialog, so re-entrant cases run at once and never flake.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "support/code_point_shape.h"

namespace raadsloep::testing {

struct MessageCall {
    std::string text;
    std::string title;
    MessageStyle style;
};

struct InputCall {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

class FakeHost : public Host {
  public:
    using Event = std::function<void()>;

    MessageAnswer MessageBox(std::string_view text, std::string_view title,
                             MessageStyle style) override {
        messages.push_back({std::string(text), std::string(title), style});
        RunNext(insideMessage);
        if (messageAnswers.empty()) {
            return style == MessageStyle::kYesNo ? MessageAnswer::kNo : MessageAnswer::kOk;
        }
        const MessageAnswer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }

    std::string InputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText) override {
        inputs.push_back({std::string(prompt), std::string(title), std::string(defaultText)});
        RunNext(insideInput);
        if (typed.empty()) {
            return {};  // cancelled
        }
        std::string answer = typed.front();
        typed.pop_front();
        return answer;
    }

    void Pause(double seconds) override {
        pauses.push_back(seconds);
        if (seconds > 0) {
            RunNext(insidePause);
        }
    }

    void Quit() override { ++quits; }

    double Random() override { return random; }

    void SeedRandom() override { ++seeds; }

    TextShape ShapeOf(std::string_view utf8) override {
        const auto told = shapes.find(std::string(utf8));
        return told != shapes.end() ? told->second : CodePointShape(utf8);
    }

    // What the dialogs answer, in order.
    std::deque<std::string> typed;
    // What ShapeOf says of a text where a test tells it, as the Qt host measures it.
    std::map<std::string, TextShape> shapes;
    std::deque<MessageAnswer> messageAnswers;
    // Events run inside the next pause, message box or input box: one entry each, in order.
    std::deque<Event> insidePause;
    std::deque<Event> insideMessage;
    std::deque<Event> insideInput;

    std::vector<MessageCall> messages;
    std::vector<InputCall> inputs;
    std::vector<double> pauses;
    int quits = 0;
    int seeds = 0;
    double random = 0.0;

  private:
    static void RunNext(std::deque<Event>& events) {
        if (events.empty()) {
            return;
        }
        Event event = std::move(events.front());
        events.pop_front();
        event();
    }
};

}  // namespace raadsloep::testing
