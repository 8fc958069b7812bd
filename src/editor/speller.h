// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling advice for the words a teacher types: known or not, and what might be meant.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace raadsloep::editor {

class Speller {
  public:
    virtual ~Speller() = default;
    virtual bool Knows(const std::string& word) const = 0;
    virtual std::vector<std::string> Suggest(const std::string& word) const = 0;
};

// The Dutch dictionary of hunspell-nl, or nullptr when it is not installed.
std::unique_ptr<Speller> DutchSpeller(const std::string& folder = "/usr/share/hunspell");

}  // namespace raadsloep::editor
