// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// raadsloep-woorden: writes the game's word files from plain lists, and reads them back.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "raadsloep/word_file_key.h"
#include "woorden/command_line.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");  // the C library's own messages in the user's language
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int code = raadsloep::woorden::RunCommand(arguments, raadsloep::wordstore::wordFileKey,
                                                    std::cout, std::cerr);
    return raadsloep::woorden::CloseStandardOutput(code, std::cerr);
}
