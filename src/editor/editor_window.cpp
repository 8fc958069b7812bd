// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The window of Raadsloep woordenlijsten.
#include "editor/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editor/group_file.h"
#include "wordlist/problem_text.h"
#include "wordstore/word_file.h"

namespace raadsloep::editor {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Where(const Place& place) {
    if (place.level == 0) {
        return QStringLiteral("Hele lijst");
    }
    if (place.row < 0) {
        return QStringLiteral("Nivo %1").arg(place.level);
    }
    return QStringLiteral("Nivo %1, woord %2").arg(place.level).arg(place.row + 1);
}

QString RemarkText(const Remark& remark) {
    QString text = (remark.refusal ? QStringLiteral("Fout: ") : QStringLiteral("Let op: ")) +
                   Q(remark.message);
    if (!remark.suggestions.empty()) {
        QStringList shown;
        for (const auto& suggestion : remark.suggestions) {
            shown << Q(suggestion);
        }
        text += QStringLiteral(" (bedoelt u: %1?)").arg(shown.join(QStringLiteral(", ")));
    }
    return text;
}

QIcon RemarkIcon(const QWidget* widget, bool refusal) {
    return widget->style()->standardIcon(refusal ? QStyle::SP_MessageBoxCritical
                                                 : QStyle::SP_MessageBoxWarning);
}

QPushButton* Button(const QString& text, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    return button;
}

QString FolderOrderText(const WordSources& sources) {
    const auto& folders = sources.folders();
    QStringList school;
    for (std::size_t at = 1; at + 1 < folders.size(); ++at) {
        school << Q(folders[at]);
    }
    return QStringLiteral(
               "Het spel neemt de woorden van een groep uit het eerste bestand dat er is:\n"
               "1. eigen woorden van deze gebruiker: %1\n"
               "2. woorden van de school: %2\n"
               "3. meegeleverde woorden: %3")
        .arg(Q(folders.front()),
             school.isEmpty() ? QStringLiteral("(geen map)") : school.join(QStringLiteral(", ")),
             Q(folders.back()));
}

}  // namespace

EditorWindow::EditorWindow(std::vector<std::string> wordFolders, std::unique_ptr<Speller> speller)
    : sources_(std::move(wordFolders)), speller_(std::move(speller)), model_(speller_.get()) {
    setWindowTitle(QStringLiteral("Raadsloep woordenlijsten"));
    setWindowIcon(QIcon(QStringLiteral(":/editor/nl.raadsloep.Woordenlijsten.svg")));
    setAccessibleName(windowTitle());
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
    source_ = new QLabel(central);
    source_->setObjectName(QStringLiteral("bron"));
    source_->setAccessibleName(QStringLiteral("Waar de woorden vandaan komen"));
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(groupLabel);
    top->addWidget(groupChoice_);
    top->addWidget(source_, 1);
    layout->addLayout(top);

    status_ = new QLabel(central);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleName(QStringLiteral("Bericht"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* levels = new QHBoxLayout;
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        levels->addWidget(BuildColumn(level), 1);
    }
    layout->addLayout(levels, 3);
    layout->addWidget(BuildActions());

    auto* remarksLabel = new QLabel(QStringLiteral("&Meldingen:"), central);
    remarks_ = new QListWidget(central);
    remarks_->setObjectName(QStringLiteral("meldingen"));
    remarks_->setAccessibleName(QStringLiteral("Meldingen"));
    remarks_->setWordWrap(true);
    const int iconSide = remarks_->fontMetrics().height();
    remarks_->setIconSize(QSize(iconSide, iconSide));
    remarksLabel->setBuddy(remarks_);
    layout->addWidget(remarksLabel);
    layout->addWidget(remarks_, 1);
    connect(remarks_, &QListWidget::itemActivated, this, &EditorWindow::ShowRemark);

    auto* saving = new QHBoxLayout;
    saveReason_ = new QLabel(central);
    saveReason_->setObjectName(QStringLiteral("reden"));
    saveReason_->setAccessibleName(QStringLiteral("Waarom opslaan niet kan"));
    saveReason_->setWordWrap(true);
    saveReason_->setStyleSheet(QStringLiteral("color: #a00000"));
    backToShipped_ = Button(QStringLiteral("Terug naar de meegeleverde woorden"),
                            QStringLiteral("Terug naar de meegeleverde woorden"), central);
    backToShipped_->setObjectName(QStringLiteral("terug"));
    saveForEveryone_ = Button(QStringLiteral("Opslaan voor alle gebruikers"),
                              QStringLiteral("Opslaan voor alle gebruikers"), central);
    saveForEveryone_->setObjectName(QStringLiteral("opslaanvooralle"));
    save_ = Button(QStringLiteral("&Opslaan"), QStringLiteral("Opslaan"), central);
    save_->setObjectName(QStringLiteral("opslaan"));
    save_->setDefault(false);
    layout->addWidget(saveReason_);
    saving->addStretch(1);
    saving->addWidget(backToShipped_);
    saving->addWidget(saveForEveryone_);
    saving->addWidget(save_);
    layout->addLayout(saving);
    connect(save_, &QPushButton::clicked, this, &EditorWindow::Save);
    connect(saveForEveryone_, &QPushButton::clicked, this, &EditorWindow::SaveForEveryone);
    connect(backToShipped_, &QPushButton::clicked, this, &EditorWindow::BackToShipped);

    auto* order = new QLabel(FolderOrderText(sources_), central);
    order->setObjectName(QStringLiteral("volgorde"));
    order->setAccessibleName(QStringLiteral("Waar het spel de woorden zoekt"));
    order->setWordWrap(true);
    order->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(order);
    setCentralWidget(central);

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
            ExportTo(path);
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
    file->addSeparator();
    file->addAction(QStringLiteral("&Afsluiten"), QKeySequence::Quit, this, &QWidget::close);

    connect(groupChoice_, &QComboBox::activated, this, [this](int index) {
        if (!ShowGroup(groupChoice_->itemData(index).toInt())) {
            groupChoice_->setCurrentIndex(groupChoice_->findData(group_));
        }
    });
    ShowGroup(wordstore::kFirstGroup);
}

EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::BuildColumn(int level) {
    auto* box = new QGroupBox(QStringLiteral("nivo %1").arg(level));
    box->setAccessibleName(QStringLiteral("Nivo %1").arg(level));
    auto* layout = new QVBoxLayout(box);
    Column& column = columns_[level - 1];

    column.words = new QListWidget(box);
    column.words->setObjectName(QStringLiteral("nivo%1").arg(level));
    column.words->setAccessibleName(QStringLiteral("Woorden van nivo %1").arg(level));
    column.words->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    column.words->setDragDropMode(QAbstractItemView::NoDragDrop);
    const int iconSide = column.words->fontMetrics().height();
    column.words->setIconSize(QSize(iconSide, iconSide));
    connect(column.words, &QListWidget::itemChanged, this,
            [this, level](QListWidgetItem* item) { EditedInList(level, item); });
    connect(column.words, &QListWidget::currentRowChanged, this,
            [this, level] { lastLevel_ = level; });

    column.count = new QLabel(box);
    column.count->setObjectName(QStringLiteral("aantal%1").arg(level));
    column.count->setAccessibleName(QStringLiteral("Aantal woorden van nivo %1").arg(level));
    column.count->setWordWrap(true);

    column.newWord = new QLineEdit(box);
    column.newWord->setObjectName(QStringLiteral("nieuw%1").arg(level));
    column.newWord->setAccessibleName(QStringLiteral("Nieuw woord voor nivo %1").arg(level));
    column.newWord->setPlaceholderText(QStringLiteral("nieuw woord"));
    connect(column.newWord, &QLineEdit::textChanged, this, [this, level] { CheckTyped(level); });
    connect(column.newWord, &QLineEdit::returnPressed, this, [this, level] { AddTyped(level); });

    auto* add = Button(QStringLiteral("Toevoegen"),
                       QStringLiteral("Woord toevoegen aan nivo %1").arg(level), box);
    add->setObjectName(QStringLiteral("toevoegen%1").arg(level));
    connect(add, &QPushButton::clicked, this, [this, level] { AddTyped(level); });

    column.typed = new QLabel(box);
    column.typed->setObjectName(QStringLiteral("controle%1").arg(level));
    column.typed->setAccessibleName(QStringLiteral("Controle van het nieuwe woord"));
    column.typed->setWordWrap(true);
    // Room for a message of a few lines, kept free so the column does not jump while typing.
    column.typed->setMinimumHeight(column.typed->fontMetrics().lineSpacing() * 4);
    column.typed->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* entry = new QHBoxLayout;
    entry->addWidget(column.newWord, 1);
    entry->addWidget(add);
    layout->addWidget(column.words, 1);
    layout->addWidget(column.count);
    layout->addLayout(entry);
    layout->addWidget(column.typed);
    return box;
}

QWidget* EditorWindow::BuildActions() {
    auto* row = new QWidget;
    row->setAccessibleName(QStringLiteral("Woord bewerken"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    struct Action {
        QString text;
        QKeySequence key;
        std::function<void()> run;
    };
    const std::vector<Action> actions{
        {QStringLiteral("Verwijderen"), QKeySequence::Delete, [this] { RemoveCurrent(); }},
        {QStringLiteral("Omhoog"), QKeySequence(Qt::ALT | Qt::Key_Up),
         [this] { MoveCurrent(0, -1); }},
        {QStringLiteral("Omlaag"), QKeySequence(Qt::ALT | Qt::Key_Down),
         [this] { MoveCurrent(0, 1); }},
        {QStringLiteral("Naar het nivo ervoor"), QKeySequence(Qt::ALT | Qt::Key_Left),
         [this] { MoveCurrent(-1, 0); }},
        {QStringLiteral("Naar het nivo erna"), QKeySequence(Qt::ALT | Qt::Key_Right),
         [this] { MoveCurrent(1, 0); }},
        {QStringLiteral("Plakken (een woord per regel)"), QKeySequence::Paste,
         [this] { PasteLines(); }},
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
    layout->addStretch(1);
    return row;
}

int EditorWindow::CurrentLevel() const {
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        if (columns_[level - 1].words->hasFocus()) {
            return level;
        }
    }
    return lastLevel_;
}

bool EditorWindow::ShowGroup(int group) {
    if (group_ != 0 && group != group_ && !MayLeaveGroup()) {
        return false;
    }
    group_ = group;
    groupChoice_->setCurrentIndex(groupChoice_->findData(group));
    const auto found = sources_.GameFile(static_cast<std::int16_t>(group));
    const wordlist::ReadWordFileResult file = ReadGroupFile(found.path);
    model_.SetLevels(file.levels);
    QStringList problems;
    for (const auto& problem : file.problems) {
        problems << Q(wordlist::FormatProblem(found.path, problem));
    }
    status_->setText(problems.isEmpty() ? QString()
                                        : QStringLiteral("Het woordbestand is niet in orde:\n") +
                                              problems.join('\n'));
    for (Column& column : columns_) {
        column.newWord->clear();
    }
    RefreshSource();
    Refresh();
    return true;
}

void EditorWindow::RefreshSource() {
    const auto found = sources_.GameFile(static_cast<std::int16_t>(group_));
    std::error_code error;
    const bool there = std::filesystem::exists(found.path, error);
    source_->setText(QStringLiteral("Het spel gebruikt nu: <b>%1</b><br>%2")
                         .arg(Q(SourceName(found.source)).toHtmlEscaped(),
                              Q(found.path).toHtmlEscaped() +
                                  (there ? QString() : QStringLiteral(" (ontbreekt)"))));
    backToShipped_->setEnabled(std::filesystem::exists(sources_.UserFile(group_), error));
    const bool mayWriteForAll = !sources_.WritableSchoolFile(group_).empty();
    saveForEveryone_->setVisible(mayWriteForAll);
}

void EditorWindow::Refresh() {
    refreshing_ = true;
    for (int level = 1; level <= wordstore::kLevelCount; ++level) {
        RefreshColumn(level);
    }
    remarks_->clear();
    for (const auto& remark : model_.remarks()) {
        auto* item = new QListWidgetItem(RemarkIcon(this, remark.refusal),
                                         Where(remark.place) + ": " + RemarkText(remark));
        item->setData(Qt::UserRole, remark.place.level);
        item->setData(Qt::UserRole + 1, remark.place.row);
        remarks_->addItem(item);
    }
    const QString reason = Q(model_.WhyNoSave());
    save_->setEnabled(reason.isEmpty());
    saveForEveryone_->setEnabled(reason.isEmpty());
    saveReason_->setText(reason.isEmpty() ? QString()
                                          : QStringLiteral("Opslaan kan niet: ") + reason);
    save_->setToolTip(saveReason_->text());
    save_->setAccessibleDescription(saveReason_->text());
    setWindowModified(model_.Changed());
    setWindowTitle(QStringLiteral("Raadsloep woordenlijsten – groep %1[*]").arg(group_));
    refreshing_ = false;
}

void EditorWindow::RefreshColumn(int level) {
    Column& column = columns_[level - 1];
    const int current = column.words->currentRow();
    column.words->clear();
    const auto& words = model_.Level(level);
    for (std::size_t row = 0; row < words.size(); ++row) {
        auto* item = new QListWidgetItem(Q(words[row]));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        const auto remarks = model_.RemarksAt({level, static_cast<int>(row)});
        if (!remarks.empty()) {
            QStringList texts;
            bool refused = false;
            for (const auto& remark : remarks) {
                texts << RemarkText(remark);
                refused = refused || remark.refusal;
            }
            item->setIcon(RemarkIcon(this, refused));
            item->setToolTip(texts.join('\n'));
            item->setData(Qt::AccessibleDescriptionRole, texts.join(' '));
            if (refused) {
                item->setForeground(QColor(0xa0, 0, 0));
            }
        }
        column.words->addItem(item);
    }
    column.words->setCurrentRow(std::min(current, column.words->count() - 1));
    const int needed = model_.Needed(level);
    column.count->setText(
        needed > 0 ? QStringLiteral("%1 woorden, nog %2 nodig").arg(model_.Count(level)).arg(needed)
                   : QStringLiteral("%1 woorden").arg(model_.Count(level)));
    CheckTyped(level);
}

void EditorWindow::CheckTyped(int level) {
    Column& column = columns_[level - 1];
    QStringList texts;
    for (const auto& remark : model_.TryWord(level, column.newWord->text().toStdString())) {
        texts << RemarkText(remark);
    }
    column.typed->setText(texts.join('\n'));
}

void EditorWindow::AddTyped(int level) {
    Column& column = columns_[level - 1];
    if (column.newWord->text().trimmed().isEmpty()) {
        return;
    }
    model_.Add(level, column.newWord->text().toStdString());
    column.newWord->clear();
    Refresh();
    column.words->setCurrentRow(model_.Count(level) - 1);
}

void EditorWindow::EditedInList(int level, QListWidgetItem* item) {
    if (refreshing_) {
        return;
    }
    const int row = columns_[level - 1].words->row(item);
    const std::string word = item->text().toStdString();
    // After the editor closes: the list is built again, which it cannot be while it edits.
    QMetaObject::invokeMethod(
        this,
        [this, level, row, word] {
            model_.Change(level, row, word);
            Refresh();
            columns_[level - 1].words->setCurrentRow(std::min(row, model_.Count(level) - 1));
        },
        Qt::QueuedConnection);
}

void EditorWindow::RemoveCurrent() {
    const int level = CurrentLevel();
    QListWidget* list = columns_[level - 1].words;
    const int row = list->currentRow();
    if (row < 0) {
        return;
    }
    model_.Remove(level, row);
    Refresh();
    list->setCurrentRow(std::min(row, model_.Count(level) - 1));
}

void EditorWindow::MoveCurrent(int levelStep, int rowStep) {
    const int level = CurrentLevel();
    const int row = columns_[level - 1].words->currentRow();
    const int toLevel = level + levelStep;
    if (row < 0 || toLevel < 1 || toLevel > wordstore::kLevelCount || row + rowStep < 0 ||
        (levelStep == 0 && row + rowStep >= model_.Count(level))) {
        return;
    }
    const int toRow =
        model_.Move(level, row, toLevel, levelStep == 0 ? row + rowStep : model_.Count(toLevel));
    Refresh();
    columns_[toLevel - 1].words->setCurrentRow(toRow);
    columns_[toLevel - 1].words->setFocus();
}

void EditorWindow::PasteLines() {
    const int level = CurrentLevel();
    QListWidget* list = columns_[level - 1].words;
    const int at = list->currentRow() < 0 ? model_.Count(level) : list->currentRow() + 1;
    const int added = model_.Paste(level, at, QApplication::clipboard()->text().toStdString());
    Refresh();
    status_->setText(QStringLiteral("%1 woorden geplakt in nivo %2.").arg(added).arg(level));
}

void EditorWindow::ShowRemark(QListWidgetItem* item) {
    const int level = item->data(Qt::UserRole).toInt();
    const int row = item->data(Qt::UserRole + 1).toInt();
    if (level < 1) {
        return;
    }
    QListWidget* list = columns_[level - 1].words;
    list->setFocus();
    if (row >= 0) {
        list->setCurrentRow(row);
    }
}

bool EditorWindow::WriteTo(const std::string& path, const QString& whose) {
    const std::string error = WriteGroupFile(path, model_.levels());
    if (!error.empty()) {
        Tell(QStringLiteral("De woorden zijn niet opgeslagen: %1").arg(Q(error)));
        return false;
    }
    model_.MarkSaved();
    RefreshSource();
    Refresh();
    status_->setText(QStringLiteral("Opgeslagen als %1 in %2. Het spel gebruikt ze bij het "
                                    "volgende woord.")
                         .arg(whose, Q(path)));
    return true;
}

bool EditorWindow::Save() {
    if (model_.HasRefusal()) {
        return false;
    }
    return WriteTo(sources_.UserFile(group_), QStringLiteral("eigen woorden van deze gebruiker"));
}

bool EditorWindow::SaveForEveryone() {
    const std::string path = sources_.WritableSchoolFile(group_);
    if (model_.HasRefusal() || path.empty()) {
        return false;
    }
    if (!WriteTo(path, QStringLiteral("woorden van de school"))) {
        return false;
    }
    std::error_code error;
    if (std::filesystem::exists(sources_.UserFile(group_), error)) {
        status_->setText(status_->text() +
                         QStringLiteral(" Wie eigen woorden heeft, houdt die zolang ze er zijn."));
    }
    return true;
}

void EditorWindow::BackToShipped() {
    const std::string own = sources_.UserFile(group_);
    const auto next = sources_.WithoutUserFile(static_cast<std::int16_t>(group_));
    const QString answer = Ask(QStringLiteral("Uw eigen woorden voor groep %1 worden verwijderd "
                                              "(%2). Het spel gebruikt daarna weer de %3. "
                                              "Doorgaan?")
                                   .arg(group_)
                                   .arg(Q(own), Q(SourceName(next.source))),
                               {QStringLiteral("Ja"), QStringLiteral("Nee")});
    if (answer != QStringLiteral("Ja")) {
        return;
    }
    if (const std::string error = RemoveGroupFile(own); !error.empty()) {
        Tell(Q(error));
        return;
    }
    model_.MarkSaved();
    const int group = group_;
    group_ = 0;  // nothing of the removed list is kept
    ShowGroup(group);
}

void EditorWindow::ImportFrom(const QString& path) {
    std::ifstream list(std::filesystem::path(path.toStdString()), std::ios::binary);
    if (!list) {
        Tell(QStringLiteral("%1 kan niet gelezen worden.").arg(path));
        return;
    }
    const wordlist::Problems problems = model_.Import(list);
    Refresh();
    QStringList lines;
    for (const auto& problem : problems) {
        lines << Q(wordlist::FormatProblem(path.toStdString(), problem));
    }
    status_->setText(lines.isEmpty()
                         ? QStringLiteral("%1 is ingelezen.").arg(path)
                         : QStringLiteral("%1 is ingelezen; woorden met een fout zijn niet "
                                          "overgenomen:\n")
                                   .arg(path) +
                               lines.join('\n'));
}

void EditorWindow::ExportTo(const QString& path) {
    // A plain text file, replaced whole like a word file; it is the teacher's, not the game's.
    QSaveFile out(path);
    const std::string list = model_.Export();
    const bool written = out.open(QIODevice::WriteOnly) &&
                         out.write(list.data(), static_cast<qint64>(list.size())) ==
                             static_cast<qint64>(list.size()) &&
                         out.commit();
    status_->setText(
        written ? QStringLiteral("De woorden zijn geëxporteerd naar %1.").arg(path)
                : QStringLiteral("%1 kan niet geschreven worden: %2").arg(path, out.errorString()));
}

bool EditorWindow::MayLeaveGroup() {
    if (!model_.Changed()) {
        return true;
    }
    const QString answer = Ask(
        QStringLiteral("De woorden van groep %1 zijn gewijzigd. Wilt u ze opslaan?").arg(group_),
        {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleren")});
    if (answer == QStringLiteral("Ja")) {
        if (!Save()) {
            Tell(saveReason_->text());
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

QString EditorWindow::Ask(const QString& text, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Raadsloep woordenlijsten"), text,
                    QMessageBox::NoButton, this);
    for (const QString& answer : answers) {
        const auto role = answer == QStringLiteral("Ja")    ? QMessageBox::YesRole
                          : answer == QStringLiteral("Nee") ? QMessageBox::NoRole
                                                            : QMessageBox::RejectRole;
        QPushButton* button = box.addButton(answer, role);
        button->setAccessibleName(answer);
        if (role == QMessageBox::RejectRole ||
            (answers.size() == 2 && role == QMessageBox::NoRole)) {
            box.setEscapeButton(button);
        }
    }
    box.exec();
    return box.clickedButton() != nullptr ? static_cast<QPushButton*>(box.clickedButton())->text()
                                          : QString();
}

void EditorWindow::Tell(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Raadsloep woordenlijsten"), text,
                    QMessageBox::NoButton, this);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)
        ->setAccessibleName(QStringLiteral("OK"));
    box.exec();
}

}  // namespace raadsloep::editor
