// raadsloep-woorden: writes the game's word files from plain lists, and reads them back.
#include <iostream>
#include <string>
#include <vector>

#include "raadsloep/word_file_key.h"
#include "woorden/command_line.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return raadsloep::woorden::RunCommand(arguments, raadsloep::wordstore::wordFileKey, std::cout,
                                          std::cerr);
}
