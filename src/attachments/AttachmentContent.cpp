#include "attachments/AttachmentContent.h"

#include "attachments/AttachmentStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace attachmentContent {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("AttachmentStore", text);
}

std::nullopt_t refuse(AttachmentError* error, const QString& message, const QString& detail = {})
{
    if (error)
        *error = {message, detail};
    return std::nullopt;
}
} // namespace

std::optional<QByteArray> readAttachable(const QString& filePath, qint64 maxSize,
                                         AttachmentError* error)
{
    const QFileInfo info(filePath);
    if (!info.isFile())
        return refuse(error, tr("%1 is not a file.").arg(quoted(filePath)));
    const QString tooLarge =
        tr("%1 is larger than 50 MB and can't be attached.").arg(quoted(filePath));
    if (info.size() > maxSize)
        return refuse(error, tooLarge);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(error, tr("%1 can't be read.").arg(quoted(filePath)), file.errorString());
    // At most one byte more than allowed: a file that grew meanwhile is refused as well.
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(error, tr("%1 can't be read.").arg(quoted(filePath)), file.errorString());
    if (bytes.size() > maxSize)
        return refuse(error, tooLarge);
    return bytes;
}

QString quoted(const QString& path)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString mimeType(const QString& fileName, const QByteArray& bytes)
{
    const QMimeDatabase db;
    const QMimeType byName = db.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (bytes.isEmpty())
        return byName.name();
    const QMimeType byContent = db.mimeTypeForData(bytes);
    const QString plain = QStringLiteral("text/plain");
    if (byContent.name() == plain)
        return byName.inherits(plain) ? byName.name() : plain;
    return byContent.name();
}

namespace {

// Whether the JPEG's bytes end with its end-of-image marker (trailing padding aside): a file
// cut short is decoded with its missing part painted grey, which is no picture of it.
bool jpegComplete(const QByteArray& bytes)
{
    qsizetype end = bytes.size();
    while (end > 0 && (bytes.at(end - 1) == '\0' || bytes.at(end - 1) == '\n' ||
                       bytes.at(end - 1) == '\r' || bytes.at(end - 1) == ' '))
        --end;
    return end >= 4 && uchar(bytes.at(end - 2)) == 0xFF && uchar(bytes.at(end - 1)) == 0xD9;
}

} // namespace

QImage thumbnail(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return {};
    const QByteArray format = reader.format().toLower();
    if ((format == "jpeg" || format == "jpg") && !jpegComplete(bytes))
        return {};
    // Decoding straight to the small size saves reading a large photo whole (JPEG); the box is
    // square, so the size before the turn fits as well as the size after it.
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > thumbnailSide || full.height() > thumbnailSide))
        reader.setScaledSize(full.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > thumbnailSide || image.height() > thumbnailSide)
        image = image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QImage fromPng(const QByteArray& png)
{
    if (png.isEmpty())
        return {};
    QImage image;
    image.loadFromData(png, "PNG");
    return image;
}

} // namespace attachmentContent
