// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the editor's window share: the test's own folders and settings, the
// window's controls by their names, a click on a word, and pictures of the window on request.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "support/temp_folder.h"

namespace raadsloep::editor {

class EditorTest : public QObject {
  protected:
    std::unique_ptr<testing::TempFolder> root_;
    std::unique_ptr<EditorWindow> window_;

    std::string UserFile() const { return *root_ / "home/raadsloep/db/5.kwl"; }

    // A fresh folder of the test's own, with the editor's settings in it; `group` is the group
    // chosen last, if not 0.
    void FreshFolder(int group = 0) {
        window_.reset();
        root_ = std::make_unique<testing::TempFolder>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(*root_ / "config"));
        if (group != 0) {
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("raadsloep"),
                      QStringLiteral("woordenlijsten"))
                .setValue(QStringLiteral("groep"), group);
        }
    }
    // The user's and the school's folders in the test's folder, then the build's shipped words;
    // `shared`, if given, between the user's and the school's.
    std::vector<std::string> Folders(const std::string& shared = {}) const {
        std::vector<std::string> folders{*root_ / "home/raadsloep/db"};
        if (!shared.empty()) {
            folders.push_back(shared);
        }
        folders.push_back(*root_ / "school/raadsloep/db");
        folders.push_back(std::string(RAADSLOEP_BUILD_DIR) + "/db");
        return folders;
    }
    void Close() {
        window_.reset();
        root_.reset();
    }

    template <typename T>
    T* Find(const QString& name) const {
        T* found = window_->findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no %s", qPrintable(name));
        }
        return found;
    }
    QString Text(const QString& label) const { return Find<QLabel>(label)->text(); }
    QListView* List(int level) const {
        return Find<QListView>(QStringLiteral("nivo%1").arg(level));
    }
    QStringList Remarks() const {
        QStringList texts;
        auto* model = Find<QListView>("meldingen")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, 0).data().toString();
        }
        return texts;
    }

    void ClickItem(int level, int row) {
        QListView* list = List(level);
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QCOMPARE(list->currentIndex().row(), row);
    }

    // The window as a picture in $RAADSLOEP_EDITOR_SHOTS, if that is set.
    void Shoot(const QString& name) {
        const QString folder = qEnvironmentVariable("RAADSLOEP_EDITOR_SHOTS");
        if (!folder.isEmpty()) {
            QApplication::processEvents();  // the layout that the last texts asked for
            window_->grab().save(folder + '/' + name + ".png");
        }
    }
};

}  // namespace raadsloep::editor
