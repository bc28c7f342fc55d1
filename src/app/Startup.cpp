#include "app/Startup.h"

#include "app/TESK.h"
#include "db/Schema.h"
#include "layouts/MyImages.h"
#include "toolkit/AppStyle.h"
#include "toolkit/FileCheck.h"
#include "toolkit/Session.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

static void initImages()
{
    Q_INIT_RESOURCE(MyImages);
}

void registerImages()
{
    initImages();
    QApplication::setWindowIcon(MyImages::icon(MyImages::Icon));
}

QString defaultDatabasePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TESK.db"));
}

bool runTesk(const QString& databasePath, void (*beforeRun)(TESK&))
{
    Session session;
    if (!session.open(databasePath)) {
        const QByteArray msg =
            QCoreApplication::translate("TESK", "Can't create or open database file\n").toUtf8();
        std::fwrite(msg.constData(), 1, size_t(msg.size()), stdout);
        std::fflush(stdout);
        return false;
    }
    Session::setDefault(&session);
    upgradeSchema(&session);
    installAppStyle();
    registerImages();
    {
        TESK tesk;
        if (beforeRun)
            beforeRun(tesk);

        checkFileWhenShown(&tesk, databasePath); // in the background, once the window is shown

        tesk.run();
    }
    return true; // the session closes and uninstalls itself here
}
