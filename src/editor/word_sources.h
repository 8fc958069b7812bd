// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The word folders as a teacher knows them: own words, the words for every pupil of the
// computer, the school's, and the words that came along.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace raadsloep::editor {

enum class WordSource { kUser, kShared, kSchool, kShipped };

// "eigen woorden van deze gebruiker", "woorden voor alle leerlingen op deze computer",
// "woorden van de school", "meegeleverde woorden".
std::string SourceName(WordSource source);

// The folders in the game's order: the user's own first (empty when the user has none), the
// program's db folder last, the shared folder (when it is among them) and the school's in
// between.
class WordSources {
  public:
    explicit WordSources(std::vector<std::string> wordFolders, std::string sharedFolder = {});

    const std::vector<std::string>& folders() const { return folders_; }
    // The folder of the words for every pupil of the computer, or empty when there is none.
    const std::string& sharedFolder() const { return shared_; }

    struct Found {
        std::string path;
        WordSource source = WordSource::kShipped;
    };
    // The file the game would read for the group now, and whose it is.
    Found GameFile(std::int16_t group) const;

    // The file the game would read once the user's own file is gone.
    Found WithoutUserFile(std::int16_t group) const;
    // The file a pupil without own words gets once the shared file is gone.
    Found WithoutSharedFile(std::int16_t group) const;

    // Where Save puts the user's own file, or empty when the user has no own folder.
    std::string UserFile(std::int16_t group) const;

    // The group's file in the shared folder, or empty when there is none.
    std::string SharedFile(std::int16_t group) const;

    // The file in the first school folder this program may write into, or empty when there is
    // none: only an administrator (or a folder shared for writing) gets one.
    std::string WritableSchoolFile(std::int16_t group) const;

  private:
    WordSource SourceAt(std::size_t folder) const;
    // The file the game would read when it looked only from the folder `first` on.
    Found From(std::size_t first, std::int16_t group) const;

    std::vector<std::string> folders_;
    std::string shared_;
    std::size_t sharedAt_;  // its place in folders_, or folders_.size() when it is not there
};

}  // namespace raadsloep::editor
