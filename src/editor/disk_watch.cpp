// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells once when any of a few files or folders changes on disk.
#include "editor/disk_watch.h"

#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <system_error>

namespace raadsloep::editor {

// Both watcher signals restart one single-shot timer, whose timeout is passed on as the changed
// signal; Watch swaps the set of paths without touching that timer, so a notice already pending
// still comes.
DiskWatch::DiskWatch(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(100);
    // Starting a running timer begins its interval anew: changes at 0, 60 and 120 ms give one
    // signal, at about 220 ms.
    connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(settle_, &QTimer::timeout, this, &DiskWatch::changed);
}

void DiskWatch::Watch(const std::vector<std::string>& paths) {
    // Asked of the watcher itself, since Qt drops a path once it is removed from disk.
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    QStringList there;
    for (const std::string& path : paths) {
        std::error_code error;
        // With the error code, a path that cannot be examined is skipped instead of throwing.
        if (!path.empty() && std::filesystem::exists(path, error)) {
            there << QString::fromStdString(path);
        }
    }
    // Qt prints a warning when given an empty list.
    if (!there.isEmpty()) {
        watcher_->addPaths(there);
    }
}

}  // namespace raadsloep::editor
