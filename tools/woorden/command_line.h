// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of raadsloep-woorden: schrijf, lees and --help.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace raadsloep::woorden {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitWrongUse = 2;
// The word file was written, but the report on standard output could not be.
inline constexpr int kExitReportFailed = 3;

// Runs one command (the arguments after the program name); returns the exit code.
int RunCommand(const std::vector<std::string>& arguments, std::string_view key, std::ostream& out,
               std::ostream& err);

// Closes the program's standard output at its end; when what was written to it did not all
// arrive, says so on `err` and turns a success into kExitRefused.
int CloseStandardOutput(int code, std::ostream& err);

}  // namespace raadsloep::woorden
