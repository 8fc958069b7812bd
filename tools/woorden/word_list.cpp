// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain word list a teacher writes: one word a line, "[nivo N]" before each level.
#include "woorden/word_list.h"

#include <map>
#include <optional>
#include <string_view>

#include "woorden/list_reader.h"

namespace raadsloep::woorden {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\v\f");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\v\f");
    return text.substr(first, last - first + 1);
}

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
    const std::string inside = Lowered(Trim(line.substr(1, line.size() - 2)));
    std::string_view rest = inside;
    for (const std::string_view name : {"niveau", "nivo"}) {
        if (rest.starts_with(name)) {
            rest = Trim(rest.substr(name.size()));
            break;
        }
    }
    if (rest.size() == inside.size() || rest.size() != 1 || rest[0] < '1' ||
        rest[0] > '0' + wordstore::kLevelCount) {
        return 0;
    }
    return rest[0] - '0';
}

// At most this many problems are listed; one mistake often repeats down a whole list.
constexpr std::size_t kMostProblemsShown = 20;

class ListParser {
  public:
    // False once reading can stop: the rest of the input would change nothing.
    bool Line(int number, std::string_view raw, bool cut) {
        const std::string_view line = Trim(WithoutComment(raw));
        if (line.empty()) {
            return true;
        }
        if (const auto header = LevelHeader(line)) {
            Header(number, line, *header);
            return true;
        }
        if (++wordLines_ > wordstore::kMaxWordCount) {
            Stop(number, "de lijst heeft meer dan " + std::to_string(wordstore::kMaxWordCount) +
                             " woorden; een woordbestand kan er hoogstens " +
                             std::to_string(wordstore::kMaxWordCount) + " hebben");
            return false;
        }
        if (!IsUtf8(line) && LooksLikeWindows1252(line)) {
            Stop(number,
                 "deze regel is geen UTF-8: de lijst is bewaard als Windows-1252 of Latin-1; "
                 "bewaar de lijst als UTF-8");
            return false;
        }
        Word(number, line, cut);
        return true;
    }

    // Reading stopped because the input is no text at all.
    void NotText(int number) {
        Stop(number, "dit is geen tekstbestand: bewaar de lijst als tekst (UTF-8)");
    }

    ParsedList Finish() {
        if (unknownHeader_) {
            CoverUpTo(wordstore::kLevelCount + 1);
        }
        if (!stopped_) {
            CheckLevelsPresent();
            CheckEqualSizes();
        }
        if (hidden_ > 0) {
            result_.problems.push_back({0, "\u2026 en nog " + std::to_string(hidden_) +
                                               (hidden_ == 1 ? " fout" : " fouten")});
        }
        return std::move(result_);
    }

  private:
    void Refuse(int line, std::string message) {
        if (result_.problems.size() < kMostProblemsShown) {
            result_.problems.push_back({line, std::move(message)});
        } else {
            ++hidden_;
        }
    }

    // A problem after which the rest of the list says nothing more: it goes first.
    void Stop(int line, std::string message) {
        stopped_ = true;
        result_.problems.insert(result_.problems.begin(), {line, std::move(message)});
        if (result_.problems.size() > kMostProblemsShown) {
            result_.problems.pop_back();
            ++hidden_;
        }
    }

    void Header(int number, std::string_view line, int level) {
        if (level == 0) {
            // What follows belongs to a level nobody can tell: blaming each word, or the levels
            // this header may have meant, would only repeat this one mistake.
            lost_ = true;
            unknownHeader_ = true;
            Refuse(number, "onbekende regel " + QuotedExcerpt(line) +
                               ": een nivo begint met [nivo 1] tot en met [nivo 5]");
            return;
        }
        if (unknownHeader_ && level > current_) {
            CoverUpTo(level);  // the unknown header stood for the levels in between
        } else if (level != current_ + 1) {
            Refuse(number, "[nivo " + std::to_string(level) +
                               "] staat hier niet op zijn plaats: "
                               "verwacht [nivo " +
                               std::to_string(current_ + 1) +
                               "] (de nivo's "
                               "komen in de volgorde 1 tot en met 5, elk \u00e9\u00e9n keer)");
            if (level <= current_) {
                lost_ = true;  // a level twice: its words are not counted a second time
                return;
            }
            // A later level after a missing one still takes its own words.
        }
        current_ = level;
        lost_ = false;
        headerLine_[level - 1] = number;
    }

    // Levels an unknown header may have meant are neither missing nor of the wrong size.
    void CoverUpTo(int level) {
        for (int skipped = current_ + 1; skipped < level; ++skipped) {
            covered_[skipped - 1] = true;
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
                Refuse(number,
                       QuotedExcerpt(word) + " staat voor [nivo 1]: zet eerst een nivo-regel");
            }
            return;
        }
        bool usable = true;
        if (!wordstore::HasOnlyLetters(word)) {
            Refuse(number, QuotedExcerpt(word) +
                               " mag alleen de kleine letters a tot en met z "
                               "bevatten (geen hoofdletters, accenten, cijfers, "
                               "spaties, streepjes of apostrofs)");
            usable = false;
        }
        if (word.size() > static_cast<std::size_t>(wordstore::kMaxWordLength)) {
            Refuse(number, QuotedExcerpt(word) + " heeft " + (cut ? "meer dan " : "") +
                               std::to_string(word.size()) +
                               " letters; een woord mag er hoogstens 16 hebben");
            usable = false;
        }
        ++counted_[current_ - 1];
        if (!usable) {
            return;  // only words that could be played are kept, so the list costs little memory
        }
        const auto [seen, isNew] = firstLine_.emplace(std::string(word), number);
        if (!isNew) {
            Refuse(number,
                   QuotedExcerpt(word) + " staat al op regel " + std::to_string(seen->second));
            return;
        }
        result_.levels[current_ - 1].emplace_back(word);
    }

    void CheckLevelsPresent() {
        for (int level = 1; level <= wordstore::kLevelCount; ++level) {
            const std::string name = "nivo " + std::to_string(level);
            if (covered_[level - 1]) {
                continue;
            }
            if (headerLine_[level - 1] == 0) {
                Refuse(0, name + " ontbreekt: zet de regel [" + name + "] boven de woorden ervan");
            } else if (counted_[level - 1] == 0) {
                Refuse(headerLine_[level - 1], name + " heeft geen woorden");
            }
        }
    }

    void CheckEqualSizes() {
        bool equal = true;
        std::optional<int> size;
        for (int level = 0; level < wordstore::kLevelCount; ++level) {
            if (!covered_[level]) {
                equal = equal && counted_[level] == size.value_or(counted_[level]);
                size = counted_[level];
            }
        }
        if (equal) {
            return;
        }
        std::string sizes;
        for (int level = 1; level <= wordstore::kLevelCount; ++level) {
            if (!covered_[level - 1]) {
                sizes += (sizes.empty() ? "" : ", ") + std::string("nivo ") +
                         std::to_string(level) + " heeft " + std::to_string(counted_[level - 1]);
            }
        }
        Refuse(0, "de vijf nivo's moeten even veel woorden hebben: " + sizes);
    }

    ParsedList result_;
    int current_ = 0;
    bool lost_ = false;           // after a header that names no level, or one twice
    bool unknownHeader_ = false;  // a header that names no level, and no level after it yet
    std::array<bool, wordstore::kLevelCount> covered_{};
    bool wordBeforeLevel_ = false;
    bool stopped_ = false;
    int wordLines_ = 0;
    std::size_t hidden_ = 0;
    std::array<int, wordstore::kLevelCount> headerLine_{};
    std::array<int, wordstore::kLevelCount> counted_{};
    std::map<std::string, int> firstLine_;
};

}  // namespace

ParsedList ParseWordList(std::istream& in) {
    ListParser parser;
    ListReader reader(in);
    std::string line;
    int number = 1;
    for (; reader.ReadLine(line); ++number) {
        if (!parser.Line(number, line, reader.LineWasCut())) {
            return parser.Finish();
        }
    }
    if (reader.NotText()) {
        parser.NotText(number == 1 ? 0 : number);  // 0: found at the start, the whole file
    }
    return parser.Finish();
}

std::string FormatWordList(const Levels& levels) {
    std::string text;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        text += "[nivo " + std::to_string(level + 1) + "]\n";
        for (const auto& word : levels[level]) {
            text += word + '\n';
        }
    }
    return text;
}

}  // namespace raadsloep::woorden
