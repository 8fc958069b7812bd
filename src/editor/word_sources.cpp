// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word folders as a teacher knows them: own words, the school's, and the words that came along.
#include "editor/word_sources.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "wordstore/word_folders.h"

namespace raadsloep::editor {
namespace {

// The folder, or the nearest folder above it that is there, may be written into: then the
// missing folders can be made and the file written.
bool MayWriteInto(const std::filesystem::path& folder) {
    std::filesystem::path at = folder;
    std::error_code error;
    while (!at.empty() && !std::filesystem::exists(at, error)) {
        if (at == at.parent_path()) {
            return false;
        }
        at = at.parent_path();
    }
    return !at.empty() && std::filesystem::is_directory(at, error) &&
           ::access(at.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string SourceName(WordSource source) {
    switch (source) {
        case WordSource::kUser:
            return "eigen woorden van deze gebruiker";
        case WordSource::kSchool:
            return "woorden van de school";
        case WordSource::kShipped:
            break;
    }
    return "meegeleverde woorden";
}

WordSources::WordSources(std::vector<std::string> wordFolders) : folders_(std::move(wordFolders)) {}

WordSources::Found WordSources::GameFile(std::int16_t group) const {
    const auto found = wordstore::FindWordFile(folders_, group);
    WordSource source = WordSource::kSchool;
    if (folders_.size() < 2 || found.folder + 1 == folders_.size()) {
        source = WordSource::kShipped;
    } else if (found.folder == 0) {
        source = WordSource::kUser;
    }
    return {found.path, source};
}

WordSources::Found WordSources::WithoutUserFile(std::int16_t group) const {
    if (folders_.size() < 2) {
        return GameFile(group);
    }
    const std::vector<std::string> others(folders_.begin() + 1, folders_.end());
    const auto found = wordstore::FindWordFile(others, group);
    return {found.path,
            found.folder + 1 == others.size() ? WordSource::kShipped : WordSource::kSchool};
}

std::string WordSources::UserFile(std::int16_t group) const {
    return folders_.size() < 2 || folders_.front().empty()
               ? std::string()
               : wordstore::WordFileIn(folders_.front(), group);
}

std::string WordSources::WritableSchoolFile(std::int16_t group) const {
    for (std::size_t at = 1; at + 1 < folders_.size(); ++at) {
        if (MayWriteInto(folders_[at])) {
            return wordstore::WordFileIn(folders_[at], group);
        }
    }
    return {};
}

}  // namespace raadsloep::editor
