// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Qt for the game and the editor; where Qt finds no desktop to show windows on, says so in
// Dutch.
#pragma once

#include <QApplication>
#include <memory>
#include <string_view>

namespace raadsloep::qt {

inline constexpr std::string_view kNoDesktopMessage =
    "Raadsloep heeft een grafisch bureaublad nodig, maar kan er hier geen vinden.\n"
    "Start Raadsloep op een computer met een bureaublad, vanuit het menu of een venster daarin.\n";
inline constexpr std::string_view kEditorNoDesktopMessage =
    "Raadsloep woordenlijsten heeft een grafisch bureaublad nodig, maar kan er hier geen "
    "vinden.\n"
    "Start het vanuit het menu van een bureaublad, of maak een woordbestand met "
    "raadsloep-woorden.\n";

// Creates the application; Qt chooses and loads its platform as for every program. When Qt
// cannot start one, writes `noDesktop` to the error output and ends the program with 1, where
// Qt itself would abort. Qt's other messages while it starts are passed on unchanged.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv,
                                               std::string_view noDesktop = kNoDesktopMessage);

}  // namespace raadsloep::qt
