// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The letter row: the game's letters still to pick in a model, drawn one a column, picked by a
// click, the space bar or a screen reader's selection.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <string>

#include "qt/controls.h"

namespace raadsloep::qt {

// The letters of the row, one a row of the model, in the order of the alphabet. A screen reader
// reads each as the letter alone.
class LetterRowModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    const std::string& letters() const { return letters_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(letters_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const char letter = index.isValid() ? LetterAt(index.row()) : '\0';
        if (letter == '\0' || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
            return {};
        }
        return QString(QChar::fromLatin1(letter));
    }

    // As a list widget's entries: the screen reader hears the row as it always did.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                                     Qt::ItemIsEnabled | Qt::ItemIsDragEnabled
                               : Qt::NoItemFlags;
    }

    int RowOf(char letter) const {
        const std::size_t at = letters_.find(letter);
        return letter == '\0' || at == std::string::npos ? -1 : static_cast<int>(at);
    }

    char LetterAt(int row) const {
        return row >= 0 && row < rowCount() ? letters_[static_cast<std::size_t>(row)] : '\0';
    }

    // Takes out every letter not in `kept`, one row at a time, when `kept` holds nothing else;
    // false, and nothing changed, when it does.
    bool TakeOutAllBut(const std::string& kept) {
        if (!std::all_of(kept.begin(), kept.end(), [this](char c) { return RowOf(c) >= 0; })) {
            return false;
        }
        for (int row = rowCount() - 1; row >= 0; --row) {
            if (kept.find(LetterAt(row)) == std::string::npos) {
                beginRemoveRows(QModelIndex(), row, row);
                letters_.erase(static_cast<std::size_t>(row), 1);
                endRemoveRows();
            }
        }
        return true;
    }

    void Fill(const std::string& letters) {
        beginResetModel();
        letters_ = letters;
        endResetModel();
    }

  private:
    std::string letters_;
};

// Each entry fills its whole column, so a click anywhere in a column picks that letter and the
// focus box frames the column. The letter is drawn centred in the whole column, without the
// style's text margins, which would clip a wide letter in the narrow columns of a small window.
class ColumnEntryDelegate : public QStyledItemDelegate {
  public:
    explicit ColumnEntryDelegate(QListView& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return list_.gridSize();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem entry = option;
        initStyleOption(&entry, index);
        const QString letter = entry.text;
        entry.text.clear();
        // The row's own background shows through a plain entry; only a marked one needs the
        // style's panel.
        if (entry.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
            list_.style()->drawControl(QStyle::CE_ItemViewItem, &entry, painter, &list_);
        }
        painter->save();
        painter->setFont(entry.font);
        painter->setPen(entry.palette.color(QPalette::Text));
        painter->drawText(entry.rect, Qt::AlignCenter, letter);
        painter->restore();
    }

  private:
    const QListView& list_;
};

// The row draws its own focus ring: the style's focus frame on an entry is a faint filled box
// that looks like a selection.
class NoEntryFocusFrame : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }
};

LetterRowControl::LetterRowControl(ControlSpec spec, QWidget* parent)
    : ControlWidget(std::move(spec), parent, 2), letters_(new LetterRowModel(this)) {
    setModel(letters_);
    auto* style = new NoEntryFocusFrame(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    setStyle(style);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::StrongFocus);
    setItemDelegate(new ColumnEntryDelegate(*this));
    QPalette p = palette();
    p.setColor(QPalette::Base, Rgb(this->spec().background));
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LetterRowControl::PickSelected);
}

// The pick runs from the event loop, so that the screen reader's call has returned before a box
// about the pick comes up. A letter picked meanwhile (typed, say) is not picked again.
void LetterRowControl::PickSelected() {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return;
    }
    const char letter = LetterAt(selected.first().row());
    selectionModel()->clearSelection();
    QTimer::singleShot(0, this, [this, letter] {
        if (RowOf(letter) >= 0) {
            emit picked(letter);
        }
    });
}

void LetterRowControl::PickRow(int row) {
    if (const char letter = LetterAt(row); letter != '\0') {
        emit picked(letter);
    }
}

int LetterRowControl::count() const {
    return letters_->rowCount();
}

int LetterRowControl::RowOf(char letter) const {
    return letters_->RowOf(letter);
}

char LetterRowControl::LetterAt(int row) const {
    return letters_->LetterAt(row);
}

// Measured from the widget itself: the viewport of a hidden list has not been laid out yet.
// The entries are laid out at once: QListView would do it from a timer, after the row has
// been painted with the old places, and paint it again.
void LetterRowControl::FitColumns() {
    const QRect inside = rect().adjusted(frameWidth(), frameWidth(), -frameWidth(), -frameWidth());
    setGridSize(QSize(std::max(1, inside.width() / kColumns), std::max(1, inside.height())));
    executeDelayedItemsLayout();
}

void LetterRowControl::ApplyScale(const Scaler& scaler) {
    ControlWidget::ApplyScale(scaler);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    FitColumns();
}

void LetterRowControl::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    FitColumns();
}

void LetterRowControl::ShowLetters(const turn::LetterSet& letters) {
    const std::string shown = letters.InOrder();
    if (shown == letters_->letters()) {
        return;
    }
    // Qt tells a screen reader the entry that becomes current as focused, with or without the
    // focus here: without it, no entry is current while the row changes.
    if (!hasFocus()) {
        setCurrentIndex(QModelIndex());
    }
    if (letters_->TakeOutAllBut(shown)) {
        return;  // the rest closed up, the focus where it was
    }
    letters_->Fill(shown);
    if (hasFocus() && count() > 0) {
        setCurrentRow(0);
    }
}

// The focus lands on an entry, which a screen reader then follows. Qt's own view does so only
// the first time.
void LetterRowControl::focusInEvent(QFocusEvent* event) {
    if (!currentIndex().isValid() && count() > 0) {
        setCurrentRow(0);
    }
    QListView::focusInEvent(event);
}

// A black ring around the column of the entry under the focus: 19.9:1 on the row's yellow, and
// no fill, so it never looks like a chosen letter.
void LetterRowControl::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (hasFocus() && currentIndex().isValid()) {
        const QRect column(visualRect(currentIndex()).left(), 0, gridSize().width(),
                           viewport()->height());
        QPainter painter(viewport());
        DrawFocusRing(painter, column, pen());
    }
}

void LetterRowControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    spaceHeld_ = false;
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        setCurrentIndex(index);
        PickRow(index.row());
    }
}

// The second press of a double click picks nothing, so a quick double click costs one letter.
void LetterRowControl::mouseDoubleClickEvent(QMouseEvent*) {}

void LetterRowControl::mouseMoveEvent(QMouseEvent*) {}

void LetterRowControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (currentIndex().isValid() && !spaceHeld_) {
            PickRow(currentIndex().row());
        }
        return;
    }
    if (!event->text().isEmpty() && event->text().at(0).isLetter()) {
        spaceHeld_ = false;
        event->ignore();  // typed letters are the window's
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            spaceHeld_ = false;
            break;
        default:
            break;
    }
    QListView::keyPressEvent(event);
}

void LetterRowControl::focusOutEvent(QFocusEvent* event) {
    spaceHeld_ = false;  // coming back with Tab, the space bar picks where the focus is
    QListView::focusOutEvent(event);
}

}  // namespace raadsloep::qt
