// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells once when any of a few files or folders changes on disk, however many changes a write
// makes in a row.
#pragma once

#include <QObject>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace raadsloep::editor {

class DiskWatch : public QObject {
    Q_OBJECT

  public:
    explicit DiskWatch(QObject* parent);

    // Watches these instead of what was watched; those not there are passed over. A folder
    // tells of a file written as a new one renamed over the old, a file of one written in place.
    void Watch(const std::vector<std::string>& paths);

  signals:
    // A little after the last change of a burst.
    void changed();

  private:
    QFileSystemWatcher* watcher_;
    QTimer* settle_;
};

}  // namespace raadsloep::editor
