#include "exchange/PartFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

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
    if (QFileInfo(part).size() == 0 ||
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return QCoreApplication::translate("PartFile", "Cannot write %1.")
            .arg(QDir::toNativeSeparators(path));
    }
    return QString();
}
