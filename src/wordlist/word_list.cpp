// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain word list a teacher writes, and the rules its words and levels keep.
#include "wordlist/word_list.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "wordlist/level_fill.h"
#include "wordlist/list_reader.h"
#include "wordstore/blanks.h"

namespace raadsloep::wordlist {
namespace {

using wordstore::TrimBlanks;

std::string_view WithoutComment(std::string_view line) {
    return line.substr(0, line.find('#'));
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

// "[nivo 3]" gives 3, also written "[Nivo 3]", "[ niveau 3 ]" or "[nivo3]"; any other text
// in brackets gives 0; a word gives nothing.
std::optional<int> LevelHeader(std::string_view line) {
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    if (line.back() != ']') {
        return 0;
    }
    const std::string inside = Lowered(TrimBlanks(line.substr(1, line.size() - 2)));
    std::string_view rest = inside;
    for (const std::string_view name : {"niveau", "nivo"}) {
        if (rest.starts_with(name)) {
            rest = TrimBlanks(rest.substr(name.size()));
            break;
        }
    }
    if (rest.size() == inside.size() || rest.size() != 1 || rest[0] < '1' ||
        rest[0] > '0' + wordstore::kLevelCount) {
        return 0;
    }
    return rest[0] - '0';
}

// The rules of one word, placed where it stands; `cut`: the line was longer than was kept.
void CheckOneWord(std::string_view word, const Place& place, bool cut, Problems& problems) {
    if (!wordstore::HasOnlyLetters(word)) {
        problems.push_back(
            {.kind = ProblemKind::kNotLetters, .place = place, .text = std::string(word)});
    }
    if (word.size() > static_cast<std::size_t>(wordstore::kMaxWordLength)) {
        problems.push_back({.kind = ProblemKind::kTooLong,
                            .place = place,
                            .text = std::string(word),
                            .count = static_cast<int>(word.size()),
                            .cut = cut});
    }
}

// The checks of level sizes, once all words are counted. `headers` are the lines of the level
// lines (0 for levels checked in memory); `covered` levels are neither missing nor empty. How
// the sizes fill a word file is the writer's business: levels of any sizes can be written.
void CheckSizes(const LevelSizes& sizes, const std::array<int, wordstore::kLevelCount>& headers,
                const std::array<bool, wordstore::kLevelCount>& seen,
                const std::array<bool, wordstore::kLevelCount>& covered, Problems& problems) {
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        const int size = sizes[level - 1];
        const Place place{.line = headers[level - 1], .level = level};
        if (covered[level - 1]) {
            continue;
        }
        if (!seen[level - 1]) {
            problems.push_back({.kind = ProblemKind::kLevelMissing, .place = place});
        } else if (size == 0) {
            problems.push_back({.kind = ProblemKind::kLevelEmpty, .place = place});
        } else if (size > kMaxLevelSize) {
            problems.push_back({.kind = ProblemKind::kLevelTooBig, .place = place, .count = size});
        }
    }
}

class ListParser {
  public:
    explicit ListParser(bool noteRepeats) : noteRepeats_(noteRepeats) {}

    // False once reading can stop: the rest of the input would change nothing.
    bool Line(int number, std::string_view raw, bool cut) {
        const std::string_view line = TrimBlanks(WithoutComment(raw));
        if (line.empty()) {
            return true;
        }
        if (const auto header = LevelHeader(line)) {
            Header(number, line, *header);
            return true;
        }
        if (++wordLines_ > wordstore::kMaxWordCount) {
            Stop({.kind = ProblemKind::kTooManyWords,
                  .place = {.line = number},
                  .count = wordstore::kMaxWordCount});
            return false;
        }
        if (!IsUtf8(line) && LooksLikeWindows1252(line)) {
            Stop({.kind = ProblemKind::kNotUtf8, .place = {.line = number}});
            return false;
        }
        Word(number, line, cut);
        return true;
    }

    // Reading stopped because the input is no text at all; 0: found at the start.
    void NotText(int number) { Stop({.kind = ProblemKind::kNotText, .place = {.line = number}}); }

    ParsedList Finish() {
        if (unknownHeader_) {
            CoverUpTo(wordstore::kLevelCount + 1);
        }
        if (!stopped_) {
            Problems sizes;
            CheckSizes(counted_, headerLine_, seen_, covered_, sizes);
            for (auto& problem : sizes) {
                Report(std::move(problem));
            }
        }
        if (hidden_ > 0) {
            result_.problems.push_back(
                {.kind = ProblemKind::kMoreProblems, .count = static_cast<int>(hidden_)});
        }
        return std::move(result_);
    }

  private:
    void Report(Problem problem) {
        if (result_.problems.size() < kMostProblemsListed) {
            result_.problems.push_back(std::move(problem));
        } else {
            ++hidden_;
        }
    }

    // A problem after which the rest of the list says nothing more: it goes first.
    void Stop(Problem problem) {
        stopped_ = true;
        result_.problems.insert(result_.problems.begin(), std::move(problem));
        if (result_.problems.size() > kMostProblemsListed) {
            result_.problems.pop_back();
            ++hidden_;
        }
    }

    void Header(int number, std::string_view line, int level) {
        const Place place{.line = number, .level = level};
        if (level == 0) {
            // What follows belongs to a level nobody can tell: blaming each word, or the levels
            // this header may have meant, would only repeat this one mistake.
            lost_ = true;
            unknownHeader_ = true;
            Report({.kind = ProblemKind::kUnknownHeader,
                    .place = {.line = number},
                    .text = std::string(line)});
            return;
        }
        if (seen_[level - 1]) {
            lost_ = true;  // its words are not counted a second time
            Report({.kind = ProblemKind::kLevelTwice,
                    .place = place,
                    .other = {.line = headerLine_[level - 1], .level = level}});
            return;
        }
        if (unknownHeader_ && level > current_) {
            CoverUpTo(level);  // the unknown header stood for the levels in between
        } else if (level < highest_) {
            // Out of order, but its words are still its own: nothing is said to be missing. A
            // level skipped for now is missing only if it never comes.
            Report({.kind = ProblemKind::kLevelOutOfOrder,
                    .place = place,
                    .other = {.level = highest_}});
        }
        highest_ = std::max(highest_, level);
        current_ = level;
        lost_ = false;
        seen_[level - 1] = true;
        headerLine_[level - 1] = number;
    }

    // Levels an unknown header may have meant are neither missing nor of the wrong size.
    void CoverUpTo(int level) {
        for (int skipped = current_ + 1; skipped < level; ++skipped) {
            if (!seen_[skipped - 1]) {
                covered_[skipped - 1] = true;
            }
        }
        unknownHeader_ = false;
    }

    void Word(int number, std::string_view word, bool cut) {
        if (lost_) {
            return;
        }
        if (current_ == 0) {
            if (!wordBeforeLevel_) {
                wordBeforeLevel_ = true;
                Report({.kind = ProblemKind::kWordBeforeLevel,
                        .place = {.line = number},
                        .text = std::string(word)});
            }
            return;
        }
        const Place place{.line = number, .level = current_, .row = counted_[current_ - 1]++};
        Problems own;
        CheckOneWord(word, place, cut, own);
        if (!own.empty()) {
            for (auto& problem : own) {
                Report(std::move(problem));
            }
            return;  // only words that could be played are kept, so the list costs little memory
        }
        // A word that stands again is played more often: said, and kept.
        const auto [seen, isNew] = firstPlace_.emplace(std::string(word), place);
        if (!isNew && noteRepeats_) {
            Report({.kind = ProblemKind::kDuplicate,
                    .place = place,
                    .text = std::string(word),
                    .other = seen->second});
        }
        result_.levels[current_ - 1].emplace_back(word);
    }

    bool noteRepeats_;
    ParsedList result_;
    int current_ = 0;
    int highest_ = 0;
    bool lost_ = false;           // after a header that names no level, or one twice
    bool unknownHeader_ = false;  // a header that names no level, and no level after it yet
    std::array<bool, wordstore::kLevelCount> covered_{};
    std::array<bool, wordstore::kLevelCount> seen_{};
    bool wordBeforeLevel_ = false;
    bool stopped_ = false;
    int wordLines_ = 0;
    std::size_t hidden_ = 0;
    std::array<int, wordstore::kLevelCount> headerLine_{};
    LevelSizes counted_{};
    std::unordered_map<std::string, Place> firstPlace_;
};

}  // namespace

ParsedList ReadList(std::istream& in, bool noteRepeats) {
    ListParser parser(noteRepeats);
    ListReader reader(in);
    std::string line;
    int number = 1;
    for (; reader.ReadLine(line); ++number) {
        if (!parser.Line(number, line, reader.LineWasCut())) {
            return parser.Finish();
        }
    }
    if (reader.NotText()) {
        parser.NotText(number == 1 ? 0 : number);
    }
    ParsedList parsed = parser.Finish();
    if (in.bad()) {
        parsed.problems.insert(parsed.problems.begin(),
                               {.kind = ProblemKind::kListUnreadable, .systemError = errno});
    }
    return parsed;
}

bool IsLevelLine(std::string_view line) {
    return LevelHeader(TrimBlanks(WithoutComment(line))).has_value();
}

AnyList ReadAnyList(std::string_view text) {
    AnyList read;
    {
        std::istringstream in{std::string(text)};
        ListReader reader(in);
        std::string line;
        for (int number = 1; reader.ReadLine(line); ++number) {
            if (IsLevelLine(line)) {
                read.levelList = true;
                break;
            }
            const std::string_view words = TrimBlanks(WithoutComment(line));
            if (words.empty()) {
                continue;
            }
            if (!IsUtf8(words) && LooksLikeWindows1252(words)) {
                read.parsed.problems.push_back(
                    {.kind = ProblemKind::kNotUtf8, .place = {.line = number}});
                read.lines.clear();
                return read;
            }
            read.lines.emplace_back(words);
        }
        if (!read.levelList) {
            if (reader.NotText()) {
                read.parsed.problems.push_back({.kind = ProblemKind::kNotText});
                read.lines.clear();
            }
            return read;
        }
    }
    read.lines.clear();
    std::istringstream in{std::string(text)};
    read.parsed = ReadList(in, false);
    return read;
}

ParsedList ReadListFile(const std::string& path) {
    ParsedList refused;
    // Looked at before opening: a folder opens as a stream that fails only while reading.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        refused.problems.push_back(
            errno == ENOENT ? Problem{.kind = ProblemKind::kListMissing}
                            : Problem{.kind = ProblemKind::kListUnreadable, .systemError = errno});
        return refused;
    }
    if (S_ISDIR(status.st_mode)) {  // a pipe is read: a list may come from another program
        refused.problems.push_back(
            {.kind = ProblemKind::kListNotRegular, .count = static_cast<int>(status.st_mode)});
        return refused;
    }
    std::ifstream list(path, std::ios::binary);
    if (!list) {
        refused.problems.push_back({.kind = ProblemKind::kListUnreadable, .systemError = errno});
        return refused;
    }
    return ReadList(list);
}

Problems CheckWord(std::string_view word) {
    Problems problems;
    CheckOneWord(word, {}, false, problems);
    return problems;
}

Problems CheckLevels(const Levels& levels) {
    Problems problems;
    RepeatNotes repeats(levels[0].size() * levels.size());
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        const Level& words = levels[level - 1];
        for (std::size_t row = 0; row < words.size(); ++row) {
            const Place place{.level = level, .row = static_cast<int>(row)};
            const std::size_t before = problems.size();
            CheckOneWord(words[row], place, false, problems);
            if (problems.size() == before) {
                repeats.Note(words[row], place, problems);
            }
        }
    }
    for (Problem& problem : CheckLevelSizes(levels)) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

Problems CheckLevelSizes(const Levels& levels) {
    Problems problems;
    std::array<bool, wordstore::kLevelCount> all{};
    all.fill(true);
    CheckSizes(SizesOf(levels), {}, all, {}, problems);
    return problems;
}

std::string FormatList(const Levels& levels) {
    std::string text;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        text += "[nivo " + std::to_string(level + 1) + "]\n";
        for (const auto& word : levels[level]) {
            text += word + '\n';
        }
    }
    return text;
}

}  // namespace raadsloep::wordlist
