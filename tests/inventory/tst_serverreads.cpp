// The inventory's reads on a PostgreSQL server give the rows the file gives, in the same order:
// the same data in a file and in a server database, each read run on both.
#include "PgServer.h"
#include "TestSupport.h"
#include "db/PgDialect.h"
#include "inventory/InventorySql.h"

#include <QTest>

namespace {
// Names in both cases, a manufacturer without a name, a game without one, a game whose
// manufacturer is gone, a board without location, a 64-bit key, two boards of one game, rows
// updated after they were written.
const char* const kRows[] = {
    "insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom'), (2, 'atari'), (3, null), (4, 'Atari')",
    "insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'Strider'), (2, 1, 'Forgotten "
    "Worlds'), "
    "(3, 2, 'Gauntlet'), (4, 3, 'Metal Slug'), (5, 4, 'gauntlet II'), (6, 9, 'Lost'), (7, 4, null)",
    "insert into PCB_TYPE(ID, LABEL) values (1, 'Original'), (2, 'Bootleg'), (3, 'Conversion')",
    "insert into PCB_STATE(ID, LABEL, INK, PAPER) values (1, 'Fully working', 16777215, 32768), "
    "(4, 'Work in progress', 0, 65535), (8, 'Untested', 0, 12632256)",
    "insert into PCB_FAULT(ID, LABEL) values (1, 'Other'), (2, null), (3, 'Graphics'), "
    "(4, 'graphics'), (5, 'Doesn''t boot')",
    "insert into LOCATION(ID, LABEL) values (1, 'Shelf'), (2, 'Attic')",
    "insert into ORIGIN(ID, NAME, ORIGIN) values (1, 'Bought', 'eBay'), (2, 'Gift', null)",
    // A server writes an updated row anew, after the others.
    "update PCB_STATE set INK = INK where ID = 1",
    "update PCB_TYPE set LABEL = LABEL where ID = 1",
    "update LOCATION set LABEL = LABEL where ID = 1",
    "update ORIGIN set NAME = NAME where ID = 1",
    "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, LOCATION_ID) "
    "values (1, 1, 1, 1, '1:1;3:0;', 'a', 1), (2, 2, 2, 4, '1:0;3:1;', null, null), "
    "(3, 3, 1, 4, '3:1;5:1;', 't', 2), (4, 4, 3, 8, null, null, 9), (5, 5, 1, 1, '5:1;', 'x', 1), "
    "(6, 6, 1, 1, null, 'lost', 1), (7, 7, 1, 4, '3:1;', null, null), "
    "(9007199254740993, 1, 1, 8, '3:1;', 'big', 1)",
    "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
    "values (1, 1, 0, '2012-03-05 14:07:00', 'first', '0', 0), (2, 1, 1, null, 'undated', '1', 1), "
    "(3, 1, 1, '2011-01-01 00:00:00', 'older', null, 1), (4, 1, 0, '2012-03-05 14:07:00', 'same "
    "time', "
    "'0', 0), (5, 2, 0, '2010-01-01 00:00:00', 'other board', '0', 0)",
};

// A row as psql prints it, NULL as nothing.
QStringList fileRows(TestDb& db, const QString& sql)
{
    QStringList out = db.rows(sql);
    for (QString& r : out) {
        QStringList cells = r.split(u'|');
        for (QString& c : cells)
            if (c == QLatin1String("<null>"))
                c.clear();
        r = cells.join(u'|');
    }
    return out;
}
} // namespace

class TestServerReads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameRowsInTheSameOrder_data();
    void sameRowsInTheSameOrder();

private:
    PgServer server_;
    QString db_;
};

void TestServerReads::initTestCase()
{
    if (!server_.start())
        return;
    db_ = server_.createDatabase();
    QStringList all = PgDialect::schemaStatements({});
    for (const char* r : kRows)
        all << QLatin1String(r);
    if (db_.isEmpty() || !server_.psql(db_, all.join(QStringLiteral(";\n"))))
        QFAIL(qPrintable(server_.reason()));
}

void TestServerReads::sameRowsInTheSameOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("server");
    struct List {
        const char* name;
        RecordId state;
        QList<RecordId> faults;
        bool ascending;
    } const lists[] = {
        {"every board", 0, {}, true},          {"every board, descending", 0, {}, false},
        {"a state and a fault", 4, {3}, true}, {"two faults, descending", 0, {3, 5}, false},
        {"a state nobody is in", 2, {}, true},
    };
    // Each read written once, in the file's dialect and in the server's.
    const SqlDialect file = SqlDialect::file(), server = SqlDialect::server();
    for (const List& l : lists)
        QTest::newRow(l.name) << pcbListQuery(l.state, l.faults, l.ascending, file)
                              << pcbListQuery(l.state, l.faults, l.ascending, server);
    QTest::newRow("a board's tree") << actionTreeQuery(1, file) << actionTreeQuery(1, server);
    QTest::newRow("editor's games") << EditorLists::games(file) << EditorLists::games(server);
    QTest::newRow("editor's fault kinds")
        << EditorLists::faultKinds(file) << EditorLists::faultKinds(server);
    QTest::newRow("list's fault kinds")
        << listFaultKindsSelect(file).text << listFaultKindsSelect(server).text;
    // Rows the server has moved (an update writes a row anew) still come in key order.
    QTest::newRow("editor's states") << EditorLists::states(file) << EditorLists::states(server);
    QTest::newRow("list's states") << listStatesSelect(file).text << listStatesSelect(server).text;
    QTest::newRow("editor's types") << EditorLists::types(file) << EditorLists::types(server);
    QTest::newRow("editor's locations")
        << EditorLists::locations(file) << EditorLists::locations(server);
    QTest::newRow("editor's origins")
        << EditorLists::origins(file) << EditorLists::origins(server);
}

void TestServerReads::sameRowsInTheSameOrder()
{
    QFETCH(QString, file);
    QFETCH(QString, server);
    PG_SERVER_OR_SKIP(server_);
    TestDb db(false);
    for (const char* r : kRows)
        QVERIFY_SQL(db.session().execute(QLatin1String(r)));
    QString out;
    QVERIFY2(server_.psql(db_, server, &out), qPrintable(server_.reason()));
    const QStringList expected = fileRows(db, file);
    QVERIFY(!expected.isEmpty() ||
            QTest::currentDataTag() == QLatin1String("a state nobody is in"));
    QCOMPARE(out.split(u'\n', Qt::SkipEmptyParts), expected);
}

QTEST_GUILESS_MAIN(TestServerReads)
#include "tst_serverreads.moc"
