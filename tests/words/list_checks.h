// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What a machine can see of a word list beyond its format: forms of one word, padding with a stem.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace raadsloep::wordlist {

using IsWord = std::function<bool(const std::string&)>;

// The plurals and diminutives Dutch spelling can make of a noun, as a superset: bom -> bommen,
// boom -> bomen, huis -> huizen, ei -> eieren, kip -> kippetje, boom -> boompje, auto ->
// autootje, and the plural of every diminutive. A short vowel before one consonant always
// doubles it, so kop gives koppen and not kopen.
std::set<std::string> PluralsAndDiminutives(const std::string& noun);

struct FormOf {
    std::string form;
    std::string base;
    bool operator==(const FormOf&) const = default;
};

// Every word of the group that is a plural or diminutive of another of its words.
std::vector<FormOf> FormsOfOtherWords(const std::set<std::string>& group);

struct SharedLead {
    std::string lead;
    std::vector<std::string> words;
    bool operator==(const SharedLead&) const = default;
};

// Leading words that more than `limit` words of one level are built on: thee in theepot,
// lieveling in lievelingsdier. A lead counts when it is a word of at least three letters and
// what follows it, after a linking s or e, is a word of at least three letters too; so zeepbel
// builds on zeep, not on zee. A word counts for its longest lead only. The prefix ver-
// (verkleden) is no leading word.
std::vector<SharedLead> LeadsSharedByMoreThan(const std::vector<std::string>& level,
                                              const IsWord& isWord, std::size_t limit);

}  // namespace raadsloep::wordlist
