// Turns a picture's name and a size in device pixels into a pixmap, rendered from its SVG once
// for the size in use, so the window can draw at any scale and on any screen and stay crisp.
#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace raadsloep::qt {

class PictureBook {
  public:
    // The pixmap of `name` at `devicePixels`; a null pixmap for an unknown name.
    QPixmap Pixmap(const QString& name, QSize devicePixels);

    // The program icon at the usual sizes and scalable.
    static QIcon ProgramIcon();

  private:
    // One size a picture: the window draws every picture at one scale at a time, so a resize
    // replaces the entry instead of piling up sizes.
    QHash<QString, QPixmap> cache_;
};

// Renders a picture's SVG into an image of exactly `devicePixels`, transparent where the picture
// draws nothing.
QImage RenderPicture(const QString& name, QSize devicePixels);

}  // namespace raadsloep::qt
