// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The window of Raadsloep woordenlijsten: a group's five levels side by side, checked as the
// teacher types, saved as the user's own word file.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/group_file.h"
#include "editor/pasted_words.h"
#include "editor/speller.h"
#include "editor/word_document.h"
#include "editor/word_sources.h"

class QAction;
class QComboBox;
class QMenu;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;

namespace raadsloep::qt {
class Announcer;
}

namespace raadsloep::editor {

class RemarkListModel;

class EditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    // `wordFolders` in the game's order (the user's own first, the program's db folder last).
    // The editor opens at the group last worked on.
    EditorWindow(std::vector<std::string> wordFolders, std::unique_ptr<Speller> speller);
    ~EditorWindow() override;

    // Shows the group's words from the file the game reads now; false when the teacher kept
    // unsaved changes of the group shown.
    bool ShowGroup(int group);
    int group() const { return group_; }
    const WordListModel& model() const { return document_->words(); }
    WordDocument& document() { return *document_; }
    bool Modified() const { return document_->Modified(); }

    bool Save();
    bool SaveForEveryone();
    void BackToShipped();
    void RemoveSchoolList();
    void ImportFrom(const QString& path);
    // `replaceConfirmed`: the teacher already agreed to replace the file that is there.
    void ExportTo(const QString& path, bool replaceConfirmed = false);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct Column {
        QListView* words = nullptr;
        QLabel* count = nullptr;
        QLineEdit* newWord = nullptr;
        QLabel* typed = nullptr;  // what the word being typed would get
    };

    QWidget* BuildColumn(int level);
    QWidget* BuildActions();
    void BuildMenus();
    void AddTyped(int level);
    void CheckTyped(int level);
    void SuggestForWaitingWord();
    std::vector<int> SelectedRows(int level) const;
    void RemoveSelected();
    void MoveCurrent(int levelStep, int rowStep);
    void PasteLines();
    // Cuts `words` to what still fits the level; returns how many were left out.
    int KeepRoom(int level, std::vector<std::string>& words) const;
    static QStringList ChangeNotes(const CleanedWords& cleaned);
    void ShowPlace(int level, int firstRow, int count);
    void ShowRemark(const QModelIndex& index);
    void Refresh();
    void RefreshSource();
    void SetStatus(const QString& text);
    void FitHeight();
    bool WriteTo(const std::string& path, const QString& whose);
    bool MayLeaveGroup();
    bool MayOverwrite(const std::string& path);
    int CurrentLevel() const;
    QString Ask(const QString& text, const QStringList& answers, const QString& normal);
    void Tell(const QString& text);

    // The keys, the menus of the lists and what a screen reader hears: editor_window_keys.cpp.
    void BuildKeys();
    void GoToLevel(int level);
    void ShowWordMenu(int level, const QPoint& where);
    void ShowRemarkMenu(const QPoint& where);
    void FillWordMenu(QMenu& menu, int level);
    void CopySelected(int level);
    void CutSelected(int level);
    // Said once the event at hand is done, joined with whatever else it brought.
    void Announce(const QString& sentence);
    void AnnounceFirst(const QString& sentence);
    void AnnounceRemoved(int level, const std::vector<std::string>& words, const QString& how);

    WordSources sources_;
    std::unique_ptr<Speller> speller_;
    WordDocument* document_;
    RemarkListModel* remarkModel_;
    int group_ = 0;
    int lastLevel_ = 1;
    // The files as they were when this editor read them, to notice someone else's change.
    FileStamp userStamp_;
    FileStamp schoolStamp_;

    QComboBox* groupChoice_;
    QLabel* source_;
    QLabel* status_;
    std::array<Column, 5> columns_;
    QListView* remarks_;
    QLabel* saveReason_;
    QPushButton* save_;
    QPushButton* saveForEveryone_;
    QPushButton* removeSchool_;
    QPushButton* backToShipped_;
    QAction* removeSchoolAction_ = nullptr;
    QTimer* suggestLater_;
    qt::Announcer* announcer_;
    QStringList toAnnounce_;
};

}  // namespace raadsloep::editor
