// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// One turn after another: laying out a word, letter picks, the whole-word guess, winning,
// hanging and the two counters.
#include "turn/turn_engine.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "turn/isolated_text.h"
#include "wordlist/problem_text.h"
#include "wordstore/blanks.h"
#include "wordstore/word_file.h"

namespace raadsloep::turn {
namespace {

constexpr auto kMaxCount = std::numeric_limits<decltype(TurnState::score)>::max();

// The counters stop at their largest value instead of wrapping round.
void CountUp(std::int16_t& counter) {
    if (counter < kMaxCount) {
        ++counter;
    }
}

bool IsPlaceholder(const LetterCell& cell) {
    return cell.caption == kPlaceholder;
}

// The words hold only a to z: a capital or a blank before or after, which a child hardly
// sees, makes no other word. Bytes of other characters stay as they are.
std::string TrimmedLowerCase(std::string_view typed) {
    std::string word(wordstore::TrimBlanks(typed));
    std::transform(word.begin(), word.end(), word.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return word;
}

}  // namespace

TurnEngine::TurnEngine(scene::Scene& scene, WordSource words)
    : scene_(scene), words_(std::move(words)) {}

void TurnEngine::OfferAllLetters() {
    state_.lettersLeft = LetterSet::Alphabet();
    state_.wrongCount = 0;
}

void TurnEngine::NewWord(Effects& effects) {
    typedAhead_.clear();  // typed for the word before
    state_.canAskNewWord = false;
    state_.canGuessWord = true;
    const wordstore::PickedWord picked = words_(state_.groupNumber, state_.levelNumber);
    // A word the letter row cannot spell cannot be won: another word of its level takes its
    // place, and where there is none nothing is laid out, rather than a word that hangs the pupil
    // or a free win for an empty one.
    if (wordstore::PlayProblem(picked) == wordstore::WordProblem::kNone) {
        LayOut(picked.word);
    } else if (picked.otherWord && wordstore::IsPlayableWord(*picked.otherWord)) {
        LayOut(*picked.otherWord);
        // The other word stands behind the box, so nothing is left to do after it.
        Tell(wordlist::NoWordsMessage(picked, state_.groupNumber, state_.levelNumber),
             WordRefusal::Then::kOtherWord, effects);
    } else {
        LayOut({});
        RefuseWord(picked, effects);
    }
    if (asking_ != Asking::kRefusal) {
        WordLaidOut();  // else once the box about it is gone
    }
}

void TurnEngine::WordLaidOut() {
    ++wordsLaidOut_;
}

void TurnEngine::LayOut(std::string word) {
    state_.currentWord = std::move(word);
    state_.wordLength = static_cast<std::int16_t>(state_.currentWord.size());
    for (int i = 0; i < kCellCount; ++i) {
        state_.cells[i].shown = i < state_.wordLength;
    }
    for (int i = 0; i < state_.wordLength; ++i) {
        state_.cells[i].caption = std::string(kPlaceholder);
    }
}

void TurnEngine::RefuseWord(const wordstore::PickedWord& picked, Effects& effects) {
    state_.lettersLeft.Clear();
    state_.canGuessWord = false;
    // Another level of a file with levels may hold words to play; a file without levels gives
    // the same word in every level.
    Tell(wordlist::NoWordsMessage(picked, state_.groupNumber, state_.levelNumber),
         picked.otherWord ? WordRefusal::Then::kOtherLevel : WordRefusal::Then::kOtherGroup,
         effects);
}

void TurnEngine::Tell(const std::string& message, WordRefusal::Then then, Effects& effects) {
    // Start-up lays out the first word twice, and a skipped word may be drawn again: the pupil
    // hears of a bad file or a bad word once per choice.
    if (!told_.insert(message).second) {
        return;
    }
    lastRefusal_ = {.number = lastRefusal_.number + 1, .then = then};
    Ask(Asking::kRefusal, Box::Message(message, "Raadsloep", MessageStyle::kOk), effects);
}

void TurnEngine::Ask(Asking asking, Box box, Effects& effects) {
    asking_ = asking;
    effects.emplace_back(effect::ShowBox{.box = std::move(box)});
}

void TurnEngine::NewRound(Effects& effects) {
    scene_.FairWeather();
    scene_.EmptyGallows();
    OfferAllLetters();
    NewWord(effects);
}

bool TurnEngine::GuessLetter(char letter, Effects& effects) {
    if (scene_.Frowning()) {
        return false;
    }
    PickLetter(letter, effects);
    JudgeTypedAhead(effects);
    return true;
}

void TurnEngine::TypeLetter(char letter, Effects& effects) {
    if (!LetterSet::IsLetter(letter)) {
        return;
    }
    if (scene_.Frowning()) {
        if (typedAhead_.find(letter) == std::string::npos) {
            typedAhead_ += letter;
        }
        return;
    }
    JudgeTyped(letter, effects);
    JudgeTypedAhead(effects);
}

void TurnEngine::JudgeTyped(char letter, Effects& effects) {
    if (state_.lettersLeft.Has(letter)) {
        PickLetter(letter, effects);
    } else if (!state_.lettersLeft.empty()) {
        Judged({.guessed = std::string(1, letter), .triedBefore = true});
    }
    // Without letters no word is laid out, and there is nothing to judge.
}

// A wrong letter frowns again, and keys typed meanwhile join the queue; a win or a hanging ends
// the turn, and its box drops the rest with the word.
void TurnEngine::JudgeTypedAhead(Effects& effects) {
    while (!typedAhead_.empty() && !scene_.Frowning() && asking_ == Asking::kNothing) {
        const char letter = typedAhead_.front();
        typedAhead_.erase(0, 1);
        JudgeTyped(letter, effects);
    }
}

void TurnEngine::PickLetter(char letter, Effects& effects) {
    if (!state_.lettersLeft.Remove(letter)) {
        return;  // not offered: nothing to pick
    }
    bool found = false;
    for (int position = 0; position < state_.wordLength; ++position) {
        if (state_.currentWord[position] == letter) {
            state_.cells[position].caption = std::string(1, letter);
            found = true;
        }
    }
    Judged({.guessed = std::string(1, letter), .right = found});
    if (!found) {
        ++state_.wrongCount;
        scene_.DrawNextPart(state_.wrongCount, effects);
    }
    CheckWordComplete(effects);
    if (asking_ == Asking::kNothing) {
        CheckHanged(effects);
    }
}

void TurnEngine::Judged(JudgedGuess guess) {
    guess.number = lastGuess_.number + 1;
    lastGuess_ = guess;
    recentGuesses_.push_back(std::move(guess));
    if (recentGuesses_.size() > kKeptGuesses) {
        recentGuesses_.pop_front();
    }
}

std::vector<JudgedGuess> TurnEngine::GuessesAfter(std::uint64_t told) const {
    std::vector<JudgedGuess> after;
    for (const JudgedGuess& guess : recentGuesses_) {
        if (guess.number > told) {
            after.push_back(guess);
        }
    }
    return after;
}

void TurnEngine::CheckWordComplete(Effects& effects) {
    // No laid-out word is no win.
    const auto begin = state_.cells.begin();
    if (state_.wordLength > 0 && std::none_of(begin, begin + state_.wordLength, IsPlaceholder)) {
        WinTurn(effects);
    }
}

// The whole word stands, the chest opens and the shark leaps behind the box; the turn ends once
// it is gone.
void TurnEngine::WinTurn(Effects& effects) {
    success_ = scene_.SuccessStart();
    Ask(Asking::kWin,
        Box::Message("Je hebt het GOED!", "Prima " + Isolated(state_.pupilName) + " !",
                     MessageStyle::kOk),
        effects);
}

void TurnEngine::EndWin(Effects& effects) {
    for (auto& cell : state_.cells) {
        cell.shown = false;
    }
    scene_.SuccessEnd(success_);
    state_.lettersLeft.Clear();
    state_.canAskNewWord = true;
    state_.canGuessWord = false;
    // The counters and the chest are settled before the next word, so that a box about a word
    // that cannot be played stands over the whole new state.
    CountUp(state_.score);
    CountUp(state_.turnCount);
    ShowCounters();
    PickTurnsWord();
    scene_.CloseChest();
    NewRound(effects);
}

void TurnEngine::AskWholeWord(Effects& effects) {
    if (!state_.canGuessWord) {
        return;  // a disabled button takes no click
    }
    Ask(Asking::kWord, Box::Prompt("Geef het woord", "Raadsloep", ""), effects);
}

void TurnEngine::Answer(const BoxAnswer& answer, Effects& effects) {
    const Asking answered = std::exchange(asking_, Asking::kNothing);
    switch (answered) {
        case Asking::kWord:
            GuessWholeWord(answer.typed, effects);
            if (asking_ == Asking::kNothing) {
                CheckHanged(effects);
            }
            JudgeTypedAhead(effects);  // letters typed during a frown that is over
            break;
        case Asking::kWin:
            EndWin(effects);
            break;
        case Asking::kHanging:
            EndHanging(effects);
            break;
        case Asking::kRefusal:
            WordLaidOut();
            break;
        case Asking::kNothing:
            break;
    }
}

void TurnEngine::GuessWholeWord(std::string_view answer, Effects& effects) {
    const std::string typed = TrimmedLowerCase(answer);
    if (typed.empty()) {
        return;
    }
    if (typed == state_.currentWord) {
        for (int i = 0; i < state_.wordLength; ++i) {
            if (IsPlaceholder(state_.cells[i])) {
                state_.cells[i].caption = std::string(1, state_.currentWord[i]);
            }
        }
        Judged({.guessed = typed, .wholeWord = true, .right = true});
        WinTurn(effects);
        return;
    }
    Judged({.guessed = typed, .wholeWord = true, .right = false});
    ++state_.wrongCount;
    scene_.DrawNextPart(state_.wrongCount, effects);
}

// The ninth wrong guess: the storm behind the box with the right word; the turn ends once it is
// gone.
void TurnEngine::CheckHanged(Effects& effects) {
    if (state_.wrongCount <= kHangedAfter) {
        return;
    }
    scene_.Storm();
    Ask(Asking::kHanging,
        Box::Message("het goede woord was:  " + state_.currentWord,
                     "Jammer " + Isolated(state_.pupilName) + " , je hangt !", MessageStyle::kOk),
        effects);
}

void TurnEngine::EndHanging(Effects& effects) {
    for (auto& cell : state_.cells) {
        cell.shown = false;
    }
    state_.lettersLeft.Clear();
    state_.canAskNewWord = true;
    state_.canGuessWord = false;
    CountUp(state_.turnCount);
    state_.turnCountShown = std::to_string(state_.turnCount);
    PickTurnsWord();
    NewRound(effects);
}

void TurnEngine::ResetScores() {
    told_.clear();  // a new choice: a file or word still bad is worth saying again
    state_.scoreShown = "0";
    state_.turnCountShown = "0";
    PickTurnsWord();
    state_.turnCount = 0;
    state_.score = 0;
    scene_.EmptyGallows();
}

void TurnEngine::PickTurnsWord() {
    state_.turnsWord = state_.turnCountShown == "1" ? "beurt" : "beurten";
}

void TurnEngine::ShowCounters() {
    state_.scoreShown = std::to_string(state_.score);
    state_.turnCountShown = std::to_string(state_.turnCount);
}

}  // namespace raadsloep::turn
