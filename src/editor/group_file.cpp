// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a group's word file into the editor, and writing it, the way raadsloep-woorden does.
#include "editor/group_file.h"

#include <filesystem>
#include <system_error>

#include "woorden/word_file_writer.h"

namespace raadsloep::editor {

woorden::InspectedFile ReadGroupFile(const std::string& path, std::string_view key) {
    return woorden::InspectWordFile(path, key);
}

std::string WriteGroupFile(const std::string& path, const woorden::Levels& levels,
                           std::string_view key) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) {
        return "de map " + std::filesystem::path(path).parent_path().string() +
               " kan niet gemaakt worden: " + error.message();
    }
    return woorden::WriteFileReplacing(path, woorden::EncodeWordFile(levels, key));
}

std::string RemoveGroupFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return error ? path + " kan niet verwijderd worden: " + error.message() : std::string();
}

}  // namespace raadsloep::editor
