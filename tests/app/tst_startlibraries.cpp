// What a start on the file loads: not the server's client library (and the two dozen libraries it
// brings), which comes only with the first server session and then works as linked in.
#include "app/Startup.h"
#include "app/TESK.h"
#include "sql/Session.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <dlfcn.h>

namespace {
bool clientLibraryLoaded()
{
    void* h = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h); // gives back only the reference this look took
    return h != nullptr;
}
} // namespace

class TestStartLibraries : public QObject {
    Q_OBJECT
private slots:
    void serverLibraryComesWithTheFirstServerSession();
};

void TestStartLibraries::serverLibraryComesWithTheFirstServerSession()
{
    QVERIFY(!clientLibraryLoaded());
    QTemporaryDir dir;
    QVERIFY(runTesk(dir.filePath(QStringLiteral("TESK.db")), [](TESK& w) {
        QTimer::singleShot(0, &w, [&w] { w.close(); });
    }));
    QVERIFY2(!clientLibraryLoaded(), "the start on a file loaded the server's client library");

    // No server listens in an empty folder: the library itself says the connection failed.
    Session server;
    const SqlResult opened = server.openServer(
        QStringLiteral("host=%1 port=1 dbname=tesk connect_timeout=2").arg(dir.path()));
    QVERIFY(!opened);
    const QString why = opened.text();
    QVERIFY2(why.startsWith(QStringLiteral("Cannot connect to the server: ")), qPrintable(why));
    QVERIFY2(why.contains(dir.path()), qPrintable(why)); // libpq names the socket it tried
    QVERIFY(clientLibraryLoaded());
}

QTEST_MAIN(TestStartLibraries)
#include "tst_startlibraries.moc"
