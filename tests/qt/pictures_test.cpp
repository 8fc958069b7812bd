// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture renders cleanly at its size, opaque pictures fill their rectangle, icons let
// the background through, and pictures laid over others meet them without a seam.
#include "qt/pictures.h"

#include <QImage>
#include <QSvgRenderer>
#include <QtTest>

#include "qt/controls.h"
#include "qt/picture_book.h"

namespace raadsloep::qt {

// Renders the built-in SVG pictures off screen and checks the resulting pixels, then drives a
// PictureBook through its calls to see which sizes it holds. Qt Test runs the private slots in
// turn, and a slot whose name ends in _data fills the table from which its namesake is run once
// per row. The first half compares images from RenderPicture and QSvgRenderer directly. The second
// half follows a size through Want, RenderWanted or the event loop, HeldSize and Draw. The tests
// share only the static list of collected messages, emptied before each run.
class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test function and every data row, so a message from one
    // picture cannot fail the next.
    void init() { warnings_.clear(); }

    void rendersAtItsSizeWithoutWarnings_data() {
        QTest::addColumn<QString>("name");
        for (const auto& picture : kPictures) {
            QTest::newRow(picture.name) << QString(picture.name);
        }
    }
    void rendersAtItsSizeWithoutWarnings() {
        QFETCH(QString, name);
        const PictureInfo* info = FindPicture(name);
        QVERIFY(info != nullptr);
        // Both ways of loading run while Collect is installed: parsing by QSvgRenderer and drawing
        // by RenderPicture. The previous handler goes back before the first check that follows,
        // because a failing QVERIFY2 or QCOMPARE returns at once and would leave Collect
        // swallowing the messages of later tests.
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
        const QImage image = RenderPicture(name, info->size);
        qInstallMessageHandler(previous);
        QVERIFY2(renderer.isValid(), qPrintable(name));
        QVERIFY2(warnings_.isEmpty(), qPrintable(warnings_.join('\n')));
        QCOMPARE(renderer.defaultSize(), info->size);
        QCOMPARE(image.size(), info->size);

        if (info->kind == PictureKind::kOpaque) {
            QVERIFY2(!image.hasAlphaChannel(), "an opaque picture is drawn without blending");
        } else {
            // Any alpha below 255 counts, so a half-covered edge pixel of 128 counts as much as an
            // empty one. The total must lie strictly between zero and the number of pixels: zero
            // would be a filled rectangle, and the full number a picture without one solid pixel.
            int transparent = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    transparent += qAlpha(image.pixel(x, y)) < 255 ? 1 : 0;
                }
            }
            QVERIFY2(transparent > 0, "an icon lets what lies behind show through");
            QVERIFY2(transparent < image.width() * image.height(), "an icon shows something");
        }
    }

    // The art of an opaque picture covers its whole area at every scale: where two bands of
    // colour meet, neither leaves a see-through seam for the background to show in.
    void anOpaquePictureCoversItsAreaAtEveryScale_data() {
        QTest::addColumn<QString>("name");
        for (const auto& picture : kPictures) {
            if (picture.kind == PictureKind::kOpaque) {
                QTest::newRow(picture.name) << QString(picture.name);
            }
        }
    }
    void anOpaquePictureCoversItsAreaAtEveryScale() {
        QFETCH(QString, name);
        QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
        const QSize size = FindPicture(name)->size;
        // The uneven step gives 94 scales, from 1.0 to about 5.99, and lets edges in the art fall
        // at many different fractions of a pixel: an edge at 8 lands at 8.43 on the second round.
        // Whole scales alone would keep such edges on pixel borders, where no seam can appear.
        for (double scale = 1.0; scale < 6.0; scale += 0.0537) {
            QImage art((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels. Starting from alpha 0 means that whatever the
            // art fails to cover stays below 255 and is found.
            art.fill(Qt::transparent);
            QPainter painter(&art);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(art.rect()));
            painter.end();
            // The lowest alpha in the image decides. Two antialiased edges that each cover half of
            // the same pixel leave 1 - 0.5 x 0.5 = 0.75 of it covered, an alpha of about 191, well
            // under the limit of 250.
            int faintest = 255;
            for (int y = 0; y < art.height(); ++y) {
                // This format stores one 32-bit ARGB value per pixel, so a scan line can be read
                // as QRgb. Premultiplying changes the colours but not the alpha.
                const auto* line = reinterpret_cast<const QRgb*>(art.constScanLine(y));
                for (int x = 0; x < art.width(); ++x) {
                    faintest = std::min(faintest, qAlpha(line[x]));
                }
            }
            // 1/255 at an outer edge is rounding, invisible on any ground; a seam is far more.
            QVERIFY2(faintest >= 250,
                     qPrintable(
                         QStringLiteral("scale %1: alpha %2").arg(scale, 0, 'f', 2).arg(faintest)));
        }
    }

    // Where a picture lies on another, its corners (background) are the colour beneath them.
    void meetsWhatLiesBeneathWithoutASeam_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        // The top left corner of the picture within its container, in pixels at 1:1, the scale at
        // which both are rendered below.
        QTest::addColumn<QPoint>("place");
        QTest::newRow("fin_right") << "fin_right"
                                   << "sea" << QPoint(8, 72);
        QTest::newRow("fin_right at the far end") << "fin_right"
                                                  << "sea" << QPoint(104, 72);
        QTest::newRow("fin_left") << "fin_left"
                                  << "sea" << QPoint(104, 72);
        QTest::newRow("fin_left back home") << "fin_left"
                                            << "sea" << QPoint(8, 72);
        QTest::newRow("shark_leaping") << "shark_leaping"
                                       << "sea" << QPoint(56, 16);
        QTest::newRow("chest_closed") << "chest_closed"
                                      << "cliff" << QPoint(16, 152);
        QTest::newRow("chest_open") << "chest_open"
                                    << "cliff" << QPoint(16, 152);
        QTest::newRow("pirate") << "pirate"
                                << "beach" << QPoint(32, 176);
        QTest::newRow("pirate_angry") << "pirate_angry"
                                      << "beach" << QPoint(24, 160);
    }
    void meetsWhatLiesBeneathWithoutASeam() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QPoint, place);
        const QImage picture = RenderPicture(name, FindPicture(name)->size);
        const QImage beneath = RenderPicture(container, FindPicture(container)->size);
        // The last column and row are one less than the size, since pixels count from zero.
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            // The corner is moved by the picture's place to find the pixel beneath: with place (8,
            // 72), corner (0, 0) is compared with (8, 72) in the container. The names have the
            // form #rrggbb, so a failure prints readable colours.
            QCOMPARE(QColor(picture.pixel(corner)).name(),
                     QColor(beneath.pixel(place + corner)).name());
        }
    }

    void theFinsSwimOnExactlyTheSeaColour() {
        const QImage sea = RenderPicture("sea", FindPicture("sea")->size);
        const QRgb seaColour = sea.pixel(8, 72);
        // The strip covers x 8 to 140 and y 72 to 92. A picture of 37 by 21 placed at x 8 or x 104
        // stays within it, as 104 + 37 = 141 is the first column outside. One differing pixel
        // would show as a box around a moving fin.
        for (int y = 72; y < 93; ++y) {
            for (int x = 8; x < 141; ++x) {
                QCOMPARE(sea.pixel(x, y), seaColour);
            }
        }
        for (const char* fin : {"fin_right", "fin_left"}) {
            const QImage image = RenderPicture(fin, FindPicture(fin)->size);
            for (int y = 0; y < image.height(); ++y) {  // both side columns are open sea
                QCOMPARE(image.pixel(0, y), seaColour);
                QCOMPARE(image.pixel(image.width() - 1, y), seaColour);
            }
        }
    }

    void thePixmapFollowsTheDrawnSize() {
        PictureBook book;
        const QPixmap small = book.Pixmap("sun", QSize(32, 32));
        const QPixmap large = book.Pixmap("sun", QSize(96, 96));
        QCOMPARE(small.size(), QSize(32, 32));
        QCOMPARE(large.size(), QSize(96, 96));
        // An unknown name gives a null pixmap, which callers can test for.
        QVERIFY(book.Pixmap("no such picture", QSize(10, 10)).isNull());
        const QIcon icon = PictureBook::ProgramIcon();
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    }

    // Past what an 8K screen needs, the book renders no larger and the control draws that
    // rendering scaled up, filling its whole area.
    void picturesAreRenderedNoLargerThanAnEightKScreenNeeds() {
        PictureBook book;
        const QSize atOneToOne = FindPicture("beach")->size;
        // Ten times the 1:1 size is still rendered exactly as asked. Two hundred times is past the
        // limit, and the width must then end within a tenth of a 1:1 width below kLargestScale
        // times that width.
        QCOMPARE(book.Pixmap("beach", atOneToOne * 10).size(), atOneToOne * 10);
        const QSize largest = book.Pixmap("beach", atOneToOne * 200).size();
        QVERIFY(largest.width() <= atOneToOne.width() * PictureBook::kLargestScale);
        QVERIFY(largest.width() >= atOneToOne.width() * (PictureBook::kLargestScale - 0.1));

        const auto& controls = MainWindowSpec().controls;
        const ControlSpec& fin =
            *std::find_if(controls.begin(), controls.end(),
                          [](const ControlSpec& c) { return c.name == "imhaai"; });
        QWidget window;
        // The window owns the control as its parent. It is declared after the book, so both are
        // destroyed before the book that the control was given.
        auto* image = new ImageControl(fin, book, &window);
        const Scaler huge(55.0);  // a window of 32,000 pixels across
        image->ApplyScale(huge);
        image->move(0, 0);
        window.resize(image->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage drawn = image->grab().toImage();
        // Renders at once what has been asked for, without waiting for sizes to settle. The grab
        // that follows is therefore drawn from the rendering whose size is read here.
        book.RenderWanted();
        const QSize held = book.HeldSize("fin_right");
        QVERIFY2(
            held.width() <= FindPicture("fin_right")->size.width() * PictureBook::kLargestScale,
            qPrintable(QString::number(held.width())));
        // The control's oversized drawing is shrunk back to the held size so that both images can
        // be compared pixel by pixel. Scaling up and down softens edges, hence a small mean
        // difference is allowed instead of equality.
        const QImage shown =
            image->grab().toImage().scaled(held, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage picture = book.Pixmap("fin_right", held).toImage();
        QCOMPARE(drawn.size(), image->size());
        QVERIFY2(MeanDifference(shown, picture) < 6,
                 qPrintable(QString::number(MeanDifference(shown, picture))));
    }

    // A new size is drawn at once from the old rendering, scaled; the rendering for the new
    // size comes when sizes have been left alone, for pictures not on screen too, and is
    // what is drawn from then on.
    void aNewSizeIsRenderedWhenSizesSettleNotWhilePainting() {
        PictureBook book;
        QWidget hidden;
        book.Want("sun", QSize(32, 32), &hidden);
        book.Want("pirate_angry", QSize(129, 65), &hidden);
        // Gives both pictures a known old rendering, so that the requests below, three times as
        // large, have something to be drawn from meanwhile.
        book.RenderWanted();
        QCOMPARE(book.HeldSize("sun"), QSize(32, 32));
        QCOMPARE(book.HeldSize("pirate_angry"), QSize(129, 65));

        book.Want("sun", QSize(96, 96), &hidden);
        book.Want("pirate_angry", QSize(387, 195), &hidden);  // never painted
        QImage canvas(96, 96, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            // The inner block ends the painter before the canvas is read. No event loop runs
            // between the new requests and the check after it, so a delayed rendering cannot slip
            // in.
            QPainter painter(&canvas);
            book.Draw(painter, "sun", canvas.rect());
        }
        QCOMPARE(book.HeldSize("sun"), QSize(32, 32));  // nothing rendered while painting
        QVERIFY(qAlpha(canvas.pixel(48, 48)) > 0);      // but the sun is there, scaled
        // QTRY_COMPARE keeps the event loop running until the sun has its new size. The pirate is
        // then compared without waiting, so its rendering must have come no later than the sun's.
        QTRY_COMPARE(book.HeldSize("sun"), QSize(96, 96));
        QCOMPARE(book.HeldSize("pirate_angry"), QSize(387, 195));

        // Without clearing, the earlier scaled sun would show through the soft edges of the new
        // one and the exact comparison would fail.
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            book.Draw(painter, "sun", canvas.rect());
        }
        QCOMPARE(canvas, RenderPicture("sun", QSize(96, 96)));  // crisp: the real rendering

        {
            QWidget gone;  // a window that closes, as the splash does
            book.Want("fin_right", QSize(37, 21), &gone);
            book.RenderWanted();
            QCOMPARE(book.HeldSize("fin_right"), QSize(37, 21));
        }
        // With its only asker destroyed, the fin is dropped by this call and its held size becomes
        // the invalid QSize(). The sun stays, because the widget that asked for it still lives.
        book.RenderWanted();
        QCOMPARE(book.HeldSize("fin_right"), QSize());
        QCOMPARE(book.HeldSize("sun"), QSize(96, 96));
    }

  private:
    // Mean difference in grey level, from 0 to 255, rounded down: differences of 4 and 9 over two
    // pixels give 13 / 2 = 6. The images must be equally large and not empty, since the loops and
    // the divisor use the size of the first. The 64-bit sum and product keep large renderings from
    // overflowing.
    static int MeanDifference(const QImage& a, const QImage& b) {
        qint64 sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            }
        }
        return static_cast<int>(sum / (qint64(a.width()) * a.height()));
    }
    // Qt takes a plain function as message handler, so this is static and stores into a static
    // list. Everything but debug output is kept, informational messages included, and nothing is
    // passed on to the previous handler.
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg) {
            warnings_.append(message);
        }
    }
    static inline QStringList warnings_;
};

}  // namespace raadsloep::qt

// Supplies a main that creates the application object before the tests run; QPixmap and QWidget
// cannot be used without it.
QTEST_MAIN(raadsloep::qt::PicturesTest)
#include "pictures_test.moc"
