// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// raadsloep-icons FOLDER NAME SIDE...: the program icon as FOLDER/<SIDE>x<SIDE>/apps/NAME.png at
// each size, for the hicolor icon theme, so that every size is drawn from the one SVG.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "qt/picture_book.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: raadsloep-icons FOLDER NAME SIDE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int side = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || side <= 0) {
            std::fprintf(stderr, "raadsloep-icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder, QString::number(side));
        const QImage icon = raadsloep::qt::RenderPicture(QStringLiteral("raadsloep"), {side, side});
        // A null image would save as nothing useful; the build must stop instead.
        if (icon.isNull() || !QDir().mkpath(apps) || !icon.save(apps + '/' + name + ".png")) {
            std::fprintf(stderr, "raadsloep-icons: cannot write the %dx%d icon\n", side, side);
            return 1;
        }
    }
    return 0;
}
