// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch sentences about word lists and word files: the one place where they are made.
#include "wordlist/problem_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "wordlist/likely_word.h"
#include "wordlist/list_reader.h"
#include "wordlist/word_list.h"
#include "wordstore/word_file.h"

namespace raadsloep::wordlist {
namespace {

std::string Number(int number) {
    return std::to_string(number);
}

// Builds a level line in the form the list itself uses, so the sentences can tell the reader
// exactly what to type: level 3 gives "[nivo 3]".
std::string LevelLine(int level) {
    return "[nivo " + Number(level) + "]";
}

// Depends on the order of the enumerators in ProblemKind: kNoFileName is the first kind about
// writing, and those after it are about writing too. A new reading kind has to go before it and a
// new writing kind after it, or FormatProblem will take the problem's text for the wrong thing.
bool IsWriteKind(ProblemKind kind) {
    return kind >= ProblemKind::kNoFileName;
}

// What stands at a path that is no regular file, for "is een map" and the like.
std::string WhatIsThere(int mode) {
    // The mode travels in Problem::count, which is an int, and is turned back into a mode_t here
    // for the S_IS macros.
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
    // Also the answer for a mode that matches none of the tests above, such as a count left at 0.
    return "is geen gewoon bestand";
}

// The other place of a duplicate: a line of the list, or a word of a level.
std::string OtherPlace(const Place& other, PlaceStyle style) {
    if (style == PlaceStyle::kLines && other.line > 0) {
        return "op regel " + Number(other.line);
    }
    return "in nivo " + Number(other.level) + " (woord " + Number(other.row + 1) + ")";
}

// Gives the tail of a header sentence, with its own leading semicolon, so the caller can append it
// without checking. kNone adds nothing.
std::string GameDoes(GameEffect effect) {
    switch (effect) {
        case GameEffect::kNone:
            return {};
        case GameEffect::kFirstWordEverywhere:
            return "; het spel kiest dan in elk nivo het woord op regel 2";
        case GameEffect::kRefused:
            return "; het spel kan dan geen woord van deze groep spelen";
    }
    // Reached only with a value outside the enumerators; it also gives the function a return on
    // every path.
    return {};
}

// A word file's problems as a teacher hears them, who sees levels and words and never the
// file's lines; nothing for the other kinds, whose sentences speak of no lines of a file.
std::optional<std::string> InLevels(const Problem& p) {
    // The same effects as in GameDoes, but worded without "regel 2", because the reader of these
    // sentences sees no lines.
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
            // Four header faults share one sentence, since a teacher has no header to look at.
            // Only the effect on the game still tells them apart.
            return damagedStart + gameDoes;
        case ProblemKind::kHeaderHasMore:
            return "het begin van het bestand heeft meer dan het aantal woorden";
        case ProblemKind::kLineNotQuoted:
            return "dit woord is beschadigd";
        case ProblemKind::kFileTooShort:
            // The words present come first and the promised total second: secondCount 12 and count
            // 50 give "het heeft 12 van de 50 woorden".
            return "het bestand is afgebroken: het heeft " + Number(p.secondCount) + " van de " +
                   Number(p.count) + " woorden";
        case ProblemKind::kLinesNeverChosen:
            // When cut is set, reading stopped early and count is only a lower bound, hence "meer
            // dan".
            return "na de vijf nivo's staan nog " + std::string(p.cut ? "meer dan " : "") +
                   Number(p.count) + (p.count == 1 ? " woord dat" : " woorden die") +
                   " het spel nooit kiest";
        case ProblemKind::kLineTooLong:
            // The same test as IsFatal(const Problem&): a level above 0 puts the long line inside
            // the five levels, where it spoils the file; otherwise it lies past them and is only a
            // warning.
            return p.place.level > 0
                       ? "hier is het bestand beschadigd, en dan neemt het spel het hele bestand "
                         "als beschadigd"
                       : "na de vijf nivo's is het bestand beschadigd; het spel leest daar niet";
        // No value sends Sentence on to its general switch, so kinds without a wording of their
        // own here, such as kUnplayableWord, read the same in both styles.
        default:
            return std::nullopt;
    }
}

// In the kLevels style InLevels gets the first say, and the switch below serves whatever it
// leaves, besides the whole kLines style. That is why the word file kinds appear in both
// functions: changing such a sentence in one leaves the other as it was. The switch has no
// default, so a compiler that warns about unhandled enumerators can point out a new kind without a
// sentence.
std::string Sentence(const Problem& p, PlaceStyle style) {
    if (style == PlaceStyle::kLevels) {
        if (auto plain = InLevels(p)) {
            return *plain;
        }
    }
    // Made once for all kinds, including those that carry no text; their sentences simply leave it
    // out.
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
        // Passes kLines whatever the caller's style, because the other place is where a level
        // began and not a word in it, so a line says it best.
        case ProblemKind::kLevelTwice:
            return LevelLine(p.place.level) + " staat er voor de tweede keer (eerst " +
                   OtherPlace(p.other, PlaceStyle::kLines) +
                   "); de woorden eronder tellen niet mee";
        case ProblemKind::kWordBeforeLevel:
            return quoted + " staat voor " + LevelLine(1) + ": zet eerst een nivo-regel";
        case ProblemKind::kMoreProblems:
            // Here count is the number of problems left out of the list, not the total: 1 gives
            // "fout", 2 or more "fouten".
            return "\u2026 en nog " + Number(p.count) + (p.count == 1 ? " fout" : " fouten");
        case ProblemKind::kNotLetters:
            // The order of the three answers matters. A word with an invisible character can look
            // right on screen, so that is said first; then comes the accented letter that can be
            // named; the general rule is kept for what neither explains.
            if (HoldsInvisible(p.text)) {
                return quoted + " bevat een onzichtbaar teken; typ het woord opnieuw";
            }
            // An empty result means no accented letter was found to name, and the general sentence
            // follows.
            if (const std::string accented = FirstAccentedLetter(p.text); !accented.empty()) {
                return quoted + " heeft een " + accented +
                       ", en de letterrij van het spel heeft alleen a tot en met z";
            }
            return quoted +
                   " mag alleen de kleine letters a tot en met z bevatten (geen hoofdletters, "
                   "accenten, cijfers, spaties, streepjes of apostrofs)";
        // When text was cut, count is a lower bound on the length, so the sentence says "meer dan"
        // that many letters.
        case ProblemKind::kTooLong:
            return quoted + " heeft " + (p.cut ? "meer dan " : "") + Number(p.count) +
                   " letters; een woord mag er hoogstens " + Number(wordstore::kMaxWordLength) +
                   " hebben";
        // count includes both this word and the other place named, so two are taken off: 5 gives
        // "en nog 3 keer". A count of 2 leaves nothing to add, and 0 means the total is not known;
        // both leave the tail out.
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
        // The number per level is a whole division, so a remainder drops out: with five levels, a
        // header of 52 is told as 10 per level.
        case ProblemKind::kFileTooShort:
            return "de kopregel noemt " + Number(p.count) + " woorden (" +
                   Number(p.count / wordstore::kLevelCount) +
                   " per nivo), maar het bestand heeft er maar " + Number(p.secondCount);
        case ProblemKind::kLinesNeverChosen:
            // A cut problem has only a lower bound to give, and must also say that the rest of the
            // file was not read. Without cut, count is exact and both noun and verb follow it.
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
            // The sentence opens with a verb, like several of the write kinds below, because
            // FormatProblem puts the file name and a colon in front of it.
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
            // Here text is the folder and belongs in the sentence itself. FormatProblem leaves out
            // its own mention of text for this kind and for kCannotMakeFolder, so the folder is
            // not named twice.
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
    // Reached only when kind holds a value that is no enumerator.
    return "onbekende fout";
}

// The first thing about the word that the letter row cannot spell, said for the teacher.
std::string WhatIsWrong(std::string_view word) {
    // Only the first byte outside a to z is judged, so "Kat1" is reported for its capital and not
    // for its digit. Bytes of a multi-byte UTF-8 character fall outside the range whether char is
    // signed or not.
    const auto first =
        std::find_if(word.begin(), word.end(), [](char c) { return c < 'a' || c > 'z'; });
    if (first == word.end()) {
        // With nothing but letters, length is all that can still be wrong. The result is empty for
        // a word that breaks neither rule, and for an empty word too, so callers test for an empty
        // word first.
        return word.size() > static_cast<std::size_t>(wordstore::kMaxWordLength)
                   ? "heeft " + std::to_string(word.size()) + " letters"
                   : std::string();
    }
    const char c = *first;
    if (c >= 'A' && c <= 'Z') {
        return "heeft een hoofdletter";
    }
    if (c >= '0' && c <= '9') {
        return "heeft een cijfer";
    }
    if (c == ' ') {
        return "heeft een spatie";
    }
    // Takes in the rest, among it punctuation and the first byte of an accented letter. The
    // character itself is not shown, as c may be only one part of it.
    return "heeft een teken dat geen letter a tot z is";
}

// "Woord 12 van nivo 3 heeft een hoofdletter.", or nothing when no word line was read.
std::string PlaceOfWord(const wordstore::PickedWord& picked) {
    // Word numbers count from 1, so 0 or less means there is no word to point at and the message
    // goes without this line.
    if (picked.wordNumber <= 0) {
        return {};
    }
    std::string place = "Woord " + std::to_string(picked.wordNumber);
    if (picked.level > 0) {
        place += " van nivo " + std::to_string(picked.level);
    }
    // The empty word is handled here because WhatIsWrong would return an empty text for it, which
    // the next line takes to mean that nothing is wrong.
    const std::string wrong = picked.word.empty() ? "is leeg" : WhatIsWrong(picked.word);
    // If no fault is found in the word, the whole line is dropped rather than naming a good word.
    // Otherwise it ends in a line break of its own, so NoWordsInGroupMessage can put it between
    // two lines without leaving a blank one when it is empty.
    return wrong.empty() ? std::string() : place + " " + wrong + ".\n";
}

// "Woord 12 van nivo 3 (\"Kat\") kan niet gespeeld worden: het heeft een hoofdletter.\n". The word
// comes from a file and is shown as the word-list tools show it: control characters and the like
// escaped, a long one cut.
std::string WhyNotPlayed(const wordstore::PickedWord& picked) {
    // Unlike PlaceOfWord this gives a sentence in each case: without a word number it starts with
    // "Een woord", and without a level or a word it leaves those parts out.
    std::string named =
        picked.wordNumber > 0 ? "Woord " + std::to_string(picked.wordNumber) : "Een woord";
    if (picked.level > 0) {
        named += " van nivo " + std::to_string(picked.level);
    }
    if (!picked.word.empty()) {
        named += " (" + QuotedExcerpt(picked.word) + ")";
    }
    const std::string wrong = picked.word.empty() ? "is leeg" : WhatIsWrong(picked.word);
    // When WhatIsWrong finds nothing to name, the sentence stops after "worden" instead of ending
    // in a bare colon.
    return named + " kan niet gespeeld worden" + (wrong.empty() ? "" : ": het " + wrong) + ".\n";
}

// The closing words of a request, with the leading space and the full stop included, so what is
// put before it must end without either.
const char* const kWithTheTool = " met het programma raadsloep-woorden.";

// A word skipped for another word of its level.
std::string SkippedWordMessage(const wordstore::PickedWord& picked, std::int16_t level) {
    // The level is the one the pupil asked for, and the replacement comes from that same level, so
    // the pupil can go on playing while the teacher is asked to mend the file.
    return WhyNotPlayed(picked) + "Je krijgt een ander woord van nivo " + std::to_string(level) +
           ".\nVraag de juf of meester om het woord te verbeteren in het woordbestand " +
           picked.path + "," + kWithTheTool;
}

// A level whose block holds no word to play.
std::string NoWordInLevelMessage(const wordstore::PickedWord& picked, std::int16_t group,
                                 std::int16_t level) {
    // WhyNotPlayed supplies a full line, including its line break, as the example of what is wrong
    // in this level.
    return "Nivo " + std::to_string(level) + " van groep " + std::to_string(group) +
           " heeft geen woord dat gespeeld kan worden.\n" + WhyNotPlayed(picked) +
           "Kies een ander nivo of een andere groep.\nVraag de juf of meester om het "
           "woordbestand " +
           picked.path + " te herstellen" + kWithTheTool;
}

// A group whose file cannot be played at all.
std::string NoWordsInGroupMessage(const wordstore::PickedWord& picked, std::int16_t group) {
    const std::string file = "Het woordbestand " + picked.path;
    // Two closing requests: mend is for a file that is missing, unreadable or without words;
    // remake, which names the tool, is for one whose contents the game cannot use.
    const std::string mend =
        "Vraag de juf of meester om het te herstellen, of kies een andere groep.";
    const std::string remake =
        "Vraag de juf of meester om het opnieuw te maken met het programma raadsloep-woorden, "
        "of kies een andere groep.";
    const std::string groupWords = "De woorden van groep " + std::to_string(group);
    // PlayProblem turns the picked word into one reason, which chooses the middle line and the
    // closing request. PlaceOfWord joins in where one word may be to blame, and adds nothing if
    // none can be named.
    switch (wordstore::PlayProblem(picked)) {
        case wordstore::WordProblem::kNoFile:
            return groupWords + " kunnen niet gelezen worden.\n" + file + " ontbreekt.\n" + mend;
        case wordstore::WordProblem::kUnreadable:
            return groupWords + " kunnen niet gelezen worden.\n" + file +
                   " kan niet gelezen worden.\n" + mend;
        case wordstore::WordProblem::kNone:  // not refused; said as an empty file would be
        case wordstore::WordProblem::kNoWords:
            return groupWords + " kunnen niet gelezen worden.\n" + file + " bevat geen woorden.\n" +
                   PlaceOfWord(picked) + mend;
        case wordstore::WordProblem::kNotWordFile:
            return groupWords + " kunnen niet gespeeld worden.\nHet bestand " + picked.path +
                   " is geen woordbestand dat Raadsloep kan lezen.\n" + PlaceOfWord(picked) +
                   remake;
        case wordstore::WordProblem::kTooLong:
            return groupWords + " kunnen niet gespeeld worden.\n" + file +
                   " bevat een woord van meer dan " + std::to_string(wordstore::kMaxWordLength) +
                   " letters.\n" + PlaceOfWord(picked) + remake;
        // No word is pointed at here, since the sentence is about the file as a whole.
        case wordstore::WordProblem::kDamaged:
            return groupWords + " kunnen niet gelezen worden.\n" + file + " is beschadigd.\n" +
                   remake;
    }
    return {};
}

// Rounds up to whole units of 1024 bytes, so a small file is not shown as 0 kB: 1 and 1024 bytes
// both give "1 kB", 1025 gives "2 kB", and only 0 bytes gives "0 kB".
std::string SizeText(std::uintmax_t bytes) {
    return std::to_string((bytes + 1023) / 1024) + " kB";
}

}  // namespace

std::string DescribeProblem(const Problem& problem, PlaceStyle style) {
    std::string sentence = Sentence(problem, style);
    // The system's reason is added here, once for all kinds and both styles, so Sentence has no
    // need to deal with it. strerror may reuse its buffer, so its text is copied into a string at
    // once.
    if (problem.systemError != 0) {
        sentence += " (" + std::string(std::strerror(problem.systemError)) + ")";
    }
    return sentence;
}

std::string FormatProblem(std::string_view fileName, const Problem& problem) {
    std::string text = Printable(fileName);
    // For the writing kinds text is the file the target leads to, except for the two folder kinds,
    // where it is the folder their sentence already names. For the reading kinds it is a word,
    // line or header and must not appear beside the file name.
    if (IsWriteKind(problem.kind) && !problem.text.empty() &&
        problem.kind != ProblemKind::kCannotMakeFolder &&
        problem.kind != ProblemKind::kFolderMissing) {
        text += " (" + Printable(problem.text) + ")";  // where the symbolic link leads
    }
    if (problem.place.line > 0) {
        text += ':' + std::to_string(problem.place.line);
    }
    // With neither a file name nor a line there is nothing to set apart, and the sentence starts
    // without a stray colon.
    if (!text.empty()) {
        text += ": ";
    }
    // Asks about the whole problem and not just its kind, because a line that is too long is a
    // warning only when it stands past the five levels.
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
        // A row of -1 means the problem concerns the level as a whole, so only the level is named.
        // Row 0 is a real word, the first, and is shown as "woord 1".
        if (problem.place.row >= 0) {
            text += ", woord " + Number(problem.place.row + 1);
        }
        text += ": ";
    }
    text += DescribeProblem(problem, PlaceStyle::kLevels);
    // Covers both starts, "nivo" and a bare sentence. A sentence that opens with a quoted word or
    // another character outside a to z stays as it is, so the text of a word is not altered.
    if (text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');  // a line of its own, as a sentence
    }
    return text;
}

std::string NoWordsMessage(const wordstore::PickedWord& picked, std::int16_t group,
                           std::int16_t level) {
    // otherWord has three states: not set means the group's file cannot be played, set but empty
    // means the level has no word to offer, and set with a word means that one replaces the
    // skipped word. Whether it is set must be tested first, as the next step looks inside it.
    if (!picked.otherWord) {
        return NoWordsInGroupMessage(picked, group);
    }
    return picked.otherWord->empty() ? NoWordInLevelMessage(picked, group, level)
                                     : SkippedWordMessage(picked, level);
}

std::string DescribeFileTrouble(const FileTrouble& t) {
    // Empty when no error number was given. The sentences that end in why put a colon before it,
    // so kReadFailed, kCannotRemove and kCannotRestore need systemError to be filled in.
    const std::string why = t.systemError != 0 ? std::strerror(t.systemError) : "";
    switch (t.kind) {
        case FileTroubleKind::kTooBigForWordFile:
            // The actual size and the limit both go through SizeText, so they are rounded the same
            // way.
            return t.path + ": het bestand is " + SizeText(t.bytes) +
                   " groot; een woordbestand is nooit groter dan " + SizeText(t.most) +
                   ", dus dit is geen woordbestand";
        case FileTroubleKind::kMissing:
            return t.path + " bestaat niet";
        case FileTroubleKind::kNotRegularOrForbidden:
            return t.path +
                   " kan niet gelezen worden: het is geen gewoon bestand of u mag het niet lezen";
        case FileTroubleKind::kReadFailed:
            return t.path + " kan niet gelezen worden: " + why;
        case FileTroubleKind::kTooBigForList:
            return t.path + " is groter dan " + SizeText(t.most) + ": dat is geen woordenlijst";
        case FileTroubleKind::kNotWordFileStays:
            return t.path + " is geen woordbestand en blijft staan";
        case FileTroubleKind::kCopyNotRegular:
            return t.path + " is geen gewoon bestand; de woorden zijn niet verwijderd";
        case FileTroubleKind::kCannotRemove:
            return t.path + " kan niet verwijderd worden: " + why;
        case FileTroubleKind::kNoCopy:
            // The path is optional for this kind: the space after it belongs to the name, so
            // without one the sentence reads "er is geen kopie om terug te zetten" with single
            // spaces.
            return "er is geen kopie " + (t.path.empty() ? "" : t.path + " ") +
                   "om terug te zetten";
        case FileTroubleKind::kCannotRestore:
            return t.path + " kan niet teruggezet worden: " + why;
        case FileTroubleKind::kNotRegularKept:
            return t.path + " is geen gewoon bestand; de kopie is niet teruggezet";
        case FileTroubleKind::kAsideInTheWay:
            return t.path + " staat in de weg; de kopie is niet teruggezet";
        case FileTroubleKind::kLeftAside:
            // The only kind that uses both names: path is where the words are now, other is where
            // they belong. Swapping them would send the reader to the wrong file.
            return "de woorden die er stonden, staan nu in " + t.path + ", niet in " + t.other;
    }
    // Reached only when kind holds a value that is no enumerator.
    return "onbekende fout";
}

}  // namespace raadsloep::wordlist
