// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling advice from the Dutch hunspell dictionary.
#include <filesystem>
#include <hunspell/hunspell.hxx>

#include "editor/speller.h"

namespace raadsloep::editor {
namespace {

class HunspellSpeller final : public Speller {
  public:
    HunspellSpeller(const std::string& aff, const std::string& dic)
        : hunspell_(aff.c_str(), dic.c_str()) {}

    bool Knows(const std::string& word) const override { return hunspell_.spell(word); }

    std::vector<std::string> Suggest(const std::string& word) const override {
        return hunspell_.suggest(word);
    }

  private:
    mutable Hunspell hunspell_;  // its look-ups change caches of its own
};

}  // namespace

std::unique_ptr<Speller> DutchSpeller(const std::string& folder) {
    const std::string aff = folder + "/nl.aff";
    const std::string dic = folder + "/nl.dic";
    std::error_code error;
    if (!std::filesystem::is_regular_file(aff, error) ||
        !std::filesystem::is_regular_file(dic, error)) {
        return nullptr;
    }
    return std::make_unique<HunspellSpeller>(aff, dic);
}

}  // namespace raadsloep::editor
