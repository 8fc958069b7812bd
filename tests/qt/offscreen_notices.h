// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Quiets the one notice the offscreen platform prints for every window it shows.
#pragma once

#include <QString>
#include <QtGlobal>

namespace raadsloep::qt {

// The offscreen platform says it cannot pass size hints on for every window it shows; that
// says nothing about the game, so the tests' output leaves it out.
inline void IgnoreOffscreenNotices() {
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("propagateSizeHints"))) {
                standard(type, context, text);
            }
        });
}

}  // namespace raadsloep::qt
