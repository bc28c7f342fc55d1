#include "exchange/PartFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/stat.h>

namespace {
// The process's umask, read where reading it changes nothing (setting it to learn it would race
// the other threads that make files meanwhile). Where it cannot be read, the usual 022.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // The file's size reads as 0: it is read up to a bound instead of to its end.
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.read(64 * 1024).split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok && mask <= 0777)
                return mode_t(mask);
            break;
        }
    }
    return 022;
}

// The mode a saved file gets: that of the file it replaces, else that of a new file.
mode_t savedMode(const QString& path)
{
    struct stat old{};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 0777;
    return 0666 & ~currentUmask();
}
} // namespace

QString writeThroughPart(const QString& path, const std::function<QString(const QString& part)>& write)
{
    QString part;
    {
        QTemporaryFile name(path + QStringLiteral(".part-XXXXXX"));
        name.setAutoRemove(false);
        if (!name.open())
            return QCoreApplication::translate("PartFile", "Cannot write in the folder %1: %2")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), name.errorString());
        part = name.fileName();
    }
    if (const QString error = write(part); !error.isEmpty()) {
        QFile::remove(part);
        return error;
    }
    // The part was made private; the saved file is not. When the mode cannot be set (a file system
    // without modes) the file is saved all the same.
    (void)::chmod(QFile::encodeName(part).constData(), savedMode(path));
    if (QFileInfo(part).size() == 0 ||
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return QCoreApplication::translate("PartFile", "Cannot write %1.")
            .arg(QDir::toNativeSeparators(path));
    }
    return QString();
}
