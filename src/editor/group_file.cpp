// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a group's word file into the editor, and writing it, the way raadsloep-woorden does.
#include "editor/group_file.h"

#include <filesystem>
#include <system_error>

#include "wordlist/file_writer.h"
#include "wordlist/problem_text.h"

namespace raadsloep::editor {

wordlist::ReadWordFileResult ReadGroupFile(const std::string& path, std::string_view key) {
    return wordlist::ReadWordFile(path, key);
}

std::string WriteGroupFile(const std::string& path, const wordlist::Levels& levels,
                           std::string_view key) {
    const auto problem = wordlist::WriteWordFile(path, levels, key, {.makeFolder = true});
    return problem ? wordlist::FormatProblem(path, *problem) : std::string();
}

std::string RemoveGroupFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return error ? path + " kan niet verwijderd worden: " + error.message() : std::string();
}

}  // namespace raadsloep::editor
