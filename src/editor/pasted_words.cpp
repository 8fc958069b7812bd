// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Words out of a text a teacher copied from a document.
#include "editor/pasted_words.h"

#include <array>

#include "wordstore/blanks.h"

namespace raadsloep::editor {
namespace {

using wordstore::IsBlank;
using wordstore::TrimBlanks;

// "1." and "12)" in front of a word, or one of the bullets word processors copy along.
std::string_view WithoutMarks(std::string_view item) {
    static constexpr std::array<std::string_view, 5> kBullets{"\u2022", "\u2013", "\u25e6", "-",
                                                              "*"};
    for (bool removed = true; removed && !item.empty();) {
        removed = false;
        for (const auto bullet : kBullets) {
            if (item.starts_with(bullet)) {
                item = TrimBlanks(item.substr(bullet.size()));
                removed = true;
            }
        }
        std::size_t digits = 0;
        while (digits < item.size() && item[digits] >= '0' && item[digits] <= '9') {
            ++digits;
        }
        if (digits > 0 && digits < item.size() && (item[digits] == '.' || item[digits] == ')')) {
            item = TrimBlanks(item.substr(digits + 1));
            removed = true;
        }
    }
    while (!item.empty() &&
           std::string_view(".,;:!?").find(item.back()) != std::string_view::npos) {
        item = TrimBlanks(item.substr(0, item.size() - 1));
    }
    return item;
}

// Lower case for A to Z and the capitals of Latin-1 (UTF-8 C3 80 to C3 9E, but not ×), and
// the Dutch ligature ĳ (or Ĳ) as the two letters it stands for.
std::string Lowered(std::string_view word) {
    std::string lowered;
    lowered.reserve(word.size());
    for (std::size_t at = 0; at < word.size(); ++at) {
        const auto c = static_cast<unsigned char>(word[at]);
        // Zero after the last byte matches no pair below, so a cut-off character is copied as it
        // is.
        const auto next = at + 1 < word.size() ? static_cast<unsigned char>(word[at + 1]) : 0U;
        if (c >= 'A' && c <= 'Z') {
            lowered += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC4 && (next == 0xB2 || next == 0xB3)) {
            lowered += "ij";
            ++at;
        } else if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            lowered += static_cast<char>(c);
            lowered += static_cast<char>(next + 0x20);
            ++at;
        } else {
            lowered += static_cast<char>(c);
        }
    }
    return lowered;
}

void TakeItem(std::string_view item, CleanedWords& result) {
    item = TrimBlanks(item);
    if (item.empty()) {
        return;
    }
    std::string_view rest = WithoutMarks(item);
    std::string taken;
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !IsBlank(rest[end])) {
            ++end;
        }
        std::string word = Lowered(WithoutMarks(rest.substr(0, end)));
        if (!word.empty()) {
            taken += (taken.empty() ? "" : ", ") + word;
            result.words.push_back(std::move(word));
        }
        rest = TrimBlanks(rest.substr(end));
    }
    if (!taken.empty() && taken != item) {
        result.changes.push_back({std::string(item), std::move(taken)});
    }
}

}  // namespace

CleanedWords CleanPastedWords(std::string_view text) {
    CleanedWords result;
    std::size_t start = 0;
    // Runs one step past the end, so that the last item is taken without a separator behind it.
    // The end is tested before text[at] is read. Empty items, as between "\r" and "\n", are
    // dropped by TakeItem.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() ||
            std::string_view("\n\r,;\t").find(text[at]) != std::string_view::npos) {
            TakeItem(text.substr(start, at - start), result);
            start = at + 1;
        }
    }
    return result;
}

std::string ChangeText(const CleanedWords::Change& change) {
    return change.written + " \u2192 " + change.taken;
}

}  // namespace raadsloep::editor
