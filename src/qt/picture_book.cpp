// Turns a picture's name and a size in device pixels into a pixmap, rendered once per size.
#include "qt/picture_book.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "qt/pictures.h"

namespace raadsloep::qt {
namespace {

QString ResourcePath(const QString& name) {
    return QStringLiteral(":/art/%1.svg").arg(name);
}

void Render(QSvgRenderer& renderer, QImage& image) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
}

}  // namespace

QImage RenderPicture(const QString& name, QSize devicePixels) {
    QSvgRenderer renderer(ResourcePath(name));
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    if (!renderer.isValid() || devicePixels.isEmpty()) {
        return {};
    }
    Render(renderer, image);
    return image;
}

// The SVG is parsed again for a new size rather than kept: sizes change only when the window
// is resized, and a parsed picture costs more memory than its pixmap.
QPixmap PictureBook::Pixmap(const QString& name, QSize devicePixels) {
    if (const auto cached = cache_.constFind(name);
        cached != cache_.constEnd() && cached.value().size() == devicePixels) {
        return cached.value();
    }
    if (FindPicture(name) == nullptr || devicePixels.isEmpty()) {
        return {};
    }
    QImage image = RenderPicture(name, devicePixels);
    if (image.isNull()) {
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    cache_.insert(name, pixmap);
    return pixmap;
}

QIcon PictureBook::ProgramIcon() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(RenderPicture("raadsloep", QSize(side, side))));
    }
    return icon;
}

}  // namespace raadsloep::qt
