#include "app/Startup.h"

#include "app/SingleInstance.h"
#include "app/TESK.h"
#include "db/Schema.h"
#include "exchange/Backup.h"
#include "layouts/MyImages.h"
#include "toolkit/AppStyle.h"
#include "toolkit/FileCheck.h"
#include "toolkit/Session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

QString defaultDatabasePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TESK.db"));
}

namespace {
bool exists(const QString& path)
{
    const QFileInfo f(path);
    return f.exists() || f.isSymLink();
}

void reportUnusableFile()
{
    const QByteArray msg =
        QCoreApplication::translate("TESK", "Can't create or open database file\n").toUtf8();
    std::fwrite(msg.constData(), 1, size_t(msg.size()), stdout);
    std::fflush(stdout);
}

// Opens the file (creating it when absent), installs the session as the default one and brings
// the schema up to date. A file whose tables cannot be made (a full disk, say) is as unusable as
// one that cannot be opened; a file that this start created for it is removed again, a file
// that was there before is never touched.
bool openDatabase(Session& session, const QString& path)
{
    const QString journal = path + QStringLiteral("-journal");
    const bool hadFile = exists(path);
    const bool hadJournal = exists(journal);
    // An older file that the upgrade is about to complete is first copied beside itself, on a
    // connection of its own; the start carries on without the copy when it cannot be made.
    QString copyError;
    copyBeforeUpgrade(path, &copyError);
    if (!copyError.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(copyError));
    if (session.open(path)) {
        Session::setDefault(&session);
        if (upgradeSchema(&session))
            return true;
        session.close();
    }
    if (!hadFile)
        QFile::remove(path);
    if (!hadJournal)
        QFile::remove(journal);
    return false;
}
} // namespace

bool runTesk(const QString& databasePath, void (*beforeRun)(TESK&))
{
    SingleInstance instance(databasePath);
    if (instance.otherIsRunning())
        return false; // the copy that runs on this file came to the front
    Session session;
    if (!openDatabase(session, databasePath)) {
        reportUnusableFile();
        return false;
    }
    installAppStyle();
    registerImages();
    {
        TESK tesk;
        instance.setWindow(&tesk);
        if (beforeRun)
            beforeRun(tesk);

        checkFileWhenShown(&tesk, databasePath); // in the background, once the window is shown

        tesk.run();
        instance.close();
    }
    return true; // the session closes and uninstalls itself here
}
