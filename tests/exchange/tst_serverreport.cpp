// A board's report on a server shows the thumbnails of the attachments kept there, for the
// default session and for a session of the caller's.
#include "ServerFilesUtil.h"
#include "exchange/Report.h"

#include <QTest>

using namespace attachmentFiles;

class TestServerReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pg_.start(); } // the test skips with its reason when it did not start
    void cleanup() { AttachmentStore::resetInstance(); }
    void reportShowsTheServersThumbnails_data();
    void reportShowsTheServersThumbnails();

private:
    PgServer pg_;
    QTemporaryDir files_;
};

void TestServerReport::reportShowsTheServersThumbnails_data()
{
    QTest::addColumn<bool>("asDefault"); // the server is the default session
    QTest::newRow("default session") << true;
    QTest::newRow("session of its own") << false;
}

void TestServerReport::reportShowsTheServersThumbnails()
{
    QFETCH(bool, asDefault);
    PG_SERVER_OR_SKIP(pg_);
    TestDb db(false);
    Session server;
    if (!serverWithAttachments(pg_, db, server, files_.path()))
        return;
    AttachmentStore onServer(server);
    const qint64 link =
        onServer.add({3, {}}, write(files_.path(), QStringLiteral("solder side.png"),
                                    picture("PNG", 40, 30)));
    QVERIFY(link > 0);
    QVERIFY(onServer.setCaption(link, QStringLiteral("solder side")));
    AttachmentStore::resetInstance();
    if (asDefault)
        Session::setDefault(&server);
    QString html, error;
    const bool made = boardReportHtml(3, &html, &error, asDefault ? nullptr : &server);
    Session::setDefault(&db.session());
    QVERIFY2(made, qPrintable(error));
    QVERIFY2(html.contains(QStringLiteral("thumb:0")) &&
                 html.contains(QStringLiteral("solder side")),
             qPrintable(html));
}

QTEST_MAIN(TestServerReport)
#include "tst_serverreport.moc"
