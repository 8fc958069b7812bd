// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Forms of one word, padding with one stem, words built on a later group's words and small
// additions to an earlier group's, found in word lists.
#include "words/list_checks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace raadsloep::wordlist {
namespace {

bool IsVowel(char c) {
    return std::string_view("aeiouy").find(c) != std::string_view::npos;
}

// The stems a plural in -en is built on: bom -> bomm-, boom -> bom-, huis -> huiz-, duif -> duiv-.
std::set<std::string> PluralStems(const std::string& noun) {
    const std::size_t n = noun.size();
    const char last = noun.back();
    std::set<std::string> stems;
    if (IsVowel(last)) {
        stems.insert(noun);
        return stems;
    }
    const bool shortVowel = n >= 2 && IsVowel(noun[n - 2]) && (n == 2 || !IsVowel(noun[n - 3]));
    const bool longVowel = n >= 3 && IsVowel(noun[n - 2]) && noun[n - 2] == noun[n - 3] &&
                           (n == 3 || !IsVowel(noun[n - 4]));
    std::string stem = noun;
    if (shortVowel) {
        stems.insert(noun + last);
        return stems;
    }
    if (longVowel) {
        stem = noun.substr(0, n - 2) + last;
    }
    stems.insert(stem);
    if (last == 'f' || last == 's') {
        stems.insert(stem.substr(0, stem.size() - 1) + (last == 'f' ? 'v' : 'z'));
    }
    return stems;
}

std::set<std::string> Diminutives(const std::string& noun) {
    const char last = noun.back();
    std::set<std::string> forms = {noun + "je", noun + "tje", noun + "pje", noun + "etje"};
    forms.insert(noun + last + "etje");  // kip -> kippetje, bal -> balletje
    if (IsVowel(last)) {
        forms.insert(noun + last + "tje");  // auto -> autootje
    }
    return forms;
}

// Only a few short nouns take -eren (ei, kind, blad, kalf); longer words in -eren are verbs
// (experiment, experimenteren).
constexpr std::size_t kLongestNounInEren = 5;

// The stems of the leading word a compound may use before what follows: lieveling(s)dier.
constexpr std::string_view kLinks[] = {"", "s", "e", "en"};
constexpr std::size_t kShortestPart = 3;

// Three letters beside a word are too often chance (kom|eet, kast|eel, mees|ter); four tell. So a
// lead of three letters needs a rest of four: ijs|beer, but not kom|pas.
constexpr std::size_t kShortLead = 3;
constexpr std::size_t kShortestTellingPart = 4;

bool IsRestOfCompound(const std::string& rest, const IsWord& isWord, std::size_t shortest) {
    for (const auto link : kLinks) {
        if (rest.starts_with(link) && rest.size() - link.size() >= shortest &&
            isWord(rest.substr(link.size()))) {
            return true;
        }
    }
    return false;
}

constexpr std::string_view kPrefixes[] = {"be", "ge", "ver", "ont", "her"};
constexpr std::string_view kSuffixes[] = {"er", "es", "in", "ing", "heid", "schap"};

// The words a prefix or suffix makes of a word: klimmen -> beklimmen, bak -> bakker.
std::set<std::string> AffixedForms(const std::string& base) {
    std::set<std::string> forms;
    for (const auto prefix : kPrefixes) {
        forms.insert(std::string(prefix) + base);
    }
    for (const auto suffix : kSuffixes) {
        forms.insert(base + std::string(suffix));
        if (!IsVowel(base.back()) && IsVowel(suffix.front())) {
            forms.insert(base + base.back() + std::string(suffix));
        }
    }
    return forms;
}

// The first part of a compound of at least three letters and the last, after a link: zand|bak,
// hond|en|hok.
std::vector<std::pair<std::string, std::string>> CompoundSplits(const std::string& word) {
    std::vector<std::pair<std::string, std::string>> splits;
    for (std::size_t length = kShortestPart; length + kShortestPart <= word.size(); ++length) {
        const std::string rest = word.substr(length);
        for (const auto link : kLinks) {
            if (rest.starts_with(link) && rest.size() - link.size() >= kShortestPart) {
                splits.emplace_back(word.substr(0, length), rest.substr(link.size()));
            }
        }
    }
    return splits;
}

// The stems a suffix that starts with a vowel is written on: kleien, bomen, saxofonist, and
// without the last vowel parachutist and pianist.
std::set<std::string> StemsBeforeAVowel(const std::string& base) {
    std::set<std::string> stems = PluralStems(base);
    if (base.size() > 1 && IsVowel(base.back())) {
        stems.insert(base.substr(0, base.size() - 1));
    }
    return stems;
}

// The stem of a doer or a verb that -ster is written on: schrijver and schrijven give schrijf-,
// zwemmen gives zwem-. Other words take no -ster: ham and hamster only look alike.
std::optional<std::string> StemBeforeSter(const std::string& base) {
    constexpr std::size_t kEnding = 2;
    if (base.size() <= kEnding + 1 || !(base.ends_with("er") || base.ends_with("en"))) {
        return std::nullopt;
    }
    std::string stem = base.substr(0, base.size() - kEnding);
    const std::size_t n = stem.size();
    if (n >= 2 && stem[n - 1] == stem[n - 2] && !IsVowel(stem[n - 1])) {
        stem.pop_back();
    }
    if (stem.back() == 'v') {
        stem.back() = 'f';
    } else if (stem.back() == 'z') {
        stem.back() = 's';
    }
    return stem;
}

// Words in front that only say where a thing is or what it is for: a harmonica is played with the
// mouth anyway.
constexpr std::string_view kSmallFronts[] = {"mond", "muziek", "zee"};

// What a later group may not make of an earlier word: the word with only a small part added.
std::set<std::string> SmallAdditionsTo(const std::string& base) {
    std::set<std::string> forms;
    for (const auto& stem : StemsBeforeAVowel(base)) {
        forms.insert(stem + "en");
        forms.insert(stem + "ist");
    }
    if (base.ends_with("en")) {
        forms.insert(base.substr(0, base.size() - 1) + "r");  // wielrennen -> wielrenner
    }
    forms.insert(base + "man");
    if (const auto stem = StemBeforeSter(base)) {
        forms.insert(*stem + "ster");
    }
    for (const auto front : kSmallFronts) {
        if (front.size() < base.size()) {
            forms.insert(std::string(front) + base);
        }
    }
    forms.erase(base);
    return forms;
}

std::vector<BuiltOn> ToBuiltOn(const std::set<std::pair<std::string, std::string>>& found) {
    std::vector<BuiltOn> built;
    for (const auto& [word, base] : found) {
        built.push_back({word, base});
    }
    return built;
}

}  // namespace

std::set<std::string> PluralsAndDiminutives(const std::string& noun) {
    std::set<std::string> forms;
    if (noun.empty()) {
        return forms;
    }
    for (const auto& stem : PluralStems(noun)) {
        forms.insert(stem + "en");
        if (noun.size() <= kLongestNounInEren) {
            forms.insert(stem + "eren");  // lam -> lammeren, kalf -> kalveren
        }
    }
    if (noun.size() <= kLongestNounInEren) {
        forms.insert(noun + "eren");  // ei -> eieren, kind -> kinderen
    }
    forms.insert(noun + "s");
    if (noun.ends_with("oe")) {
        forms.insert(noun + "ien");  // koe -> koeien
    }
    for (const auto& small : Diminutives(noun)) {
        forms.insert(small);
        forms.insert(small + "s");
    }
    forms.erase(noun);
    return forms;
}

std::vector<FormOf> FormsOfOtherWords(const std::set<std::string>& group) {
    std::vector<FormOf> found;
    for (const auto& base : group) {
        for (const auto& form : PluralsAndDiminutives(base)) {
            if (group.contains(form)) {
                found.push_back({form, base});
            }
        }
    }
    return found;
}

std::vector<SharedLead> LeadsSharedByMoreThan(const std::vector<std::string>& words,
                                              const IsWord& isWord, std::size_t limit) {
    std::map<std::string, std::vector<std::string>> byLead;
    for (const auto& word : words) {
        if (word.size() < 2 * kShortestPart) {
            continue;
        }
        // The longest lead: theedoek builds on thee, not on "the" with a linking e.
        for (std::size_t length = word.size() - kShortestPart; length >= kShortestPart; --length) {
            const std::string lead = word.substr(0, length);
            const std::size_t shortestRest =
                length == kShortLead ? kShortestTellingPart : kShortestPart;
            if (lead != "ver" && isWord(lead) &&
                IsRestOfCompound(word.substr(length), isWord, shortestRest)) {
                byLead[lead].push_back(word);
                break;
            }
        }
    }
    std::vector<SharedLead> shared;
    for (auto& [lead, built] : byLead) {
        if (std::find(words.begin(), words.end(), lead) != words.end()) {
            built.insert(built.begin(), lead);
        }
        if (built.size() > limit) {
            shared.push_back({lead, std::move(built)});
        }
    }
    return shared;
}

std::vector<BuiltOn> SmallAdditionsToOtherWords(const std::set<std::string>& words,
                                                const IsWord& isWord) {
    const auto isSmallPartOf = [&isWord](const std::string& part, const std::string& base) {
        return part.size() >= kShortestTellingPart && part.size() < base.size() && isWord(part);
    };
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& base : words) {
        for (const auto& form : AffixedForms(base)) {
            if (words.contains(form)) {
                found.emplace(form, base);
            }
        }
    }
    for (const auto& word : words) {
        for (const auto& [first, last] : CompoundSplits(word)) {
            if (words.contains(first) && isSmallPartOf(last, first)) {
                found.emplace(word, first);
            }
            if (words.contains(last) && isSmallPartOf(first, last)) {
                found.emplace(word, last);
            }
        }
    }
    return ToBuiltOn(found);
}

std::vector<BuiltOn> SmallAdditionsToEarlierWords(const std::set<std::string>& earlier,
                                                  const std::set<std::string>& later) {
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& base : earlier) {
        for (const auto& form : SmallAdditionsTo(base)) {
            if (later.contains(form)) {
                found.emplace(form, base);
            }
        }
    }
    return ToBuiltOn(found);
}

std::vector<BuiltOn> WordsBuiltOnWordsOf(const std::set<std::string>& lower,
                                         const std::set<std::string>& higher,
                                         const IsWord& isWord) {
    // Before the base three letters tell (ijs|hockey), after it they do not (mees|ter, pomp|oen).
    const auto isOtherPart = [&](const std::string& part, bool afterBase) {
        return lower.contains(part) || higher.contains(part) ||
               ((!afterBase || part.size() >= kShortestTellingPart) && isWord(part));
    };
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& base : higher) {
        for (const auto& form : AffixedForms(base)) {
            if (lower.contains(form)) {
                found.emplace(form, base);
            }
        }
    }
    for (const auto& word : lower) {
        for (const auto& [first, last] : CompoundSplits(word)) {
            if (higher.contains(first) && isOtherPart(last, true)) {
                found.emplace(word, first);
            }
            if (higher.contains(last) && isOtherPart(first, false)) {
                found.emplace(word, last);
            }
        }
    }
    return ToBuiltOn(found);
}

}  // namespace raadsloep::wordlist
