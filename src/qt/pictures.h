// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the game: its name, its size at 1:1 and whether it is an opaque picture or
// an icon that lets the background show through.
#pragma once

#include <QSize>
#include <QString>
#include <array>

namespace raadsloep::qt {

enum class PictureKind { kOpaque, kIcon };

struct PictureInfo {
    const char* name;  // what it shows, and the file data/art/<name>.svg
    QSize size;        // pixels at 1:1
    PictureKind kind;
};

inline constexpr std::array<PictureInfo, 17> kPictures{{
    {"cliff", {113, 245}, PictureKind::kOpaque},
    {"sea", {165, 131}, PictureKind::kOpaque},
    {"beach", {274, 242}, PictureKind::kOpaque},
    {"chest_closed", {68, 73}, PictureKind::kOpaque},
    {"chest_open", {68, 72}, PictureKind::kOpaque},
    {"pirate", {53, 52}, PictureKind::kOpaque},
    {"pirate_angry", {129, 65}, PictureKind::kOpaque},
    {"shark_leaping", {81, 72}, PictureKind::kOpaque},
    {"fin_right", {37, 21}, PictureKind::kOpaque},
    {"fin_left", {37, 21}, PictureKind::kOpaque},
    {"cloud", {32, 32}, PictureKind::kIcon},
    {"rain", {32, 32}, PictureKind::kIcon},
    {"sun", {32, 32}, PictureKind::kIcon},
    {"lightning", {32, 32}, PictureKind::kIcon},
    {"splash_pirate", {136, 96}, PictureKind::kOpaque},
    {"splash_emblem", {67, 45}, PictureKind::kOpaque},
    {"raadsloep", {256, 256}, PictureKind::kIcon},
}};

// The entry for a name, or nullptr.
const PictureInfo* FindPicture(const QString& name);

}  // namespace raadsloep::qt
