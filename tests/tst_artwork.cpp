// SPDX-FileCopyrightText: 2026 Quillmark developers
// SPDX-License-Identifier: MIT
//
// The shipped picture and icon files, byte by byte.
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QTest>
#include <QtEndian>

namespace {

// An unreadable file and an empty one both come back as an empty array, so a caller has to check
// the content or the size before it indexes into the result.
QByteArray readResource(const QString &name)
{
    QFile file(QStringLiteral(ARTWORK_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Does no bounds check: the caller keeps at + 2 within the data. The address need not be aligned.
quint16 be16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void jpeg_data();
    void jpeg();
    void ico();
    void icns();
};

// The column names and types must match the QFETCH lines in jpeg(), which runs once for each row.
// The rows are 200 x 150 times one, two and four.
void TestArtwork::jpeg_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("maxBytes");
    QTest::newRow("window picture") << "picture.jpg" << 200 << 150 << 8192;
    QTest::newRow("for ratio 2") << "picture@2x.jpg" << 400 << 300 << 32768;
    QTest::newRow("for ratio 4") << "picture@4x.jpg" << 800 << 600 << 65536;
}

void TestArtwork::jpeg()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, maxBytes);
    const QByteArray data = readResource(file);
    QVERIFY(!data.isEmpty());
    QVERIFY2(data.size() <= maxBytes, QByteArray::number(data.size()));
    QCOMPARE(be16(data, 0), quint16(0xFFD8));

    // Walk the segments up to the scan: only JFIF's APP0, tables and one SOF0.
    QStringList markers;
    // The start marker just checked has no length field, so the first segment begins right after
    // its two bytes.
    qsizetype at = 2;
    // Four bytes must be left, for the marker and the length read below.
    while (at + 4 <= data.size()) {
        QCOMPARE(quint8(data.at(at)), quint8(0xFF));
        const quint8 marker = quint8(data.at(at + 1));
        const quint16 length = be16(data, at + 2);
        // The length counts its own two bytes but not the marker's: a length of 16 means a body of
        // 14 bytes.
        const QByteArray body = data.mid(at + 4, length - 2);
        markers << QString::number(marker, 16);
        if (marker == 0xE0) {
            QCOMPARE(body.left(5), QByteArray("JFIF\0", 5));
            QCOMPARE(quint8(body.at(5)), quint8(1)); // version 1.01
            QCOMPARE(quint8(body.at(6)), quint8(1));
        } else if (marker == 0xC0) {
            // The frame body holds the sample depth, height, width and component count, then three
            // bytes for each component. The sampling byte is the second of those, so the loop
            // below reads offsets 7, 10 and 13.
            QCOMPARE(quint8(body.at(0)), quint8(8)); // bits per sample
            QCOMPARE(int(be16(body, 1)), height);
            QCOMPARE(int(be16(body, 3)), width);
            QCOMPARE(quint8(body.at(5)), quint8(3)); // components
            for (int c = 0; c < 3; ++c)
                QCOMPARE(quint8(body.at(6 + 3 * c + 1)), quint8(0x11)); // 1x1 sampling
        } else {
            // Tables only: no other APPn, no comment, no other frame type.
            QVERIFY2(marker == 0xDB || marker == 0xC4 || marker == 0xDA,
                     qPrintable(QString::number(marker, 16)));
        }
        // Compressed data follows the scan header and carries no length, so the walk cannot go on
        // past it.
        if (marker == 0xDA)
            break;
        // A segment at 2 with length 16 puts the next one at 20.
        at += 2 + length;
    }
    QCOMPARE(markers.first(), QStringLiteral("e0"));
    QCOMPARE(markers.count(QStringLiteral("c0")), 1);
    // Fails too if the walk ran out of data before it met a scan.
    QCOMPARE(markers.last(), QStringLiteral("da"));
    QCOMPARE(be16(data, data.size() - 2), quint16(0xFFD9));
}

void TestArtwork::ico()
{
    const QByteArray data = readResource(QStringLiteral("quillmark.ico"));
    const auto le16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(data.constData() + at);
    };
    const auto le32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(data.constData() + at);
    };
    // The bitmap's 124,240 bytes are a 40-byte header, 200 * 150 * 4 = 120,000 bytes of pixels and
    // a 4,200-byte mask. Checked first, since the fixed offsets below are read without bounds
    // checks.
    QCOMPARE(data.size(), 6 + 16 + 124240);

    // One entry: 200 x 150, no palette, 1 plane, 32 bits, 124,240 bytes.
    QCOMPARE(le16(0), quint16(0));
    QCOMPARE(le16(2), quint16(1));
    QCOMPARE(le16(4), quint16(1));
    QCOMPARE(quint8(data.at(6)), quint8(200));
    QCOMPARE(quint8(data.at(7)), quint8(150));
    QCOMPARE(quint8(data.at(8)), quint8(0));
    QCOMPARE(le16(10), quint16(1));
    QCOMPARE(le16(12), quint16(32));
    QCOMPARE(le32(14), quint32(124240));
    // The bitmap starts right after the 6-byte header and the single 16-byte entry.
    QCOMPARE(le32(18), quint32(22));

    // The bitmap: height doubled for the mask, uncompressed 32 bits.
    const qsizetype bmp = 22;
    QCOMPARE(le32(bmp), quint32(40));
    QCOMPARE(le32(bmp + 4), quint32(200));
    QCOMPARE(le32(bmp + 8), quint32(300));
    QCOMPARE(le16(bmp + 12), quint16(1));
    QCOMPARE(le16(bmp + 14), quint16(32));
    QCOMPARE(le32(bmp + 16), quint32(0));

    // Each pixel takes four bytes with alpha last, hence the + 3 below.
    const qsizetype pixels = bmp + 40;
    for (qsizetype i = 0; i < 200 * 150; ++i)
        QVERIFY2(quint8(data.at(pixels + 4 * i + 3)) == 255, "a pixel is not opaque");
    const QByteArray mask = data.mid(pixels + 200 * 150 * 4);
    // A mask row has one bit per pixel: 200 bits are 25 bytes, padded to a multiple of four, 28.
    QCOMPARE(mask.size(), 28 * 150);
    QCOMPARE(mask.count('\0'), mask.size()); // every pixel shown

    // And Qt reads it back as the one 200 x 150 image.
    const QIcon icon(QStringLiteral(ARTWORK_DIR "/quillmark.ico"));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(200, 150)});
}

void TestArtwork::icns()
{
    const QByteArray data = readResource(QStringLiteral("quillmark.icns"));
    QCOMPARE(data.left(4), QByteArray("icns"));
    // The length in the header covers the whole file, these first eight bytes included.
    QCOMPARE(qFromBigEndian<quint32>(data.constData() + 4), quint32(data.size()));

    // Every size macOS asks for, at one and at two pixels a point.
    const QMap<QByteArray, int> wanted{{"icp4", 16},  {"ic11", 32},  {"icp5", 32},  {"ic12", 64},
                                       {"ic07", 128}, {"ic13", 256}, {"ic08", 256}, {"ic14", 512},
                                       {"ic09", 512}, {"ic10", 1024}};
    QMap<QByteArray, int> found;
    for (qsizetype at = 8; at < data.size();) {
        QVERIFY(at + 8 <= data.size());
        const QByteArray kind = data.mid(at, 4);
        const quint32 length = qFromBigEndian<quint32>(data.constData() + at + 4);
        // An entry's length includes its own 8-byte header. Anything up to 8 would leave no image,
        // and 0 would keep the loop in place.
        QVERIFY2(length > 8 && at + length <= quint32(data.size()), kind.constData());
        const QImage image = QImage::fromData(data.mid(at + 8, length - 8), "PNG");
        QVERIFY2(!image.isNull(), kind.constData());
        QCOMPARE(image.width(), image.height());
        // The 4:3 picture sits in the middle, undistorted: the bands above
        // and below it are clear.
        const int side = image.width();
        // At a side of 1024 the picture is 768 high, leaving 128 clear rows above and below. The
        // middle column is sampled at the top, the bottom and the centre.
        QCOMPARE(qAlpha(image.pixel(side / 2, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(side / 2, side - 1)), 0);
        QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
        found.insert(kind, side);
        at += length;
    }
    // Comparing whole maps catches a missing kind, an unexpected one and a wrong size alike.
    QCOMPARE(found, wanted);
}

// QIcon needs a GUI application object, which this macro creates when Qt GUI is linked.
QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
