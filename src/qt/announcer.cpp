// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader what just happened.
#include "qt/announcer.h"

namespace raadsloep::qt {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);  // nothing to see
    hide();
}

void Announcer::Say(const QString& sentence) {
    if (sentence.isEmpty()) {
        return;
    }
    // Hidden, named, shown: the screen reader hears it come up with its new text, also when the
    // text is the same as the last.
    hide();
    setAccessibleName(sentence);
    show();
}

}  // namespace raadsloep::qt
