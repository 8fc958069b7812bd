// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What a machine can see of a word list beyond its format: forms of one word, padding with a stem,
// words built on a word of a later group, small additions to a word of an earlier group.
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

// Leading words that more than `limit` of the words are built on: thee in theepot,
// lieveling in lievelingsdier. A lead counts when it is a word of at least three letters and
// what follows it, after a linking s or e, is a word of at least three letters too; so zeepbel
// builds on zeep, not on zee. After a lead of three letters a rest of three is too often chance
// (kom-eet, kom-pas) and does not count. A word counts for its longest lead only, and the lead
// itself counts when it stands among the words: lunch, lunchbox and lunchpauze are three words
// on lunch. The prefix ver- (verkleden) is no leading word.
std::vector<SharedLead> LeadsSharedByMoreThan(const std::vector<std::string>& words,
                                              const IsWord& isWord, std::size_t limit);

struct BuiltOn {
    std::string word;
    std::string base;
    bool operator==(const BuiltOn&) const = default;
};

// Every word that only adds a small part to another of the words: a prefix before it (be-, ge-,
// ver-, ont-, her-: klimmen, beklimmen), a suffix after it (-er, -es, -in, -ing, -heid, -schap,
// also with the last consonant doubled: vlieg, vlieger; prins, prinses; bak, bakker), or a word
// of at least four letters that is shorter than it, before or after it (bureau, bureaustoel;
// musical, schoolmusical). Shorter added words are too often chance: kast|eel, ham|ster.
std::vector<BuiltOn> SmallAdditionsToOtherWords(const std::set<std::string>& words,
                                                const IsWord& isWord);

// Every word of `later` that only adds a small part to a word of `earlier`, so that it teaches
// nothing the earlier word did not: -en (klei, kleien; boom, bomen), -r for the n of a verb
// (wielrennen, wielrenner), -man (brandweer, brandweerman), -ist (saxofoon, saxofonist;
// parachute, parachutist), -ster for the -er or -en of a doer (schrijver, schrijfster), or a short
// word in front that only says where a thing is or what it is for, shorter than the word it stands
// before (harmonica, mondharmonica; instrument, muziekinstrument; schildpad, zeeschildpad).
std::vector<BuiltOn> SmallAdditionsToEarlierWords(const std::set<std::string>& earlier,
                                                  const std::set<std::string>& later);

// Every word of `lower` built on a word of `higher`: with an affix as above, or as one part of a
// compound (goud in goudvis, hockey in ijshockey) whose other part is a word of either set or
// another word; after the base only one of at least four letters, so meester is not built on mees.
std::vector<BuiltOn> WordsBuiltOnWordsOf(const std::set<std::string>& lower,
                                         const std::set<std::string>& higher, const IsWord& isWord);

}  // namespace raadsloep::wordlist
