// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch sentences of the word-list problems: the one place where they are made.
#include "wordlist/problem_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "wordlist/likely_word.h"
#include "wordlist/list_reader.h"
#include "wordlist/word_list.h"

namespace raadsloep::wordlist {
namespace {

std::string Number(int number) {
    return std::to_string(number);
}

std::string LevelLine(int level) {
    return "[nivo " + Number(level) + "]";
}

bool IsWriteKind(ProblemKind kind) {
    return kind >= ProblemKind::kNoFileName;
}

// What stands at a path that is no regular file, for "is een map" and the like.
std::string WhatIsThere(int mode) {
    const auto type = static_cast<mode_t>(mode);
    if (S_ISDIR(type)) {
        return "is een map";
    }
    if (S_ISCHR(type) || S_ISBLK(type)) {
        return "is een apparaat";
    }
    if (S_ISFIFO(type)) {
        return "is een pijp (FIFO)";
    }
    if (S_ISSOCK(type)) {
        return "is een socket";
    }
    return "is geen gewoon bestand";
}

// The other place of a duplicate: a line of the list, or a word of a level.
std::string OtherPlace(const Place& other, PlaceStyle style) {
    if (style == PlaceStyle::kLines && other.line > 0) {
        return "op regel " + Number(other.line);
    }
    return "in nivo " + Number(other.level) + " (woord " + Number(other.row + 1) + ")";
}

std::string GameDoes(GameEffect effect) {
    switch (effect) {
        case GameEffect::kNone:
            return {};
        case GameEffect::kFirstWordEverywhere:
            return "; het spel kiest dan in elk nivo het woord op regel 2";
        case GameEffect::kRefused:
            return "; het spel kan dan geen woord van deze groep spelen";
    }
    return {};
}

// The code point of a well-formed UTF-8 character of `length` bytes.
unsigned CodePoint(std::string_view character) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(character[k]); };
    switch (character.size()) {
        case 1:
            return byte(0);
        case 2:
            return ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        case 3:
            return ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        default:
            return ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) |
                   ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
    }
}

// Characters that change how a terminal shows what follows: C1 controls, and the marks and
// overrides of bidirectional text (which can make a line read otherwise than it is).
bool IsHiddenControl(unsigned code) {
    return (code >= 0x80 && code < 0xA0) || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Characters that show as nothing, or as a plain blank, and so make a word that looks right
// wrong: the no-break spaces, the soft hyphen, the zero-width spaces, joiners and invisible
// operators, a byte order mark inside a text, the line and paragraph separators.
bool IsInvisible(unsigned code) {
    return code == 0x00A0 || code == 0x00AD || code == 0x034F || code == 0x180E ||
           (code >= 0x200B && code <= 0x200D) || code == 0x2028 || code == 0x2029 ||
           code == 0x202F || (code >= 0x2060 && code <= 0x2064) || code == 0xFEFF;
}

bool HoldsInvisible(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(Utf8CharacterLength(text), 1);
        if (length > 1 && IsInvisible(CodePoint(text.substr(0, length)))) {
            return true;
        }
        text.remove_prefix(length);
    }
    return false;
}

// A word file's problems as a teacher hears them, who sees levels and words and never the
// file's lines; nothing for the other kinds, whose sentences speak of no lines of a file.
std::optional<std::string> InLevels(const Problem& p) {
    const std::string damagedStart = "het begin van het bestand is beschadigd";
    std::string gameDoes;
    if (p.effect == GameEffect::kFirstWordEverywhere) {
        gameDoes = "; het spel kiest dan in elk nivo steeds hetzelfde woord";
    } else if (p.effect == GameEffect::kRefused) {
        gameDoes = "; het spel kan dan geen woord van deze groep spelen";
    }
    switch (p.kind) {
        case ProblemKind::kFileEmpty:
            return "het bestand is leeg";
        case ProblemKind::kHeaderNotQuoted:
        case ProblemKind::kHeaderNotNumber:
        case ProblemKind::kHeaderTooBig:
        case ProblemKind::kHeaderTooFew:
            return damagedStart + gameDoes;
        case ProblemKind::kHeaderHasMore:
            return "het begin van het bestand heeft meer dan het aantal woorden";
        case ProblemKind::kLineNotQuoted:
            return "dit woord is beschadigd";
        case ProblemKind::kFileTooShort:
            return "het bestand is afgebroken: het heeft " + Number(p.secondCount) + " van de " +
                   Number(p.count) + " woorden";
        case ProblemKind::kLinesNeverChosen:
            return "na de vijf nivo's staan nog " + std::string(p.cut ? "meer dan " : "") +
                   Number(p.count) + (p.count == 1 ? " woord dat" : " woorden die") +
                   " het spel nooit kiest";
        case ProblemKind::kLineTooLong:
            return p.place.level > 0
                       ? "hier is het bestand beschadigd, en dan neemt het spel het hele bestand "
                         "als beschadigd"
                       : "na de vijf nivo's is het bestand beschadigd; het spel leest daar niet";
        default:
            return std::nullopt;
    }
}

std::string Sentence(const Problem& p, PlaceStyle style) {
    if (style == PlaceStyle::kLevels) {
        if (auto plain = InLevels(p)) {
            return *plain;
        }
    }
    const std::string quoted = QuotedExcerpt(p.text);
    switch (p.kind) {
        case ProblemKind::kListMissing:
            return "de woordenlijst bestaat niet";
        case ProblemKind::kListNotRegular:
            return WhatIsThere(p.count) + ", geen woordenlijst";
        case ProblemKind::kListUnreadable:
            return "kan de woordenlijst niet lezen";
        case ProblemKind::kNotText:
            return "dit is geen tekstbestand: bewaar de lijst als tekst (UTF-8)";
        case ProblemKind::kNotUtf8:
            return "deze regel is geen UTF-8: de lijst is bewaard als Windows-1252 of Latin-1; "
                   "bewaar de lijst als UTF-8";
        case ProblemKind::kTooManyWords:
            return "de lijst heeft meer dan " + Number(p.count) +
                   " woorden; een woordbestand kan er hoogstens " + Number(p.count) + " hebben";
        case ProblemKind::kUnknownHeader:
            return "onbekende regel " + quoted + ": een nivo begint met " + LevelLine(1) +
                   " tot en met " + LevelLine(wordstore::kLevelCount);
        case ProblemKind::kLevelOutOfOrder:
            return LevelLine(p.place.level) + " staat na " + LevelLine(p.other.level) +
                   ": de nivo's komen in de volgorde 1 tot en met " +
                   Number(wordstore::kLevelCount) + ", elk \u00e9\u00e9n keer";
        case ProblemKind::kLevelTwice:
            return LevelLine(p.place.level) + " staat er voor de tweede keer (eerst " +
                   OtherPlace(p.other, PlaceStyle::kLines) +
                   "); de woorden eronder tellen niet mee";
        case ProblemKind::kWordBeforeLevel:
            return quoted + " staat voor " + LevelLine(1) + ": zet eerst een nivo-regel";
        case ProblemKind::kMoreProblems:
            return "\u2026 en nog " + Number(p.count) + (p.count == 1 ? " fout" : " fouten");
        case ProblemKind::kNotLetters:
            if (HoldsInvisible(p.text)) {
                return quoted + " bevat een onzichtbaar teken; typ het woord opnieuw";
            }
            if (const std::string accented = FirstAccentedLetter(p.text); !accented.empty()) {
                return quoted + " heeft een " + accented +
                       ", en de letterrij van het spel heeft alleen a tot en met z";
            }
            return quoted +
                   " mag alleen de kleine letters a tot en met z bevatten (geen hoofdletters, "
                   "accenten, cijfers, spaties, streepjes of apostrofs)";
        case ProblemKind::kTooLong:
            return quoted + " heeft " + (p.cut ? "meer dan " : "") + Number(p.count) +
                   " letters; een woord mag er hoogstens " + Number(wordstore::kMaxWordLength) +
                   " hebben";
        case ProblemKind::kDuplicate:
            return quoted + " staat ook " + OtherPlace(p.other, style) +
                   (p.count > 2 ? " en nog " + Number(p.count - 2) + " keer" : "");
        case ProblemKind::kLevelMissing:
            return "nivo " + Number(p.place.level) + " ontbreekt: zet de regel " +
                   LevelLine(p.place.level) + " boven de woorden ervan";
        case ProblemKind::kLevelEmpty:
            return "nivo " + Number(p.place.level) + " heeft geen woorden";
        case ProblemKind::kLevelTooBig:
            return "nivo " + Number(p.place.level) + " heeft " + Number(p.count) +
                   " woorden; een nivo mag er hoogstens " + Number(kMaxLevelSize) + " hebben";
        case ProblemKind::kFileMissing:
            return "het bestand bestaat niet";
        case ProblemKind::kFileUnreadable:
            return "het bestand kan niet gelezen worden";
        case ProblemKind::kFileEmpty:
            return "het bestand is leeg: er is geen kopregel";
        case ProblemKind::kHeaderNotQuoted:
            return "de kopregel staat niet tussen aanhalingstekens";
        case ProblemKind::kHeaderNotNumber:
            return "de kopregel " + quoted + " is geen getal" + GameDoes(p.effect);
        case ProblemKind::kHeaderTooBig:
            return "het getal in de kopregel " + quoted + " is groter dan " +
                   Number(wordstore::kMaxHeaderCount) + GameDoes(p.effect);
        case ProblemKind::kHeaderTooFew:
            return "de kopregel noemt " + Number(p.count) + " woorden: te weinig voor vijf nivo's" +
                   GameDoes(p.effect);
        case ProblemKind::kHeaderHasMore:
            return "de kopregel " + quoted + " bevat meer dan een getal";
        case ProblemKind::kLineNotQuoted:
            return "deze regel staat niet tussen aanhalingstekens";
        case ProblemKind::kUnplayableWord:
            return "het woord " + quoted + " kan het spel niet spelen: een woord heeft 1 tot " +
                   Number(wordstore::kMaxWordLength) + " kleine letters a tot en met z";
        case ProblemKind::kFileTooShort:
            return "de kopregel noemt " + Number(p.count) + " woorden (" +
                   Number(p.count / wordstore::kLevelCount) +
                   " per nivo), maar het bestand heeft er maar " + Number(p.secondCount);
        case ProblemKind::kLinesNeverChosen:
            if (p.cut) {
                return "meer dan " + Number(p.count) +
                       " regels na de vijf nivo's worden nooit gekozen; verder is het bestand niet "
                       "gelezen";
            }
            return Number(p.count) + (p.count == 1 ? " regel" : " regels") + " na de vijf nivo's " +
                   (p.count == 1 ? "wordt" : "worden") + " nooit gekozen";
        case ProblemKind::kLineTooLong:
            return p.place.level > 0
                       ? "deze regel is langer dan " + Number(p.count) +
                             " tekens; het spel neemt het bestand dan als beschadigd"
                       : "deze regel na de vijf nivo's is langer dan " + Number(p.count) +
                             " tekens; verder is het bestand niet gelezen";
        case ProblemKind::kNoFileName:
            return "er is geen naam voor het woordbestand gegeven";
        case ProblemKind::kCannotFollowLink:
            return "kan de koppeling niet volgen; er is niets veranderd";
        case ProblemKind::kCannotInspect:
            return "kan niet nagaan wat er nu staat; er is niets veranderd";
        case ProblemKind::kTargetNotRegular:
            return WhatIsThere(p.count) +
                   ", geen woordbestand; alleen een gewoon bestand wordt vervangen";
        case ProblemKind::kTargetIsList:
            return "is hetzelfde bestand als de woordenlijst; het blijft zoals het is";
        case ProblemKind::kTargetNotWordFile:
            return "is geen woordbestand en niet leeg; het blijft zoals het is";
        case ProblemKind::kTargetUnreadable:
            return "kan niet gelezen worden, dus niet nagegaan of het een woordbestand is; het "
                   "blijft zoals het is";
        case ProblemKind::kTargetReadOnly:
            return "is alleen-lezen; het blijft zoals het is";
        case ProblemKind::kLinkOfAnother:
            return "is een koppeling van een andere gebruiker in een map waarin iedereen mag "
                   "schrijven; die wordt niet gevolgd en er is niets veranderd (geef het bestand "
                   "zelf op)";
        case ProblemKind::kFolderMissing:
            return "de map " + QuotedExcerpt(p.text) +
                   " bestaat niet; maak die eerst of verbeter de naam";
        case ProblemKind::kCannotMakeFolder:
            return "de map " + QuotedExcerpt(p.text) +
                   " kan niet gemaakt worden; er is niets geschreven";
        case ProblemKind::kCannotMakeTemporary:
            return "kan geen tijdelijk bestand maken in de map van het woordbestand; er is "
                   "niets veranderd";
        case ProblemKind::kCannotKeepMode:
            return "kan het nieuwe bestand niet de rechten van het oude geven; er is niets "
                   "veranderd";
        case ProblemKind::kCannotWrite:
            return "kan het woordbestand niet schrijven; er is niets veranderd";
        case ProblemKind::kTargetChanged:
            return "is veranderd tijdens het schrijven; het blijft zoals het is (probeer het "
                   "opnieuw)";
        case ProblemKind::kCannotReplace:
            return "kan het woordbestand niet vervangen; er is niets veranderd";
    }
    return "onbekende fout";
}

void AppendEscaped(std::string& shown, const char* format, unsigned code) {
    char escaped[12];
    std::snprintf(escaped, sizeof escaped, format, code);
    shown += escaped;
}

}  // namespace

std::string DescribeProblem(const Problem& problem, PlaceStyle style) {
    std::string sentence = Sentence(problem, style);
    if (problem.systemError != 0) {
        sentence += " (" + std::string(std::strerror(problem.systemError)) + ")";
    }
    return sentence;
}

std::string FormatProblem(std::string_view fileName, const Problem& problem) {
    std::string text = Printable(fileName);
    if (IsWriteKind(problem.kind) && !problem.text.empty() &&
        problem.kind != ProblemKind::kCannotMakeFolder &&
        problem.kind != ProblemKind::kFolderMissing) {
        text += " (" + Printable(problem.text) + ")";  // where the symbolic link leads
    }
    if (problem.place.line > 0) {
        text += ':' + std::to_string(problem.place.line);
    }
    if (!text.empty()) {
        text += ": ";
    }
    if (!IsFatal(problem)) {
        text += "let op: ";
    }
    text += DescribeProblem(problem, PlaceStyle::kLines);
    return text;
}

std::string FormatProblemInLevels(const Problem& problem) {
    std::string text;
    if (problem.place.level > 0) {
        text = "nivo " + Number(problem.place.level);
        if (problem.place.row >= 0) {
            text += ", woord " + Number(problem.place.row + 1);
        }
        text += ": ";
    }
    text += DescribeProblem(problem, PlaceStyle::kLevels);
    if (text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');  // a line of its own, as a sentence
    }
    return text;
}

std::string Printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        if (length == 0) {
            AppendEscaped(shown, "\\x%02x", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        const unsigned code = CodePoint(text.substr(0, length));
        if (code == '\\') {
            shown += "\\\\";
        } else if (code < 0x20 || code == 0x7F) {
            AppendEscaped(shown, "\\x%02x", code);
        } else if (IsHiddenControl(code) || IsInvisible(code)) {
            AppendEscaped(shown, "\\u%04x", code);
        } else {
            shown.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return shown;
}

std::string QuotedExcerpt(std::string_view text) {
    constexpr std::size_t kLongestShown = 40;
    if (text.size() <= kLongestShown) {
        return "\"" + Printable(text) + "\"";
    }
    std::size_t cut = kLongestShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;  // not inside a character
    }
    return "\"" + Printable(text.substr(0, cut)) + "\u2026\"";
}

}  // namespace raadsloep::wordlist
