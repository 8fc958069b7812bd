// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Whose file is whose for the group being edited, and the steps the editor takes on those files.
#include "editor/group_files.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "wordlist/problem_text.h"

namespace raadsloep::editor {
namespace {

// The place of a writable kind of words among the noted files.
std::size_t NoteOf(WordSource whose) {
    // The shipped words fall in with the school's place, but are not looked up there: Note does
    // not pass them, and ChangedElsewhere stops at their empty target first.
    switch (whose) {
        case WordSource::kUser:
            return 0;
        case WordSource::kShared:
            return 1;
        case WordSource::kSchool:
        case WordSource::kShipped:
            break;
    }
    return 2;
}

}  // namespace

GroupFiles::GroupFiles(WordSources sources, std::string login, std::string_view key)
    : sources_(std::move(sources)), login_(std::move(login)), key_(key) {}

GroupFile GroupFiles::Open(std::int16_t group) {
    group_ = group;
    // The stamps are taken before the reading. A file replaced in between then differs from its
    // stamp and counts as changed; the other way round that change would go unseen.
    Note();
    return ReadGroupFile(shown_.path, key_);
}

// Chooses the shown file anew as well, because a save or a removal can change which file the game
// takes for this group.
void GroupFiles::Note() {
    shown_ = sources_.GameFile(group_);
    shownStamp_ = StampOf(shown_.path);
    for (const WordSource whose : {WordSource::kUser, WordSource::kShared, WordSource::kSchool}) {
        const std::string target = Target(whose);
        // No target gets the stamp of a file that does not exist.
        noted_[NoteOf(whose)] = target.empty() ? FileStamp{} : StampOf(target);
    }
}

// An empty path means there is nowhere to write this kind of words; callers must test for it
// before using the path.
std::string GroupFiles::Target(WordSource whose) const {
    switch (whose) {
        case WordSource::kUser:
            return sources_.UserFile(group_);
        case WordSource::kShared:
            return sources_.SharedFile(group_);
        case WordSource::kSchool:
            return sources_.WritableSchoolFile(group_);
        case WordSource::kShipped:
            break;
    }
    return {};  // the shipped words are never written
}

// A file that appeared or vanished since the last Note counts as changed too, as the stamp also
// holds whether it exists.
bool GroupFiles::ChangedElsewhere(WordSource whose) const {
    const std::string target = Target(whose);
    return !target.empty() && StampOf(target) != noted_[NoteOf(whose)];
}

// Two things count: the game now takes another file, such as a user file made since, or the same
// file has a different stamp.
bool GroupFiles::ShownChangedElsewhere() const {
    const std::string now = sources_.GameFile(group_).path;
    return now != shown_.path || StampOf(now) != shownStamp_;
}

// Holds only while the file is as Note last saw it. Save and BackUpAndRemove use this to go over a
// damaged file that was opened here, but not over one that someone else put there since.
bool GroupFiles::IsOpenedFile(const std::string& path) const {
    return path == shown_.path && StampOf(path) == shownStamp_;
}

std::string GroupFiles::Save(WordSource whose, const wordlist::Levels& levels) {
    const std::string target = Target(whose);
    if (target.empty()) {
        return "er is geen map voor de " + SourceName(whose);
    }
    std::string error = WriteGroupFile(target, levels, key_, IsOpenedFile(target));
    // After a failed save the old stamps stay, so a change made elsewhere is still noticed.
    if (error.empty()) {
        Note();
    }
    return error;
}

std::string GroupFiles::BackUpAndRemove(WordSource whose) {
    const std::string target = Target(whose);
    if (target.empty()) {
        return {};
    }
    std::string error = editor::BackUpAndRemove(target, IsOpenedFile(target), key_);
    // Noted even after an error, unlike in Save; RestoreBackup below does the same.
    Note();
    return error;
}

std::string GroupFiles::RestoreBackup(WordSource whose) {
    const std::string target = Target(whose);
    std::string error =
        target.empty() ? wordlist::DescribeFileTrouble({.kind = wordlist::FileTroubleKind::kNoCopy})
                       : editor::RestoreBackup(target);
    Note();
    return error;
}

bool GroupFiles::HasFile(WordSource whose) const {
    std::error_code error;
    // A link to nothing counts as a file here, as it does in the free BackUpAndRemove.
    const std::string target = Target(whose);
    return !target.empty() &&
           std::filesystem::exists(std::filesystem::symlink_status(target, error));
}

bool GroupFiles::HasBackup(WordSource whose) const {
    // An empty target needs no test of its own: the free function answers false for it.
    return editor::HasBackup(Target(whose));
}

std::string GroupFiles::WhoGets(WordSource whose) const {
    if (whose == WordSource::kUser) {
        return "Deze woorden krijgt alleen wie als " + login_ +
               " inlogt, vanaf het volgende woord.";
    }
    // The school's words reach nobody while a shared file exists, so this must be asked before the
    // general answer below, which would promise them to every pupil.
    if (whose == WordSource::kSchool && HasFile(WordSource::kShared)) {
        return "Deze woorden krijgt nog niemand: het spel neemt eerst de woorden voor alle "
               "leerlingen op deze computer (" +
               Target(WordSource::kShared) + ").";
    }
    return "Deze woorden krijgen alle leerlingen op deze computer, vanaf het volgende woord.";
}

}  // namespace raadsloep::editor
