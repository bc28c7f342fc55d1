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
} // namespace MyImages

// Outside any namespace, as the resource's initialiser must be.
static void initImages()
{
    Q_INIT_RESOURCE(MyImages);
}

void registerImages()
{
    initImages();
    QApplication::setWindowIcon(MyImages::icon(MyImages::Icon));
}
