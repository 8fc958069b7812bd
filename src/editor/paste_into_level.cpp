// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Pasted and imported words into a level, and the sentence that tells what became of them.
#include "editor/paste_into_level.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/pasted_words.h"
#include "editor/remark_list_model.h"
#include "editor/word_document.h"

namespace raadsloep::editor {
namespace {

// Cuts `words` to what still fits the level; returns how many were left out.
int KeepRoom(const WordListModel& model, int level, std::vector<std::string>& words) {
    // A level holds no more words than one block of a word file: the rest is told, not taken,
    // so that a pasted book never makes every later edit slow.
    const auto room =
        static_cast<std::size_t>(std::max(0, wordlist::kMaxLevelSize - model.Count(level)));
    const auto left = words.size() > room ? words.size() - room : 0;
    words.resize(words.size() - left);
    return static_cast<int>(left);
}

QStringList ChangeNotes(const CleanedWords& cleaned) {
    QStringList notes;
    for (const auto& change : cleaned.changes) {
        if (notes.size() == RemarkListModel::kMostShown) {
            notes << QStringLiteral("\u2026 en nog %1 aangepast")
                         .arg(cleaned.changes.size() - RemarkListModel::kMostShown);
            break;
        }
        notes << QString::fromStdString(ChangeText(change));
    }
    return notes;
}

// How many of the `count` words from row `at` on stand elsewhere in the list too.
int Repeats(const WordListModel& model, int level, int at, int count) {
    int repeats = 0;
    for (int row = at; row < at + count && row < model.Count(level); ++row) {
        const auto remarks = model.RemarksAt({level, row});
        repeats += std::any_of(remarks.begin(), remarks.end(),
                               [](const Remark& remark) {
                                   return remark.problem.kind == wordlist::ProblemKind::kDuplicate;
                               })
                       ? 1
                       : 0;
    }
    return repeats;
}

}  // namespace

PastedIntoLevel PasteIntoLevel(WordDocument& document, RemarkListModel& remarks, int level, int at,
                               std::string_view text, const QString& what) {
    const WordListModel& model = document.words();
    CleanedWords taken = CleanPastedWords(text);
    const int left = KeepRoom(model, level, taken.words);
    remarks.SetNotes(ChangeNotes(taken), false);
    const int count = static_cast<int>(taken.words.size());
    at = std::clamp(at, 0, model.Count(level));
    document.Insert(level, at, std::move(taken.words), what);
    QString told;
    if (left > 0) {
        told += QStringLiteral(" %1 niet: een nivo heeft hoogstens %2 woorden.")
                    .arg(left)
                    .arg(wordlist::kMaxLevelSize);
    }
    QStringList see;
    if (!taken.changes.empty()) {
        see << (taken.changes.size() == 1
                    ? QStringLiteral("1 woord is aangepast")
                    : QStringLiteral("%1 woorden zijn aangepast").arg(taken.changes.size()));
    }
    // A repeat is taken like any word; the teacher hears of it, with where to look.
    if (const int repeats = Repeats(model, level, at, count); repeats > 0) {
        see << (repeats == 1
                    ? QStringLiteral("1 woord staat ook elders in de lijst")
                    : QStringLiteral("%1 woorden staan ook elders in de lijst").arg(repeats));
    }
    if (!see.isEmpty()) {
        told += ' ' + see.join(QStringLiteral(" en ")) + QStringLiteral("; zie de meldingen.");
    }
    return {count, told};
}

}  // namespace raadsloep::editor
