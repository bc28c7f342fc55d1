#pragma once
// What the store works out from a file's bytes: its digest, its type and its thumbnail.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace attachmentContent {

// Longest side of a stored thumbnail, in pixels.
constexpr int thumbnailSide = 256;

// The hex SHA-256 digest of the bytes.
QByteArray sha256(const QByteArray& bytes);

// The MIME type, from the content first: a specific match of the bytes wins over the name; plain
// text may be refined by the name (a ".csv" is "text/csv"); an empty file has the name's type.
QString mimeType(const QString& fileName, const QByteArray& bytes);

// A thumbnail of at most thumbnailSide pixels a side, turned by the image's EXIF orientation;
// null when the bytes are no image that can be read whole (a truncated JPEG among them).
QImage thumbnail(const QByteArray& bytes);

// The image as PNG bytes (empty for a null image), and back.
QByteArray pngBytes(const QImage& image);
QImage fromPng(const QByteArray& png);

} // namespace attachmentContent
