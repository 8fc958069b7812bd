// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a picture's name and a size in device pixels into a pixmap, rendered once per size.
#include "qt/picture_book.h"

#include <QIcon>
#include <QImage>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "qt/pictures.h"

namespace raadsloep::qt {
namespace {

QString ResourcePath(const QString& name) {
    return QStringLiteral(":/art/%1.svg").arg(name);
}

void Render(QSvgRenderer& renderer, QImage& image) {
    // An opaque picture covers its whole area; on an opaque ground the last fraction of a pixel
    // at an edge cannot leave it see-through, and Qt copies it without blending.
    image.fill(image.hasAlphaChannel() ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
}

// Freed picture buffers go back to the system instead of staying with the allocator.
void GiveMemoryBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

QImage RenderPicture(const QString& name, QSize devicePixels) {
    QSvgRenderer renderer(ResourcePath(name));
    const PictureInfo* info = FindPicture(name);
    const bool opaque = info != nullptr && info->kind == PictureKind::kOpaque;
    QImage image(devicePixels, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!renderer.isValid() || devicePixels.isEmpty()) {
        return {};
    }
    Render(renderer, image);
    return image;
}

PictureBook::PictureBook() {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    QObject::connect(&settle_, &QTimer::timeout, [this] { RenderWanted(); });
}

QSize PictureBook::RenderedSizeFor(const QString& name, QSize devicePixels) {
    const PictureInfo* info = FindPicture(name);
    if (info == nullptr) {
        return devicePixels;
    }
    const QSize largest(static_cast<int>(info->size.width() * kLargestScale),
                        static_cast<int>(info->size.height() * kLargestScale));
    if (devicePixels.width() <= largest.width() && devicePixels.height() <= largest.height()) {
        return devicePixels;
    }
    return devicePixels.scaled(largest, Qt::KeepAspectRatio);
}

QSize PictureBook::HeldSize(const QString& name) const {
    const auto found = entries_.constFind(name);
    return found != entries_.constEnd() ? found->pixmap.size() : QSize();
}

// The SVG is parsed again for a new size rather than kept: sizes change only when the window
// is resized, and a parsed picture costs more memory than its pixmap.
QPixmap PictureBook::Pixmap(const QString& name, QSize devicePixels) {
    if (FindPicture(name) == nullptr || devicePixels.isEmpty()) {
        return {};
    }
    const QSize size = RenderedSizeFor(name, devicePixels);
    Entry& entry = entries_[name];
    if (entry.pixmap.size() != size) {
        QImage image = RenderPicture(name, size);
        if (image.isNull()) {
            return {};
        }
        entry.pixmap = QPixmap();  // the old buffer goes before the new one is made
        entry.pixmap = QPixmap::fromImage(std::move(image));
    }
    return entry.pixmap;
}

void PictureBook::Draw(QPainter& painter, const QString& name, const QRect& target) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize device = (QSizeF(target.size()) * ratio).toSize();
    const auto found = entries_.constFind(name);
    const QPixmap pixmap = found == entries_.constEnd() || found->pixmap.isNull()
                               ? Pixmap(name, device)
                               : found->pixmap;
    if (pixmap.isNull()) {
        return;
    }
    // Two controls may show one picture a pixel apart, their edges rounded apart: both draw
    // the one rendering unscaled.
    const auto near = [](QSize a, QSize b) {
        return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
    };
    if (ratio == 1.0 && near(pixmap.size(), device)) {
        painter.drawPixmap(target.topLeft(), pixmap);
        return;
    }
    const QSize final = RenderedSizeFor(name, device);
    const bool settled = near(pixmap.size(), final);
    if (!settled && entries_.value(name).wanted != final) {
        // A size no viewer asked for, as on a screen of another pixel ratio.
        Want(name, device, dynamic_cast<QWidget*>(painter.device()));
    }
    // Smooth where the picture stays scaled; while it waits for its new rendering, fast.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, settled);
    painter.drawPixmap(target, pixmap);
    painter.restore();
}

void PictureBook::Want(const QString& name, QSize devicePixels, QWidget* viewer) {
    if (FindPicture(name) == nullptr || devicePixels.isEmpty()) {
        return;
    }
    Entry& entry = entries_[name];
    entry.wanted = RenderedSizeFor(name, devicePixels);
    if (viewer != nullptr && !entry.viewers.contains(viewer)) {
        entry.viewers.append(viewer);
    }
    if (entry.pixmap.size() != entry.wanted) {
        settle_.start();
    }
}

void PictureBook::RenderWanted() {
    settle_.stop();
    bool changed = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it.value();
        const bool wasShown = !entry.viewers.isEmpty();
        entry.viewers.removeAll(nullptr);
        if (wasShown && entry.viewers.isEmpty()) {  // its window is gone, as the splash
            it = entries_.erase(it);
            changed = true;
            continue;
        }
        if (!entry.wanted.isEmpty() && entry.pixmap.size() != entry.wanted) {
            Pixmap(it.key(), entry.wanted);
            changed = true;
            for (const QPointer<QWidget>& viewer : entry.viewers) {
                viewer->update();
            }
        }
        ++it;
    }
    if (changed) {
        QPixmapCache::clear();  // the style's images of the old sizes
        GiveMemoryBack();
    }
}

QIcon PictureBook::ProgramIcon() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(RenderPicture("raadsloep", QSize(side, side))));
    }
    return icon;
}

}  // namespace raadsloep::qt
