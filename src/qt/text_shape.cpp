// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A typed text measured with Qt's Unicode segmentation.
#include "qt/text_shape.h"

#include <QChar>
#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace raadsloep::qt {
namespace {

bool IsControlOrFormat(char32_t point) {
    const QChar::Category category = QChar::category(point);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// The format characters that build one emoji out of several: the zero-width joiner and the
// tag characters of subdivision flags.
bool JoinsEmoji(char32_t point) {
    return point == 0x200D || (point >= 0xE0020 && point <= 0xE007F);
}

// Within one user-perceived character: hidden unless it is a joiner after an emoji.
bool HasHiddenPoint(QStringView cluster) {
    const QList<uint> points = cluster.toUcs4();
    const bool emoji = !points.isEmpty() && QChar::category(points.front()) == QChar::Symbol_Other;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t point = points[i];
        if (IsControlOrFormat(point) && !(emoji && i > 0 && JoinsEmoji(point))) {
            return true;
        }
    }
    return false;
}

}  // namespace

TextShape ShapeOfText(const QString& text) {
    TextShape shape;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        ++shape.characters;
        shape.hidden = shape.hidden || HasHiddenPoint(QStringView(text).mid(start, end - start));
        start = end;
    }
    return shape;
}

}  // namespace raadsloep::qt
