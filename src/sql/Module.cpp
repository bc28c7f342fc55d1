/*
 * Finds a module beside the executable, loads it and looks up an entry by name; the first step
 * that fails sets `error` and returns null.
 */
#include "sql/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QString modulePath(const QString& fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

void* moduleEntry(const QString& path, const char* entry, QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        *error = QCoreApplication::translate("Module", "%1 is missing.").arg(shown);
        return nullptr;
    }
    // Destroying a QLibrary does not unload the file, so the returned pointer stays valid after
    // this local object is gone.
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        *error = library.errorString();
        return nullptr;
    }
    void* found = reinterpret_cast<void*>(library.resolve(entry));
    if (!found)
        *error = QCoreApplication::translate("Module", "%1 has no entry %2.")
                     .arg(shown, QString::fromLatin1(entry));
    return found;
}
