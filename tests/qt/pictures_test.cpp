// Every picture renders cleanly at its size, opaque pictures fill their rectangle, icons let
// the background through, and pictures laid over others meet them without a seam.
#include "qt/pictures.h"

#include <QImage>
#include <QSvgRenderer>
#include <QtTest>

#include "qt/picture_book.h"

namespace raadsloep::qt {

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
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
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
        const QImage image = RenderPicture(name, info->size);
        qInstallMessageHandler(previous);
        QVERIFY2(renderer.isValid(), qPrintable(name));
        QVERIFY2(warnings_.isEmpty(), qPrintable(warnings_.join('\n')));
        QCOMPARE(renderer.defaultSize(), info->size);
        QCOMPARE(image.size(), info->size);

        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                transparent += qAlpha(image.pixel(x, y)) < 255 ? 1 : 0;
            }
        }
        if (info->kind == PictureKind::kOpaque) {
            QCOMPARE(transparent, 0);
        } else {
            QVERIFY2(transparent > 0, "an icon lets what lies behind show through");
            QVERIFY2(transparent < image.width() * image.height(), "an icon shows something");
        }
    }

    // Where a picture lies on another, its corners (background) are the colour beneath them.
    void meetsWhatLiesBeneathWithoutASeam_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("imhaai") << "imhaai"
                                << "Picture1" << QPoint(8, 72);
        QTest::newRow("imhaai at the far end") << "imhaai"
                                               << "Picture1" << QPoint(104, 72);
        QTest::newRow("imvin") << "imvin"
                               << "Picture1" << QPoint(104, 72);
        QTest::newRow("imvin back home") << "imvin"
                                         << "Picture1" << QPoint(8, 72);
        QTest::newRow("imshark") << "imshark"
                                 << "Picture1" << QPoint(56, 16);
        QTest::newRow("imdicht") << "imdicht"
                                 << "Picture2" << QPoint(16, 152);
        QTest::newRow("imopen") << "imopen"
                                << "Picture2" << QPoint(16, 152);
        QTest::newRow("impiraat") << "impiraat"
                                  << "picgalg" << QPoint(32, 176);
        QTest::newRow("impirgemeen") << "impirgemeen"
                                     << "picgalg" << QPoint(24, 160);
    }
    void meetsWhatLiesBeneathWithoutASeam() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QPoint, place);
        const QImage picture = RenderPicture(name, FindPicture(name)->size);
        const QImage beneath = RenderPicture(container, FindPicture(container)->size);
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            QCOMPARE(QColor(picture.pixel(corner)).name(),
                     QColor(beneath.pixel(place + corner)).name());
        }
    }

    void theFinsSwimOnExactlyTheSeaColour() {
        const QImage sea = RenderPicture("Picture1", FindPicture("Picture1")->size);
        const QRgb seaColour = sea.pixel(8, 72);
        for (int y = 72; y < 93; ++y) {
            for (int x = 8; x < 141; ++x) {
                QCOMPARE(sea.pixel(x, y), seaColour);
            }
        }
        for (const char* fin : {"imhaai", "imvin"}) {
            const QImage image = RenderPicture(fin, FindPicture(fin)->size);
            for (int y = 0; y < image.height(); ++y) {  // both side columns are open sea
                QCOMPARE(image.pixel(0, y), seaColour);
                QCOMPARE(image.pixel(image.width() - 1, y), seaColour);
            }
        }
    }

    void thePixmapFollowsTheDrawnSize() {
        PictureBook book;
        const QPixmap small = book.Pixmap("imzon", QSize(32, 32));
        const QPixmap large = book.Pixmap("imzon", QSize(96, 96));
        QCOMPARE(small.size(), QSize(32, 32));
        QCOMPARE(large.size(), QSize(96, 96));
        QVERIFY(book.Pixmap("no such picture", QSize(10, 10)).isNull());
        const QIcon icon = PictureBook::ProgramIcon();
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    }

  private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg) {
            warnings_.append(message);
        }
    }
    static inline QStringList warnings_;
};

}  // namespace raadsloep::qt

QTEST_MAIN(raadsloep::qt::PicturesTest)
#include "pictures_test.moc"
