#pragma once
// A database file with one of its pages overwritten, as a failing disk or a careless program
// leaves it: the header still reads, the page in the middle does not.

#include <QByteArray>
#include <QFile>
#include <QString>

// The page count the file's header gives.
inline int pagesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray h = f.read(32);
    if (h.size() < 32)
        return 0;
    return (quint8(h[28]) << 24) | (quint8(h[29]) << 16) | (quint8(h[30]) << 8) | quint8(h[31]);
}

// Overwrites page `page` (counted from 1) of the file with other bytes; false when the file has
// no such page.
inline bool damagePage(const QString& path, int page)
{
    QFile f(path);
    if (page < 1 || !f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = f.read(100);
    if (header.size() < 100)
        return false;
    int size = (quint8(header[16]) << 8) | quint8(header[17]);
    if (size == 1)
        size = 65536;
    if (f.size() < qint64(page) * size)
        return false;
    QByteArray junk(size, '\0');
    for (int i = 0; i < size; ++i)
        junk[i] = char(i * 37 + 11);
    return f.seek(qint64(page - 1) * size) && f.write(junk) == size;
}
