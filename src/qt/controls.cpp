// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets the windows are built from.
#include "qt/controls.h"

#include <qdrawutil.h>

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "qt/pictures.h"

namespace raadsloep::qt {
namespace {

constexpr double kDefaultPoints = 8.25;  // controls that set no font of their own
constexpr int kLargestHintedPixels = 24;
constexpr int kPressedDarker = 125;  // percent: Fusion's light grey face to a mid grey
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kLight(0xFF, 0xFF, 0xFF);

// Sunken 3D edge: dark above and left, light below and right, `width` pixels deep.
void DrawSunkenEdge(QPainter& painter, const QRect& outer, int width) {
    for (int i = 0; i < width; ++i) {
        const QRect r = outer.adjusted(i, i, -i, -i);
        painter.setPen(i < (width + 1) / 2 ? kShadow : Qt::black);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(i < (width + 1) / 2 ? kLight : QColor(0xDF, 0xDF, 0xDF));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

// WCAG 2.1 relative luminance and the contrast ratio of two colours.
double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    // Values, not std::minmax: its pair refers to the temporaries.
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Black or white, whichever stands out more: 4.58:1 at the least, on any face.
QColor ReadableOn(const QColor& face) {
    return Contrast(Qt::black, face) >= Contrast(Qt::white, face) ? QColor(Qt::black)
                                                                  : QColor(Qt::white);
}

QSize DevicePixels(QSize logical, const QWidget& widget) {
    return (QSizeF(logical) * widget.devicePixelRatioF()).toSize();
}

// The font itself when the text fits in `room` pixels, else the largest pixel size below it that
// does.
QFont FittedFont(const QFont& font, const QString& text, int room) {
    QFont fitted = font;
    // A pixel at a time: hinted advances do not shrink in proportion. Twelve letters take a
    // few steps at most.
    for (int pixels = font.pixelSize();
         pixels > 1 && QFontMetrics(fitted).horizontalAdvance(text) > room;) {
        fitted.setPixelSize(--pixels);
    }
    return fitted;
}

}  // namespace

// The keyboard focus: a ring `width` pixels wide just inside `area`. Black stands 10.8:1 on the
// olive background and 16:1 or more on a button's face; around a picture a white ring inside
// the black one keeps the mark clear on dark and light parts alike.
void DrawFocusRing(QPainter& painter, const QRect& area, int width, const QColor& colour) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const double half = width / 2.0;
    painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
    painter.restore();
}

QColor Rgb(std::int32_t rrggbb) {
    return QColor((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}

QFont ControlFont(const ControlSpec& spec, const Scaler& scaler) {
    QFont font(spec.family.isEmpty() ? QStringLiteral("DejaVu Sans") : spec.family);
    font.setPixelSize(scaler.FontPixels(spec.points > 0 ? spec.points : kDefaultPoints));
    font.setBold(spec.emphasised);
    // Hinting sharpens small text on the pixel grid. Large text gains nothing visible from it,
    // and unhinted glyphs are rasterized faster when a resize brings every size anew.
    if (font.pixelSize() > kLargestHintedPixels) {
        font.setHintingPreference(QFont::PreferNoHinting);
    }
    return font;
}

void Control::ApplyScale(const Scaler& scaler) {
    const ControlSpec& s = spec();
    QWidget* w = widget();
    w->setGeometry(scaler.Rect(s.left, s.top, s.width, s.height));
    w->setFont(ControlFont(s, scaler));
}

// --- frame ---

FrameControl::FrameControl(ControlSpec spec, QWidget* parent)
    : ControlWidget(std::move(spec), parent), caption_(this->spec().caption) {
    setAccessibleName(caption_);  // the caption is painted, so a reader gets it from here
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Rgb(this->spec().background));
    setPalette(p);
}

void FrameControl::ApplyScale(const Scaler& scaler) {
    ControlWidget::ApplyScale(scaler);
    update();
}

void FrameControl::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        setAccessibleName(caption_);
        update();
    }
}

void FrameControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int edgeTop = metrics.height() / 2;
    const int line = pen();
    const QRect box = rect().adjusted(0, edgeTop, -line, -line);
    // An etched edge: a dark line with a light one just inside.
    painter.setPen(QPen(kShadow, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(line / 2, line / 2, -line / 2, -line / 2));
    painter.setPen(QPen(kLight, line));
    painter.drawRect(box.adjusted(line + line / 2, line + line / 2, line / 2, line / 2));
    if (caption_.isEmpty()) {
        return;
    }
    const int gap = metrics.averageCharWidth() / 2;
    const int textLeft = metrics.averageCharWidth();
    // A long name is never cut off: the caption's text shrinks until it fits between the edges,
    // as far in from the right as it starts from the left. The edge stays where it was.
    const QFont fitted = FittedFont(font(), caption_, width() - 2 * textLeft);
    painter.setFont(fitted);
    const QFontMetrics fittedMetrics(fitted);
    const QRect text(textLeft, 0, fittedMetrics.horizontalAdvance(caption_), metrics.height());
    painter.fillRect(text.adjusted(-gap, 0, gap, 0), palette().color(QPalette::Window));
    painter.setPen(Rgb(spec().foreground == kNoColour ? 0 : spec().foreground));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

// --- picture box ---

class PictureBoxControl::Client : public QWidget {
  public:
    Client(QString picture, PictureBook& book, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)), book_(book) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void SetPictureSize(QSize size, int ring) {
        pictureSize_ = size;
        ring_ = ring;
        book_.Want(picture_, DevicePixels(size, *this), this);
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        book_.Draw(painter, picture_, QRect(QPoint(0, 0), pictureSize_));
        if (parentWidget()->hasFocus()) {
            DrawFocusRing(painter, rect(), ring_, Qt::white);
        }
    }

  private:
    QString picture_;
    PictureBook& book_;
    QSize pictureSize_;
    int ring_ = 1;
};

PictureBoxControl::PictureBoxControl(ControlSpec spec, PictureBook& book, QWidget* parent)
    : ControlWidget(std::move(spec), parent, 2),
      client_(new Client(this->spec().picture, book, this)) {
    setFocusPolicy(Qt::StrongFocus);
}

QWidget* PictureBoxControl::client() {
    return client_;
}

void PictureBoxControl::ApplyScale(const Scaler& scaler) {
    ControlWidget::ApplyScale(scaler);
    const int border = pen();
    client_->setGeometry(rect().adjusted(border, border, -border, -border));
    const PictureInfo* info = FindPicture(spec().picture);
    const QSize atOneToOne = info != nullptr ? info->size : QSize();
    client_->SetPictureSize(QSize(scaler.Px(atOneToOne.width() * kTwipsPerPixel),
                                  scaler.Px(atOneToOne.height() * kTwipsPerPixel)),
                            border);
}

void PictureBoxControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawSunkenEdge(painter, rect(), pen());
    if (hasFocus()) {
        DrawFocusRing(painter, rect(), pen());
    }
}

// The ring lies over the edge and the picture's rim, drawn by this widget and by its client.
void PictureBoxControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    client_->update();
}

void PictureBoxControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    client_->update();
}

// --- image ---

ImageControl::ImageControl(ControlSpec spec, PictureBook& book, QWidget* parent)
    : ControlWidget(std::move(spec), parent), book_(book) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const PictureInfo* info = FindPicture(this->spec().picture);
    if (info != nullptr && info->kind == PictureKind::kOpaque) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

void ImageControl::ApplyScale(const Scaler& scaler) {
    ControlWidget::ApplyScale(scaler);
    book_.Want(spec().picture, DevicePixels(size(), *this), this);
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    book_.Draw(painter, spec().picture, rect());
    if (spec().border) {
        const double line = pen();
        painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(line / 2.0, line / 2.0, -line / 2.0, -line / 2.0));
    }
}

// --- shape ---

ShapeControl::ShapeControl(ControlSpec spec, QWidget* parent)
    : ControlWidget(std::move(spec), parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (this->spec().form == ShapeForm::kRectangle) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

void ShapeControl::ApplyScale(const Scaler& scaler) {
    ControlWidget::ApplyScale(scaler);
    update();
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double half = pen() / 2.0;
    QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setPen(QPen(Qt::black, pen(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Rgb(spec().background));
    switch (spec().form) {
        case ShapeForm::kRectangle:
            painter.drawRect(box);
            break;
        case ShapeForm::kCircle: {
            const double side = std::min(box.width(), box.height());
            box = QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
            [[fallthrough]];
        }
        case ShapeForm::kOval:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(box);
            break;
    }
}

// --- line ---

// The pen is the line's own width, as its row in the control table gives it.
LineControl::LineControl(ControlSpec spec, QWidget* parent)
    : ControlWidget(spec, parent, spec.lineWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::ApplyScale(const Scaler& scaler) {
    const ControlSpec& s = spec();
    line_ = QLine(scaler.Point(s.left, s.top), scaler.Point(s.width, s.height));
    ScalePen(scaler);
    const int reach = pen() / 2 + 1;
    setGeometry(QRect(line_.p1(), line_.p2()).normalized().adjusted(-reach, -reach, reach, reach));
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = spec().foreground == kNoColour ? Qt::black : Rgb(spec().foreground);
    painter.setRenderHint(QPainter::Antialiasing, pen() > 1);
    painter.setPen(QPen(colour, pen(), Qt::SolidLine, pen() > 1 ? Qt::RoundCap : Qt::SquareCap));
    painter.drawLine(line_.translated(-pos()));
}

// --- label ---

LabelControl::LabelControl(ControlSpec spec, QWidget* parent)
    : ControlWidget(std::move(spec), parent) {
    const ControlSpec& s = this->spec();
    // Captions are shown as typed: a name like "<b>Tim</b>" stays those characters.
    setTextFormat(Qt::PlainText);
    setText(s.caption);
    setWordWrap(true);
    setIndent(0);
    setAlignment(Qt::AlignTop | (s.align == TextAlign::kCentre ? Qt::AlignHCenter : Qt::AlignLeft));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Rgb(s.foreground == kNoColour ? 0 : s.foreground));
    if (s.background != kNoColour) {
        setAutoFillBackground(true);
        p.setColor(QPalette::Window, Rgb(s.background));
    }
    setPalette(p);
    if (s.border) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

void LabelControl::ApplyScale(const Scaler& scaler) {
    ControlWidget::ApplyScale(scaler);
    if (spec().border) {
        setLineWidth(pen());
    }
}

// --- button ---

ButtonControl::ButtonControl(ControlSpec spec, QWidget* parent)
    : ControlWidget(std::move(spec), parent, 2) {
    setText(this->spec().caption);
    setAutoDefault(false);
    // A button that takes no click, the chosen group or level above all, stays pressed in on
    // the style's dark grey, its caption as readable as on the others: the toolkit's grey on
    // grey (1.6:1) is lost to a pupil who sees poorly.
    QPalette colours = palette();
    const QColor face = colours.color(QPalette::Active, QPalette::Dark);
    colours.setColor(QPalette::Disabled, QPalette::Button, face);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, ReadableOn(face));
    colours.setColor(QPalette::Disabled, QPalette::Dark,
                     colours.color(QPalette::Active, QPalette::Shadow));
    setPalette(colours);
}

void ButtonControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPalette colours = palette();
    colours.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    const int edge = std::max(1, pen() / 2);
    const bool down = isDown();
    // Pressed, the face darkens as well as sinks, so a click shows even under the focus ring.
    const QBrush face =
        down ? QBrush(colours.button().color().darker(kPressedDarker)) : colours.button();
    qDrawShadePanel(&painter, rect(), colours, down || !isEnabled(), edge, &face);
    painter.setPen(colours.buttonText().color());
    const int shift = down ? edge : 0;
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic,
                     text());
    if (hasFocus()) {
        DrawFocusRing(painter, rect().adjusted(pen(), pen(), -pen(), -pen()), pen());
    }
}

}  // namespace raadsloep::qt
