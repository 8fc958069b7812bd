// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole word file back, and saying what is wrong with a damaged one.
#include "woorden/word_file_inspector.h"

#include <algorithm>

#include "wordstore/line_reader.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_file.h"

namespace raadsloep::woorden {
namespace {

using wordstore::kLevelCount;

// Reads a word file line by line and gathers both its decoded words and a list of problems.
// InspectWordFile takes the header first, because the count in it fixes how many of the following
// lines belong to the levels and where one level ends. CheckHeader only adds messages about that
// count. Most faults are noted and reading goes on; a file that cannot be opened, an empty one or
// a line that is too long ends it at once, with whatever was gathered so far.
bool IsQuoted(std::string_view line) {
    return line.size() >= 2 && line.front() == '"' && line.back() == '"';
}

// Says what the game will make of the header, beyond the count itself.
void CheckHeader(std::string_view header, Problems& problems) {
    const std::string shown = QuotedExcerpt(header);
    // A search that finds nothing gives npos; min turns that into the header's length, so a blank
    // header yields an empty number instead of an out-of-range substr.
    const auto first = std::min(header.find_first_not_of(" \t"), header.size());
    const auto end = std::min(header.find_first_not_of("0123456789", first), header.size());
    const std::string_view number = header.substr(first, end - first);
    const std::int16_t total = wordstore::ParseCount(header);
    if (number.empty()) {
        problems.push_back({1, "de kopregel " + shown +
                                   " is geen getal; het spel kiest dan "
                                   "altijd het eerste woord"});
    } else if (total == 0 && number.find_first_not_of('0') != std::string_view::npos) {
        problems.push_back({1, "het getal in de kopregel " + shown +
                                   " is groter dan 32767; het spel kiest dan altijd het "
                                   "eerste woord"});
    } else if (total < kLevelCount) {
        problems.push_back({1, "de kopregel noemt " + std::to_string(total) +
                                   " woorden: te weinig voor vijf nivo's; het spel kiest dan "
                                   "altijd het eerste woord"});
    } else if (end < header.size()) {
        problems.push_back({1, "de kopregel " + shown + " bevat meer dan een getal", false});
    }
}

// The game reads no line beyond the longest a word file may hold; past the five levels it never
// comes.
Problem TooLongLine(int number, bool withinLevels) {
    const std::string longer =
        " is langer dan " + std::to_string(wordstore::LineReader::kLongestLine) + " tekens; ";
    // A Problem is fatal unless its third field says otherwise, so this one is fatal and the one
    // below is not.
    if (withinLevels) {
        return {number, "deze regel" + longer + "het spel neemt het bestand dan als beschadigd"};
    }
    return {number, "deze regel na de vijf nivo's" + longer + "verder is het bestand niet gelezen",
            false};
}

}  // namespace

InspectedFile InspectWordFile(const std::string& path, std::string_view key) {
    InspectedFile result;
    wordstore::LineReader reader;
    switch (reader.Open(path)) {
        case wordstore::OpenResult::kMissing:
            result.problems.push_back({0, "het bestand bestaat niet"});
            return result;
        case wordstore::OpenResult::kUnreadable:
            result.problems.push_back({0, "het bestand kan niet gelezen worden"});
            return result;
        case wordstore::OpenResult::kOpened:
            break;
    }

    std::string line;
    const wordstore::LineRead headerRead = reader.ReadLine(line);
    if (headerRead == wordstore::LineRead::kEnd) {
        result.problems.push_back({0, "het bestand is leeg: er is geen kopregel"});
        return result;
    }
    if (headerRead == wordstore::LineRead::kTooLong) {
        result.problems.push_back(TooLongLine(1, true));
        return result;
    }
    // A missing quote is recorded, but the header is still decoded, so that one run can report
    // further faults as well.
    if (!IsQuoted(line)) {
        result.problems.push_back({1, "de kopregel staat niet tussen aanhalingstekens"});
    }
    const std::string header = wordstore::DecodeText(wordstore::StripEnds(line), key);
    CheckHeader(header, result.problems);
    const std::int16_t total = wordstore::ParseCount(header);
    const int levelSize = wordstore::LevelSize(total);
    const int blockLines = levelSize * kLevelCount;

    int wordLines = 0;
    wordstore::LineRead read = wordstore::LineRead::kLine;
    for (int number = 2; (read = reader.ReadLine(line)) != wordstore::LineRead::kEnd; ++number) {
        // wordLines does not yet include this line: with 320 lines in the levels, a too long line
        // after 319 words is fatal, after 320 only a warning. Returning here also skips the count
        // check at the end, which would compare an incomplete number.
        if (read == wordstore::LineRead::kTooLong) {
            // Past the five levels the game reads no further, and so does not mind it.
            result.problems.push_back(TooLongLine(number, wordLines < blockLines));
            return result;
        }
        ++wordLines;
        if (wordLines > blockLines) {
            continue;  // never chosen by the game; counted below
        }
        if (!IsQuoted(line)) {
            result.problems.push_back({number, "deze regel staat niet tussen aanhalingstekens"});
        }
        std::string word = wordstore::DecodeText(wordstore::StripEnds(line), key);
        // An unplayable word is reported but still stored below, so the level keeps its place for
        // it. The message must be built before the word is moved away.
        if (!wordstore::IsPlayableWord(word)) {
            result.problems.push_back(
                {number, "het woord " + QuotedExcerpt(word) +
                             " kan het spel niet spelen: een woord heeft 1 tot 16 kleine "
                             "letters a tot en met z"});
        }
        // With 64 words a level, word 64 goes to index 0, word 65 to index 1 and word 320 to index
        // 4. levelSize cannot be 0 here: blockLines would be 0 too, and the check above would have
        // skipped the line.
        result.levels[(wordLines - 1) / levelSize].push_back(std::move(word));
    }

    // With 320 expected, 300 word lines are a fatal shortage and 330 give a warning about 10
    // extra; an exact match adds nothing.
    if (wordLines < blockLines) {
        result.problems.push_back({0, "de kopregel noemt " + std::to_string(total) + " woorden (" +
                                          std::to_string(levelSize) +
                                          " per nivo), maar het bestand heeft er maar " +
                                          std::to_string(wordLines)});
    } else if (wordLines > blockLines) {
        result.problems.push_back({0,
                                   std::to_string(wordLines - blockLines) +
                                       " regel(s) na de vijf nivo's worden "
                                       "nooit gekozen",
                                   false});
    }
    return result;
}

}  // namespace raadsloep::woorden
