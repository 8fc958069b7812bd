// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a group's word file into the editor, and writing it, the way raadsloep-woorden does.
#pragma once

#include <string>
#include <string_view>

#include "raadsloep/word_file_key.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"

namespace raadsloep::editor {

// The words of the file and what is wrong with it, as `raadsloep-woorden lees` finds them.
wordlist::ReadWordFileResult ReadGroupFile(const std::string& path,
                                           std::string_view key = wordstore::wordFileKey);

// Makes the file's folder when needed and replaces the file whole; returns an error text, or
// empty when the file is written.
std::string WriteGroupFile(const std::string& path, const wordlist::Levels& levels,
                           std::string_view key = wordstore::wordFileKey);

// Removes the file; returns an error text, or empty (also when there was no file).
std::string RemoveGroupFile(const std::string& path);

}  // namespace raadsloep::editor
