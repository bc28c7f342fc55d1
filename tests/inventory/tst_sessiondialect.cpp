// A read takes its text from the session it runs on, not from the default session: a board's
// tree read on a server while the default session is a file, and on a file while the default
// session is a server.
#include "PgServer.h"
#include "TestSupport.h"
#include "db/PgDialect.h"
#include "inventory/ActionTree.h"

#include <QTest>

namespace {
// An undated entry between two dated ones: the file orders it first, a server's plain order
// would put it last.
const char* const kActions =
    "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
    "values (1, 1, 0, '2012-03-05 14:07:00', 'later', '0', 0), (2, 1, 0, null, 'undated', '0', 0), "
    "(3, 1, 1, '2011-01-01 00:00:00', 'older', '0', 1)";
} // namespace

class TestSessionDialect : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readOnTheSessionItRunsOn_data();
    void readOnTheSessionItRunsOn();

private:
    PgServer server_;
    QString db_;
};

void TestSessionDialect::initTestCase()
{
    if (!server_.start())
        return;
    db_ = server_.createDatabase();
    QStringList all = PgDialect::schemaStatements({});
    all << QLatin1String(kActions);
    if (db_.isEmpty() || !server_.psql(db_, all.join(QStringLiteral(";\n"))))
        QFAIL(qPrintable(server_.reason()));
}

void TestSessionDialect::readOnTheSessionItRunsOn_data()
{
    QTest::addColumn<bool>("onTheServer"); // where the read runs; the default session is the other
    QTest::addColumn<QString>("text");
    QTest::newRow("on a server, the default a file")
        << true
        << "select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION where PCB_ID = 1 order by "
           "ACTION_DATE nulls first, ID";
    QTest::newRow("on a file, the default a server")
        << false
        << "select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION where PCB_ID = 1 order by "
           "ACTION_DATE, ID";
}

void TestSessionDialect::readOnTheSessionItRunsOn()
{
    QFETCH(bool, onTheServer);
    QFETCH(QString, text);
    PG_SERVER_OR_SKIP(server_);
    TestDb file(false);
    QVERIFY_SQL(file.session().execute(QLatin1String(kActions)));
    Session server;
    QVERIFY_SQL(server.openServer(server_.conninfo(db_)));

    Session& runs = onTheServer ? server : file.session();
    Session::setDefault(onTheServer ? &file.session() : &server);
    QStringList traced;
    runs.setTrace([&](const QString& sql) { traced << sql; });
    QList<ActionLink> links;
    SqlResult outcome;
    const bool read = readActionLinks(1, links, &runs, &outcome);
    runs.setTrace(nullptr);
    Session::setDefault(&file.session());

    QVERIFY2(read, qPrintable(outcome.text()));
    QCOMPARE(traced, QStringList{text});
    QList<RecordId> ids;
    for (const ActionLink& l : links)
        ids << l.id;
    QCOMPARE(ids, (QList<RecordId>{2, 3, 1}));
}

QTEST_GUILESS_MAIN(TestSessionDialect)
#include "tst_sessiondialect.moc"
