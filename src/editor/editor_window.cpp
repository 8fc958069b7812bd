// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The window of Raadsloep woordenlijsten: what ties its parts together, the group shown, and
// the height its wrapped messages need.
#include "editor/editor_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "editor/disk_watch.h"
#include "editor/editor_accessibility.h"
#include "editor/editor_window_parts.h"
#include "editor/focus_ring.h"
#include "editor/remark_list_model.h"
#include "editor/step_announcer.h"
#include "wordlist/problem_text.h"
#include "wordlist/shared_access.h"
#include "wordlist/word_list.h"
#include "wordstore/word_file.h"

namespace raadsloep::editor {
namespace {

// The height a window's client area can have on its screen, below the desktop's panels and
// inside the window manager's frame.
int ScreenRoom(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return QWIDGETSIZE_MAX;
    }
    const int frame = window.frameGeometry().height() - window.height();
    return screen->availableGeometry().height() - std::max(0, frame);
}

// Each call makes a new object on the same ini file of the user. It is returned without a copy or
// move, which QSettings does not allow, and a value set on it is written out at the latest when
// the temporary object goes.
QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("raadsloep"),
                     QStringLiteral("woordenlijsten"));
}

// At most this many problems of a damaged file are listed; the rest is counted.
constexpr auto kMostProblemsShown = static_cast<qsizetype>(wordlist::kMostProblemsListed);

}  // namespace

EditorWindow::EditorWindow(std::vector<std::string> wordFolders, std::unique_ptr<Speller> speller,
                           std::string sharedFolder)
    : files_(WordSources(std::move(wordFolders), std::move(sharedFolder)), wordlist::LoginName()),
      speller_(std::move(speller)),
      document_(new WordDocument(speller_.get(), this)),
      remarkModel_(new RemarkListModel(document_->words(), this)),
      suggestLater_(new QTimer(this)),
      steps_(new StepAnnouncer(this)) {
    InstallEditorAccessibility();
    setWindowIcon(QIcon(QStringLiteral(":/editor/nl.raadsloep.Woordenlijsten.svg")));
    setAccessibleName(QStringLiteral("Raadsloep woordenlijsten"));
    setCentralWidget(BuildCentral());
    BuildMenus();
    BuildKeys();
    RingFocusedButtons(*this);

    connect(document_, &WordDocument::changed, this, &EditorWindow::Refresh);
    connect(document_, &WordDocument::touched, this, &EditorWindow::ShowPlace);
    connect(&document_->undoStack(), &QUndoStack::cleanChanged, this,
            [this] { setWindowModified(Modified()); });
    // Suggestions cost the dictionary up to a tenth of a second: asked for once the teacher
    // stops typing or stays on a word.
    suggestLater_->setSingleShot(true);
    suggestLater_->setInterval(400);
    connect(suggestLater_, &QTimer::timeout, this, &EditorWindow::SuggestForWaitingWord);
    diskWatch_ = new DiskWatch(this);
    connect(diskWatch_, &DiskWatch::changed, this, &EditorWindow::CheckFilesOnDisk);

    connect(groupChoice_, &QComboBox::activated, this, [this](int index) {
        if (!ShowGroup(groupChoice_->itemData(index).toInt())) {
            groupChoice_->setCurrentIndex(groupChoice_->findData(group_));
        }
        steps_->AnnounceFirst(groupChoice_->currentText());  // before what the group's file brought
    });
    const int last = Settings().value(QStringLiteral("groep"), wordstore::kFirstGroup).toInt();
    ShowGroup(last >= wordstore::kFirstGroup && last <= wordstore::kLastGroup
                  ? last
                  : wordstore::kFirstGroup);
}

// Connections end by themselves only in the base class destructor, which is too late for slots
// that use the members of this class.
EditorWindow::~EditorWindow() {
    // The document goes with the window's children, after this part of the window is gone:
    // what it says on its way out must not reach the window.
    document_->undoStack().disconnect(this);
    document_->disconnect(this);
}

// Gives the level used last and not the one with the focus, because a button, a menu or the
// remarks may have the focus when an action starts. Focus, a new current word and ShowPlace set
// it.
int EditorWindow::CurrentLevel() const {
    return lastLevel_;
}

// Watches the word list and entry field of each column. A focus change is noted and passed on; the
// only event stopped here is Enter on a list with a current word.
bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        const Column& column = columns_[level - 1];
        if (watched != column.words && watched != column.newWord) {
            continue;
        }
        if (event->type() == QEvent::FocusIn) {
            lastLevel_ = level;
        }
        // Enter edits the word, as F2 does; the list's editor itself takes Enter to finish.
        if (watched == column.words && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return is the main key and Enter the one on the number pad; Qt gives them different
            // codes.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                column.words->currentIndex().isValid()) {
                column.words->edit(column.words->currentIndex());
                // True stops the key here, so the list does not handle it a second time.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool EditorWindow::ShowGroup(int group) {
    if (group_ != 0 && group != group_ && !MayLeaveGroup()) {
        return false;
    }
    group_ = group;
    groupChoice_->setCurrentIndex(groupChoice_->findData(group));
    Settings().setValue(QStringLiteral("groep"), group);
    const GroupFile file = files_.Open(static_cast<std::int16_t>(group));
    const auto& found = files_.shown();
    changedOnDisk_->hide();
    document_->Load(file.levels);

    // A damaged file can have a problem on every line: the first ones say what happened. A file
    // the game plays as it should opens without remarks: the rest is for raadsloep-woorden lees.
    QStringList problems;
    for (const auto& problem : file.fatal ? file.problems : std::vector<std::string>{}) {
        if (problems.size() == kMostProblemsShown) {
            problems << Q(wordlist::DescribeProblem(
                {.kind = wordlist::ProblemKind::kMoreProblems,
                 .count = static_cast<int>(file.problems.size() - kMostProblemsShown)}));
            break;
        }
        problems << Q(problem);
    }
    remarkModel_->SetNotes(problems, true);
    SetStatus(problems.isEmpty()
                  ? QString()
                  : QStringLiteral("Het woordbestand %1 is niet in orde (zie de meldingen). "
                                   "Het spel speelt geen woord dat niet in orde is: het zegt de "
                                   "leerling dan de juf of meester te vragen het te herstellen. "
                                   "Verbeter de woorden en sla ze op, of ga terug naar de "
                                   "meegeleverde woorden.")
                        .arg(Q(found.path)));
    added_ = {};
    for (Column& column : columns_) {
        column.newWord->clear();
    }
    RefreshSource();
    Refresh();
    return true;
}

void EditorWindow::RefreshSource() {
    const auto group = static_cast<std::int16_t>(group_);
    const auto found = files_.sources().GameFile(group);
    std::error_code error;
    const bool there = std::filesystem::exists(found.path, error);
    Say(source_, QStringLiteral("Het spel gebruikt nu: %1\n%2%3")
                     .arg(Q(SourceName(found.source)), Q(found.path),
                          there ? QString() : QStringLiteral(" (ontbreekt)")));
    backToShipped_->setEnabled(files_.HasFile(WordSource::kUser));
    restore_->setEnabled(files_.HasBackup(WordSource::kUser));
    restoreAction_->setEnabled(restore_->isEnabled());
    const std::string school = files_.Target(WordSource::kSchool);
    saveForEveryone_->setVisible(!school.empty());
    removeSchool_->setVisible(!school.empty());
    removeSchool_->setEnabled(files_.HasFile(WordSource::kSchool));
    removeSchoolAction_->setVisible(!school.empty());
    removeSchoolAction_->setEnabled(removeSchool_->isEnabled());

    // Every teacher sees the way to the pupils; who may not take it yet is told how to.
    const std::string& shared = files_.sources().sharedFolder();
    const wordlist::SharedAccessCheck access = wordlist::CheckSharedAccess(shared, files_.login());
    const bool mayShare = !shared.empty() && access.access == wordlist::SharedAccess::kMayWrite;
    saveForPupils_->setVisible(!shared.empty());
    saveForPupils_->setToolTip(
        mayShare
            ? QStringLiteral("Slaat de woorden op in %1, voor alle leerlingen op deze computer")
                  .arg(Q(shared))
            : Q(wordlist::SharedAccessAdvice(access, shared, files_.login())));
    saveForPupils_->setAccessibleDescription(saveForPupils_->toolTip());
    removePupils_->setVisible(mayShare);
    removePupils_->setEnabled(mayShare && files_.HasFile(WordSource::kShared));
    removePupilsAction_->setVisible(mayShare);
    removePupilsAction_->setEnabled(removePupils_->isEnabled());
    restorePupilsAction_->setVisible(mayShare);
    restorePupilsAction_->setEnabled(mayShare && files_.HasBackup(WordSource::kShared));
    WatchFiles();
}

// Runs after each change of the document and brings all that depends on the words up to date. It
// changes nothing in the document, so it can be called at any time once the window is built.
void EditorWindow::Refresh() {
    const WordListModel& words = model();
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        Column& column = columns_[level - 1];
        Say(column.count, WordsText(words.Count(level)));
        // A word still in the entry field is tried again, since it now stands beside a changed
        // list.
        CheckTyped(level);
    }
    remarkModel_->Refresh();
    // One text decides both save buttons: empty means that saving can go ahead, anything else is
    // the reason why not. The same text is shown below the lists and on the save button, so button
    // and explanation cannot disagree.
    const QString reason = Q(words.WhyNoSave());
    save_->setEnabled(reason.isEmpty());
    saveForEveryone_->setEnabled(reason.isEmpty());
    Say(saveReason_, reason.isEmpty() ? QString() : QStringLiteral("Opslaan kan niet: ") + reason);
    FitHeight();
    save_->setToolTip(saveReason_->text());
    save_->setAccessibleDescription(saveReason_->text());
    // The desktop adds the program's name when the title does not end with it.
    setWindowTitle(QStringLiteral("Groep %1[*] \u2013 Raadsloep woordenlijsten").arg(group_));
    // Qt draws its mark for unsaved changes at the [*] in the title, and leaves that place empty
    // while this is false.
    setWindowModified(Modified());
}

void EditorWindow::SetStatus(const QString& text) {
    Say(status_, text);
    steps_->Announce(text);
    FitHeight();
}

void EditorWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A narrower window wraps the messages over more lines. This follows the base class call,
    // which handles the resize first.
    FitHeight();
}

void EditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitHeight();  // now the messages have the width they wrap at
}

void EditorWindow::FitHeight() {
    // The messages wrap, and a main window does not ask how tall wrapped text is at its width:
    // its smallest height grows by the lines they need, so nothing is drawn over the levels.
    // Before the window is shown they have no width to wrap at yet.
    if (!isVisible()) {
        return;
    }
    const auto wrapped = [](const QLabel& label, int width) {
        return label.text().isEmpty()
                   ? 0
                   : std::max(0, label.heightForWidth(width) - label.minimumSizeHint().height());
    };
    int extra = 0;
    for (const QLabel* label : {source_, status_, saveReason_}) {
        extra += wrapped(*label, label->width());
    }
    if (changedOnDisk_->isVisibleTo(this)) {
        // The offer's row is as wide as the status line, less its button: known before the row
        // is laid out, as it is not yet while the window grows to show it.
        const int spacing = std::max(0, changedOnDisk_->layout()->spacing());
        extra +=
            wrapped(*changedText_, status_->width() - readAgain_->sizeHint().width() - spacing);
    }
    // Never taller than the screen: the window manager would put its buttons out of reach.
    const int height = std::min(minimumSizeHint().height() + extra, ScreenRoom(*this));
    if (height != minimumHeight()) {
        setMinimumHeight(height);
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (MayLeaveGroup()) {
        event->accept();
    } else {
        // An ignored close event keeps the window open, so cancelling or a failed save does not
        // lose the words.
        event->ignore();
    }
}

}  // namespace raadsloep::editor
