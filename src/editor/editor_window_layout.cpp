// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// How the editor's window is built: the group and its source on top, a column per level, the
// buttons that act on words and on the group's files, the remarks, and the menus.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "editor/editor_list_view.h"
#include "editor/editor_window.h"
#include "editor/editor_window_parts.h"
#include "editor/focus_ring.h"
#include "editor/message_room.h"
#include "editor/remark_list_model.h"
#include "editor/teacher_boxes.h"

namespace raadsloep::editor {
namespace {

// Builds the widgets of the editor's window and connects them to the methods that do the work.
// BuildCentral lays out the window from top to bottom, calling BuildColumn for each level and then
// BuildActions, which hangs its shortcuts on the lists that BuildColumn made. Widgets that other
// methods need later are kept in members, and each column's in columns_. BuildMenus offers much of
// the same by menu and reads the state of the save buttons when an entry is chosen, so
// BuildCentral must have run by then. The document, the remark model and files_ must exist before
// any of this is built.
QString FolderOrderText(const WordSources& sources) {
    const auto& folders = sources.folders();
    QStringList school;
    // The first folder is the user's and the last holds the shipped words; those between are the
    // school's, except the shared one. Adding 1 to at, rather than taking 1 from the unsigned
    // size, keeps the loop from running on a list of none or one: for size 1, 2 < 1 fails at once.
    for (std::size_t at = 1; at + 1 < folders.size(); ++at) {
        if (folders[at] != sources.sharedFolder()) {
            school << Q(folders[at]);
        }
    }
    const auto orNone = [](const QString& folder) {
        return folder.isEmpty() ? QStringLiteral("(geen map)") : folder;
    };
    // There must be at least one folder, as front and back are read. The four texts go into one
    // arg call, which fills them in a single pass, so a folder with %2 in its name is left as it
    // is.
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

}  // namespace

// The order matters: columns first, then the actions and fixes that attach to their lists. Boxes
// made without a parent get one when their layout joins that of central.
QWidget* EditorWindow::BuildCentral() {
    auto* central = new QWidget(this);
    central->setAccessibleName(QStringLiteral("Woordenlijsten"));
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    auto* groupLabel = new QLabel(QStringLiteral("&Groep:"), central);
    groupChoice_ = new QComboBox(central);
    groupChoice_->setObjectName(QStringLiteral("groep"));
    groupChoice_->setAccessibleName(QStringLiteral("Groep"));
    for (int group = wordstore::kFirstGroup; group <= wordstore::kLastGroup; ++group) {
        // The group number goes along as the item's data, because the index in the box starts at 0
        // and the groups start at kFirstGroup.
        groupChoice_->addItem(QStringLiteral("groep %1").arg(group), group);
    }
    // The buddy makes Alt+G on the label move the focus to the choice.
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
    // The text and its button share one widget, so that a single show or hide handles both.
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
    // Hidden before the window is shown; a hidden widget takes no room in the layout.
    changedOnDisk_->hide();
    layout->addWidget(changedOnDisk_);
    connect(readAgain_, &QPushButton::clicked, this, &EditorWindow::ReadAgain);

    auto* levels = new QHBoxLayout;
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        levels->addWidget(BuildColumn(level), 1);
    }
    // The 5 here stands against the 1 of the remarks: of 600 pixels to share, the levels get about
    // 500, unless the minimum height of the remarks asks for more.
    layout->addLayout(levels, 5);
    layout->addWidget(BuildActions());

    auto* remarksLabel = new QLabel(QStringLiteral("&Meldingen:"), central);
    remarks_ = new EditorListView(central);
    remarks_->setObjectName(QStringLiteral("meldingen"));
    remarks_->setAccessibleName(QStringLiteral("Meldingen"));
    remarks_->setModel(remarkModel_);
    remarks_->setWordWrap(true);
    // The remarks are only read. Without edit triggers, Enter and a double click are left to
    // activate a remark.
    remarks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Measured from the font, so the icons grow along with larger text.
    const int iconSide = remarks_->fontMetrics().height();
    remarks_->setIconSize(QSize(iconSide, iconSide));
    // At least a few lines of messages; a taller window gives most of its height to the words.
    remarks_->setMinimumHeight(remarks_->fontMetrics().lineSpacing() * 3);
    remarks_->setStyleSheet(FocusRingSheet());
    remarksLabel->setBuddy(remarks_);
    layout->addWidget(remarksLabel);
    layout->addWidget(remarks_, 1);
    // This serves the keyboard; the single click is connected in BuildKeys.
    connect(remarks_, &QListView::activated, this, &EditorWindow::ShowRemark);
    // A loop of its own, after both the columns and remarks_ exist, since the call for level 1
    // also puts an action on remarks_.
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        AddFixActions(level);
    }

    auto* saving = new QHBoxLayout;
    // The menu entries for saving show this same text when their button is disabled, so it has to
    // hold the reason whenever that is so.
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
    // The stretch in front takes the spare width and pushes the buttons to the right.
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
    // RestoreBackup has to be told which list to put back, which clicked cannot do, so the lambda
    // names the user's own. The one for all pupils is in the menu that BuildMenus makes.
    connect(restore_, &QPushButton::clicked, this, [this] { RestoreBackup(WordSource::kUser); });
    connect(saveForPupils_, &QPushButton::clicked, this, &EditorWindow::SaveForPupils);
    connect(removePupils_, &QPushButton::clicked, this, &EditorWindow::RemovePupilsList);

    // Made once, while the window is built: a folder that changes later does not show here.
    auto* order = new QLabel(FolderOrderText(files_.sources()), central);
    order->setObjectName(QStringLiteral("volgorde"));
    order->setAccessibleDescription(QStringLiteral("Waar het spel de woorden zoekt"));
    order->setWordWrap(true);
    order->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(order);
    return central;
}

// Fills columns_[level - 1] and returns the box without a parent, for the caller to place in a
// layout. The level runs from 1 to kLevelCount.
QWidget* EditorWindow::BuildColumn(int level) {
    auto* box = new QGroupBox(QStringLiteral("nivo %1").arg(level));
    box->setAccessibleName(QStringLiteral("Nivo %1").arg(level));
    auto* layout = new QVBoxLayout(box);
    // A reference, so that the widgets made below are kept in columns_ itself and not in a copy.
    Column& column = columns_[level - 1];

    column.words = new EditorListView(box);
    column.words->setObjectName(QStringLiteral("nivo%1").arg(level));
    column.words->setAccessibleName(QStringLiteral("Woorden van nivo %1").arg(level));
    // Must come before the connection to selectionModel below, because setting a model gives the
    // view a new selection model and a connection to an earlier one would stay silent.
    column.words->setModel(document_->Level(level));
    column.words->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing a letter jumps to a word that starts with it; F2, Enter or a double click edit.
    column.words->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed);
    // Lets Qt measure one row and use its size for all, which keeps long lists quick. It holds
    // only as long as the rows are equally high.
    column.words->setUniformItemSizes(true);
    const int iconSide = column.words->fontMetrics().height();
    column.words->setIconSize(QSize(iconSide, iconSide));
    // Key presses and other events of the list pass through the window's eventFilter first; the
    // field for a new word does the same.
    column.words->installEventFilter(this);
    column.words->setStyleSheet(FocusRingSheet());
    connect(column.words->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, level] {
                // lastLevel_ follows the list in which the current word last changed, so that a
                // later action knows which level was in use.
                lastLevel_ = level;
                // Starting a timer that already runs begins its wait again, so a quick walk
                // through the list does not ask for suggestions at each word.
                suggestLater_->start();
            });

    column.count = MessageLabel(QStringLiteral("aantal%1").arg(level),
                                QStringLiteral("Aantal woorden van nivo %1").arg(level), box);

    column.newWord = new QLineEdit(box);
    column.newWord->setObjectName(QStringLiteral("nieuw%1").arg(level));
    column.newWord->setAccessibleName(QStringLiteral("Nieuw woord voor nivo %1").arg(level));
    column.newWord->setPlaceholderText(QStringLiteral("nieuw woord"));
    // Room for eight wide letters in the current font, so the field stays usable when the columns
    // get narrow.
    column.newWord->setMinimumWidth(column.newWord->fontMetrics().horizontalAdvance('m') * 8);
    column.newWord->installEventFilter(this);
    column.newWord->setStyleSheet(FocusRingSheet());
    // textChanged also comes when the program itself changes the field, as ApplyTypedFix does by
    // clearing it, so the check never lags behind the text. textEdited would miss that.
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
    // The kept room can be higher than the text; aligned to the top, the message stays right under
    // the button.
    column.typed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    typedRoom->Hold(column.typed);

    auto* entry = new QVBoxLayout;
    entry->addWidget(column.newWord);
    entry->addWidget(add);
    // Only the list stretches, so extra height goes to the words and the field keeps its size.
    layout->addWidget(column.words, 1);
    layout->addWidget(column.count);
    layout->addLayout(entry);
    layout->addWidget(typedRoom);
    return box;
}

// Needs every column to be built, since the shortcuts are added to each list of words. The row has
// no parent until the caller places it.
QWidget* EditorWindow::BuildActions() {
    auto* row = new QWidget;
    row->setAccessibleName(QStringLiteral("Woorden bewerken"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // One entry gives both a button and a shortcut, so the two cannot come to do different things.
    struct Action {
        QString text;
        QKeySequence key;
        std::function<void()> run;
    };
    // MoveCurrent takes the step in levels first and the step in rows second: (0, -1) is one row
    // up in the same level, (-1, 0) is the level before.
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
        // A click then leaves the focus in the list, so its keys go on working; the button can
        // still be reached with Tab.
        button->setFocusPolicy(Qt::TabFocus);
        // The connection keeps its own copy of run, so it goes on working after the local table is
        // gone.
        connect(button, &QPushButton::clicked, this, action.run);
        // One action serves all the lists. The window owns it, as adding an action to a widget
        // does not hand it over.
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
    // The level is asked for at the click, not when the button is made, so it is the one in use at
    // that moment.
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
    // The stretch at the end keeps the buttons together on the left.
    layout->addStretch(1);
    return row;
}

// The undo stack and the folders are read at once, while the save buttons and the reason are read
// only when an entry is chosen. BuildKeys looks for two of the actions made here, so it has to run
// after this.
void EditorWindow::BuildMenus() {
    auto* file = menuBar()->addMenu(QStringLiteral("&Bestand"));
    file->addAction(QStringLiteral("&Importeren…"), this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, QStringLiteral("Woordenlijst importeren"), {},
            QStringLiteral("Woordenlijsten (*.txt);;Alle bestanden (*)"));
        // The path is empty when the dialog is cancelled, and then nothing is imported.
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
        // The entry itself stays enabled, so that Ctrl+S always gets an answer: it saves, or it
        // tells why that cannot be done.
        if (save_->isEnabled()) {
            Save();
        } else {
            TellTeacher(this, saveReason_->text());
        }
    });
    // Decided once, when the menu is built: without a shared folder there is no place for such a
    // list, and the entry is left out.
    if (!files_.sources().sharedFolder().empty()) {
        file->addAction(QStringLiteral("Opslaan voor alle &leerlingen"), this, [this] {
            if (saveForPupils_->isEnabled()) {
                SaveForPupils();
            } else {
                TellTeacher(this, saveReason_->text());
            }
        });
    }
    file->addSeparator();
    file->addAction(QStringLiteral("&Afsluiten"), QKeySequence::Quit, this, &QWidget::close);

    auto* edit = menuBar()->addMenu(QStringLiteral("B&ewerken"));
    auto& stack = document_->undoStack();
    auto* undo = edit->addAction(QStringLiteral("&Ongedaan maken"), QKeySequence::Undo, &stack,
                                 &QUndoStack::undo);
    // BuildKeys finds the undo and redo actions by these object names to announce their steps.
    // Under another name they would still work, but nothing would be told.
    undo->setObjectName(QStringLiteral("ongedaan"));
    auto* redo = edit->addAction(QStringLiteral("Opnie&uw"), &stack, &QUndoStack::redo);
    redo->setObjectName(QStringLiteral("opnieuw"));
    // Qt shows the first of the keys in the menu, so that is Ctrl+Shift+Z; the platform's own key
    // for redo works as well.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    // The entry names the step it would undo. For a step called knippen it reads "Ongedaan maken:
    // knippen", and with no step left it falls back to the bare words.
    connect(&stack, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
        undo->setText(text.isEmpty() ? QStringLiteral("&Ongedaan maken")
                                     : QStringLiteral("&Ongedaan maken: %1").arg(text));
    });
    connect(&stack, &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
        redo->setText(text.isEmpty() ? QStringLiteral("Opnie&uw")
                                     : QStringLiteral("Opnie&uw: %1").arg(text));
    });
    // The stack only signals changes, so the state at the start, with nothing to undo or redo, is
    // set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    edit->addSeparator();
    // The key belongs to this menu entry alone; the button only names it in its tooltip. Giving it
    // to both would make it ambiguous.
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
    // Puts back the list in the shared folder, where the entry above puts back the user's own.
    restorePupilsAction_ =
        edit->addAction(QStringLiteral("Vorige lijst voor alle leerlingen terug&zetten"), this,
                        [this] { RestoreBackup(WordSource::kShared); });
}

}  // namespace raadsloep::editor
