// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the folders that may hold word files gives a group its file, first folder first.
#include "wordstore/word_folders.h"

#include <algorithm>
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

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

// The value of an absolute path, else the empty text.
std::string AbsoluteOrNothing(const char* value) {
    return value != nullptr && IsAbsolute(value) ? std::string(value) : std::string();
}

std::vector<std::string> AbsoluteEntries(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::size_t colon = std::min(list.find(':'), list.size());
        if (IsAbsolute(list.substr(0, colon))) {
            entries.emplace_back(list.substr(0, colon));
        }
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    return entries;
}

// "/usr/share", "/usr/share/" and "/usr//share/." are one folder. Links are not followed: the
// game looks at no folder to tell.
std::string SameFolderKey(const std::string& folder) {
    std::string key = std::filesystem::path(folder).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

}  // namespace

DataFolders XdgDataFolders(const EnvironmentLookup& lookup) {
    DataFolders data;
    data.own = AbsoluteOrNothing(lookup("XDG_DATA_HOME"));
    if (data.own.empty()) {
        const std::string home = AbsoluteOrNothing(lookup("HOME"));
        if (!home.empty()) {
            data.own = Joined(home, ".local/share");
        }
    }
    const char* dirs = lookup("XDG_DATA_DIRS");
    data.system = AbsoluteEntries(dirs != nullptr ? dirs : "");
    // Unset, empty or nothing usable in it: the rules' defaults, where the shared words lie.
    if (data.system.empty()) {
        data.system = {"/usr/local/share", "/usr/share"};
    }
    return data;
}

std::vector<std::string> WordFolders(const DataFolders& data, std::string_view programFolder,
                                     std::string_view sharedFolder) {
    // The program's own db folder exactly as the game has always named it.
    const std::string shipped = WordFilePath(programFolder, kFirstGroup);
    const std::string programDb = shipped.substr(0, shipped.rfind('/'));

    std::vector<std::string> folders{data.own.empty() ? std::string()
                                                      : Joined(data.own, "raadsloep/db")};
    std::vector<std::string> seen{SameFolderKey(folders.front()), SameFolderKey(programDb)};
    const auto add = [&](std::string folder) {
        std::string key = SameFolderKey(folder);
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
            seen.push_back(std::move(key));
            folders.push_back(std::move(folder));
        }
    };
    if (IsAbsolute(sharedFolder)) {
        add(std::string(sharedFolder));
    }
    for (const auto& system : data.system) {
        add(Joined(system, "raadsloep/db"));
    }
    folders.push_back(programDb);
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
        if (wordFolders[at].empty()) {
            continue;
        }
        std::string path = WordFileIn(wordFolders[at], group);
        if (IsThere(path)) {
            return {std::move(path), at};
        }
    }
    if (wordFolders.back().empty()) {
        return {};
    }
    return {WordFileIn(wordFolders.back(), group), wordFolders.size() - 1};
}

}  // namespace raadsloep::wordstore
