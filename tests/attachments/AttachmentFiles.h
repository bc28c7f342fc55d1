#pragma once
// Files for the attachment tests: pictures made on the spot and a JPEG with an EXIF orientation.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

namespace attachmentFiles {

// A picture of the size, its left half `left` and its right half `right`, in the format.
inline QByteArray picture(const char* format, int width, int height, QColor left = Qt::red,
                          QColor right = Qt::blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(right);
    QPainter(&image).fillRect(0, 0, width / 2, height, left);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// The JPEG with an EXIF block whose orientation tag is `orientation` (6: turn a quarter clockwise).
inline QByteArray withExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    // APP1 "Exif": a big-endian TIFF header and one IFD holding the orientation alone.
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2A\0\0\0\x08", 8);
    exif += QByteArray("\0\x01", 2);                 // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // orientation, SHORT, count 1
    exif += char(orientation >> 8);
    exif += char(orientation & 0xFF);
    exif += QByteArray("\0\0", 2);
    exif += QByteArray("\0\0\0\0", 4); // no next IFD
    const int length = int(exif.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Writes the bytes to dir/name and returns the path (fails the test when it cannot).
inline QString write(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write %1").arg(path)), __FILE__, __LINE__);
    return path;
}

} // namespace attachmentFiles
