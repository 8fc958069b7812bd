// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a picture's name and a size in device pixels into a pixmap, rendered from its SVG once
// for the size in use, so the window can draw at any scale and on any screen and stay crisp.
#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace raadsloep::qt {

class PictureBook {
  public:
    // Pictures are rendered at most this many times their 1:1 size: what the layout needs on an
    // 8K screen (7680 x 4320). Larger windows draw the pictures of that size scaled.
    static constexpr double kLargestScale = 10.5;
    // How long sizes must be left alone before pictures are rendered again for them.
    static constexpr int kSettleMilliseconds = 200;

    PictureBook();

    // The pixmap of `name` at `devicePixels`, rendered now if need be; a null pixmap for an
    // unknown name. Above kLargestScale it is the largest rendering, smaller than asked.
    QPixmap Pixmap(const QString& name, QSize devicePixels);

    // Draws `name` into `target` of a paint event without rendering on the paint path: while a
    // rendering of the new size is not made yet, the last one is drawn scaled. Only a picture
    // never rendered before is rendered at once.
    void Draw(QPainter& painter, const QString& name, const QRect& target);

    // `viewer` shows `name` at `devicePixels`, or will once it is shown. When sizes have been
    // left alone for kSettleMilliseconds, every picture is rendered for its size, shown or not,
    // and its viewers repainted.
    void Want(const QString& name, QSize devicePixels, QWidget* viewer);
    // Renders at once what the viewers want, drops the pictures whose viewers are all gone,
    // gives the memory of the old renderings back and repaints the viewers of what changed.
    void RenderWanted();

    // The size `name` is rendered at for `devicePixels`: that size, or less above kLargestScale.
    static QSize RenderedSizeFor(const QString& name, QSize devicePixels);
    // The size `name` is held at now; empty if it was not rendered.
    QSize HeldSize(const QString& name) const;

    // The program icon at the usual sizes and scalable.
    static QIcon ProgramIcon();

  private:
    struct Entry {
        QPixmap pixmap;  // one size a picture: the window draws every picture at one scale
        QSize wanted;
        QList<QPointer<QWidget>> viewers;
    };
    QHash<QString, Entry> entries_;
    QTimer settle_;
};

// Renders a picture's SVG into an image of exactly `devicePixels`: an opaque picture without an
// alpha channel, an icon transparent where it draws nothing.
QImage RenderPicture(const QString& name, QSize devicePixels);

}  // namespace raadsloep::qt
