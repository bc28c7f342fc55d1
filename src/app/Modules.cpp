/*
 * Opens windows that live in shared libraries, looking up the entry by name when it is asked for.
 */
#include "app/Modules.h"

#include "sql/Module.h"
#include "widgets/Prompts.h"

#include <QCoreApplication>

QString statisticsModulePath()
{
    return modulePath(QStringLiteral("libtesk_statistics.so"));
}

bool runModule(const QString& path, const char* entry, const QString& window)
{
    QString error;
    // The cast is unchecked: the entry must really take no arguments and return nothing.
    auto run = reinterpret_cast<void (*)()>(moduleEntry(path, entry, &error));
    if (!run) {
        Exclamation(QCoreApplication::translate("TESK", "The window \"%1\" cannot be opened: %2\n"
                                                        "Install TESK again with all its files.")
                        .arg(window, error));
        return false;
    }
    run();
    return true;
}
