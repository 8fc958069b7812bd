// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A copied or imported text's words put into one level of the editor's words, with what the
// teacher is told of it: words changed on the way, words left out, repeats.
#pragma once

#include <QString>
#include <string_view>

namespace raadsloep::editor {

class RemarkListModel;
class WordDocument;

struct PastedIntoLevel {
    int taken = 0;  // the words that went in
    QString told;   // what to tell beyond their count; empty, or starting with a blank
};

// Puts the words of `text` into `level` at row `at`, as the one step `what` that undo names;
// the words changed on the way become the notes of `remarks`. A level never gets more words
// than it may hold: the rest is told, not taken.
PastedIntoLevel PasteIntoLevel(WordDocument& document, RemarkListModel& remarks, int level, int at,
                               std::string_view text, const QString& what);

}  // namespace raadsloep::editor
