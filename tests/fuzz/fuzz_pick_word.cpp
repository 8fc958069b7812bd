// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the game's reading of a word file: arbitrary bytes as a group's file, any level, any
// random number. The reader must split the bytes into the same lines as a plain reading from
// memory (also where a 64 KB chunk ends inside a line or a CR LF), the pick must be the line
// the rules name, with the word the rules draw in its place where it cannot be played, and the
// turn engine must lay out a word of 1 to 16 letters a to z or refuse it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/game.h"
#include "wordstore/line_reader.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_choice.h"
#include "wordstore/word_file.h"

namespace {

using namespace raadsloep;
using wordstore::LineReader;

// The lines of a text file read from memory in one go: CR LF, a bare LF or a bare CR ends a line.
std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
        lines.emplace_back(bytes.substr(at, end - at));
        at = end;
        if (at < bytes.size()) {
            at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        }
    }
    return lines;
}

bool TooLong(const std::string& line) {
    return line.size() > LineReader::kLongestLine;
}

// The words of the level's block that can be played: its lines up to the end of the file or the
// first line too long.
std::vector<std::string> PlayableWordsOfLevel(const std::vector<std::string>& lines, int level,
                                              int levelSize) {
    std::vector<std::string> words;
    if (level < 1 || level > wordstore::kLevelCount) {
        return words;
    }
    const auto first = static_cast<std::size_t>((level - 1) * levelSize + 1);
    const auto last = std::min(static_cast<std::size_t>(level * levelSize), lines.size() - 1);
    for (std::size_t k = first; k <= last && !TooLong(lines[k]); ++k) {
        std::string word =
            wordstore::DecodeText(wordstore::StripEnds(lines[k]), wordstore::wordFileKey);
        if (wordstore::IsPlayableWord(word)) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

// The pick as the rules tell it: the s-th line after the header, or the last line there is; a
// line too long on the way there makes the file damaged. A word that cannot be played, from a
// file with levels, comes with another of the level, drawn with the same r.
wordstore::PickedWord RulesPick(const std::vector<std::string>& lines, int level, double r) {
    const std::string_view key = wordstore::wordFileKey;
    wordstore::PickedWord picked;
    if (!lines.empty() && TooLong(lines.front())) {
        picked.problem = wordstore::WordProblem::kDamaged;
        return picked;
    }
    const std::string header = lines.empty() ? std::string() : lines.front();
    const int levelSize = wordstore::LevelSize(
        wordstore::ParseCount(wordstore::DecodeText(wordstore::StripEnds(header), key)));
    const long long s =
        static_cast<long long>(level - 1) * levelSize + 1 + wordstore::BlockOffset(levelSize, r);
    const long long wordLines = static_cast<long long>(lines.size()) - 1;
    if (s < 1 || wordLines < 1) {
        picked.problem = wordstore::WordProblem::kNoWords;
        return picked;
    }
    const auto line = static_cast<std::size_t>(std::min(s, wordLines));
    for (std::size_t k = 1; k <= line; ++k) {
        if (TooLong(lines[k])) {
            picked.problem = wordstore::WordProblem::kDamaged;
            return picked;
        }
    }
    picked.word = wordstore::DecodeText(wordstore::StripEnds(lines[line]), key);
    if (picked.word.empty()) {
        picked.problem = wordstore::WordProblem::kNoWords;
    }
    if (levelSize > 0 && !wordstore::IsPlayableWord(picked.word)) {
        const std::vector<std::string> words = PlayableWordsOfLevel(lines, level, levelSize);
        picked.otherWord = words.empty() ? std::string()
                                         : words[static_cast<std::size_t>(wordstore::BlockOffset(
                                               static_cast<int>(words.size()), r))];
    }
    return picked;
}

void CheckReaderLines(const std::string& path, const std::vector<std::string>& expected) {
    LineReader reader;
    RAADSLOEP_FUZZ_CHECK(reader.Open(path) == wordstore::OpenResult::kOpened);
    std::string line;
    for (const std::string& want : expected) {
        if (TooLong(want)) {
            RAADSLOEP_FUZZ_CHECK(reader.ReadLine(line) == wordstore::LineRead::kTooLong);
            RAADSLOEP_FUZZ_CHECK(reader.ReadLine(line) == wordstore::LineRead::kTooLong);
            return;
        }
        RAADSLOEP_FUZZ_CHECK(reader.ReadLine(line) == wordstore::LineRead::kLine);
        RAADSLOEP_FUZZ_CHECK(line == want);
    }
    line = "untouched";
    RAADSLOEP_FUZZ_CHECK(reader.ReadLine(line) == wordstore::LineRead::kEnd);
    RAADSLOEP_FUZZ_CHECK(line == "untouched");
}

// Gives the game one input and then answers every box at once (a prompt with `typed`) and lets
// every wait run out, until the game rests; returns how many messages were shown.
int Play(game::Game& game, const game::Input& first, const std::string& typed) {
    int messages = 0;
    std::deque<game::Input> inputs{first};
    while (!inputs.empty()) {
        const Effects effects = game.Step(inputs.front());
        inputs.pop_front();
        for (const Effect& effect : effects) {
            if (const auto* box = std::get_if<effect::ShowBox>(&effect)) {
                const bool prompt = box->box.kind == Box::Kind::kTextPrompt;
                messages += prompt ? 0 : 1;
                inputs.emplace_back(game::input::BoxAnswered{
                    .box = box->number, .answer = BoxAnswer::Typed(prompt ? typed : "")});
            } else if (const auto* wait = std::get_if<effect::StartWait>(&effect)) {
                inputs.emplace_back(game::input::WaitOver{.wait = wait->wait});
            }
        }
    }
    return messages;
}

// The picked word laid out by the turn engine, then a whole turn of letter picks on it.
void CheckLayout(const wordstore::PickedWord& picked, std::int16_t group) {
    fuzz::QuietHost host;
    game::Game game(host, [&](std::int16_t, std::int16_t) { return picked; });
    game.engine().state().groupNumber = group;
    game.engine().state().levelNumber = 1;
    const int messages = Play(game, game::input::NewWordClicked{}, "");

    const turn::TurnState& state = game.engine().state();
    // Only what the letter row can spell is laid out: the word, or the other word of its level
    // with a message, or nothing with a message.
    const bool playable = wordstore::IsPlayableWord(picked.word);
    const std::string laidOut = playable ? picked.word : picked.otherWord.value_or("");
    const bool plays = !laidOut.empty();
    RAADSLOEP_FUZZ_CHECK(plays == wordstore::IsPlayableWord(laidOut));
    RAADSLOEP_FUZZ_CHECK(state.wordLength >= 0 && state.wordLength <= turn::kCellCount);
    RAADSLOEP_FUZZ_CHECK(state.currentWord == laidOut);
    RAADSLOEP_FUZZ_CHECK(static_cast<std::size_t>(state.wordLength) == state.currentWord.size());
    for (int i = 0; i < turn::kCellCount; ++i) {
        RAADSLOEP_FUZZ_CHECK(state.cells[i].shown == (i < state.wordLength));
    }
    RAADSLOEP_FUZZ_CHECK(messages == (playable ? 0 : 1));
    RAADSLOEP_FUZZ_CHECK(state.canGuessWord == plays);
    RAADSLOEP_FUZZ_CHECK(state.lettersLeft.size() == (plays ? 26u : 0u));

    while (!state.lettersLeft.empty() && state.turnCount == 0) {
        Play(game, game::input::LetterPicked{.letter = state.lettersLeft.InOrder().front()}, "");
    }
    RAADSLOEP_FUZZ_CHECK(state.score <= state.turnCount);
    RAADSLOEP_FUZZ_CHECK(state.wrongCount >= 0 && state.wrongCount <= 8);
    const std::string word = state.currentWord;
    Play(game, game::input::GuessWordClicked{}, word);  // the right word wins, whatever its bytes
    RAADSLOEP_FUZZ_CHECK(!plays || state.score >= 1);
}

}  // namespace

// Input: a group byte, a 16-bit level, 8 bytes of a double for the random number, a byte that can
// push the file's bytes across the 64 KB chunk end (one input in eight: those are slow), then
// the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const auto group = static_cast<std::int16_t>(3 + input.Take<std::uint8_t>() % 6);
    const auto level = input.Take<std::int16_t>();
    const auto r = input.Take<double>();
    const auto shift = input.Take<std::uint8_t>();

    std::string bytes;
    if ((shift & 0xE0) == 0xE0) {
        // Short lines up to just before the first chunk ends, so the fuzzed bytes stand across
        // the chunk end: a CR there and its LF in the next chunk are one line end.
        constexpr std::size_t kChunk = 64 * 1024;
        const std::size_t filler = kChunk - 1 - (shift & 0x1F);
        for (std::size_t at = 0; at < filler; ++at) {
            bytes += at % 8 == 7 ? '\n' : '7';
        }
        bytes += '\r';
    }
    bytes += input.Rest();

    const wordstore::WordChooser chooser(fuzz::Folder().path().string(), [r] { return r; });
    const std::string path = chooser.WordFilePath(group);
    testing::WriteBytes(path, bytes);

    const std::vector<std::string> lines = SplitLines(bytes);
    CheckReaderLines(path, lines);

    const wordstore::PickedWord picked = chooser.PickWord(group, level);
    const wordstore::PickedWord expected = RulesPick(lines, level, r);
    RAADSLOEP_FUZZ_CHECK(picked.path == path);
    RAADSLOEP_FUZZ_CHECK(picked.word == expected.word);
    RAADSLOEP_FUZZ_CHECK(picked.problem == expected.problem);
    RAADSLOEP_FUZZ_CHECK(picked.otherWord == expected.otherWord);
    RAADSLOEP_FUZZ_CHECK(picked.word.size() <= LineReader::kLongestLine);

    CheckLayout(picked, group);
    return 0;
}
