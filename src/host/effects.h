// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game logic asks the front end to do once a step is over, as data: show a box, let a
// wait run, put the splash up or take it down, show the main window, tell a screen reader what
// changed, put the keyboard on the letter row, quit. The front end does them in order, without
// waiting for any, and hands back what came of them (a box's answer, a wait's end) as the next
// inputs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace raadsloep {

enum class MessageStyle {
    kOk,             // one OK button, no icon
    kOkInformation,  // one OK button and the information icon
    kYesNo,          // Yes and No, No the default button
};

enum class MessageAnswer { kOk, kYes, kNo };

// A modal box: a message with its buttons, or a prompt for one line of text.
struct Box {
    enum class Kind { kMessage, kTextPrompt };

    static Box Message(std::string_view text, std::string_view title, MessageStyle style) {
        return {.kind = Kind::kMessage,
                .text = std::string(text),
                .title = std::string(title),
                .style = style,
                .defaultText = {}};
    }
    static Box Prompt(std::string_view prompt, std::string_view title,
                      std::string_view defaultText) {
        return {.kind = Kind::kTextPrompt,
                .text = std::string(prompt),
                .title = std::string(title),
                .style = MessageStyle::kOk,
                .defaultText = std::string(defaultText)};
    }

    Kind kind = Kind::kMessage;
    std::string text;  // the message, or the prompt
    std::string title;
    MessageStyle style = MessageStyle::kOk;  // a message's buttons and icon
    std::string defaultText;                 // the text a prompt starts with

    bool operator==(const Box&) const = default;
};

// What came of a box: the button of a message (No when a Yes/No box is cancelled), the text of a
// prompt (empty when the pupil cancels). A box that disappears otherwise counts as cancelled.
struct BoxAnswer {
    static BoxAnswer Button(MessageAnswer button) { return {.button = button, .typed = {}}; }
    static BoxAnswer Typed(std::string typed) {
        return {.button = MessageAnswer::kOk, .typed = std::move(typed)};
    }

    MessageAnswer button = MessageAnswer::kOk;
    std::string typed;
};

// The waits the logic asks for; each ends with its own input.
enum class Wait {
    kFrown,    // the pirate frowns for a second
    kStartUp,  // the start waits while the splash is up
    kSplash,   // the splash's tick waits before it closes the splash
};

namespace effect {

// `number` tells this box's answer from a late one of an earlier box.
struct ShowBox {
    std::uint64_t number = 0;
    Box box;
};
// Ends with the wait's input once `seconds` have passed. A wait of the same kind that still runs
// starts again from now.
struct StartWait {
    Wait wait = Wait::kFrown;
    double seconds = 0;
};
// The splash window, not modal, with its timer ticking once a second until StopSplashTimer.
struct ShowSplash {};
struct StopSplashTimer {};
// Takes the splash off the screen for good; the closing that comes back is harmless.
struct CloseSplash {};
// The main window maximised, the focus on "Woord raden".
struct ShowMainWindow {};
// A sentence for a screen reader: what changed that the focus alone does not say (a guess
// judged, a new word, a choice, a pick that must wait).
struct Tell {
    std::string sentence;
};
// A group or level was chosen: the keyboard goes to the letter row to guess the new word, before
// the chosen button is greyed (the focus would go to its neighbour, where a second press of the
// space bar would choose again).
struct FocusLetterRow {};
// Ends the program at once, closing every window.
struct Quit {};

}  // namespace effect

using Effect = std::variant<effect::ShowBox, effect::StartWait, effect::ShowSplash,
                            effect::StopSplashTimer, effect::CloseSplash, effect::ShowMainWindow,
                            effect::Tell, effect::FocusLetterRow, effect::Quit>;
using Effects = std::vector<Effect>;

}  // namespace raadsloep
