#pragma once
// What the store works out from a file: its bytes, read once, their digest, their type and a
// thumbnail.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

struct AttachmentError;

namespace attachmentContent {

// Longest side of a stored thumbnail, in pixels.
constexpr int thumbnailSide = 256;

// The bytes of a file to attach. None, with the reason in `error`, when it is no file, can't be
// read, or holds more than `maxSize` bytes (also when it grew to that while it was read).
std::optional<QByteArray> readAttachable(const QString& filePath, qint64 maxSize,
                                         AttachmentError* error);

// A path as messages name it: native separators, in double quotes.
QString quoted(const QString& path);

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
