// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// raadsloep-art-sheet OUT.png: every picture at 1:1 and at 3x on one sheet, with its name, on a
// checkerboard so that the icons' transparency shows.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "qt/picture_book.h"
#include "qt/pictures.h"

namespace {

// Paints one row per entry of kPictures on an image and saves it to the path given as argument.
// main walks kPictures twice, first to add up the sheet's size and then to paint, so the sums in
// both passes must stay in step. The exit code is 2 for a wrong argument count, 1 when saving
// fails.
constexpr int kMargin = 12;
constexpr int kLabelHeight = 16;
constexpr int kZoom = 3;

void Checkerboard(QPainter& painter, const QRect& area) {
    constexpr int kSquare = 8;
    for (int y = area.top(); y < area.bottom(); y += kSquare) {
        for (int x = area.left(); x < area.right(); x += kSquare) {
            // Counted from the area's own corner, so the pattern starts dark at the top left
            // wherever the area lies.
            const bool dark = ((x - area.left()) / kSquare + (y - area.top()) / kSquare) % 2 == 0;
            painter.fillRect(QRect(x, y, kSquare, kSquare).intersected(area),
                             dark ? QColor(0x88, 0x88, 0x88) : QColor(0xBB, 0xBB, 0xBB));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: raadsloep-art-sheet OUT.png\n");
        return 2;
    }
    // One row a picture: its 1:1 image, then its 3x image.
    int width = 0;
    int height = kMargin;
    for (const auto& picture : raadsloep::qt::kPictures) {
        // Three margins: left, between the images, right. A picture 32 wide needs 36 + 32 * 4 =
        // 164.
        width = std::max(width, kMargin * 3 + picture.size.width() * (1 + kZoom));
        height += kLabelHeight + picture.size.height() * kZoom + kMargin;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont("DejaVu Sans", 9));
    raadsloep::qt::PictureBook book;
    int y = kMargin;
    for (const auto& picture : raadsloep::qt::kPictures) {
        painter.setPen(Qt::black);
        painter.drawText(kMargin, y + kLabelHeight - 4,
                         QStringLiteral("%1  %2 x %3")
                             .arg(picture.name)
                             .arg(picture.size.width())
                             .arg(picture.size.height()));
        y += kLabelHeight;
        const QRect plain(QPoint(kMargin, y), picture.size);
        // QRect::right() is the last column inside, hence the + 1: a plain image 32 wide covers 12
        // to 43, and the zoomed one starts at 56.
        const QRect zoomed(QPoint(plain.right() + 1 + kMargin, y), picture.size * kZoom);
        for (const QRect& area : {plain, zoomed}) {
            Checkerboard(painter, area);
            painter.drawPixmap(area.topLeft(), book.Pixmap(picture.name, area.size()));
        }
        y += zoomed.height() + kMargin;
    }
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
