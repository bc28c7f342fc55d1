// A workshop's primary server with a streaming standby, as the README sets it up: a bench
// connected with both hosts (target_session_attrs=read-write) works on while the primary stops
// and the standby is promoted. No committed row is lost or doubled, the write during the switch
// is refused with its text, the next one is stored on the new primary, the open board list offers
// "Reload" again by itself, and a bench that only reads goes on reading from the standby.
#include "PcbsDlgFixture.h"
#include "PgServer.h"
#include "db/BoardNotify.h"
#include "inventory/MyImages.h"
#include "inventory/ReloadBar.h"
#include "sql/DbFailure.h"
#include "sql/PgSession.h"

#include <QPushButton>

class TestFailover : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { useServerBackend(nullptr); }
    void benchGoesOnAfterPromotion();

private:
    PgServer primary_;
    PgServer standby_;
};

namespace {
// One write as a bench makes it: the row and its announcement, in one transaction.
SqlResult addBoardTagged(Session& s, const QString& tag)
{
    if (const SqlResult begun = s.begin(); !begun)
        return begun;
    SqlResult r = s.execute(QStringLiteral("insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, "
                                           "TAG, LOCATION_ID, ORIGIN_ID) values (1, 1, 1, ?, 1, 0)"),
                            {tag});
    if (r)
        r = notifyBoardsChanged(&s);
    if (!r) {
        (void)s.rollback();
        return r;
    }
    return s.commit();
}

qlonglong tagged(PgServer& server, const QString& database, const QString& tag)
{
    QString out;
    if (!server.psql(database, QStringLiteral("select count(*) from PCB where TAG = '%1'").arg(tag),
                     &out))
        return -1;
    return out.trimmed().toLongLong();
}
} // namespace

void TestFailover::initTestCase()
{
    registerImages();
    PG_SERVER_OR_SKIP(primary_);
    if (!standby_.startStandbyOf(primary_))
        QSKIP(qPrintable(QStringLiteral("no standby server: ") + standby_.reason()));
    useServerBackend(&primary_);
}

void TestFailover::benchGoesOnAfterPromotion()
{
    TestDb db;
    addInventoryFixture(db);
    addBoards(db);
    const QString database = db.value("select current_database()").toString();
    // The standby has the database once it has replayed its creation.
    QTRY_COMPARE_WITH_TIMEOUT(tagged(standby_, database, QStringLiteral("S1")), qlonglong(1),
                              20000);

    const QString both = QStringLiteral("host=%1,%2 port=%3,%4 dbname=%5 user=tesk "
                                        "target_session_attrs=%6")
                             .arg(primary_.socketDir(), standby_.socketDir())
                             .arg(primary_.port())
                             .arg(standby_.port());
    Session bench, reader, onStandby;
    QVERIFY_SQL(bench.openServer(both.arg(database, QStringLiteral("read-write"))));
    QVERIFY_SQL(reader.openServer(both.arg(database, QStringLiteral("prefer-standby"))));
    QVERIFY_SQL(onStandby.openServer(standby_.conninfo(database)));
    Session::setDefault(&bench);
    PcbsDlg dlg;
    showExposed(dlg);
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));

    // A standby refuses a write, and says what it is.
    const SqlResult refused = addBoardTagged(onStandby, QStringLiteral("refused"));
    QCOMPARE(dbFailureKind(refused.error(), QString()), DbFailureKind::Standby);
    QVERIFY2(dbFailureAdvice(DbFailureKind::Standby, DbStep::Save, SessionKind::Postgres)
                 .startsWith(QStringLiteral("This server only reads: it is a standby.")),
             "the standby's advice");

    QVERIFY(addBoardTagged(bench, QStringLiteral("before")));
    primary_.stop();

    // During the switch there is no server that writes: the write is refused as a lost
    // connection, and nothing of it is stored anywhere.
    const SqlResult during = addBoardTagged(bench, QStringLiteral("during"));
    QVERIFY(!during);
    QCOMPARE(dbFailureKind(during.error(), QString()), DbFailureKind::ConnectionLost);
    // The reader goes on from the standby.
    Sql read(&reader);
    QVERIFY2(read.execute(QStringLiteral("select count(*) from PCB where TAG = 'before'")),
             qPrintable(read.error().text));
    QVERIFY(read.fetch());
    QCOMPARE(read[0].toLongLong(), qlonglong(1));

    QVERIFY2(standby_.promote(), qPrintable(standby_.reason()));
    // The list's connection is made again on the new primary by itself: it offers "Reload".
    QTRY_VERIFY_WITH_TIMEOUT(dlg.reloadBar()->isVisible(), 20000);
    QTest::mouseClick(dlg.reloadBar()->button(), Qt::LeftButton);
    QVERIFY(!dlg.reloadBar()->isVisible());

    // The next write is stored on the new primary, once.
    const SqlResult after = addBoardTagged(bench, QStringLiteral("after"));
    QVERIFY2(after.ok(), qPrintable(after.text()));
    QCOMPARE(tagged(standby_, database, QStringLiteral("before")), qlonglong(1));
    QCOMPARE(tagged(standby_, database, QStringLiteral("after")), qlonglong(1));
    QCOMPARE(tagged(standby_, database, QStringLiteral("during")), qlonglong(0));
    QCOMPARE(tagged(standby_, database, QStringLiteral("refused")), qlonglong(0));

    // Another bench's write on the new primary is heard by the list again.
    Session other;
    QVERIFY_SQL(other.openServer(both.arg(database, QStringLiteral("read-write"))));
    QVERIFY(addBoardTagged(other, QStringLiteral("theirs")));
    QTRY_VERIFY(dlg.reloadBar()->isVisible());
    Session::setDefault(&db.session());
}

QTEST_MAIN(TestFailover)
#include "tst_failover.moc"
