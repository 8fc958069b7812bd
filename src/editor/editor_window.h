// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The window of Raadsloep woordenlijsten: a group's five levels side by side, checked as the
// teacher types, saved as the user's own word file.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_list_view.h"
#include "editor/group_file.h"
#include "editor/group_files.h"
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

namespace raadsloep::editor {

class DiskWatch;
class RemarkListModel;
class StepAnnouncer;

class EditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    // `wordFolders` in the game's order (the user's own first, the program's db folder last);
    // `sharedFolder`, when it is among them, holds the words for every pupil of the computer.
    // The editor opens at the group last worked on.
    EditorWindow(std::vector<std::string> wordFolders, std::unique_ptr<Speller> speller,
                 std::string sharedFolder = {});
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
    // Saves for every pupil of the computer, or says what lets this account do so.
    bool SaveForPupils();
    void BackToShipped();
    // Puts the copy of the words last removed or replaced back; those there become the copy.
    void RestoreBackup(WordSource whose = WordSource::kUser);
    void RemoveSchoolList();
    void RemovePupilsList();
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
        EditorListView* words = nullptr;
        QLabel* count = nullptr;
        QLineEdit* newWord = nullptr;
        QLabel* typed = nullptr;  // what the word being typed would get
    };

    // How the window is built (editor_window_layout.cpp).
    QWidget* BuildCentral();
    QWidget* BuildColumn(int level);
    QWidget* BuildActions();
    void BuildMenus();
    // The steps on words (editor_window_words.cpp).
    void AddTyped(int level);
    void CheckTyped(int level);
    void SuggestForWaitingWord();
    std::vector<int> SelectedRows(int level) const;
    void RemoveSelected();
    void MoveCurrent(int levelStep, int rowStep);
    void PasteLines();
    void ShowPlace(int level, int firstRow, int count);
    void ShowRemark(const QModelIndex& index);

    // The group shown, its messages and the window's height (editor_window.cpp).
    void Refresh();
    void RefreshSource();
    void SetStatus(const QString& text);
    void FitHeight();
    int CurrentLevel() const;

    // The steps on the group's files (editor_window_files.cpp).
    bool WriteTo(WordSource whose);
    void RemoveList(WordSource whose);
    // Shows the group's file as it is now; the words shown are dropped, saved or not.
    void Reopen();
    void ReadAgain();
    void WatchFiles();
    void CheckFilesOnDisk();
    bool MayLeaveGroup();
    bool MayOverwrite(WordSource whose);

    // Quick fixes (editor_window_fixes.cpp): one action mends what a remark is about, Ctrl+Enter in
    // a list, in the remarks or in the field of a new word, or a click on the field's button.
    void AddFixActions(int level);
    void ApplyFix(Place place);
    void ApplyTypedFix(int level);
    // What the line under the field tells: the word being typed, or else the word added from it
    // last, as long as it stands where it was added. Sets the field's fix button.
    QStringList TypedTexts(int level);
    std::optional<Place> AddedPlace(int level) const;
    struct Added {
        Place place;
        std::string word;
    };
    std::array<std::optional<Added>, 5> added_;
    std::array<QAction*, 5> typedFix_{};

    // The keys, the menus of the lists, copy and cut (editor_window_keys.cpp).
    void BuildKeys();
    void GoToLevel(int level);
    void ShowWordMenu(int level, const QPoint& at, bool byKeys);
    void ShowRemarkMenu(const QPoint& at, bool byKeys);
    QMenu& ListMenu();
    void FillWordMenu(QMenu& menu, int level);
    void CopySelected(int level);
    void CutSelected(int level);
    void AnnounceRemoved(int level, const std::vector<std::string>& words, const QString& how);

    GroupFiles files_;
    std::unique_ptr<Speller> speller_;
    WordDocument* document_;
    RemarkListModel* remarkModel_;
    int group_ = 0;
    int lastLevel_ = 1;

    QComboBox* groupChoice_;
    QLabel* source_;
    QLabel* status_;
    std::array<Column, 5> columns_;
    EditorListView* remarks_;
    // The menu of the word lists and the remarks, one for the window's life: a key pressed in it
    // is held by the screen reader's bridge until the screen reader answers, and is lost when
    // the menu is gone by then.
    QMenu* listMenu_ = nullptr;
    QLabel* saveReason_;
    QPushButton* save_;
    QPushButton* saveForEveryone_;
    QPushButton* removeSchool_;
    QPushButton* backToShipped_;
    QPushButton* restore_;
    QPushButton* saveForPupils_;
    QPushButton* removePupils_;
    QWidget* changedOnDisk_;  // the offer to read a file someone else changed
    QLabel* changedText_;
    QPushButton* readAgain_;
    DiskWatch* diskWatch_;
    QAction* removeSchoolAction_ = nullptr;
    QAction* removePupilsAction_ = nullptr;
    QAction* restoreAction_ = nullptr;
    QAction* restorePupilsAction_ = nullptr;
    QTimer* suggestLater_;
    StepAnnouncer* steps_;  // what a screen reader hears of the teacher's steps
};

}  // namespace raadsloep::editor
