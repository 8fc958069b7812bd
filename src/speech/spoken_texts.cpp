// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch texts a screen reader says about the turn and the pictures.
#include "speech/spoken_texts.h"

#include <algorithm>
#include <vector>

namespace raadsloep::speech {
namespace {

// Turns the state of the turn and the scene into Dutch sentences, each built afresh from what is
// passed in, with nothing stored between calls. The smaller texts serve as parts of the larger
// ones: the word and the gallows follow a judged guess, and the gallows and the tried letters make
// up the letter row's text. Those shared parts carry no closing full stop, so the caller adds it.
// The total of nine below is a fixed number, not counted from the scene, so it must change along
// with the gallows.
constexpr int kGallowsParts = 9;

}  // namespace

std::string WordText(const turn::TurnState& turn) {
    std::vector<std::string> parts;
    int shown = 0;
    int open = 0;  // the letters not yet found since the last one found
    bool found = false;
    // Ends a run of unfound letters as one part: one gives "open", three give "3 open". Resetting
    // the count keeps the next run separate, and with no run pending nothing is added.
    const auto closeRun = [&] {
        if (open > 0) {
            parts.push_back(open == 1 ? std::string("open") : std::to_string(open) + " open");
            open = 0;
        }
    };
    for (const turn::LetterCell& cell : turn.cells) {
        // A hidden cell may still hold a letter of an earlier, longer word, as laying out a word
        // resets only the captions it uses.
        if (!cell.shown) {
            continue;
        }
        ++shown;
        if (cell.caption == turn::kPlaceholder) {
            ++open;
            continue;
        }
        closeRun();
        parts.push_back(cell.caption);
        found = true;
    }
    // A run at the end of the word has no found letter after it to close it: "b, o, o" would lose
    // its "3 open".
    closeRun();
    if (shown == 0) {
        return "geen letters";
    }
    const std::string count = std::to_string(shown) + (shown == 1 ? " letter" : " letters");
    // Without a found letter the parts hold just one run, which would only repeat the count, so
    // they are dropped.
    if (!found) {
        return count + ", nog geen letter geraden";
    }
    std::string text = count + ": ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : ", ") + parts[i];
    }
    return text;
}

std::string ScoreText(const turn::TurnState& turn) {
    // Uses the counters as shown, not the numbers behind them; turnsWord is chosen from the same
    // shown count, so "1" goes with "beurt".
    return turn.scoreShown + " goed in " + turn.turnCountShown + " " + turn.turnsWord;
}

std::string GallowsText(const scene::SceneState& scene) {
    const auto parts = std::count(scene.gallowsShapes.begin(), scene.gallowsShapes.end(), true) +
                       std::count(scene.gallowsLines.begin(), scene.gallowsLines.end(), true);
    return "Galg: " + std::to_string(parts) + " van de " + std::to_string(kGallowsParts) + " delen";
}

std::string BeachText(const scene::SceneState& scene) {
    std::string text = scene.pirateFrowns ? "De piraat kijkt boos en roept: Mispoes !"
                                          : "De piraat staat rustig op het strand.";
    text +=
        scene.rain ? " Het stormt: een regenwolk boven de galg." : " Een witte wolk boven de galg.";
    return text;
}

std::string SeaText(const scene::SceneState& scene) {
    std::string text = scene.lightning[1] ? "Onweer: een wolk met een bliksem boven de zee."
                                          : "De zon schijnt boven de zee.";
    text += scene.leapingShark ? " Een grote haai springt uit de zee en roept: Prima"
                               : " Een haaienvin zwemt heen en weer.";
    return text;
}

std::string CliffText(const scene::SceneState& scene) {
    return scene.chestClosed ? "De schatkist onder de rots is dicht."
                             : "De schatkist onder de rots is open en vol goud.";
}

std::string LetterRowText(const turn::TurnState& turn, const scene::SceneState& scene) {
    const std::string tried = TriedLetters(turn);
    return GallowsText(scene) + ". " +
           (tried.empty() ? std::string("Nog geen letter geprobeerd") : "Al geprobeerd: " + tried) +
           ". Groep " + std::to_string(turn.groupNumber) + ", nivo " +
           std::to_string(turn.levelNumber) + ".";
}

std::string TriedLetters(const turn::TurnState& turn) {
    // Without a word laid out the row is empty, and nothing was tried.
    if (turn.lettersLeft.empty()) {
        return {};
    }
    std::string tried;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Tried is whatever the row no longer offers: with a, e and k taken out, the result is "a,
        // e, k", whatever order they were picked in.
        if (!turn.lettersLeft.Has(letter)) {
            tried += (tried.empty() ? "" : ", ") + std::string(1, letter);
        }
    }
    return tried;
}

std::string GuessText(std::span<const turn::JudgedGuess> guesses, const turn::TurnState& turn,
                      const scene::SceneState& scene) {
    std::string text;
    bool changed = false;  // something to see changed: the word or the gallows follow
    for (const turn::JudgedGuess& guess : guesses) {
        // Judged numbers each guess one above the last, so 0 stands for no guess.
        if (guess.number == 0 || (guess.wholeWord && guess.right)) {
            continue;
        }
        text += text.empty() ? "" : " ";
        if (guess.triedBefore) {
            // The question mark stands in for an empty guess, whose first character would be a NUL
            // inside the text.
            text += TriedBeforeText(guess.guessed.empty() ? '?' : guess.guessed[0]);
            continue;
        }
        text += guess.guessed + (guess.right ? " is goed." : " is fout.");
        changed = true;
    }
    if (changed) {
        // Added once after the loop, since the state passed in already includes the last guess.
        // Letters tried before leave word and gallows as they were, so on their own they do not
        // add this.
        text += " " + WordText(turn) + ". " + GallowsText(scene) + ".";
    }
    return text;
}

std::string WithoutDirectionMarks(std::string_view text) {
    std::string plain(text);
    for (const std::string_view mark : {"\u2068", "\u2069"}) {
        // The search resumes where the mark was erased, as the text after it has moved up; a
        // second mark right behind it is found too. The whole length of the mark goes, since it
        // takes several bytes.
        for (auto at = plain.find(mark); at != std::string::npos; at = plain.find(mark, at)) {
            plain.erase(at, mark.size());
        }
    }
    return plain;
}

std::string TriedBeforeText(char letter) {
    return std::string(1, letter) + " had je al.";
}

std::string NewWordText(const turn::TurnState& turn) {
    if (turn.wordLength == 0) {
        return "Geen woord om te raden.";
    }
    return "Een nieuw woord van " + std::to_string(turn.wordLength) +
           (turn.wordLength == 1 ? " letter." : " letters.");
}

std::string GreetingText(const turn::TurnState& turn) {
    return "Hallo " + WithoutDirectionMarks(turn.pupilName) + ".";
}

std::string ChoiceText(const turn::TurnState& turn, turn::WordRefusal::Then then) {
    const std::string choice = "groep " + std::to_string(turn.groupNumber) + ", nivo " +
                               std::to_string(turn.levelNumber) + ": ";
    // A refused word is laid out as an empty one, so length 0 means there is nothing to guess.
    if (turn.wordLength == 0) {
        switch (then) {
            case turn::WordRefusal::Then::kOtherLevel:
                return choice + "geen woord om te raden. Kies een ander nivo of een andere groep.";
            case turn::WordRefusal::Then::kOtherGroup:
                return choice + "geen woord om te raden. Kies een andere groep.";
            default:
                return choice + "geen woord om te raden.";
        }
    }
    return choice + "een nieuw woord van " + std::to_string(turn.wordLength) +
           (turn.wordLength == 1 ? " letter." : " letters.");
}

std::string AfterRefusalText(const turn::WordRefusal& refusal, const turn::TurnState& turn) {
    switch (refusal.then) {
        case turn::WordRefusal::Then::kNone:
            return {};
        // The replacement is laid out before the refusal is recorded, so the length here is that
        // of the new word.
        case turn::WordRefusal::Then::kOtherWord:
            return "Een ander woord van " + std::to_string(turn.wordLength) +
                   (turn.wordLength == 1 ? " letter." : " letters.");
        case turn::WordRefusal::Then::kOtherLevel:
            return "Nivo " + std::to_string(turn.levelNumber) +
                   " heeft geen woord om te raden. Kies een ander nivo of een andere groep.";
        // Names no level, because another level of this group would not help.
        case turn::WordRefusal::Then::kOtherGroup:
            return "Groep " + std::to_string(turn.groupNumber) +
                   " heeft geen woorden om te raden. Kies een andere groep.";
    }
    // Reached only if the value matches no case above; the function must still return a text.
    return {};
}

}  // namespace raadsloep::speech
