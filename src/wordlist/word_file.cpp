// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole word file as bytes, and read back as the list it was written from.
#include "wordlist/word_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <unordered_map>

#include "wordstore/line_reader.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_file.h"

namespace raadsloep::wordlist {
namespace {

using wordstore::kLevelCount;

// Converts levels of words to the bytes of a word file and back, and judges whether some bytes are
// such a file. EncodeWordFile writes a header with the total and then five equal blocks, repeating
// words to fill them. ReadWordFile goes the other way: the header gives the block size, that size
// assigns each line to a level, and DistinctWords removes the repeats. It collects what is wrong
// in the result's problem list and keeps going where it can. StartReadsAsWordFile fetches the
// first bytes of an open file for LooksLikeWordFile. Reading needs the same key as writing.
bool IsQuoted(std::string_view line) {
    return line.size() >= 2 && line.front() == '"' && line.back() == '"';
}

// Encodes first and quotes after; the readers undo this in reverse, taking off the ends before
// they decode.
void AppendLine(std::string& file, std::string_view plain, std::string_view key) {
    file += wordstore::QuoteLine(wordstore::EncodeText(plain, key));
    file += "\r\n";
}

// What is wrong with the header beyond its quotes, if anything; the game's reading of it
// decides.
std::optional<Problem> CheckHeader(const std::string& text, const wordstore::HeaderCount& header) {
    const Place place{.line = 1};
    if (header.digits.empty()) {
        return Problem{.kind = ProblemKind::kHeaderNotNumber, .place = place, .text = text};
    }
    if (header.tooBig) {
        return Problem{.kind = ProblemKind::kHeaderTooBig, .place = place, .text = text};
    }
    if (header.total < kLevelCount) {
        return Problem{.kind = ProblemKind::kHeaderTooFew, .place = place, .count = header.total};
    }
    if (header.more) {
        return Problem{.kind = ProblemKind::kHeaderHasMore, .place = place, .text = text};
    }
    return std::nullopt;
}

constexpr std::size_t DigitCount(int number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

// No writer writes more digits than the largest count has.
constexpr std::size_t kMostHeaderDigits = DigitCount(wordstore::kMaxHeaderCount);

// The words a level's block was written from: the shortest run of words that, repeated, makes
// the block, as EncodeWordFile repeats a level until its block is full. The run's length
// divides the block's, or is any length in a block of the largest size, where the writer cuts
// the last round short. A block that repeats no shorter run is its level as it stands.
Level LevelOfBlock(Level block, int blockSize) {
    if (block.size() < 2) {
        return block;
    }
    // Words as numbers, so the search for the run compares no strings.
    std::vector<int> codes;
    codes.reserve(block.size());
    std::unordered_map<std::string_view, int> code;
    for (const std::string& word : block) {
        codes.push_back(code.try_emplace(word, static_cast<int>(code.size())).first->second);
    }
    // The longest proper part that both starts and ends the block gives the shortest run.
    const std::size_t size = codes.size();
    std::vector<std::size_t> border(size, 0);
    for (std::size_t at = 1; at < size; ++at) {
        std::size_t length = border[at - 1];
        while (length > 0 && codes[at] != codes[length]) {
            length = border[length - 1];
        }
        border[at] = codes[at] == codes[length] ? length + 1 : length;
    }
    // If the shortest run does not divide the block, no longer run but the whole block does.
    const std::size_t run = size - border[size - 1];
    if (size % run == 0 || blockSize == kMaxLevelSize) {
        block.resize(run);
    }
    return block;
}

// The lines of `text` (ends CR LF, LF or CR); the last, unended one only when `whole`.
std::vector<std::string_view> Lines(std::string_view text, bool whole) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            if (whole) {
                lines.push_back(text);
            }
            break;
        }
        lines.push_back(text.substr(0, end));
        // CR LF counts as one end; taking it as two would add an empty line, which fails the quote
        // test. If the text stops between CR and LF, the line before it is still complete.
        const std::size_t skip = text.substr(end).starts_with("\r\n") ? 2 : 1;
        text.remove_prefix(end + skip);
    }
    return lines;
}

bool IsScrambledText(std::string_view line, std::string_view key) {
    if (!IsQuoted(line)) {
        return false;
    }
    const std::string plain = wordstore::DecodeText(line.substr(1, line.size() - 2), key);
    // Printable ASCII is the sign that the key fits. Bytes of 0x80 and above fail whether char is
    // signed (negative) or not (over 126). An empty text passes.
    return std::all_of(plain.begin(), plain.end(), [](char c) { return c >= 32 && c < 127; });
}

}  // namespace

std::string EncodeWordFile(const Levels& levels, std::string_view key) {
    const BlockFill fill = ChooseBlockFill(SizesOf(levels));
    std::string file;
    AppendLine(file, std::to_string(fill.blockSize * kLevelCount), key);
    for (const Level& level : levels) {
        for (int line = 0; line < fill.blockSize; ++line) {
            // The modulo starts the level again when its words run out: 3 words in a block of 5
            // lines give words 0, 1, 2, 0, 1. An empty level would divide by zero, hence the
            // demand that the levels keep the rules.
            AppendLine(file, level[static_cast<std::size_t>(line) % level.size()], key);
        }
    }
    return file;
}

namespace {

Problem TooLongLine(Place place) {
    return {.kind = ProblemKind::kLineTooLong,
            .place = place,
            .count = static_cast<int>(wordstore::LineReader::kLongestLine)};
}

}  // namespace

ReadWordFileResult ReadWordFile(const std::string& path, std::string_view key) {
    wordstore::LineReader reader;
    switch (reader.Open(path)) {
        case wordstore::OpenResult::kMissing:
            return {.levels = {}, .problems = {{.kind = ProblemKind::kFileMissing}}};
        case wordstore::OpenResult::kUnreadable:
            return {.levels = {}, .problems = {{.kind = ProblemKind::kFileUnreadable}}};
        case wordstore::OpenResult::kOpened:
            break;
    }
    return ReadWordFileLines([&reader](std::string& line) { return reader.ReadLine(line); }, key);
}

ReadWordFileResult ReadWordFileLines(const NextLine& next, std::string_view key) {
    // The header, the five blocks and the lines counted after them: a line number never
    // comes near the end of an int.
    static_assert(1 + wordstore::kMaxWordCount + kMostLinesAfterLevels + 1 <
                  std::numeric_limits<int>::max() / 2);
    ReadWordFileResult result;
    auto& problems = result.problems;
    std::string line;
    const wordstore::LineRead headerRead = next(line);
    if (headerRead == wordstore::LineRead::kEnd) {
        problems.push_back({.kind = ProblemKind::kFileEmpty});
        return result;
    }
    if (headerRead == wordstore::LineRead::kTooLong) {
        problems.push_back(TooLongLine({.line = 1, .level = 1}));
        return result;
    }
    if (!IsQuoted(line)) {
        problems.push_back({.kind = ProblemKind::kHeaderNotQuoted, .place = {.line = 1}});
    }
    const auto headerAt = static_cast<std::ptrdiff_t>(problems.size());
    const std::string header = wordstore::DecodeText(wordstore::StripEnds(line), key);
    const wordstore::HeaderCount count = wordstore::ReadHeader(header);
    const std::optional<Problem> headerProblem = CheckHeader(header, count);
    const std::int16_t total = count.total;
    const int levelSize = wordstore::LevelSize(total);
    const int blockLines = levelSize * kLevelCount;
    result.blockSize = levelSize;

    Levels blocks;
    std::optional<std::string> firstWord;  // what the game takes when there are no blocks
    int wordLines = 0;
    bool readOn = false;  // there are more lines after the levels than were counted
    wordstore::LineRead read = wordstore::LineRead::kLine;
    for (int number = 2; (read = next(line)) != wordstore::LineRead::kEnd; ++number) {
        if (read == wordstore::LineRead::kTooLong) {
            // The game reads no further either; past the five levels it never comes this far.
            if (wordLines < blockLines) {
                problems.push_back(
                    TooLongLine({.line = number, .level = wordLines / levelSize + 1}));
                return result;
            }
            problems.push_back(TooLongLine({.line = number}));
            break;
        }
        ++wordLines;
        if (number == 2) {
            firstWord = wordstore::DecodeText(wordstore::StripEnds(line), key);
        }
        if (wordLines > blockLines + kMostLinesAfterLevels) {
            --wordLines;
            readOn = true;
            break;
        }
        if (wordLines > blockLines) {
            continue;  // never chosen by the game; counted below
        }
        const int level = (wordLines - 1) / levelSize + 1;
        const Place place{.line = number, .level = level, .row = (wordLines - 1) % levelSize};
        if (!IsQuoted(line)) {
            problems.push_back({.kind = ProblemKind::kLineNotQuoted, .place = place});
        }
        std::string word = wordstore::DecodeText(wordstore::StripEnds(line), key);
        if (!wordstore::IsPlayableWord(word)) {
            problems.push_back(
                {.kind = ProblemKind::kUnplayableWord, .place = place, .text = word});
        }
        blocks[level - 1].push_back(std::move(word));
    }

    if (headerProblem) {
        Problem said = *headerProblem;
        if (levelSize == 0) {
            said.effect = firstWord && wordstore::IsPlayableWord(*firstWord)
                              ? GameEffect::kFirstWordEverywhere
                              : GameEffect::kRefused;
        }
        problems.insert(problems.begin() + headerAt, std::move(said));
    }
    if (wordLines < blockLines) {
        problems.push_back(
            {.kind = ProblemKind::kFileTooShort, .count = total, .secondCount = wordLines});
    } else if (wordLines > blockLines && levelSize > 0) {
        problems.push_back({.kind = ProblemKind::kLinesNeverChosen,
                            .count = wordLines - blockLines,
                            .cut = readOn});
    }
    for (int level = 1; level <= kLevelCount; ++level) {
        result.levels[level - 1] = LevelOfBlock(std::move(blocks[level - 1]), levelSize);
    }
    return result;
}

bool LooksLikeWordFile(std::string_view start, bool whole, std::string_view key) {
    const std::vector<std::string_view> lines = Lines(start, whole);
    if (lines.empty() || !IsQuoted(lines[0])) {
        return false;
    }
    // The header is the count alone, as every writer writes it.
    const std::string text = wordstore::DecodeText(wordstore::StripEnds(lines[0]), key);
    const wordstore::HeaderCount header = wordstore::ReadHeader(text);
    if (header.digits.empty() || header.more || header.tooBig ||
        header.digits.size() > kMostHeaderDigits) {
        return false;
    }
    return std::all_of(lines.begin() + 1, lines.end(),
                       [key](std::string_view line) { return IsScrambledText(line, key); });
}

StartOfFile JudgeStart(int fd, std::string_view key, bool emptyCounts) {
    constexpr std::size_t kJudged = 64 * 1024;
    std::string start(kJudged, '\0');
    std::size_t length = 0;
    while (length < kJudged) {
        const ssize_t got = ::read(fd, start.data() + length, kJudged - length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return StartOfFile::kUnreadable;
        }
        if (got == 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    start.resize(length);
    const bool whole = length < kJudged;
    return (emptyCounts && whole && length == 0) || LooksLikeWordFile(start, whole, key)
               ? StartOfFile::kWordFile
               : StartOfFile::kOther;
}

}  // namespace raadsloep::wordlist
