// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The window of Raadsloep woordenlijsten.
#include "editor/editor_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "editor/disk_watch.h"
#include "editor/editor_accessibility.h"
#include "editor/editor_list_view.h"
#include "editor/focus_ring.h"
#include "editor/list_import.h"
#include "editor/message_room.h"
#include "editor/pasted_words.h"
#include "editor/remark_list_model.h"
#include "editor/shared_access.h"
#include "qt/announcer.h"
#include "wordlist/problem_text.h"
#include "wordlist/word_list.h"
#include "wordstore/word_file.h"

namespace raadsloep::editor {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString WordsText(int count) {
    return count == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(count);
}

QPushButton* Button(const QString& text, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    return button;
}

// A label whose text is what a screen reader says: no fixed name of its own, so the text is
// its name and each new text is announced; what it is for goes into its description.
QLabel* MessageLabel(const QString& objectName, const QString& purpose, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAccessibleDescription(purpose);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A new text for a message label, told to a screen reader as the label's new name.
void Say(QLabel* label, const QString& text) {
    if (label->text() == text) {
        return;
    }
    label->setText(text);
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString FolderOrderText(const WordSources& sources) {
    const auto& folders = sources.folders();
    QStringList school;
    for (std::size_t at = 1; at + 1 < folders.size(); ++at) {
        if (folders[at] != sources.sharedFolder()) {
            school << Q(folders[at]);
        }
    }
    const auto orNone = [](const QString& folder) {
        return folder.isEmpty() ? QStringLiteral("(geen map)") : folder;
    };
    return QStringLiteral(
               "Het spel neemt de woorden van een groep uit het eerste bestand dat er is:\n"
               "1. eigen woorden van deze gebruiker: %1\n"
               "2. woorden voor alle leerlingen op deze computer: %2\n"
               "3. woorden van de school: %3\n"
               "4. meegeleverde woorden: %4")
        .arg(orNone(Q(folders.front())), orNone(Q(sources.sharedFolder())),
             orNone(school.join(QStringLiteral(", "))), Q(folders.back()));
}

// The keys of the two actions on a whole level, in their menu and on their buttons; none that
// a text field keeps for itself (Ctrl+Shift+A deselects there).
const QKeySequence kClearLevelKey(Qt::CTRL | Qt::SHIFT | Qt::Key_L);
const QKeySequence kFillAllKey(Qt::CTRL | Qt::SHIFT | Qt::Key_N);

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

QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("raadsloep"),
                     QStringLiteral("woordenlijsten"));
}

// At most this many problems of a damaged file are listed, as many as for a list; the rest is
// counted.
constexpr auto kMostProblemsShown = static_cast<qsizetype>(wordlist::kMostProblemsListed);

}  // namespace

EditorWindow::EditorWindow(std::vector<std::string> wordFolders, std::unique_ptr<Speller> speller,
                           std::string sharedFolder)
    : files_(WordSources(std::move(wordFolders), std::move(sharedFolder)), LoginName()),
      speller_(std::move(speller)),
      document_(new WordDocument(speller_.get(), this)),
      remarkModel_(new RemarkListModel(document_->words(), this)),
      suggestLater_(new QTimer(this)),
      announcer_(new qt::Announcer(this)) {
    InstallEditorAccessibility();
    setWindowIcon(QIcon(QStringLiteral(":/editor/nl.raadsloep.Woordenlijsten.svg")));
    setAccessibleName(QStringLiteral("Raadsloep woordenlijsten"));
    auto* central = new QWidget(this);
    central->setAccessibleName(QStringLiteral("Woordenlijsten"));
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    auto* groupLabel = new QLabel(QStringLiteral("&Groep:"), central);
    groupChoice_ = new QComboBox(central);
    groupChoice_->setObjectName(QStringLiteral("groep"));
    groupChoice_->setAccessibleName(QStringLiteral("Groep"));
    for (int group = wordstore::kFirstGroup; group <= wordstore::kLastGroup; ++group) {
        groupChoice_->addItem(QStringLiteral("groep %1").arg(group), group);
    }
    groupLabel->setBuddy(groupChoice_);
    source_ = MessageLabel(QStringLiteral("bron"), QStringLiteral("Waar de woorden vandaan komen"),
                           central);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(groupLabel);
    top->addWidget(groupChoice_);
    top->addWidget(source_, 1);
    layout->addLayout(top);

    status_ = MessageLabel(QStringLiteral("status"), QStringLiteral("Bericht"), central);
    layout->addWidget(status_);
    changedOnDisk_ = new QWidget(central);
    auto* changed = new QHBoxLayout(changedOnDisk_);
    changed->setContentsMargins(0, 0, 0, 0);
    changedText_ = MessageLabel(QStringLiteral("veranderd"),
                                QStringLiteral("Het woordbestand is buiten de editor veranderd"),
                                changedOnDisk_);
    readAgain_ = Button(QStringLiteral("Opnieuw inlezen"), QStringLiteral("Opnieuw inlezen"),
                        changedOnDisk_);
    readAgain_->setObjectName(QStringLiteral("inlezen"));
    changed->addWidget(changedText_, 1);
    changed->addWidget(readAgain_);
    changedOnDisk_->hide();
    layout->addWidget(changedOnDisk_);
    connect(readAgain_, &QPushButton::clicked, this, &EditorWindow::ReadAgain);

    auto* levels = new QHBoxLayout;
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        levels->addWidget(BuildColumn(level), 1);
    }
    layout->addLayout(levels, 5);
    layout->addWidget(BuildActions());

    auto* remarksLabel = new QLabel(QStringLiteral("&Meldingen:"), central);
    remarks_ = new EditorListView(central);
    remarks_->setObjectName(QStringLiteral("meldingen"));
    remarks_->setAccessibleName(QStringLiteral("Meldingen"));
    remarks_->setModel(remarkModel_);
    remarks_->setWordWrap(true);
    remarks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int iconSide = remarks_->fontMetrics().height();
    remarks_->setIconSize(QSize(iconSide, iconSide));
    // At least a few lines of messages; a taller window gives most of its height to the words.
    remarks_->setMinimumHeight(remarks_->fontMetrics().lineSpacing() * 3);
    remarks_->setStyleSheet(FocusRingSheet());
    remarksLabel->setBuddy(remarks_);
    layout->addWidget(remarksLabel);
    layout->addWidget(remarks_, 1);
    connect(remarks_, &QListView::activated, this, &EditorWindow::ShowRemark);
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        AddFixActions(level);
    }

    auto* saving = new QHBoxLayout;
    saveReason_ =
        MessageLabel(QStringLiteral("reden"), QStringLiteral("Waarom opslaan niet kan"), central);
    saveReason_->setStyleSheet(QStringLiteral("color: #a00000"));
    backToShipped_ = Button(QStringLiteral("Terug naar de meegeleverde woorden"),
                            QStringLiteral("Terug naar de meegeleverde woorden"), central);
    backToShipped_->setObjectName(QStringLiteral("terug"));
    restore_ = Button(QStringLiteral("Vorige woorden terugzetten"),
                      QStringLiteral("Vorige woorden terugzetten"), central);
    restore_->setObjectName(QStringLiteral("terugzetten"));
    removeSchool_ = Button(QStringLiteral("Schoollijst verwijderen"),
                           QStringLiteral("Schoollijst verwijderen"), central);
    removeSchool_->setObjectName(QStringLiteral("schoolweg"));
    saveForEveryone_ = Button(QStringLiteral("Opslaan voor alle gebruikers"),
                              QStringLiteral("Opslaan voor alle gebruikers"), central);
    saveForEveryone_->setObjectName(QStringLiteral("opslaanvooralle"));
    removePupils_ = Button(QStringLiteral("Lijst voor alle leerlingen verwijderen"),
                           QStringLiteral("Lijst voor alle leerlingen verwijderen"), central);
    removePupils_->setObjectName(QStringLiteral("leerlingenweg"));
    saveForPupils_ = Button(QStringLiteral("Opslaan voor alle leerlingen"),
                            QStringLiteral("Opslaan voor alle leerlingen"), central);
    saveForPupils_->setObjectName(QStringLiteral("opslaanvoorleerlingen"));
    save_ = Button(QStringLiteral("&Opslaan"), QStringLiteral("Opslaan"), central);
    save_->setObjectName(QStringLiteral("opslaan"));
    layout->addWidget(saveReason_);
    saving->addStretch(1);
    saving->addWidget(backToShipped_);
    saving->addWidget(restore_);
    saving->addWidget(removeSchool_);
    saving->addWidget(saveForEveryone_);
    saving->addWidget(removePupils_);
    saving->addWidget(saveForPupils_);
    saving->addWidget(save_);
    layout->addLayout(saving);
    connect(save_, &QPushButton::clicked, this, &EditorWindow::Save);
    connect(saveForEveryone_, &QPushButton::clicked, this, &EditorWindow::SaveForEveryone);
    connect(removeSchool_, &QPushButton::clicked, this, &EditorWindow::RemoveSchoolList);
    connect(backToShipped_, &QPushButton::clicked, this, &EditorWindow::BackToShipped);
    connect(restore_, &QPushButton::clicked, this, [this] { RestoreBackup(WordSource::kUser); });
    connect(saveForPupils_, &QPushButton::clicked, this, &EditorWindow::SaveForPupils);
    connect(removePupils_, &QPushButton::clicked, this, &EditorWindow::RemovePupilsList);

    auto* order = new QLabel(FolderOrderText(files_.sources()), central);
    order->setObjectName(QStringLiteral("volgorde"));
    order->setAccessibleDescription(QStringLiteral("Waar het spel de woorden zoekt"));
    order->setWordWrap(true);
    order->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(order);
    setCentralWidget(central);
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
        AnnounceFirst(groupChoice_->currentText());  // before what the group's file brought
    });
    const int last = Settings().value(QStringLiteral("groep"), wordstore::kFirstGroup).toInt();
    ShowGroup(last >= wordstore::kFirstGroup && last <= wordstore::kLastGroup
                  ? last
                  : wordstore::kFirstGroup);
}

EditorWindow::~EditorWindow() {
    // The document goes with the window's children, after this part of the window is gone:
    // what it says on its way out must not reach the window.
    document_->undoStack().disconnect(this);
    document_->disconnect(this);
}

QWidget* EditorWindow::BuildColumn(int level) {
    auto* box = new QGroupBox(QStringLiteral("nivo %1").arg(level));
    box->setAccessibleName(QStringLiteral("Nivo %1").arg(level));
    auto* layout = new QVBoxLayout(box);
    Column& column = columns_[level - 1];

    column.words = new EditorListView(box);
    column.words->setObjectName(QStringLiteral("nivo%1").arg(level));
    column.words->setAccessibleName(QStringLiteral("Woorden van nivo %1").arg(level));
    column.words->setModel(document_->Level(level));
    column.words->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing a letter jumps to a word that starts with it; F2, Enter or a double click edit.
    column.words->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed);
    column.words->setUniformItemSizes(true);
    const int iconSide = column.words->fontMetrics().height();
    column.words->setIconSize(QSize(iconSide, iconSide));
    column.words->installEventFilter(this);
    column.words->setStyleSheet(FocusRingSheet());
    connect(column.words->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, level] {
                lastLevel_ = level;
                suggestLater_->start();
            });

    column.count = MessageLabel(QStringLiteral("aantal%1").arg(level),
                                QStringLiteral("Aantal woorden van nivo %1").arg(level), box);

    column.newWord = new QLineEdit(box);
    column.newWord->setObjectName(QStringLiteral("nieuw%1").arg(level));
    column.newWord->setAccessibleName(QStringLiteral("Nieuw woord voor nivo %1").arg(level));
    column.newWord->setPlaceholderText(QStringLiteral("nieuw woord"));
    column.newWord->setMinimumWidth(column.newWord->fontMetrics().horizontalAdvance('m') * 8);
    column.newWord->installEventFilter(this);
    column.newWord->setStyleSheet(FocusRingSheet());
    connect(column.newWord, &QLineEdit::textChanged, this, [this, level] {
        CheckTyped(level);
        suggestLater_->start();
    });
    connect(column.newWord, &QLineEdit::returnPressed, this, [this, level] { AddTyped(level); });

    auto* add = Button(QStringLiteral("Toevoegen"),
                       QStringLiteral("Woord toevoegen aan nivo %1").arg(level), box);
    add->setObjectName(QStringLiteral("toevoegen%1").arg(level));
    connect(add, &QPushButton::clicked, this, [this, level] { AddTyped(level); });

    // Typing makes this message come, change and go: its room is kept.
    auto* typedRoom = new MessageRoom(2, box);
    column.typed = MessageLabel(QStringLiteral("controle%1").arg(level),
                                QStringLiteral("Controle van het nieuwe woord"), box);
    column.typed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    typedRoom->Hold(column.typed);

    auto* entry = new QVBoxLayout;
    entry->addWidget(column.newWord);
    entry->addWidget(add);
    layout->addWidget(column.words, 1);
    layout->addWidget(column.count);
    layout->addLayout(entry);
    layout->addWidget(typedRoom);
    return box;
}

QWidget* EditorWindow::BuildActions() {
    auto* row = new QWidget;
    row->setAccessibleName(QStringLiteral("Woorden bewerken"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    struct Action {
        QString text;
        QKeySequence key;
        std::function<void()> run;
    };
    const std::vector<Action> actions{
        {QStringLiteral("Verwijderen"), QKeySequence::Delete, [this] { RemoveSelected(); }},
        {QStringLiteral("Omhoog"), QKeySequence(Qt::ALT | Qt::Key_Up),
         [this] { MoveCurrent(0, -1); }},
        {QStringLiteral("Omlaag"), QKeySequence(Qt::ALT | Qt::Key_Down),
         [this] { MoveCurrent(0, 1); }},
        {QStringLiteral("Naar het nivo ervoor"), QKeySequence(Qt::ALT | Qt::Key_Left),
         [this] { MoveCurrent(-1, 0); }},
        {QStringLiteral("Naar het nivo erna"), QKeySequence(Qt::ALT | Qt::Key_Right),
         [this] { MoveCurrent(1, 0); }},
        {QStringLiteral("Plakken"), QKeySequence::Paste, [this] { PasteLines(); }},
    };
    for (const auto& action : actions) {
        auto* button = Button(action.text, action.text, row);
        button->setToolTip(action.key.toString(QKeySequence::NativeText));
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, action.run);
        auto* shortcut = new QAction(action.text, this);
        shortcut->setShortcut(action.key);
        connect(shortcut, &QAction::triggered, this, action.run);
        // Only while a word list has the focus: in a text field the keys keep their meaning.
        for (const Column& column : columns_) {
            column.words->addAction(shortcut);
        }
        shortcut->setShortcutContext(Qt::WidgetShortcut);
        layout->addWidget(button);
    }
    auto* clear = Button(QStringLiteral("Nivo leegmaken"), QStringLiteral("Nivo leegmaken"), row);
    clear->setObjectName(QStringLiteral("leegmaken"));
    clear->setToolTip(QStringLiteral("Haalt alle woorden van het gekozen nivo weg; Ctrl+Z zet ze "
                                     "terug (%1)")
                          .arg(kClearLevelKey.toString(QKeySequence::NativeText)));
    clear->setFocusPolicy(Qt::TabFocus);
    connect(clear, &QPushButton::clicked, this, [this] { document_->ClearLevel(CurrentLevel()); });
    auto* fill = Button(QStringLiteral("In alle nivo's zetten"),
                        QStringLiteral("De woorden van dit nivo in alle nivo's zetten"), row);
    fill->setObjectName(QStringLiteral("alle"));
    fill->setToolTip(QStringLiteral("Zet de woorden van het gekozen nivo in alle vijf de nivo's, "
                                    "voor een klas die overal dezelfde woorden oefent (%1)")
                         .arg(kFillAllKey.toString(QKeySequence::NativeText)));
    fill->setFocusPolicy(Qt::TabFocus);
    connect(fill, &QPushButton::clicked, this, [this] { document_->FillAll(CurrentLevel()); });
    layout->addWidget(clear);
    layout->addWidget(fill);
    layout->addStretch(1);
    return row;
}

void EditorWindow::BuildMenus() {
    auto* file = menuBar()->addMenu(QStringLiteral("&Bestand"));
    file->addAction(QStringLiteral("&Importeren…"), this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, QStringLiteral("Woordenlijst importeren"), {},
            QStringLiteral("Woordenlijsten (*.txt);;Alle bestanden (*)"));
        if (!path.isEmpty()) {
            ImportFrom(path);
        }
    });
    file->addAction(QStringLiteral("&Exporteren…"), this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, QStringLiteral("Woordenlijst exporteren"),
            QStringLiteral("groep%1.txt").arg(group_), QStringLiteral("Woordenlijsten (*.txt)"));
        if (!path.isEmpty()) {
            ExportTo(path, true);  // the dialog asked before it let an existing file be chosen
        }
    });
    file->addSeparator();
    file->addAction(QStringLiteral("&Opslaan"), QKeySequence::Save, this, [this] {
        if (save_->isEnabled()) {
            Save();
        } else {
            Tell(saveReason_->text());
        }
    });
    if (!files_.sources().sharedFolder().empty()) {
        file->addAction(QStringLiteral("Opslaan voor alle &leerlingen"), this, [this] {
            if (saveForPupils_->isEnabled()) {
                SaveForPupils();
            } else {
                Tell(saveReason_->text());
            }
        });
    }
    file->addSeparator();
    file->addAction(QStringLiteral("&Afsluiten"), QKeySequence::Quit, this, &QWidget::close);

    auto* edit = menuBar()->addMenu(QStringLiteral("B&ewerken"));
    auto& stack = document_->undoStack();
    auto* undo = edit->addAction(QStringLiteral("&Ongedaan maken"), QKeySequence::Undo, &stack,
                                 &QUndoStack::undo);
    undo->setObjectName(QStringLiteral("ongedaan"));
    auto* redo = edit->addAction(QStringLiteral("Opnie&uw"), &stack, &QUndoStack::redo);
    redo->setObjectName(QStringLiteral("opnieuw"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
        undo->setText(text.isEmpty() ? QStringLiteral("&Ongedaan maken")
                                     : QStringLiteral("&Ongedaan maken: %1").arg(text));
    });
    connect(&stack, &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
        redo->setText(text.isEmpty() ? QStringLiteral("Opnie&uw")
                                     : QStringLiteral("Opnie&uw: %1").arg(text));
    });
    undo->setEnabled(false);
    redo->setEnabled(false);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Nivo &leegmaken"), kClearLevelKey, this,
                    [this] { document_->ClearLevel(CurrentLevel()); });
    edit->addAction(QStringLiteral("In &alle nivo's zetten"), kFillAllKey, this,
                    [this] { document_->FillAll(CurrentLevel()); });
    edit->addSeparator();
    removeSchoolAction_ = edit->addAction(QStringLiteral("&Schoollijst verwijderen"), this,
                                          &EditorWindow::RemoveSchoolList);
    removePupilsAction_ = edit->addAction(QStringLiteral("Lijst voor alle leerlingen ve&rwijderen"),
                                          this, &EditorWindow::RemovePupilsList);
    edit->addSeparator();
    restoreAction_ = edit->addAction(QStringLiteral("&Vorige woorden terugzetten"), this,
                                     [this] { RestoreBackup(WordSource::kUser); });
    restorePupilsAction_ =
        edit->addAction(QStringLiteral("Vorige lijst voor alle leerlingen terug&zetten"), this,
                        [this] { RestoreBackup(WordSource::kShared); });
}

int EditorWindow::CurrentLevel() const {
    return lastLevel_;
}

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
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                column.words->currentIndex().isValid()) {
                column.words->edit(column.words->currentIndex());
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
    const SharedAccessCheck access = CheckSharedAccess(shared, files_.login());
    const bool mayShare = !shared.empty() && access.access == SharedAccess::kMayWrite;
    saveForPupils_->setVisible(!shared.empty());
    saveForPupils_->setToolTip(
        mayShare
            ? QStringLiteral("Slaat de woorden op in %1, voor alle leerlingen op deze computer")
                  .arg(Q(shared))
            : Q(SharedAccessAdvice(access, shared, files_.login())));
    saveForPupils_->setAccessibleDescription(saveForPupils_->toolTip());
    removePupils_->setVisible(mayShare);
    removePupils_->setEnabled(mayShare && files_.HasFile(WordSource::kShared));
    removePupilsAction_->setVisible(mayShare);
    removePupilsAction_->setEnabled(removePupils_->isEnabled());
    restorePupilsAction_->setVisible(mayShare);
    restorePupilsAction_->setEnabled(mayShare && files_.HasBackup(WordSource::kShared));
    WatchFiles();
}

void EditorWindow::Refresh() {
    const WordListModel& words = model();
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        Column& column = columns_[level - 1];
        Say(column.count, WordsText(words.Count(level)));
        CheckTyped(level);
    }
    remarkModel_->Refresh();
    const QString reason = Q(words.WhyNoSave());
    save_->setEnabled(reason.isEmpty());
    saveForEveryone_->setEnabled(reason.isEmpty());
    Say(saveReason_, reason.isEmpty() ? QString() : QStringLiteral("Opslaan kan niet: ") + reason);
    FitHeight();
    save_->setToolTip(saveReason_->text());
    save_->setAccessibleDescription(saveReason_->text());
    // The desktop adds the program's name when the title does not end with it.
    setWindowTitle(QStringLiteral("Groep %1[*] \u2013 Raadsloep woordenlijsten").arg(group_));
    setWindowModified(Modified());
}

void EditorWindow::SetStatus(const QString& text) {
    Say(status_, text);
    Announce(text);
    FitHeight();
}

void EditorWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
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

void EditorWindow::CheckTyped(int level) {
    Column& column = columns_[level - 1];
    const QStringList texts = TypedTexts(level);
    Say(column.typed, texts.join('\n'));
}

void EditorWindow::SuggestForWaitingWord() {
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        const Column& column = columns_[level - 1];
        std::vector<Remark> remarks;
        const auto added =
            column.newWord->text().trimmed().isEmpty() ? AddedPlace(level) : std::nullopt;
        if (column.newWord->hasFocus() && added) {
            remarks = model().RemarksAt(*added);  // the word just added with Enter
        } else if (column.newWord->hasFocus()) {
            remarks = model().TryWord(level, column.newWord->text().toStdString());
        } else if (column.words->hasFocus() && column.words->currentIndex().isValid()) {
            remarks = model().RemarksAt({level, column.words->currentIndex().row()});
        }
        for (const auto& remark : remarks) {
            if (remark.unknownWord && remark.suggestions.empty()) {
                document_->Suggest(remark.word());
                CheckTyped(level);
            }
        }
    }
}

void EditorWindow::AddTyped(int level) {
    Column& column = columns_[level - 1];
    const std::string word = column.newWord->text().trimmed().toStdString();
    if (word.empty()) {
        return;
    }
    added_[level - 1] = Added{{level, model().Count(level)}, word};
    column.newWord->clear();
    document_->Add(level, word);
    Announce(QStringLiteral("\"%1\" toegevoegd aan nivo %2; er zijn nu %3.")
                 .arg(QString::fromStdString(word))
                 .arg(level)
                 .arg(WordsText(model().Count(level))));
}

std::vector<int> EditorWindow::SelectedRows(int level) const {
    const QListView* list = columns_[level - 1].words;
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    if (rows.empty() && list->currentIndex().isValid()) {
        rows.push_back(list->currentIndex().row());
    }
    return rows;
}

void EditorWindow::RemoveSelected() {
    const int level = CurrentLevel();
    std::vector<int> rows = SelectedRows(level);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> words;
    for (const int row : rows) {
        words.push_back(model().Level(level)[row]);
    }
    document_->Remove(level, std::move(rows));
    AnnounceRemoved(level, words, QStringLiteral("verwijderd uit"));
}

void EditorWindow::MoveCurrent(int levelStep, int rowStep) {
    const int level = CurrentLevel();
    const QModelIndex current = columns_[level - 1].words->currentIndex();
    const int toLevel = level + levelStep;
    if (!current.isValid() || toLevel < 1 || toLevel > wordstore::kLevelCount) {
        return;
    }
    const int row = current.row();
    if (row + rowStep < 0 || (levelStep == 0 && row + rowStep >= model().Count(level))) {
        return;
    }
    document_->Move(level, row, toLevel, levelStep == 0 ? row + rowStep : model().Count(toLevel));
}

void EditorWindow::PasteLines() {
    const int level = CurrentLevel();
    const QListView* list = columns_[level - 1].words;
    const int at =
        list->currentIndex().isValid() ? list->currentIndex().row() + 1 : model().Count(level);
    const auto [count, told] = TakeIn(level, at, QApplication::clipboard()->text().toStdString(),
                                      QStringLiteral("plakken"));
    SetStatus(
        QStringLiteral("%1 geplakt in nivo %2.%3").arg(WordsText(count)).arg(level).arg(told));
}

std::pair<int, QString> EditorWindow::TakeIn(int level, int at, std::string_view text,
                                             const QString& what) {
    CleanedWords taken = CleanPastedWords(text);
    const int left = KeepRoom(level, taken.words);
    remarkModel_->SetNotes(ChangeNotes(taken), false);
    const int count = static_cast<int>(taken.words.size());
    at = std::clamp(at, 0, model().Count(level));
    document_->Insert(level, at, std::move(taken.words), what);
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
    int repeats = 0;
    for (int row = at; row < at + count && row < model().Count(level); ++row) {
        const auto remarks = model().RemarksAt({level, row});
        repeats += std::any_of(remarks.begin(), remarks.end(),
                               [](const Remark& remark) {
                                   return remark.problem.kind == wordlist::ProblemKind::kDuplicate;
                               })
                       ? 1
                       : 0;
    }
    if (repeats > 0) {
        see << (repeats == 1
                    ? QStringLiteral("1 woord staat ook elders in de lijst")
                    : QStringLiteral("%1 woorden staan ook elders in de lijst").arg(repeats));
    }
    if (!see.isEmpty()) {
        told += ' ' + see.join(QStringLiteral(" en ")) + QStringLiteral("; zie de meldingen.");
    }
    return {count, told};
}

int EditorWindow::KeepRoom(int level, std::vector<std::string>& words) const {
    // A level holds no more words than one block of a word file: the rest is told, not taken,
    // so that a pasted book never makes every later edit slow.
    const auto room =
        static_cast<std::size_t>(std::max(0, wordlist::kMaxLevelSize - model().Count(level)));
    const auto left = words.size() > room ? words.size() - room : 0;
    words.resize(words.size() - left);
    return static_cast<int>(left);
}

QStringList EditorWindow::ChangeNotes(const CleanedWords& cleaned) {
    QStringList notes;
    for (const auto& change : cleaned.changes) {
        if (notes.size() == RemarkListModel::kMostShown) {
            notes << QStringLiteral("\u2026 en nog %1 aangepast")
                         .arg(cleaned.changes.size() - RemarkListModel::kMostShown);
            break;
        }
        notes << Q(ChangeText(change));
    }
    return notes;
}

void EditorWindow::ShowPlace(int level, int firstRow, int count) {
    QListView* list = columns_[level - 1].words;
    auto* levelModel = document_->Level(level);
    if (firstRow < 0 || firstRow >= levelModel->rowCount()) {
        return;
    }
    const QModelIndex first = levelModel->index(firstRow);
    // Said outright: the view's own choice would follow the keys held, and Ctrl of a Ctrl+V
    // would add the pasted word to the words chosen before.
    list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    if (count > 1) {
        const QModelIndex last =
            levelModel->index(std::min(firstRow + count, levelModel->rowCount()) - 1);
        list->selectionModel()->select(QItemSelection(first, last),
                                       QItemSelectionModel::ClearAndSelect);
    }
    list->scrollTo(first);
    lastLevel_ = level;
}

void EditorWindow::ShowRemark(const QModelIndex& index) {
    const int level = index.data(RemarkListModel::kLevelRole).toInt();
    const int row = index.data(RemarkListModel::kRowRole).toInt();
    if (level < 1) {
        return;
    }
    QListView* list = columns_[level - 1].words;
    list->setFocus();
    if (row >= 0) {
        ShowPlace(level, row, 1);
    }
}

bool EditorWindow::MayOverwrite(WordSource whose) {
    if (!files_.ChangedElsewhere(whose)) {
        return true;
    }
    const std::string path = files_.Target(whose);
    const QString keep = QStringLiteral("Mijn woorden opslaan");
    const QString take = QStringLiteral("De nieuwe woorden nemen");
    const QString answer =
        Ask(QStringLiteral("%1 is veranderd sinds deze editor het las, door een ander programma "
                           "of een tweede venster. Wilt u uw woorden opslaan (de andere "
                           "wijziging gaat dan verloren) of de nieuwe woorden nemen (uw "
                           "wijzigingen gaan dan verloren)?")
                .arg(Q(path)),
            {keep, take, QStringLiteral("Annuleren")}, QStringLiteral("Annuleren"));
    if (answer == take) {
        Reopen();
        SetStatus(QStringLiteral("De nieuwe woorden uit %1 zijn ingelezen.").arg(Q(path)));
    }
    return answer == keep;
}

bool EditorWindow::WriteTo(WordSource whose) {
    if (!MayOverwrite(whose)) {
        return false;
    }
    const std::string path = files_.Target(whose);
    const std::string error = files_.Save(whose, model().levels());
    if (!error.empty()) {
        Tell(QStringLiteral("De woorden zijn niet opgeslagen: %1").arg(Q(error)));
        SetStatus(QStringLiteral("De woorden zijn niet opgeslagen: %1").arg(Q(error)));
        return false;
    }
    document_->MarkSaved();
    changedOnDisk_->hide();
    RefreshSource();
    Refresh();
    QString text = QStringLiteral("Opgeslagen in %1. %2").arg(Q(path), Q(files_.WhoGets(whose)));
    if (whose != WordSource::kUser && files_.HasFile(WordSource::kUser)) {
        text += QStringLiteral(" Wie eigen woorden heeft, houdt die zolang ze er zijn.");
    }
    SetStatus(text);
    return true;
}

bool EditorWindow::Save() {
    if (model().HasRefusal()) {
        return false;
    }
    if (files_.Target(WordSource::kUser).empty()) {
        Tell(
            QStringLiteral("De woorden zijn niet opgeslagen: er is geen map voor eigen woorden "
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

bool EditorWindow::SaveForPupils() {
    const std::string& folder = files_.sources().sharedFolder();
    if (model().HasRefusal() || folder.empty()) {
        return false;
    }
    const SharedAccessCheck access = CheckSharedAccess(folder, files_.login());
    if (access.access != SharedAccess::kMayWrite) {
        const QString advice = Q(SharedAccessAdvice(access, folder, files_.login()));
        Tell(advice);
        SetStatus(advice);
        return false;
    }
    return WriteTo(WordSource::kShared);
}

void EditorWindow::BackToShipped() {
    const auto group = static_cast<std::int16_t>(group_);
    const std::string own = files_.Target(WordSource::kUser);
    const auto next = files_.sources().WithoutUserFile(group);
    const QString answer =
        Ask(QStringLiteral("Uw eigen woorden voor groep %1 worden verwijderd "
                           "(%2); er blijft een kopie staan. Het spel "
                           "gebruikt daarna weer de %3. Doorgaan?")
                .arg(group_)
                .arg(Q(own), Q(SourceName(next.source))),
            {QStringLiteral("Ja"), QStringLiteral("Nee")}, QStringLiteral("Nee"));
    if (answer != QStringLiteral("Ja")) {
        return;
    }
    if (const std::string error = files_.BackUpAndRemove(WordSource::kUser); !error.empty()) {
        Tell(Q(error));
        SetStatus(Q(error));
        return;
    }
    Reopen();
    SetStatus(QStringLiteral("Uw eigen woorden zijn weg; een kopie staat in %1.bak. \"Vorige "
                             "woorden terugzetten\" zet ze terug.")
                  .arg(Q(own)));
}

void EditorWindow::RestoreBackup(WordSource whose) {
    const std::string path = files_.Target(whose);
    if (!files_.HasBackup(whose) || !MayLeaveGroup()) {
        return;
    }
    const bool wasThere = files_.HasFile(whose);
    if (const std::string error = files_.RestoreBackup(whose); !error.empty()) {
        Tell(Q(error));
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
    const QString answer =
        Ask(question, {QStringLiteral("Ja"), QStringLiteral("Nee")}, QStringLiteral("Nee"));
    if (answer != QStringLiteral("Ja") || !MayLeaveGroup()) {
        return;
    }
    if (const std::string failed = files_.BackUpAndRemove(whose); !failed.empty()) {
        Tell(Q(failed));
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

void EditorWindow::WatchFiles() {
    std::vector<std::string> paths = files_.sources().folders();
    paths.push_back(files_.shown().path);
    diskWatch_->Watch(paths);
}

void EditorWindow::CheckFilesOnDisk() {
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(200, this, &EditorWindow::CheckFilesOnDisk);  // after the question
        return;
    }
    WatchFiles();  // a file renamed over its name is no longer watched
    if (!files_.ShownChangedElsewhere()) {
        return;
    }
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
    changedOnDisk_->show();
    FitHeight();
}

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

void EditorWindow::ImportFrom(const QString& path) {
    ImportedList read = ReadImport(path.toStdString(), model().levels());
    if (!read.error.empty()) {
        Tell(Q(read.error));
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
    const auto [taken, told] =
        TakeIn(level, model().Count(level), read.plainText, QStringLiteral("importeren"));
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
    if (!replaceConfirmed && std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(target, error) > 0 && !IsWordFile(target)) {
        replaceAny = Ask(QStringLiteral("%1 bestaat al. Wilt u het vervangen?").arg(path),
                         {QStringLiteral("Ja"), QStringLiteral("Nee")},
                         QStringLiteral("Nee")) == QStringLiteral("Ja");
        if (!replaceAny) {
            return;
        }
    }
    const std::string failed = ExportList(target, model().levels(), replaceAny);
    if (!failed.empty()) {
        Tell(QStringLiteral("Niet geëxporteerd: %1").arg(Q(failed)));
        SetStatus(QStringLiteral("Niet geëxporteerd: %1").arg(Q(failed)));
        return;
    }
    SetStatus(QStringLiteral("De woorden zijn geëxporteerd naar %1.").arg(path));
}

bool EditorWindow::MayLeaveGroup() {
    if (!Modified()) {
        return true;
    }
    const QString answer = Ask(
        QStringLiteral("De woorden van groep %1 zijn gewijzigd. Wilt u ze opslaan?").arg(group_),
        {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleren")},
        QStringLiteral("Ja"));
    if (answer == QStringLiteral("Ja")) {
        if (!Save()) {
            Tell(saveReason_->text().isEmpty() ? QStringLiteral("De woorden zijn niet opgeslagen.")
                                               : saveReason_->text());
            return false;
        }
        return true;
    }
    return answer == QStringLiteral("Nee");
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (MayLeaveGroup()) {
        event->accept();
    } else {
        event->ignore();
    }
}

QString EditorWindow::Ask(const QString& text, const QStringList& answers, const QString& normal) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Raadsloep woordenlijsten"), text,
                    QMessageBox::NoButton, this);
    for (const QString& answer : answers) {
        const auto role = answer == answers.front()                        ? QMessageBox::YesRole
                          : answer == answers.back() && answers.size() > 2 ? QMessageBox::RejectRole
                                                                           : QMessageBox::NoRole;
        QPushButton* button = box.addButton(answer, role);
        button->setAccessibleName(answer);
        if (answer == normal) {
            box.setDefaultButton(button);
        }
        if (answer == answers.back()) {
            box.setEscapeButton(button);  // Escape: the last answer, which changes nothing
        }
    }
    RingFocusedButtons(box);
    box.exec();
    return box.clickedButton() != nullptr ? static_cast<QPushButton*>(box.clickedButton())->text()
                                          : QString();
}

void EditorWindow::Tell(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Raadsloep woordenlijsten"), text,
                    QMessageBox::NoButton, this);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)
        ->setAccessibleName(QStringLiteral("OK"));
    RingFocusedButtons(box);
    box.exec();
}

}  // namespace raadsloep::editor
