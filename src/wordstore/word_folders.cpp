// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the folders that may hold word files gives a group its file, first folder first.
#include "wordstore/word_folders.h"

#include <filesystem>
#include <system_error>

#include "wordstore/word_file.h"

namespace raadsloep::wordstore {
namespace {

std::string Joined(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

// True unless the name is plainly not there: a dangling link, or a folder that cannot be
// searched, still stands for a file the user meant the game to read.
bool IsThere(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (error) {
        return error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
    }
    return status.type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::vector<std::string> WordFolders(const std::vector<std::string>& dataFolders,
                                     std::string_view programFolder) {
    std::vector<std::string> folders;
    for (const auto& data : dataFolders) {
        if (!data.empty()) {
            folders.push_back(Joined(data, "raadsloep/db"));
        }
    }
    // The program's own db folder exactly as the game has always named it.
    const std::string shipped = WordFilePath(programFolder, kFirstGroup);
    folders.push_back(shipped.substr(0, shipped.rfind('/')));
    return folders;
}

std::string WordFileIn(std::string_view wordFolder, std::int16_t group) {
    return Joined(wordFolder, std::to_string(group) + ".kwl");
}

FoundWordFile FindWordFile(const std::vector<std::string>& wordFolders, std::int16_t group) {
    if (wordFolders.empty()) {
        return {};
    }
    for (std::size_t at = 0; at < wordFolders.size(); ++at) {
        std::string path = WordFileIn(wordFolders[at], group);
        if (IsThere(path)) {
            return {std::move(path), at};
        }
    }
    return {WordFileIn(wordFolders.back(), group), wordFolders.size() - 1};
}

}  // namespace raadsloep::wordstore
