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
    const char* name;  // the control it belongs to, and the file data/art/<name>.svg
    QSize size;        // pixels at 1:1
    PictureKind kind;
};

inline constexpr std::array<PictureInfo, 17> kPictures{{
    {"Picture2", {113, 245}, PictureKind::kOpaque},
    {"Picture1", {165, 131}, PictureKind::kOpaque},
    {"picgalg", {274, 242}, PictureKind::kOpaque},
    {"imdicht", {68, 73}, PictureKind::kOpaque},
    {"imopen", {68, 72}, PictureKind::kOpaque},
    {"impiraat", {53, 52}, PictureKind::kOpaque},
    {"impirgemeen", {129, 65}, PictureKind::kOpaque},
    {"imshark", {81, 72}, PictureKind::kOpaque},
    {"imhaai", {37, 21}, PictureKind::kOpaque},
    {"imvin", {37, 21}, PictureKind::kOpaque},
    {"imwolk", {32, 32}, PictureKind::kIcon},
    {"imregen", {32, 32}, PictureKind::kIcon},
    {"imzon", {32, 32}, PictureKind::kIcon},
    {"imbliksem", {32, 32}, PictureKind::kIcon},
    {"frmsplash_Image1", {136, 96}, PictureKind::kOpaque},
    {"frmsplash_Image2", {67, 45}, PictureKind::kOpaque},
    {"raadsloep", {256, 256}, PictureKind::kIcon},
}};

// The entry for a name, or nullptr.
const PictureInfo* FindPicture(const QString& name);

}  // namespace raadsloep::qt
