// What a start on the file loads: not the server's client library (and the two dozen libraries it
// brings), which comes only with the first server session and then works as linked in; nor the
// codes' library, which comes with the printing module at the first label.
#include "app/Startup.h"
#include "app/TESK.h"
#include "exchange/Labels.h"
#include "sql/Session.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <dlfcn.h>

namespace {
bool loaded(const char* library)
{
    void* h = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h); // gives back only the reference this look took
    return h != nullptr;
}

bool clientLibraryLoaded()
{
    return loaded("libpq.so.5");
}
} // namespace

class TestStartLibraries : public QObject {
    Q_OBJECT
private slots:
    void serverLibraryComesWithTheFirstServerSession();
    void codesLibraryComesWithTheFirstLabel();
};

void TestStartLibraries::codesLibraryComesWithTheFirstLabel()
{
    QTemporaryDir dir;
    QVERIFY(runTesk(dir.filePath(QStringLiteral("TESK.db")), [](TESK& w) {
        QTimer::singleShot(0, &w, [&w] { w.close(); });
    }));
    QVERIFY2(!loaded("libzint.so.2.11"), "the start loaded the codes' library");
    CodeMaker codes;
    QString error;
    QVERIFY2(codes.shape(CodeKind::QrCode, QStringLiteral("PCB-1"), &error), qPrintable(error));
    QVERIFY(loaded("libzint.so.2.11"));
}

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
