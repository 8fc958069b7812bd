// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Dutch: the menus of text fields and the buttons Qt names itself.
#pragma once

#include <QCoreApplication>

namespace raadsloep::qt {

// Loads Qt's Dutch translation from Qt's translations folder; false when it is not installed,
// and Qt's texts stay English.
bool InstallDutchQtTexts(QCoreApplication& app);

}  // namespace raadsloep::qt
