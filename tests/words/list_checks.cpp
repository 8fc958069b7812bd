// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Forms of one word and padding with one stem, found in a word list.
#include "words/list_checks.h"

#include <map>
#include <string_view>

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

bool IsRestOfCompound(const std::string& rest, const IsWord& isWord) {
    for (const auto link : kLinks) {
        if (rest.starts_with(link) && rest.size() - link.size() >= kShortestPart &&
            isWord(rest.substr(link.size()))) {
            return true;
        }
    }
    return false;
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

std::vector<SharedLead> LeadsSharedByMoreThan(const std::vector<std::string>& level,
                                              const IsWord& isWord, std::size_t limit) {
    std::map<std::string, std::vector<std::string>> byLead;
    for (const auto& word : level) {
        if (word.size() < 2 * kShortestPart) {
            continue;
        }
        // The longest lead: theedoek builds on thee, not on "the" with a linking e.
        for (std::size_t length = word.size() - kShortestPart; length >= kShortestPart; --length) {
            const std::string lead = word.substr(0, length);
            if (lead != "ver" && isWord(lead) && IsRestOfCompound(word.substr(length), isWord)) {
                byLead[lead].push_back(word);
                break;
            }
        }
    }
    std::vector<SharedLead> shared;
    for (auto& [lead, words] : byLead) {
        if (words.size() > limit) {
            shared.push_back({lead, std::move(words)});
        }
    }
    return shared;
}

}  // namespace raadsloep::wordlist
