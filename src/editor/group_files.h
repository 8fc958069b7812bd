// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Whose file is whose for the group being edited, and the steps the editor takes on those files:
// saving, keeping a copy and removing, putting the copy back, and seeing another's change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/group_file.h"
#include "editor/word_sources.h"
#include "raadsloep/word_file_key.h"
#include "wordlist/word_list.h"

namespace raadsloep::editor {

class GroupFiles {
  public:
    // `login` names the account whose own words these are.
    GroupFiles(WordSources sources, std::string login,
               std::string_view key = wordstore::wordFileKey);

    const WordSources& sources() const { return sources_; }
    const std::string& login() const { return login_; }

    // Reads the file the game uses now for the group, and notes how every file it may step on
    // looks, to tell another's change later.
    GroupFile Open(std::int16_t group);
    std::int16_t group() const { return group_; }
    // The file the game used when the group was opened, or after the last step taken here.
    const WordSources::Found& shown() const { return shown_; }

    // The file the words of `whose` go to: the own file, the shared one, or the first school file
    // this program may write; empty when there is none.
    std::string Target(WordSource whose) const;
    // Whether that file is no longer as it was when noted: someone else wrote or removed it.
    bool ChangedElsewhere(WordSource whose) const;
    // Whether the game would now read another file than the one shown, or the same one changed.
    bool ShownChangedElsewhere() const;

    // Each returns an error text, or empty when it is done. A damaged file may be written over,
    // and kept as a copy, when it is the very file that was opened as the group's word file.
    std::string Save(WordSource whose, const wordlist::Levels& levels);
    std::string BackUpAndRemove(WordSource whose);
    std::string RestoreBackup(WordSource whose);
    bool HasFile(WordSource whose) const;
    bool HasBackup(WordSource whose) const;

    // Who plays the words saved as `whose`, as a sentence: "alleen wie als jufsanne inlogt",
    // "alle leerlingen op deze computer", or nobody yet while the words for every pupil of the
    // computer come before the school's.
    std::string WhoGets(WordSource whose) const;

  private:
    bool IsOpenedFile(const std::string& path) const;
    void Note();

    WordSources sources_;
    std::string login_;
    std::string key_;
    std::int16_t group_ = 0;
    WordSources::Found shown_;
    FileStamp shownStamp_;
    std::array<FileStamp, 3> noted_{};  // the own file, the shared one, the school's
};

}  // namespace raadsloep::editor
