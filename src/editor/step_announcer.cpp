// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's steps told to a screen reader, one sentence per event.
#include "editor/step_announcer.h"

#include <QTimer>

#include "qt/announcer.h"

namespace raadsloep::editor {

StepAnnouncer::StepAnnouncer(QWidget* window)
    : QObject(window), announcer_(new qt::Announcer(window)) {}

void StepAnnouncer::Announce(const QString& sentence) {
    if (sentence.isEmpty()) {
        return;
    }
    // A screen reader reads the announcer's text when it gets to the event, so two sentences of
    // one step would be heard as the last one twice: they go out together.
    if (pending_.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            announcer_->Say(pending_.join(' '));
            pending_.clear();
        });
    }
    if (!pending_.isEmpty() && sentence.startsWith(pending_.back())) {
        pending_.back() = sentence;  // a message that grew, said once
    } else {
        pending_ << sentence;
    }
}

void StepAnnouncer::AnnounceFirst(const QString& sentence) {
    if (pending_.isEmpty()) {
        Announce(sentence);
    } else {
        pending_.prepend(sentence);
    }
}

}  // namespace raadsloep::editor
