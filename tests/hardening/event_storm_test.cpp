// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game logic under a storm of 100,000 random events: letter picks, whole-word guesses with
// random text, group, level and pupil choices and fin ticks, many of them inside pauses and
// boxes, nested several deep. After every event that returns to the top the rules the pupil
// relies on hold. A failure names its seed; RAADSLOEP_STORM_SEED=N runs that storm again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "host/host.h"
#include "scene/scene.h"
#include "support/code_point_shape.h"
#include "turn/turn_engine.h"
#include "window/name_length.h"
#include "window/pupils.h"
#include "window/splash.h"
#include "window/startup.h"
#include "window/window_shell.h"
#include "window/window_state.h"

namespace raadsloep::hardening {
namespace {

constexpr int kStormEvents = 100'000;
// Waits nested deeper than this run nothing inside, so that the storm ends.
constexpr int kDeepestWait = 6;
constexpr std::uint64_t kDefaultSeed = 20'240'611;
constexpr std::size_t kTrailLength = 40;

std::uint64_t StormSeed() {
    const char* chosen = std::getenv("RAADSLOEP_STORM_SEED");
    return chosen != nullptr ? std::strtoull(chosen, nullptr, 10) : kDefaultSeed;
}

enum class Event {
    kLetter,
    kRightLetter,
    kWholeWord,
    kGroup,
    kLevel,
    kNewPupil,
    kFinTick,
    kSplashTick
};
constexpr std::array<const char*, 8> kEventNames{"letter",   "right letter", "Woord raden",
                                                 "group",    "level",        "Nieuwe leerling",
                                                 "fin tick", "splash tick"};

struct Figures {
    int events = 0;
    int nested = 0;       // run inside a pause or a box
    int insideBoxes = 0;  // of those, inside a message or input box
    int deepest = 0;
    int wins = 0;
    int hangs = 0;
    int refusals = 0;
};

// The game logic of the main window with a host that plays a wild pupil and a busy clock.
class Storm : public Host, private window::WindowShell {
  public:
    explicit Storm(std::uint64_t seed) : random_(seed) {}

    // The start-up, then random events until the storm is over or a rule is broken; returns
    // the broken rule, or the empty text.
    std::string Run() {
        startup_.OnForm1Load();
        std::string broken = Broken();
        while (broken.empty() && figures_.events < kStormEvents) {
            RunEvent(AnyEvent());
            broken = Broken();
        }
        return broken;
    }

    const Figures& figures() const { return figures_; }

    std::string Trail() const {
        std::string trail;
        for (const std::string& step : trail_) {
            trail += "  " + step + '\n';
        }
        return trail;
    }

    MessageAnswer MessageBox(std::string_view text, std::string_view title,
                             MessageStyle style) override {
        if (title.starts_with("Prima ")) {
            ++figures_.wins;
        } else if (title.starts_with("Jammer ")) {
            ++figures_.hangs;
        } else if (text.starts_with("De woorden van groep")) {
            ++figures_.refusals;
        }
        Wait(true);
        return style == MessageStyle::kYesNo ? MessageAnswer::kNo : MessageAnswer::kOk;
    }

    std::string InputBox(std::string_view prompt, std::string_view, std::string_view) override {
        Wait(true);
        return prompt == "Hoe heet je ?" ? RandomName() : RandomGuess();
    }

    void Pause(double seconds) override {
        if (seconds > 0) {
            Wait(false);
        }
    }

    void Quit() override { ++quits_; }
    double Random() override { return std::uniform_real_distribution<double>(0, 1)(random_); }
    void SeedRandom() override {}
    TextShape ShapeOf(std::string_view utf8) override { return testing::CodePointShape(utf8); }

  private:
    void ShowSplash() override {}
    void StopSplashTimer() override {}
    void CloseSplash() override {}
    void ShowMainWindow() override { mainShown_ = true; }

    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::string RandomText(std::string_view alphabet, int shortest, int longest) {
        std::string text(static_cast<std::size_t>(Uniform(shortest, longest)), ' ');
        for (char& c : text) {
            c = alphabet[static_cast<std::size_t>(Uniform(0, int(alphabet.size()) - 1))];
        }
        return text;
    }

    // Few letters, so that words repeat letters and picks often hit.
    static constexpr std::string_view kWordLetters = "aeiklmnorst";

    wordstore::PickedWord NextWord(std::int16_t group) {
        wordstore::PickedWord picked;
        picked.path = "db/" + std::to_string(group) + ".kwl";
        const int kind = Uniform(0, 99);
        if (kind < 3) {
            picked.problem = wordstore::WordProblem::kNoFile;
        } else if (kind < 6) {
            picked.word = RandomText(kWordLetters, 17, 40);  // longer than the cells
        } else if (kind < 9) {
            // refused: the letter row cannot spell them
            static constexpr std::array<std::string_view, 3> kUnpickable{"Kat", "caf\xc3\xa9",
                                                                         "a b"};
            picked.word = kUnpickable[static_cast<std::size_t>(Uniform(0, 2))];
        } else {
            picked.word = RandomText(kWordLetters, 1, 16);
        }
        return picked;
    }

    std::string RandomGuess() {
        const std::string& word = engine_.state().currentWord;
        const int kind = Uniform(0, 19);
        if (kind < 3) {
            return word;
        }
        if (kind < 7) {
            return {};  // cancelled
        }
        if (kind == 7) {
            std::string shouted = ' ' + word + '\t';  // the same word to the game
            std::transform(shouted.begin(), shouted.end(), shouted.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
            return shouted;
        }
        if (kind == 8) {
            return RandomText(" aAkK\xc3\xa9", 1, 20);
        }
        return RandomText(kWordLetters, 1, 16);
    }

    std::string RandomName() {
        const int kind = Uniform(0, 4);
        if (kind == 0) {
            return {};  // takes the previous name back
        }
        if (kind == 1) {
            return RandomText("abcdeZ \xc3\xab", 13, 24);  // too long
        }
        return kind == 2 ? "Zo\xc3\xab" : RandomText("abcdeZ ", 1, 12);
    }

    Event AnyEvent() {
        // Weights of letter, right letter, Woord raden, group, level, Nieuwe leerling, fin tick.
        static const std::array<int, 7> kWeights{35, 12, 12, 3, 3, 2, 25};
        std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
        return static_cast<Event>(pick(random_));
    }

    Event TickEvent() {
        return splash_.timerRunning() && Uniform(0, 1) == 0 ? Event::kSplashTick : Event::kFinTick;
    }

    // Inside a wait up to three events run. A modal box takes no clicks, and neither does the
    // window before start-up shows it: there only the timers tick.
    void Wait(bool modal) {
        if (depth_ >= kDeepestWait) {
            return;
        }
        ++depth_;
        const bool onlyTicks = modal || !mainShown_;
        for (int i = Uniform(0, 3); i > 0 && figures_.events < kStormEvents; --i) {
            if (modal) {
                ++figures_.insideBoxes;
            }
            RunEvent(onlyTicks ? TickEvent() : AnyEvent());
        }
        --depth_;
    }

    template <typename Enabled>
    int EnabledButton(const Enabled& enabled) {
        std::vector<int> live;
        for (std::size_t i = 0; i < enabled.size(); ++i) {
            if (enabled[i]) {
                live.push_back(static_cast<int>(i));
            }
        }
        return live.empty() ? -1 : live[static_cast<std::size_t>(Uniform(0, int(live.size()) - 1))];
    }

    void RunEvent(Event event) {
        ++figures_.events;
        figures_.nested += depth_ > 0 ? 1 : 0;
        figures_.deepest = std::max(figures_.deepest, depth_);
        std::string step = "#" + std::to_string(figures_.events) + " depth " +
                           std::to_string(depth_) + ": " +
                           kEventNames[static_cast<std::size_t>(event)];
        const turn::TurnState& state = engine_.state();
        switch (event) {
            case Event::kLetter: {
                // also a letter no longer offered, and what is no letter at all
                const char letter = "abcdefghijklmnopqrstuvwxyz0!"[Uniform(0, 27)];
                Remember(step + " " + letter);
                PickLetter(letter);
                break;
            }
            case Event::kRightLetter: {
                char letter = 'a';
                for (const char left : state.lettersLeft.InOrder()) {
                    if (state.currentWord.find(left) != std::string::npos) {
                        letter = left;
                        break;
                    }
                }
                Remember(step + " " + letter + " of \"" + state.currentWord + '"');
                PickLetter(letter);
                break;
            }
            case Event::kWholeWord:
                Remember(step + " on \"" + state.currentWord + '"');
                engine_.OnWoordRadenClick();
                break;
            case Event::kGroup:
                if (const int index = EnabledButton(window_.cmdEnabled); index >= 0) {
                    Remember(step + " " + std::to_string(index));
                    pupils_.SelectGroup(index);
                }
                break;
            case Event::kLevel:
                if (const int index = EnabledButton(window_.knopEnabled); index >= 0) {
                    Remember(step + " " + std::to_string(index));
                    pupils_.SelectLevel(index);
                }
                break;
            case Event::kNewPupil:
                Remember(step);
                pupils_.OnCmdnllClick();
                break;
            case Event::kFinTick:
                Remember(step);
                // The toolkit ticks every timer that is on.
                if (scene_.state().Timer4) {
                    scene_.SharkStep();
                } else if (scene_.state().Timer5) {
                    scene_.FinStep();
                }
                break;
            case Event::kSplashTick:
                Remember(step);
                splash_.OnTimer1Tick();
                break;
        }
    }

    // While the pirate frowns a pick changes nothing: that rule holds inside the wait.
    void PickLetter(char letter) {
        const bool frowning = scene_.Frowning();
        const turn::TurnState before = engine_.state();
        engine_.GuessLetter(letter);
        if (frowning && !(engine_.state() == before) && brokenInside_.empty()) {
            brokenInside_ = "a letter pick while the pirate frowned changed the turn";
        }
    }

    void Remember(std::string step) {
        trail_.push_back(std::move(step));
        if (trail_.size() > kTrailLength) {
            trail_.pop_front();
        }
    }

    // The first rule that does not hold between two events, or the empty text.
    std::string Broken() const {
        if (!brokenInside_.empty()) {
            return brokenInside_;
        }
        const turn::TurnState& turn = engine_.state();
        const scene::SceneState& scene = scene_.state();
        const auto number = [](int n) { return std::to_string(n); };
        if (turn.score < 0 || turn.turnCount < 0 || turn.wrongCount < 0) {
            return "a counter below 0: score " + number(turn.score) + ", turnCount " +
                   number(turn.turnCount) + ", wrongCount " + number(turn.wrongCount);
        }
        if (turn.score > turn.turnCount) {
            return "score " + number(turn.score) + " above turnCount " + number(turn.turnCount);
        }
        if (turn.lblscore != number(turn.score) || turn.lblpogingen != number(turn.turnCount) ||
            turn.Label3 != (turn.lblpogingen == "1" ? "beurt" : "beurten")) {
            return "the counter labels read \"" + turn.lblscore + "\", \"" + turn.lblpogingen +
                   "\", \"" + turn.Label3 + "\" for " + number(turn.score) + " in " +
                   number(turn.turnCount);
        }
        if (scene.Timer4 == scene.Timer5) {
            return std::string("Timer4 and Timer5 are both ") + (scene.Timer4 ? "on" : "off");
        }
        for (int part = 1; part <= 9; ++part) {
            const bool shown = part <= 5 ? scene.Shpgalg[std::size_t(part - 1)]
                                         : scene.Line1[std::size_t(part - 6)];
            if (shown != (part <= turn.wrongCount)) {
                return "gallows part " + number(part) + (shown ? " shown" : " hidden") +
                       " at wrongCount " + number(turn.wrongCount);
            }
        }
        if (scene.impirgemeen || !scene.impiraat) {
            return "the pirate still frowns";
        }
        if (turn.wordLength < 0 || turn.wordLength > turn::kCellCount ||
            std::size_t(turn.wordLength) != turn.currentWord.size()) {
            return "wordLength " + number(turn.wordLength) + " for \"" + turn.currentWord + '"';
        }
        for (int i = 0; i < turn::kCellCount; ++i) {
            const turn::LetterCell& cell = turn.letter[std::size_t(i)];
            if (cell.shown != (i < turn.wordLength)) {
                return "cell " + number(i) + (cell.shown ? " shown" : " hidden") +
                       " at wordLength " + number(turn.wordLength);
            }
            if (i >= turn.wordLength || cell.caption == turn::kPlaceholder) {
                continue;
            }
            const std::string letter(1, turn.currentWord[std::size_t(i)]);
            if (cell.caption != letter) {
                return "cell " + number(i) + " shows \"" + cell.caption + "\" in \"" +
                       turn.currentWord + '"';
            }
            if (turn.lettersLeft.Has(letter[0])) {
                return "cell " + number(i) + " shows " + letter + ", which is still in the list";
            }
        }
        for (std::size_t i = 0; i < window_.cmdEnabled.size(); ++i) {
            if (window_.cmdEnabled[i] == (int(i) + window::kFirstGroup == turn.groupNumber)) {
                return "group button " + number(int(i)) + " wrongly enabled or greyed in group " +
                       number(turn.groupNumber);
            }
        }
        for (std::size_t i = 0; i < window_.knopEnabled.size(); ++i) {
            if (window_.knopEnabled[i] == (int(i) + window::kFirstLevel == turn.levelNumber)) {
                return "level button " + number(int(i)) + " wrongly enabled or greyed at level " +
                       number(turn.levelNumber);
            }
        }
        if (window_.lblnivo != "groep " + number(turn.groupNumber) ||
            window_.lblpakket != "nivo " + number(turn.levelNumber)) {
            return "\"" + window_.lblnivo + "\" and \"" + window_.lblpakket + "\" shown";
        }
        if (window::JudgeName(testing::CodePointShape(turn.pupilName)) !=
                window::NameProblem::kNone ||
            window_.frascore != window::ScoreCaption(turn.pupilName)) {
            return "the name \"" + turn.pupilName + "\" under \"" + window_.frascore + '"';
        }
        if (quits_ != 0) {
            return "the game quit";
        }
        return {};
    }

    std::mt19937_64 random_;
    scene::Scene scene_{*this};
    turn::TurnEngine engine_{*this, scene_,
                             [this](std::int16_t group, std::int16_t) { return NextWord(group); }};
    window::WindowState window_;
    window::Pupils pupils_{*this, engine_, window_};
    window::Splash splash_{*this, *this};
    window::Startup startup_{*this, engine_, window_, pupils_, splash_, *this};

    bool mainShown_ = false;
    int depth_ = 0;
    int quits_ = 0;
    std::string brokenInside_;
    Figures figures_;
    std::deque<std::string> trail_;
};

TEST(EventStorm, EveryRuleHoldsAfterEveryEventThatReturnsToTheTop) {
    const std::uint64_t seed = StormSeed();
    Storm storm(seed);
    const std::string broken = storm.Run();
    const Figures& f = storm.figures();
    ASSERT_TRUE(broken.empty()) << "seed " << seed << " (RAADSLOEP_STORM_SEED=" << seed
                                << "), after event " << f.events << ": " << broken
                                << "\nthe last events:\n"
                                << storm.Trail();

    std::printf(
        "storm seed %llu: %d events survived, %d inside waits (%d inside boxes), "
        "waits nested %d deep, %d wins, %d hangings, %d refused words\n",
        static_cast<unsigned long long>(seed), f.events, f.nested, f.insideBoxes, f.deepest, f.wins,
        f.hangs, f.refusals);
    // The storm reached what it is for: deep re-entry, and turns that end every way.
    EXPECT_EQ(f.events, kStormEvents);
    EXPECT_GE(f.nested, kStormEvents / 5);
    EXPECT_GT(f.insideBoxes, 0);
    EXPECT_GE(f.deepest, 4);
    EXPECT_GT(f.wins, 100);
    EXPECT_GT(f.hangs, 100);
    EXPECT_GT(f.refusals, 10);
}

}  // namespace
}  // namespace raadsloep::hardening
