// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader what just happened, wherever the focus is.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

namespace raadsloep::qt {

// An object with the notification role, without size, that comes up anew with every sentence.
// Qt 6.4 has no announcement of its own, and a screen reader drops name changes of objects
// without the focus; a notification that shows it reads out.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& sentence);
    void Say(const std::string& sentence) { Say(QString::fromStdString(sentence)); }
    // The last sentence said; empty before the first.
    QString said() const { return accessibleName(); }
};

}  // namespace raadsloep::qt
