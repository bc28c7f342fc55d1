#include "layouts/MyImages.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <QString>

namespace MyImages {
QPixmap image(Index index)
{
    static const char* const names[] = {"Icon", "action", "actionDone", "analysis"};
    const QString path = QStringLiteral(":/MyImages/%1.png").arg(QLatin1String(names[index]));
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    // The images are PNG files: read as such. Left to guess the format, Qt would first load
    // every image-format plugin of the machine to ask each of them.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QIcon icon(Index index)
{
    return QIcon(image(index));
}

QIcon windowIcon()
{
    // Every size drawn for the program, so that a large font or a high-density screen gets a
    // crisp picture and not a scaled 48-pixel one.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QImageReader reader(QStringLiteral(":/icons/tesk-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
} // namespace MyImages

// Outside any namespace, as the resource's initialiser must be.
static void initImages()
{
    Q_INIT_RESOURCE(MyImages);
}

void registerImages()
{
    initImages();
    QApplication::setWindowIcon(MyImages::windowIcon());
}
