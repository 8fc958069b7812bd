// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the game: its name, its size at 1:1 and its kind.
#include "qt/pictures.h"

namespace raadsloep::qt {

const PictureInfo* FindPicture(const QString& name) {
    for (const auto& picture : kPictures) {
        if (name == QLatin1String(picture.name)) {
            return &picture;
        }
    }
    return nullptr;
}

}  // namespace raadsloep::qt
