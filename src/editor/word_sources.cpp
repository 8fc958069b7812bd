// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word folders as a teacher knows them: own words, the words for every pupil of the
// computer, the school's, and the words that came along.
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

// "/var/lib/raadsloep/db" and "/var/lib/raadsloep/db/" are one folder.
bool SameFolder(const std::string& one, const std::string& other) {
    const auto key = [](const std::string& folder) {
        return (std::filesystem::path(folder) / "").lexically_normal();
    };
    return !one.empty() && !other.empty() && key(one) == key(other);
}

}  // namespace

std::string SourceName(WordSource source) {
    switch (source) {
        case WordSource::kUser:
            return "eigen woorden van deze gebruiker";
        case WordSource::kShared:
            return "woorden voor alle leerlingen op deze computer";
        case WordSource::kSchool:
            return "woorden van de school";
        case WordSource::kShipped:
            break;
    }
    return "meegeleverde woorden";
}

WordSources::WordSources(std::vector<std::string> wordFolders, std::string sharedFolder)
    : folders_(std::move(wordFolders)),
      shared_(std::move(sharedFolder)),
      sharedAt_(folders_.size()) {
    // Between the own folder and the program's, where the game reads it.
    for (std::size_t at = 1; at + 1 < folders_.size() && sharedAt_ == folders_.size(); ++at) {
        if (SameFolder(folders_[at], shared_)) {
            sharedAt_ = at;
        }
    }
    if (sharedAt_ == folders_.size()) {
        shared_.clear();
    }
}

WordSource WordSources::SourceAt(std::size_t folder) const {
    if (folders_.size() < 2 || folder + 1 >= folders_.size()) {
        return WordSource::kShipped;
    }
    if (folder == 0) {
        return WordSource::kUser;
    }
    return folder == sharedAt_ ? WordSource::kShared : WordSource::kSchool;
}

WordSources::Found WordSources::GameFile(std::int16_t group) const {
    const auto found = wordstore::FindWordFile(folders_, group);
    return {found.path, SourceAt(found.folder)};
}

WordSources::Found WordSources::From(std::size_t first, std::int16_t group) const {
    if (first == 0 || first >= folders_.size()) {
        return GameFile(group);
    }
    const std::vector<std::string> rest(folders_.begin() + static_cast<std::ptrdiff_t>(first),
                                        folders_.end());
    const auto found = wordstore::FindWordFile(rest, group);
    return {found.path, SourceAt(found.folder + first)};
}

WordSources::Found WordSources::WithoutUserFile(std::int16_t group) const {
    return From(1, group);
}

WordSources::Found WordSources::WithoutSharedFile(std::int16_t group) const {
    return From(shared_.empty() ? 1 : sharedAt_ + 1, group);
}

std::string WordSources::UserFile(std::int16_t group) const {
    return folders_.size() < 2 || folders_.front().empty()
               ? std::string()
               : wordstore::WordFileIn(folders_.front(), group);
}

std::string WordSources::SharedFile(std::int16_t group) const {
    return shared_.empty() ? std::string() : wordstore::WordFileIn(folders_[sharedAt_], group);
}

std::string WordSources::WritableSchoolFile(std::int16_t group) const {
    for (std::size_t at = 1; at + 1 < folders_.size(); ++at) {
        if (at != sharedAt_ && MayWriteInto(folders_[at])) {
            return wordstore::WordFileIn(folders_[at], group);
        }
    }
    return {};
}

}  // namespace raadsloep::editor
