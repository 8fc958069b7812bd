// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's steps on a group's files: saving for the teacher, the school or every
// pupil, going back to the shipped words, putting a backup back, removing a list, a file
// changed by someone else, importing and exporting.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "editor/disk_watch.h"
#include "editor/editor_window.h"
#include "editor/editor_window_parts.h"
#include "editor/list_import.h"
#include "editor/paste_into_level.h"
#include "editor/remark_list_model.h"
#include "editor/teacher_boxes.h"
#include "wordlist/shared_access.h"
#include "wordstore/word_file.h"

namespace raadsloep::editor {

// Asks before a save would undo someone else's change to the target file. True means go on and
// write. False covers both other answers: after a cancel the words shown stay as they are, and
// after taking the new words there is nothing left to save, so WriteTo stops either way.
bool EditorWindow::MayOverwrite(WordSource whose) {
    if (!files_.ChangedElsewhere(whose)) {
        return true;
    }
    const std::string path = files_.Target(whose);
    const QString keep = QStringLiteral("Mijn woorden opslaan");
    const QString take = QStringLiteral("De nieuwe woorden nemen");
    const QString answer = AskTeacher(
        this,
        QStringLiteral("%1 is veranderd sinds deze editor het las, door een ander programma "
                       "of een tweede venster. Wilt u uw woorden opslaan (de andere "
                       "wijziging gaat dan verloren) of de nieuwe woorden nemen (uw "
                       "wijzigingen gaan dan verloren)?")
            .arg(Q(path)),
        {keep, take, QStringLiteral("Annuleren")}, QStringLiteral("Annuleren"));
    if (answer == take) {
        // Reopen comes first because ShowGroup sets the status line itself, to a warning about a
        // damaged file or to nothing; a text set before it would be gone.
        Reopen();
        SetStatus(QStringLiteral("De nieuwe woorden uit %1 zijn ingelezen.").arg(Q(path)));
    }
    return answer == keep;
}

// The one way to disk for all three kinds of save. The callers have by then checked that the words
// hold no refusal and that there is a place to write to; this method asks about changes made
// elsewhere, writes, and brings the window up to date.
bool EditorWindow::WriteTo(WordSource whose) {
    if (!MayOverwrite(whose)) {
        return false;
    }
    const std::string path = files_.Target(whose);
    const std::string error = files_.Save(whose, model().levels());
    // On failure it returns before MarkSaved: the document stays modified, so leaving the group or
    // closing the window still asks about the words.
    if (!error.empty()) {
        TellTeacher(this, QStringLiteral("De woorden zijn niet opgeslagen: %1").arg(Q(error)));
        SetStatus(QStringLiteral("De woorden zijn niet opgeslagen: %1").arg(Q(error)));
        return false;
    }
    // MarkSaved goes before Refresh, which reads Modified() for the window title. RefreshSource is
    // needed as well: a first save creates a file, which can change the file the game uses and
    // which buttons are enabled.
    document_->MarkSaved();
    changedOnDisk_->hide();
    RefreshSource();
    Refresh();
    QString text = QStringLiteral("Opgeslagen in %1. %2").arg(Q(path), Q(files_.WhoGets(whose)));
    // The user's own folder comes first in the game's order, so a list saved for the school or the
    // pupils does not reach someone who has own words. The teacher with such a file is told so
    // here.
    if (whose != WordSource::kUser && files_.HasFile(WordSource::kUser)) {
        text += QStringLiteral(" Wie eigen woorden heeft, houdt die zolang ze er zijn.");
    }
    SetStatus(text);
    return true;
}

// Returns false without a message when the words hold a refusal; MayLeaveGroup then shows the text
// of saveReason_. A missing folder for own words is told here, as the save button does not depend
// on it.
bool EditorWindow::Save() {
    if (model().HasRefusal()) {
        return false;
    }
    if (files_.Target(WordSource::kUser).empty()) {
        TellTeacher(this, QStringLiteral(
                              "De woorden zijn niet opgeslagen: er is geen map voor eigen woorden "
                              "(HOME en XDG_DATA_HOME geven geen volledig pad)."));
        return false;
    }
    return WriteTo(WordSource::kUser);
}

bool EditorWindow::SaveForEveryone() {
    if (model().HasRefusal() || files_.Target(WordSource::kSchool).empty()) {
        return false;
    }
    return WriteTo(WordSource::kSchool);
}

// RefreshSource shows this button to every teacher once there is a shared folder, also to an
// account that may not write there. The access is checked anew at each press, and who is turned
// away gets the advice both in a box and on the status line.
bool EditorWindow::SaveForPupils() {
    const std::string& folder = files_.sources().sharedFolder();
    if (model().HasRefusal() || folder.empty()) {
        return false;
    }
    const wordlist::SharedAccessCheck access = wordlist::CheckSharedAccess(folder, files_.login());
    if (access.access != wordlist::SharedAccess::kMayWrite) {
        const QString advice = Q(wordlist::SharedAccessAdvice(access, folder, files_.login()));
        TellTeacher(this, advice);
        SetStatus(advice);
        return false;
    }
    return WriteTo(WordSource::kShared);
}

void EditorWindow::BackToShipped() {
    const auto group = static_cast<std::int16_t>(group_);
    const std::string own = files_.Target(WordSource::kUser);
    // Looked up while the own file still exists, so that the question can name the source the game
    // falls back on.
    const auto next = files_.sources().WithoutUserFile(group);
    const QString answer =
        AskTeacher(this,
                   QStringLiteral("Uw eigen woorden voor groep %1 worden verwijderd "
                                  "(%2); er blijft een kopie staan. Het spel "
                                  "gebruikt daarna weer de %3. Doorgaan?")
                       .arg(group_)
                       .arg(Q(own), Q(SourceName(next.source))),
                   {QStringLiteral("Ja"), QStringLiteral("Nee")}, QStringLiteral("Nee"));
    if (answer != QStringLiteral("Ja")) {
        return;
    }
    if (const std::string error = files_.BackUpAndRemove(WordSource::kUser); !error.empty()) {
        TellTeacher(this, Q(error));
        SetStatus(Q(error));
        return;
    }
    Reopen();
    SetStatus(QStringLiteral("Uw eigen woorden zijn weg; een kopie staat in %1.bak. \"Vorige "
                             "woorden terugzetten\" zet ze terug.")
                  .arg(Q(own)));
}

// Swaps the backup and the present file of one source. Reopen then shows the file the game reads,
// which is another one than the file put back when a source earlier in the order has words too.
void EditorWindow::RestoreBackup(WordSource whose) {
    const std::string path = files_.Target(whose);
    if (!files_.HasBackup(whose) || !MayLeaveGroup()) {
        return;
    }
    // Asked after MayLeaveGroup, since answering "Ja" there can save and so create the very file
    // this looks for, and before the restore, after which a file is there in either case.
    const bool wasThere = files_.HasFile(whose);
    if (const std::string error = files_.RestoreBackup(whose); !error.empty()) {
        TellTeacher(this, Q(error));
        SetStatus(Q(error));
        return;
    }
    Reopen();
    QString text = QStringLiteral("De vorige woorden staan weer in %1. %2")
                       .arg(Q(path), Q(files_.WhoGets(whose)));
    if (wasThere) {
        text +=
            QStringLiteral(" De woorden die er stonden, zijn nu de kopie (%1.bak).").arg(Q(path));
    }
    // ShowGroup, run by Reopen, leaves the status empty for a file in order and a warning for a
    // damaged one. The warning is added to the new text, as SetStatus would otherwise replace it.
    if (!status_->text().isEmpty()) {
        text += ' ' + status_->text();  // what is wrong with the file put back
    }
    SetStatus(text);
}

void EditorWindow::RemoveSchoolList() {
    RemoveList(WordSource::kSchool);
}

void EditorWindow::RemovePupilsList() {
    RemoveList(WordSource::kShared);
}

// Shared by the school's list and the pupils' list; the two differ in their texts only. The file
// is backed up before it goes, and a failure leaves the words shown untouched.
void EditorWindow::RemoveList(WordSource whose) {
    const auto group = static_cast<std::int16_t>(group_);
    const std::string path = files_.Target(whose);
    if (!files_.HasFile(whose)) {
        return;
    }
    const bool school = whose == WordSource::kSchool;
    const QString question =
        school ? QStringLiteral(
                     "De woorden van de school voor groep %1 worden verwijderd (%2); er "
                     "blijft een kopie staan. Leerlingen zonder eigen woorden krijgen "
                     "daarna weer de meegeleverde woorden. Doorgaan?")
                     .arg(group_)
                     .arg(Q(path))
               : QStringLiteral(
                     "De woorden voor alle leerlingen op deze computer voor groep %1 "
                     "worden verwijderd (%2); er blijft een kopie staan. Leerlingen "
                     "zonder eigen woorden krijgen daarna de %3. Doorgaan?")
                     .arg(group_)
                     .arg(Q(path), Q(SourceName(files_.sources().WithoutSharedFile(group).source)));
    const QString answer = AskTeacher(this, question, {QStringLiteral("Ja"), QStringLiteral("Nee")},
                                      QStringLiteral("Nee"));
    // The order matters: after "Nee" the second question, about unsaved words, is not asked. It is
    // needed after "Ja" because Reopen drops whatever is unsaved.
    if (answer != QStringLiteral("Ja") || !MayLeaveGroup()) {
        return;
    }
    if (const std::string failed = files_.BackUpAndRemove(whose); !failed.empty()) {
        TellTeacher(this, Q(failed));
        SetStatus(Q(failed));
        return;
    }
    Reopen();
    SetStatus((school ? QStringLiteral("De schoollijst van groep %1 is verwijderd; een kopie staat "
                                       "in %2.bak.")
                      : QStringLiteral("De lijst voor alle leerlingen van groep %1 is verwijderd; "
                                       "een kopie staat in %2.bak."))
                  .arg(group)
                  .arg(Q(path)));
}

// Watches the folders beside the file shown, because a file that appears in a folder earlier in
// the order changes what the game reads while the shown file stays the same.
void EditorWindow::WatchFiles() {
    std::vector<std::string> paths = files_.sources().folders();
    paths.push_back(files_.shown().path);
    diskWatch_->Watch(paths);
}

void EditorWindow::CheckFilesOnDisk() {
    // While a question is open the words must not change underneath it, so the check is put off by
    // 200 ms, again and again until the box is closed.
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(200, this, &EditorWindow::CheckFilesOnDisk);  // after the question
        return;
    }
    WatchFiles();  // a file renamed over its name is no longer watched
    if (!files_.ShownChangedElsewhere()) {
        return;
    }
    // A word still being typed is not in the document, so Modified() does not know of it;
    // ShowGroup clears those fields, and reading again unasked would lose it.
    const bool typing = std::any_of(columns_.begin(), columns_.end(), [](const Column& column) {
        return !column.newWord->text().isEmpty();
    });
    if (!Modified() && !typing) {
        ReadAgain();  // nothing of the teacher's is lost
        return;
    }
    Say(changedText_,
        QStringLiteral("De woorden van groep %1 zijn buiten deze editor veranderd (%2). Opnieuw "
                       "inlezen laat uw wijzigingen vallen.")
            .arg(group_)
            .arg(Q(files_.sources().GameFile(static_cast<std::int16_t>(group_)).path)));
    // Shown before FitHeight, which counts the height of this row only when it is visible.
    changedOnDisk_->show();
    FitHeight();
}

// With the document marked saved and group_ at 0, ShowGroup sees no group to leave and asks
// nothing. The number is kept aside first, as ShowGroup needs it and sets group_ back to it.
// Callers that must not lose edits ask before they come here.
void EditorWindow::Reopen() {
    document_->MarkSaved();  // nothing of the words shown is kept
    const int group = group_;
    group_ = 0;
    ShowGroup(group);
}

void EditorWindow::ReadAgain() {
    Reopen();
    SetStatus(QStringLiteral("De woorden van groep %1 zijn buiten deze editor veranderd en "
                             "opnieuw ingelezen uit %2.")
                  .arg(group_)
                  .arg(Q(files_.shown().path)));
}

// Handles two kinds of file. One with levels replaces the words of the whole group, and what was
// not taken is listed among the remarks; a plain list is added to a single level. A file that
// cannot be read changes nothing.
void EditorWindow::ImportFrom(const QString& path) {
    ImportedList read = ReadImport(path.toStdString(), model().levels());
    if (!read.error.empty()) {
        TellTeacher(this, Q(read.error));
        SetStatus(QStringLiteral("Niets ingelezen: %1").arg(Q(read.error)));
        return;
    }
    if (read.levelList) {
        QStringList notTaken;
        for (const auto& problem : read.notTaken) {
            notTaken << Q(problem);
        }
        document_->Replace(std::move(read.levels), QStringLiteral("importeren"));
        remarkModel_->SetNotes(notTaken, true);
        SetStatus(read.taken == 0
                      ? QStringLiteral("Niets ingelezen uit %1; zie de meldingen.").arg(path)
                  : notTaken.isEmpty()
                      ? QStringLiteral("%1 ingelezen uit %2.").arg(WordsText(read.taken), path)
                      : QStringLiteral("%1 ingelezen uit %2; zie de meldingen voor wat niet is "
                                       "overgenomen.")
                            .arg(WordsText(read.taken), path));
        return;
    }
    // A plain list goes into the level shown last, as if it were pasted at its end.
    const int level = CurrentLevel();
    // Count is the row just past the last word: in a level of 12 words, rows 0 to 11, the list
    // starts at row 12. The level is the one whose list or field last had the keyboard, or 1 if
    // none had it yet.
    const auto [taken, told] =
        PasteIntoLevel(*document_, *remarkModel_, level, model().Count(level), read.plainText,
                       QStringLiteral("importeren"));
    SetStatus(taken == 0 ? QStringLiteral("Niets ingelezen uit %1.").arg(path)
                         : QStringLiteral("%1 ingelezen in nivo %2.%3")
                               .arg(WordsText(taken))
                               .arg(level)
                               .arg(told));
}

void EditorWindow::ExportTo(const QString& path, bool replaceConfirmed) {
    const std::string target = path.toStdString();
    std::error_code error;
    const auto status = std::filesystem::status(target, error);
    bool replaceAny = replaceConfirmed;
    // Asks only about a regular file that has content and is not a word file. A new path, an empty
    // file or a word file goes on with replaceAny false, and ExportList gets that answer. If the
    // size cannot be read, file_size gives the largest number, so the file counts as not empty.
    if (!replaceConfirmed && std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(target, error) > 0 && !IsWordFile(target)) {
        replaceAny =
            AskTeacher(this, QStringLiteral("%1 bestaat al. Wilt u het vervangen?").arg(path),
                       {QStringLiteral("Ja"), QStringLiteral("Nee")},
                       QStringLiteral("Nee")) == QStringLiteral("Ja");
        if (!replaceAny) {
            return;
        }
    }
    const std::string failed = ExportList(target, model().levels(), replaceAny);
    if (!failed.empty()) {
        TellTeacher(this, QStringLiteral("Niet geëxporteerd: %1").arg(Q(failed)));
        SetStatus(QStringLiteral("Niet geëxporteerd: %1").arg(Q(failed)));
        return;
    }
    SetStatus(QStringLiteral("De woorden zijn geëxporteerd naar %1.").arg(path));
}

// True means the words shown may be dropped: they were unchanged, have just been saved, or the
// teacher answered "Nee". A cancel or a failed save gives false, on which ShowGroup keeps the
// group and closeEvent keeps the window open. "Nee" itself discards nothing; that is left to the
// caller.
bool EditorWindow::MayLeaveGroup() {
    if (!Modified()) {
        return true;
    }
    const QString answer = AskTeacher(
        this,
        QStringLiteral("De woorden van groep %1 zijn gewijzigd. Wilt u ze opslaan?").arg(group_),
        {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleren")},
        QStringLiteral("Ja"));
    if (answer == QStringLiteral("Ja")) {
        if (!Save()) {
            TellTeacher(this, saveReason_->text().isEmpty()
                                  ? QStringLiteral("De woorden zijn niet opgeslagen.")
                                  : saveReason_->text());
            return false;
        }
        return true;
    }
    return answer == QStringLiteral("Nee");
}

}  // namespace raadsloep::editor
