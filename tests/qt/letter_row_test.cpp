// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The letter row under real clicks: a left click anywhere in a column picks that column's letter
// and no other, whichever letter ends the row, another button none; every letter shows whole at
// every scale.
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string_view>

#include "qt/controls.h"
#include "qt/offscreen_notices.h"

namespace raadsloep::qt {
namespace {

const ControlSpec& LetterRowSpec() {
    const auto& controls = MainWindowSpec().controls;
    return *std::find_if(controls.begin(), controls.end(),
                         [](const ControlSpec& s) { return s.name == "lstletters"; });
}

turn::LetterSet Letters(const char* letters) {
    turn::LetterSet set = turn::LetterSet::Alphabet();
    for (const char c : set.InOrder()) {
        if (std::string_view(letters).find(c) == std::string_view::npos) {
            set.Remove(c);
        }
    }
    return set;
}

// How much ink an area holds: how much darker than `paper` each pixel is, added up.
double Ink(const QImage& image, const QRect& area, const QColor& paper) {
    double ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ink += std::max(0, qGray(paper.rgb()) - qGray(image.pixel(x, y)));
        }
    }
    return ink;
}

// The ink of `letter` drawn alone in `font`, with room to spare on every side.
double InkOfLetter(const QString& letter, const QFont& font, const QColor& paper) {
    const QFontMetrics metrics(font);
    QImage image(metrics.height() * 4, metrics.height() * 4, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, letter);
    painter.end();
    return Ink(image, image.rect(), paper);
}

}  // namespace

class LetterRowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QWidget> window_;
    LetterRowControl* list_ = nullptr;

    // The row alone in a window, laid out at `scale`, showing `letters`.
    void Show(double scale, const char* letters) {
        window_ = std::make_unique<QWidget>();
        list_ = new LetterRowControl(LetterRowSpec(), window_.get());
        list_->ApplyScale(Scaler(scale));
        window_->resize(list_->geometry().bottomRight().x() + 10,
                        list_->geometry().bottomRight().y() + 10);
        list_->ShowLetters(Letters(letters));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Column `column` of the viewport; the last one takes what the division leaves over.
    QRect Column(int column) const {
        const int width = list_->gridSize().width();
        return QRect(column * width, 0, width, list_->viewport()->height());
    }

  private slots:
    void initTestCase() { IgnoreOffscreenNotices(); }
    void cleanup() { window_.reset(); }

    void aClickAnywhereInAColumnPicksThatLetterOnly_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("focus");
        // 1:1, a whole 1920 x 1080 screen and a 3840 x 2160 one; the row ends in a narrow letter
        // (the size every entry used to get) or in a wide one, the focus on a narrow or wide one.
        for (const double scale : {1.0, 2.34, 5.1}) {
            const QString at = QString::number(scale);
            QTest::newRow(qPrintable("narrow last, focus wide " + at))
                << scale << "abcdefghijkl" << 0;
            QTest::newRow(qPrintable("narrow last, focus narrow " + at))
                << scale << "abcdefghijkl" << 11;
            QTest::newRow(qPrintable("wide last, focus narrow " + at))
                << scale << "abcdefghijklmnopqrstuvw" << 8;
            QTest::newRow(qPrintable("all letters, focus wide " + at))
                << scale << "abcdefghijklmnopqrstuvwxyz" << 12;
        }
    }
    void aClickAnywhereInAColumnPicksThatLetterOnly() {
        QFETCH(double, scale);
        QFETCH(QString, letters);
        QFETCH(int, focus);
        Show(scale, qPrintable(letters));
        list_->setFocus();
        list_->setCurrentRow(focus);
        QSignalSpy picked(list_, &LetterRowControl::picked);
        for (int column = 0; column < list_->count(); ++column) {
            const QRect place = Column(column);
            QCOMPARE(list_->visualRect(list_->model()->index(column, 0)),
                     place);  // the focus box too
            // Only the left button picks: a right or middle click moves neither pick nor focus.
            const QModelIndex before = list_->currentIndex();
            for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
                QTest::mouseClick(list_->viewport(), button, {}, place.center());
                QCOMPARE(picked.count(), 0);
                QCOMPARE(list_->currentIndex(), before);
            }
            for (const int x : {place.left(), place.center().x(), place.right()}) {
                QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                                  QPoint(x, place.center().y()));
                QCOMPARE(picked.count(), 1);
                QCOMPARE(picked.takeFirst().at(0).value<char>(), letters[column].toLatin1());
                QCOMPARE(list_->currentRow(), column);
            }
        }
        // Past the last letter nothing is picked.
        const QRect after = Column(list_->count());
        if (after.left() < list_->viewport()->width()) {
            QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, after.center());
            QCOMPARE(picked.count(), 0);
        }
    }

    // Letters that go are taken out of their places, so the focus stays on the letter it was on;
    // a new word's full row starts again at the first letter.
    void theFocusStaysOnItsLetterAsOthersGo_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<char>("focus");
        QTest::addColumn<char>("focusAfter");
        QTest::addColumn<bool>("refilled");
        QTest::newRow("one before it") << "abcdefghijklmnopqrstuvwxyz"
                                       << "abdefghijklmnopqrstuvwxyz" << 'm' << 'm' << false;
        QTest::newRow("one after it") << "abcdefghijklmnopqrstuvwxyz"
                                      << "abcdefghijklmnopqrstuvwxy" << 'm' << 'm' << false;
        QTest::newRow("three typed during a frown")
            << "abcdefghijklmnopqrstuvwxyz"
            << "bcdefghijklnopqrstuvwxz" << 'k' << 'k' << false;
        QTest::newRow("a new word") << "bcdefghijklnopqrstuvwxz"
                                    << "abcdefghijklmnopqrstuvwxyz" << 'k' << 'a' << true;
    }
    void theFocusStaysOnItsLetterAsOthersGo() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(char, focus);
        QFETCH(char, focusAfter);
        QFETCH(bool, refilled);
        Show(1.0, qPrintable(before));
        list_->setFocus();
        list_->setCurrentRow(list_->RowOf(focus));
        QSignalSpy removed(list_->model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(list_->model(), &QAbstractItemModel::modelReset);
        list_->ShowLetters(Letters(qPrintable(after)));
        QCOMPARE(list_->count(), int(after.size()));
        QCOMPARE(list_->LetterAt(list_->currentRow()), focusAfter);
        QCOMPARE(reset.count(), refilled ? 1 : 0);
        QCOMPARE(removed.count(), refilled ? 0 : int(before.size() - after.size()));
        for (int row = 0; row < list_->count(); ++row) {
            QCOMPARE(list_->model()->index(row, 0).data(Qt::AccessibleTextRole).toString(),
                     after.mid(row, 1));
        }
    }

    // A clipped letter has less ink in its column than the same letter drawn alone.
    void everyLetterShowsWhole_data() {
        QTest::addColumn<double>("scale");
        for (const double scale : {0.5, 1.0, 1.5, 2.34, 3.3, 5.1, 10.0}) {
            QTest::newRow(qPrintable(QString::number(scale))) << scale;
        }
    }
    void everyLetterShowsWhole() {
        QFETCH(double, scale);
        const char* letters = "abcdefghijklmnopqrstuvwxyz";
        Show(scale, letters);
        list_->clearFocus();
        const QImage shown = list_->viewport()->grab().toImage();
        for (int column = 0; column < 26; ++column) {
            const QString letter(QChar::fromLatin1(letters[column]));
            const QColor paper = list_->palette().color(QPalette::Base);
            const double whole = InkOfLetter(letter, list_->font(), paper);
            const double ink = Ink(shown, Column(column), paper);
            QVERIFY2(ink > whole * 0.9 && ink < whole * 1.1,
                     qPrintable(letter + ": " + QString::number(ink / whole)));
        }
    }
};

}  // namespace raadsloep::qt

QTEST_MAIN(raadsloep::qt::LetterRowTest)
#include "letter_row_test.moc"
