// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A typed text measured with Qt's Unicode segmentation.
#include "qt/text_shape.h"

#include <QChar>
#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>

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

// Letters and symbols that draw nothing. Qt has no Default_Ignorable_Code_Point property; these
// are the letters among those code points (the Hangul fillers), and the blank braille cell.
bool DrawsNothing(char32_t point) {
    return point == 0x115F || point == 0x1160 || point == 0x3164 || point == 0xFFA0 ||
           point == 0x2800;
}

bool IsVisible(char32_t point) {
    switch (QChar::category(point)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other:
            return !DrawsNothing(point);
        default:  // marks, separators, controls, formats, private use, unassigned
            return false;
    }
}

bool IsCombiningMark(char32_t point) {
    const bool variationSelector =
        (point >= 0xFE00 && point <= 0xFE0F) || (point >= 0xE0100 && point <= 0xE01EF);
    return QChar::isMark(point) && !variationSelector;
}

// One blank of any width, with no mark on it.
bool IsBlank(QStringView cluster) {
    const QList<uint> points = cluster.toUcs4();
    return points.size() == 1 && QChar::category(points.front()) == QChar::Separator_Space;
}

void AddCluster(QStringView cluster, TextShape& shape) {
    ++shape.characters;
    shape.onlyBlanks = (shape.characters == 1 || shape.onlyBlanks) && IsBlank(cluster);
    shape.hidden = shape.hidden || HasHiddenPoint(cluster);
    std::size_t marks = 0;
    for (const uint point : cluster.toUcs4()) {
        const QChar::Category category = QChar::category(point);
        shape.breaksLine = shape.breaksLine || category == QChar::Separator_Line ||
                           category == QChar::Separator_Paragraph;
        shape.visible = shape.visible || IsVisible(point);
        marks += IsCombiningMark(point) ? 1 : 0;
    }
    shape.mostMarks = std::max(shape.mostMarks, marks);
}

}  // namespace

TextShape ShapeOfText(const QString& text) {
    TextShape shape;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        AddCluster(QStringView(text).mid(start, end - start), shape);
        start = end;
    }
    return shape;
}

}  // namespace raadsloep::qt
