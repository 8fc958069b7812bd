// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader the teacher's steps in the editor: the sentences one event brings go
// out together, once the event is done.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace raadsloep::qt {
class Announcer;
}

namespace raadsloep::editor {

class StepAnnouncer : public QObject {
  public:
    // The announcer it speaks through is a child of `window`, where a screen reader finds it.
    explicit StepAnnouncer(QWidget* window);

    // Said once the event at hand is done, joined with whatever else it brought.
    void Announce(const QString& sentence);
    // As Announce, but before whatever else the event brought.
    void AnnounceFirst(const QString& sentence);

  private:
    qt::Announcer* announcer_;
    QStringList pending_;
};

}  // namespace raadsloep::editor
