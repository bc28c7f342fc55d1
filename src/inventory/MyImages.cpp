#include "inventory/MyImages.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QString>
#include <iterator>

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

namespace {
// The program's icon in every size drawn for it, each picture read when a size is first asked for:
// a large font or a high-density screen gets a crisp picture and not a scaled 48-pixel one, and a
// start-up pays only for the sizes its window system takes.
class SizedIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new SizedIconEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> out;
        for (const int s : sizes)
            out << QSize(s, s);
        return out;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int s = pick(std::min(size.width(), size.height()));
        return QSize(s, s).boundedTo(size);
    }
    // The size is in device pixels (a 32-pixel icon at 1.5 asks for 48).
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int want = std::min(size.width(), size.height());
        QPixmap p = picture(pick(want));
        if (p.width() > want && want > 0)
            p = p.scaled(want, want, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return p;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    static constexpr int sizes[] = {16, 32, 48, 64, 128, 256};
    // The smallest size drawn that is at least `want` pixels, else the largest.
    static int pick(int want)
    {
        for (const int s : sizes)
            if (s >= want)
                return s;
        return sizes[std::size(sizes) - 1];
    }
    QPixmap picture(int size)
    {
        QPixmap& p = read_[size];
        if (p.isNull()) {
            QImageReader reader(QStringLiteral(":/icons/tesk-%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            p = QPixmap::fromImage(reader.read());
        }
        return p;
    }
    QHash<int, QPixmap> read_;
};
} // namespace

QIcon windowIcon()
{
    return QIcon(new SizedIconEngine);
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
