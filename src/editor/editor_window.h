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

#include "editor/speller.h"
#include "editor/word_list_model.h"
#include "editor/word_sources.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace raadsloep::editor {

class EditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    // `wordFolders` in the game's order (the user's own first, the program's db folder last).
    EditorWindow(std::vector<std::string> wordFolders, std::unique_ptr<Speller> speller);
    ~EditorWindow() override;

    // Shows the group's words from the file the game reads now; false when the teacher kept
    // unsaved changes of the group shown.
    bool ShowGroup(int group);
    int group() const { return group_; }
    const WordListModel& model() const { return model_; }

    bool Save();
    bool SaveForEveryone();
    void BackToShipped();
    void ImportFrom(const QString& path);
    void ExportTo(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Column {
        QListWidget* words = nullptr;
        QLabel* count = nullptr;
        QLineEdit* newWord = nullptr;
        QLabel* typed = nullptr;  // what the word being typed would get
    };

    QWidget* BuildColumn(int level);
    QWidget* BuildActions();
    void AddTyped(int level);
    void CheckTyped(int level);
    void EditedInList(int level, QListWidgetItem* item);
    void RemoveCurrent();
    void MoveCurrent(int levelStep, int rowStep);
    void PasteLines();
    void ShowRemark(QListWidgetItem* item);
    void Refresh();
    void RefreshColumn(int level);
    void RefreshSource();
    bool WriteTo(const std::string& path, const QString& whose);
    bool MayLeaveGroup();
    int CurrentLevel() const;
    QString Ask(const QString& text, const QStringList& answers);
    void Tell(const QString& text);

    WordSources sources_;
    std::unique_ptr<Speller> speller_;
    WordListModel model_;
    int group_ = 0;
    int lastLevel_ = 1;
    bool refreshing_ = false;

    QComboBox* groupChoice_;
    QLabel* source_;
    QLabel* status_;
    std::array<Column, 5> columns_;
    QListWidget* remarks_;
    QLabel* saveReason_;
    QPushButton* save_;
    QPushButton* saveForEveryone_;
    QPushButton* backToShipped_;
};

}  // namespace raadsloep::editor
