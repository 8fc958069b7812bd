// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with a word list or a word file, as a value: its kind and where it stands.
// The sentence a person reads is made from it at the edge (problem_text.h), never stored here.
#pragma once

#include <string>
#include <vector>

namespace raadsloep::wordlist {

enum class ProblemKind {
    // Reading a teacher's list.
    kListMissing,      // the list file is not there
    kListNotRegular,   // the list is a folder; count: its st_mode
    kListUnreadable,   // opening or reading failed; systemError
    kNotText,          // NUL characters or mostly bytes that are no text
    kNotUtf8,          // saved as Windows-1252 or Latin-1
    kTooManyWords,     // more words than a word file holds; count: the limit
    kUnknownHeader,    // "[...]" that names no level; text: the line
    kLevelOutOfOrder,  // place.level came after the higher other.level
    kLevelTwice,       // place.level again; other: where it first began
    kWordBeforeLevel,  // a word above the first level line; text: the word
    kMoreProblems,     // count: how many more problems there are than were listed

    // The rules of words and levels, for a list read from text and for levels in memory.
    kNotLetters,    // text: the word; holds something but a to z
    kTooLong,       // text: the word (cut: longer than a line keeps); count: its length
    kDuplicate,     // warning: text: the word; other: another place it stands; count: how
                    // often it stands in all, where that is known (else 0). A repeat harms
                    // nothing: the game picks that word more often
    kLevelMissing,  // place.level has no level line
    kLevelEmpty,    // place.level has no words
    kLevelTooBig,   // place.level has count words, more than kMaxLevelSize

    // Reading a word file back.
    kFileMissing,       // the word file is not there
    kFileUnreadable,    // it cannot be opened or read (a folder, no permission)
    kFileEmpty,         // not even a header line
    kHeaderNotQuoted,   // line 1 is not in double quotes
    kHeaderNotNumber,   // text: the decoded header; effect says what the game does
    kHeaderTooBig,      // text: the decoded header, a number above kMaxHeaderCount; effect
    kHeaderTooFew,      // count: the total, fewer than five; effect
    kHeaderHasMore,     // warning: text: the decoded header, more than a number after it
    kLineNotQuoted,     // place.line is not in double quotes
    kUnplayableWord,    // text: the decoded word at place (line, level, row)
    kFileTooShort,      // count: the header's total; secondCount: the word lines there are
    kLinesNeverChosen,  // warning: count lines after the five blocks; cut: more than count,
                        // and the file was not read further
    kLineTooLong,       // place.line runs on past the longest line a word file holds; count: that
                        // length. A warning past the five blocks, where the game reads no further

    // Writing a word file (and making its folder). text: the file the target leads to, when
    // that is another (a symbolic link); systemError where the system said why.
    kNoFileName,  // the target name is empty
    kCannotFollowLink,
    kCannotInspect,
    kTargetNotRegular,   // count: its st_mode
    kTargetIsList,       // the target is the list it is written from
    kTargetNotWordFile,  // neither a word file nor empty, and replacing any file was not asked
    kTargetUnreadable,   // what is there cannot be read to see whether it is a word file
    kTargetReadOnly,     // the file may not be written by its mode, and replacing it was not asked
    kLinkOfAnother,      // a link of another user in a folder everyone may write, not followed
    kFolderMissing,      // text: the target's folder, which is not there
    kCannotMakeFolder,   // text: the folder
    kCannotMakeTemporary,
    kCannotKeepMode,
    kCannotWrite,
    kTargetChanged,  // something else came in its place during the write
    kCannotReplace,
};

// What the game makes of a word file whose header gives no level size.
enum class GameEffect {
    kNone,
    kFirstWordEverywhere,  // every level picks the first word line, which the game can play
    kRefused,              // the game says the group's words cannot be played
};

// Where a problem stands. In a list read from text `line` counts from 1; in a word file the
// file's own lines from 1 (the header is line 1). level 1 to 5 and row from 0 say which word
// or level; 0 and -1 where there is none. All 0/-1: the file or the list as a whole.
struct Place {
    int line = 0;
    int level = 0;
    int row = -1;
    bool operator==(const Place&) const = default;
};

struct Problem {
    ProblemKind kind{};
    Place place{};
    std::string text{};  // the word, line or header concerned, as it was read (raw bytes)
    Place other{};       // the other place the kind speaks of (see the kind)
    int count = 0;       // the number the kind speaks of (see the kind)
    int secondCount = 0;
    bool cut = false;  // text is only the start of a longer line
    GameEffect effect = GameEffect::kNone;
    int systemError = 0;  // errno where the system said why, else 0
};

using Problems = std::vector<Problem>;

// False for the warnings: worth saying, but the list can still be written and the file works.
bool IsFatal(ProblemKind kind);
bool IsFatal(const Problem& problem);  // a too long line only within the five levels
bool HasFatal(const Problems& problems);

}  // namespace raadsloep::wordlist
