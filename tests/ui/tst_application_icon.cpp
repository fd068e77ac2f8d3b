// The program's icon: the Windows icon file holds its nine images, 16, 32
// and 48 pixels at 4, 8 and 24 bits per pixel, and they show the same
// picture as the rendered PNG images, which the icon the windows carry
// reproduces pixel for pixel.

#include "application_icon.h"

#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

const QString kIconFile = QStringLiteral(KESTAVON_ICON_FILE);

// The image of one size as rendered from the picture.
QImage RenderedImage(int size) {
    const QString path =
        QStringLiteral(KESTAVON_ICON_IMAGE_FOLDER "/application_icon_%1.png").arg(size);
    QImage image(path);
    if (image.isNull()) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return image;
}

constexpr int kDirectoryHeaderBytes = 6;
constexpr int kDirectoryEntryBytes = 16;
constexpr int kBitmapHeaderBytes = 40;

// One image of the icon file, as its own bitmap header describes it (a
// PNG-compressed image has no such header and reads as 0 bits per pixel).
struct IconImage {
    qsizetype offset;
    int width;
    int height;
    int bits_per_pixel;
    int palette_colours;  // as the header states them; 0 means all the depth holds
    int bitmap_height;    // counts the colour rows and the mask rows
};

template <typename T>
T ReadLittleEndian(const QByteArray& bytes, qsizetype offset) {
    if (offset < 0 || offset + qsizetype(sizeof(T)) > bytes.size()) {
        qFatal("the icon file ends at byte %lld", static_cast<long long>(bytes.size()));
    }
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

QByteArray IconFileBytes() {
    QFile file(kIconFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(kIconFile));
    }
    return file.readAll();
}

QList<IconImage> ListImages(const QByteArray& bytes) {
    QList<IconImage> images;
    const int count = ReadLittleEndian<std::uint16_t>(bytes, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = kDirectoryHeaderBytes + i * kDirectoryEntryBytes;
        IconImage image{};
        image.offset = static_cast<qsizetype>(ReadLittleEndian<std::uint32_t>(bytes, entry + 12));
        image.width = ReadLittleEndian<std::int32_t>(bytes, image.offset + 4);
        image.bitmap_height = ReadLittleEndian<std::int32_t>(bytes, image.offset + 8);
        image.height = image.bitmap_height / 2;
        image.palette_colours =
            static_cast<int>(ReadLittleEndian<std::uint32_t>(bytes, image.offset + 32));
        image.bits_per_pixel =
            ReadLittleEndian<std::uint32_t>(bytes, image.offset) == kBitmapHeaderBytes
                ? ReadLittleEndian<std::uint16_t>(bytes, image.offset + 14)
                : 0;
        images.append(image);
    }
    return images;
}

// Whether the image's mask leaves the pixel clear. The mask follows the
// palette and the colour rows; its rows run bottom up, each padded to four
// bytes, one bit a pixel, set for clear.
bool Clear(const QByteArray& bytes, const IconImage& image, int x, int y) {
    const int palette_entries = image.bits_per_pixel > 8 ? 0
                                : image.palette_colours > 0 ? image.palette_colours
                                                            : 1 << image.bits_per_pixel;
    const int colour_row_bytes = (image.width * image.bits_per_pixel + 31) / 32 * 4;
    const int mask_row_bytes = (image.width + 31) / 32 * 4;
    const qsizetype mask = image.offset + kBitmapHeaderBytes + palette_entries * 4 +
                           qsizetype(colour_row_bytes) * image.height;
    const qsizetype byte = mask + qsizetype(image.height - 1 - y) * mask_row_bytes + x / 8;
    return (ReadLittleEndian<std::uint8_t>(bytes, byte) >> (7 - x % 8)) & 1;
}

// How far an image of the icon file lies from the picture the windows show:
// 256 when the mask leaves a pixel clear that the picture shows or the other
// way round, else the largest difference of a colour channel.
int Distance(const QByteArray& bytes, const IconImage& image, const QImage& colours,
             const QImage& shown) {
    int distance = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const QRgb p = colours.pixel(x, y);
            const QRgb q = shown.pixel(x, y);
            const bool clear = Clear(bytes, image, x, y);
            if (clear != (qAlpha(q) == 0)) {
                return 256;
            }
            if (clear) {
                continue;
            }
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                distance = std::max(distance, std::abs(d));
            }
        }
    }
    return distance;
}

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class TestApplicationIcon : public QObject {
    Q_OBJECT

private slots:
    void iconFileHoldsNineImages();
    void iconFileImages_data();
    void iconFileImages();
    void windowIconSizes();
};

void TestApplicationIcon::iconFileHoldsNineImages() {
    const QByteArray bytes = IconFileBytes();
    QCOMPARE(ReadLittleEndian<std::uint16_t>(bytes, 0), 0);  // reserved
    QCOMPARE(ReadLittleEndian<std::uint16_t>(bytes, 2), 1);  // an icon, not a cursor

    QList<QString> listed;
    for (const IconImage& image : ListImages(bytes)) {
        listed << QStringLiteral("%1x%2 at %3 bits")
                      .arg(image.width)
                      .arg(image.height)
                      .arg(image.bits_per_pixel);
    }
    QList<QString> expected;
    for (const int size : {16, 32, 48}) {
        for (const int bits : {4, 8, 24}) {
            expected << QStringLiteral("%1x%1 at %2 bits").arg(size).arg(bits);
        }
    }
    QCOMPARE(listed, expected);
}

void TestApplicationIcon::iconFileImages_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("tolerance");
    int index = 0;
    for (const int size : kestavon::kApplicationIconSizes) {
        // Sixteen colours cannot hold every shade of the picture; 256 and
        // true colour hold it exactly.
        QTest::addRow("%dpx 4bpp", size) << index++ << size << 4 << 48;
        QTest::addRow("%dpx 8bpp", size) << index++ << size << 8 << 0;
        QTest::addRow("%dpx 24bpp", size) << index++ << size << 24 << 0;
    }
}

// Every image of the icon file shows the picture the windows show at that
// size, and a palette image uses no more colours than its depth holds.
void TestApplicationIcon::iconFileImages() {
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bits);
    QFETCH(int, tolerance);

    const QByteArray bytes = IconFileBytes();
    const IconImage listed = ListImages(bytes).at(index);
    QCOMPARE(listed.bits_per_pixel, bits);
    QCOMPARE(listed.bitmap_height, 2 * size);
    QVERIFY(listed.palette_colours <= (bits < 24 ? 1 << bits : 0));

    QImageReader reader(kIconFile, "ico");
    QVERIFY2(reader.jumpToImage(index), qPrintable(reader.errorString()));
    const QImage colours = Argb(reader.read());
    QVERIFY2(!colours.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(colours.size(), QSize(size, size));

    const QImage shown = Argb(RenderedImage(size));
    QCOMPARE(shown.size(), QSize(size, size));
    const int distance = Distance(bytes, listed, colours, shown);
    QVERIFY2(distance <= tolerance, qPrintable(QStringLiteral("%1 apart").arg(distance)));
}

// The windows' icon has the three sizes, each the rendered image pixel for
// pixel and not scaled from another; a clear corner and an opaque middle
// show the picture's shape survived.
void TestApplicationIcon::windowIconSizes() {
    const QIcon icon = kestavon::ApplicationIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    for (const int size : kestavon::kApplicationIconSizes) {
        const QImage image = icon.pixmap(QSize(size, size), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image, RenderedImage(size).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

QTEST_MAIN(TestApplicationIcon)
#include "tst_application_icon.moc"
