// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets the windows are built from. Each takes its settings from a ControlSpec and lays
// itself out for a Scaler, so one table serves every scale.
#pragma once

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "qt/control_table.h"
#include "qt/picture_book.h"
#include "qt/scaler.h"
#include "turn/letter_set.h"

namespace raadsloep::qt {

class LetterRowModel;

QColor Rgb(std::int32_t rrggbb);

// The keyboard focus: a ring `width` pixels wide just inside `area`.
void DrawFocusRing(QPainter& painter, const QRect& area, int width,
                   const QColor& colour = Qt::black);
QFont ControlFont(const ControlSpec& spec, const Scaler& scaler);

// Every control widget: placed from its ControlSpec inside its container's client area.
class Control {
  public:
    explicit Control(ControlSpec spec) : spec_(std::move(spec)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlSpec& spec() const { return spec_; }
    virtual QWidget* widget() = 0;
    // The widget that children of this control live in; only containers have one.
    virtual QWidget* client() { return nullptr; }
    virtual void ApplyScale(const Scaler& scaler);

  private:
    ControlSpec spec_;
};

// What every control widget repeats: it is its own widget, placed and given its font by its
// spec, with the pen it draws its edges, its line or its focus ring with at the current scale.
template <typename Base>
class ControlWidget : public Base, public Control {
  public:
    QWidget* widget() final { return this; }
    void ApplyScale(const Scaler& scaler) override {
        Control::ApplyScale(scaler);
        ScalePen(scaler);
    }

  protected:
    // `penPixels`: the pen's width at 1:1.
    ControlWidget(ControlSpec spec, QWidget* parent, int penPixels = 1)
        : Base(parent), Control(std::move(spec)), penPixels_(penPixels), pen_(penPixels) {}
    void ScalePen(const Scaler& scaler) { pen_ = scaler.Pen(penPixels_); }
    int pen() const { return pen_; }

  private:
    int penPixels_;
    int pen_;
};

// A frame: a border with its caption in the top edge.
class FrameControl : public ControlWidget<QWidget> {
  public:
    FrameControl(ControlSpec spec, QWidget* parent);
    QWidget* client() override { return this; }
    void ApplyScale(const Scaler& scaler) override;
    void SetCaption(const QString& caption);
    QString caption() const { return caption_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

// A picture box: a sunken border around a client area that shows its picture from the upper
// left corner, cut off at the inner edge. The pen is the border's width.
class PictureBoxControl : public ControlWidget<QWidget> {
  public:
    PictureBoxControl(ControlSpec spec, PictureBook& book, QWidget* parent);
    QWidget* client() override;
    void ApplyScale(const Scaler& scaler) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    class Client;
    Client* client_;
};

// A picture without a border of its own, as large as its picture.
class ImageControl : public ControlWidget<QWidget> {
  public:
    ImageControl(ControlSpec spec, PictureBook& book, QWidget* parent);
    void ApplyScale(const Scaler& scaler) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureBook& book_;
};

// A filled rectangle, oval or circle with a one-pixel black border.
class ShapeControl : public ControlWidget<QWidget> {
  public:
    ShapeControl(ControlSpec spec, QWidget* parent);
    void ApplyScale(const Scaler& scaler) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A straight line; the widget covers just the line and lets everything else show through.
class LineControl : public ControlWidget<QWidget> {
  public:
    LineControl(ControlSpec spec, QWidget* parent);
    void ApplyScale(const Scaler& scaler) override;
    QLine line() const { return line_; }  // in the container's client coordinates

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLine line_;
};

class LabelControl : public ControlWidget<QLabel> {
  public:
    LabelControl(ControlSpec spec, QWidget* parent);
    void ApplyScale(const Scaler& scaler) override;
};

// A command button; the focus shows as a ring.
class ButtonControl : public ControlWidget<QPushButton> {
  public:
    ButtonControl(ControlSpec spec, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The letters still to pick, side by side in 26 columns, shown from the game's set of letters
// through a model. A click or the space bar picks the entry under the focus; the arrow keys only
// move the focus; letters typed go on to the window. A screen reader picks an entry by selecting
// it; nothing else selects, so none looks chosen. The pen is the focus ring's width.
class LetterRowControl : public ControlWidget<QListView> {
    Q_OBJECT

  public:
    static constexpr int kColumns = 26;

    LetterRowControl(ControlSpec spec, QWidget* parent);
    void ApplyScale(const Scaler& scaler) override;

    // Until the pupil moves in the row (an arrow, Home, End, a click or a typed letter), the space
    // bar picks nothing.
    void HoldSpaceUntilMoved() { spaceHeld_ = true; }

    // Shows `letters`. A letter that goes is taken out of its place, so that the focus stays
    // put; a new set of letters fills the row afresh.
    void ShowLetters(const turn::LetterSet& letters);

    // The letters shown, and where: the row of a letter (-1 when it is not shown) and the letter
    // of a row ('\0' past the end).
    int count() const;
    int RowOf(char letter) const;
    char LetterAt(int row) const;
    int currentRow() const { return currentIndex().row(); }
    // Moves the focus only: a selection here is a pick.
    void setCurrentRow(int row) { setCurrentIndex(model()->index(row, 0)); }

    void keyboardSearch(const QString&) override {}
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&,
                                                         const QEvent*) const override {
        return QItemSelectionModel::NoUpdate;
    }

  signals:
    void picked(char letter);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitColumns();
    void PickSelected();
    void PickRow(int row);

    LetterRowModel* letters_;
    bool spaceHeld_ = false;
};

}  // namespace raadsloep::qt
