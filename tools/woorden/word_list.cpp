// The plain word list a teacher writes: one word a line, "[nivo N]" before each level.
#include "woorden/word_list.h"

#include <map>
#include <optional>
#include <string_view>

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

// "[nivo 3]" gives 3; any other text in brackets gives 0; a word gives nothing.
std::optional<int> LevelHeader(std::string_view line) {
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        if (line == "[nivo " + std::to_string(level) + "]") {
            return level;
        }
    }
    return 0;
}

std::string Quoted(std::string_view word) {
    return "\"" + Printable(word) + "\"";
}

class ListParser {
  public:
    void Line(int number, std::string_view raw) {
        const std::string_view line = Trim(WithoutComment(raw));
        if (line.empty()) {
            return;
        }
        if (const auto header = LevelHeader(line)) {
            Header(number, line, *header);
        } else {
            Word(number, line);
        }
    }

    ParsedList Finish() {
        CheckLevelsPresent();
        CheckEqualSizes();
        CheckTotal();
        return std::move(result_);
    }

  private:
    void Refuse(int line, std::string message) {
        result_.problems.push_back({line, std::move(message)});
    }

    void Header(int number, std::string_view line, int level) {
        if (level == 0) {
            Refuse(number, "onbekende regel " + Quoted(line) +
                               ": een nivo begint met [nivo 1] tot en met [nivo 5]");
        } else if (level != current_ + 1) {
            Refuse(number, "[nivo " + std::to_string(level) +
                               "] staat hier niet op zijn plaats: "
                               "verwacht [nivo " +
                               std::to_string(current_ + 1) +
                               "] (de nivo's "
                               "komen in de volgorde 1 tot en met 5, elk één keer)");
        } else {
            current_ = level;
            headerLine_[level - 1] = number;
        }
    }

    void Word(int number, std::string_view word) {
        if (current_ == 0) {
            Refuse(number, Quoted(word) + " staat voor [nivo 1]: zet eerst een nivo-regel");
            return;
        }
        bool usable = true;
        for (const char c : word) {
            if (c < 'a' || c > 'z') {
                Refuse(number, Quoted(word) +
                                   " mag alleen de kleine letters a tot en met z "
                                   "bevatten (geen hoofdletters, accenten, cijfers, "
                                   "spaties, streepjes of apostrofs)");
                usable = false;
                break;
            }
        }
        if (word.size() > static_cast<std::size_t>(wordstore::kMaxWordLength)) {
            Refuse(number, Quoted(word) + " heeft " + std::to_string(word.size()) +
                               " letters; een woord mag er hoogstens 16 hebben");
            usable = false;
        }
        const auto [seen, isNew] = firstLine_.emplace(std::string(word), number);
        if (!isNew) {
            Refuse(number, Quoted(word) + " staat al op regel " + std::to_string(seen->second));
            usable = false;
        }
        ++counted_[current_ - 1];
        if (usable) {
            result_.levels[current_ - 1].emplace_back(word);
        }
    }

    void CheckLevelsPresent() {
        for (int level = 1; level <= wordstore::kLevelCount; ++level) {
            const std::string name = "nivo " + std::to_string(level);
            if (headerLine_[level - 1] == 0) {
                Refuse(0, name + " ontbreekt: zet de regel [" + name + "] boven de woorden ervan");
            } else if (counted_[level - 1] == 0) {
                Refuse(headerLine_[level - 1], name + " heeft geen woorden");
            }
        }
    }

    void CheckEqualSizes() {
        bool equal = true;
        for (const int count : counted_) {
            equal = equal && count == counted_[0];
        }
        if (equal) {
            return;
        }
        std::string sizes;
        for (int level = 1; level <= wordstore::kLevelCount; ++level) {
            sizes += (level == 1 ? "" : ", ") + std::string("nivo ") + std::to_string(level) +
                     " heeft " + std::to_string(counted_[level - 1]);
        }
        Refuse(0, "de vijf nivo's moeten even veel woorden hebben: " + sizes);
    }

    void CheckTotal() {
        int total = 0;
        for (const int count : counted_) {
            total += count;
        }
        if (total > wordstore::kMaxWordCount) {
            Refuse(0, "de lijst heeft " + std::to_string(total) +
                          " woorden; een woordbestand kan er hoogstens " +
                          std::to_string(wordstore::kMaxWordCount) + " hebben");
        }
    }

    ParsedList result_;
    int current_ = 0;
    std::array<int, wordstore::kLevelCount> headerLine_{};
    std::array<int, wordstore::kLevelCount> counted_{};
    std::map<std::string, int> firstLine_;
};

}  // namespace

ParsedList ParseWordList(std::istream& in) {
    ListParser parser;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // some editors write one
        if (number == 1 && line.starts_with(kByteOrderMark)) {
            line.erase(0, kByteOrderMark.size());
        }
        parser.Line(number, line);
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
