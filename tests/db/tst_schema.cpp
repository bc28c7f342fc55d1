// The statements sent at start-up, the schema they leave, and the seed rows.
#include "DbLock.h"
#include "FileFault.h"
#include "TestSupport.h"
#include "db/Schema.h"
#include "db/Seed.h"
#include "sql/SqlSchema.h"

#include <QTest>
#include <optional>

namespace {
// The order and the spelling, double spaces included, are compared exactly with the recorded
// trace, so a change to the start-up script must be mirrored here. Each table is created with its
// ID alone and gets its other columns one statement at a time. A file that already has the table
// then fails only the statements for what it has and still gains the columns it lacks.
const char* const kUpgrade[] = {
    "create table MAKER (  ID integer primary key )",
    "alter table MAKER add  MAKER_NAME text",
    "create table GAME (  ID integer primary key )",
    "alter table GAME add  MAKER_ID integer",
    "alter table GAME add  GAME_NAME text",
    "create table PCB_TYPE (  ID integer primary key )",
    "alter table PCB_TYPE add  LABEL text",
    "create table PCB_STATE (  ID integer primary key )",
    "alter table PCB_STATE add  LABEL text",
    "alter table PCB_STATE add  INK integer",
    "alter table PCB_STATE add  PAPER integer",
    "create table PCB_FAULT (  ID integer primary key )",
    "alter table PCB_FAULT add  LABEL text",
    "create table PCB (  ID integer primary key )",
    "alter table PCB add  GAME_ID integer",
    "alter table PCB add  PCB_TYPE_ID integer",
    "alter table PCB add  PCB_STATE_ID integer",
    "alter table PCB add  PCB_FAULT_OPTION text",
    "alter table PCB add  TAG text",
    "alter table PCB add  LOCATION_ID integer",
    "alter table PCB add  ORIGIN_ID integer",
    "alter table PCB add  LAST_TEST_DATE date",
    "create table PCB_ACTION (  ID integer primary key )",
    "alter table PCB_ACTION add  PCB_ID integer",
    "alter table PCB_ACTION add  PARENT_ID integer",
    "alter table PCB_ACTION add  ACTION_DATE datetime",
    "alter table PCB_ACTION add  COMMENTARY text",
    "alter table PCB_ACTION add  FINISHED text",
    "alter table PCB_ACTION add  ACTION_TYPE integer",
    "create table LOCATION (  ID integer primary key )",
    "alter table LOCATION add  LABEL text",
    "create table ORIGIN (  ID integer primary key )",
    "alter table ORIGIN add  NAME text",
    "alter table ORIGIN add  ORIGIN text",
    "alter table ORIGIN add  COMMENTARY text",
};
// These come after all the tables and columns, because SQLite refuses an index on a column that
// does not exist yet.
const char* const kIndexes[] = {
    "create index IDX_MAKER$MAKER_NAME on MAKER(MAKER_NAME)",
    "create index IDX_GAME$GAME_NAME on GAME(GAME_NAME)",
    "create index IDX_PCB_TYPE$LABEL on PCB_TYPE(LABEL)",
    "create index IDX_PCB_STATE$LABEL on PCB_STATE(LABEL)",
    "create index IDX_PCB_FAULT$LABEL on PCB_FAULT(LABEL)",
    "create index IDX_PCB$TAG on PCB(TAG)",
    "create index IDX_PCB$LAST_TEST_DATE on PCB(LAST_TEST_DATE)",
    "create index IDX_PCB_ACTION$ACTION_DATE on PCB_ACTION(ACTION_DATE)",
    "create index IDX_PCB_ACTION$COMMENTARY on PCB_ACTION(COMMENTARY)",
    "create index IDX_PCB_ACTION$ACTION_TYPE on PCB_ACTION(ACTION_TYPE)",
    "create index IDX_LOCATION$LABEL on LOCATION(LABEL)",
    "create index IDX_ORIGIN$NAME on ORIGIN(NAME)",
    "create index IDX_ORIGIN$ORIGIN on ORIGIN(ORIGIN)",
    "create index IDX_ORIGIN$COMMENTARY on ORIGIN(COMMENTARY)",
};

// Builds the trace of a first start: 35 table and column statements, 14 index statements, then 6,
// 11 and 9 for the three seeded tables, 75 in all. Inserts appear with their question marks, not
// with the values bound to them.
QStringList expectedStartup()
{
    QStringList s;
    for (const char* t : kUpgrade)
        s << QString::fromLatin1(t);
    for (const char* t : kIndexes)
        s << QString::fromLatin1(t);
    // Each table's seed rows in a transaction of their own.
    s << QStringLiteral("select * from PCB_TYPE;") << QStringLiteral("begin");
    // One insert per seed row, so a row added to or taken from the defaults changes this count as
    // well as the lists in seedRows().
    for (int i = 0; i < 3; ++i)
        s << QStringLiteral("insert into PCB_TYPE(ID, LABEL) values (?, ?)");
    s << QStringLiteral("commit") << QStringLiteral("select * from PCB_STATE;") << QStringLiteral("begin");
    for (int i = 0; i < 8; ++i)
        s << QStringLiteral("insert into PCB_STATE(ID, LABEL, INK, PAPER) values (?, ?, ?, ?)");
    s << QStringLiteral("commit") << QStringLiteral("select * from PCB_FAULT;") << QStringLiteral("begin");
    for (int i = 0; i < 6; ++i)
        s << QStringLiteral("insert into PCB_FAULT(ID, LABEL) values (?, ?)");
    s << QStringLiteral("commit");
    return s;
}

// Everything SQLite reports of the schema, plus the rows of the seeded tables.
QStringList snapshot(Session& s)
{
    // The result is meant for comparing two moments of one database. A query that fails gives an
    // empty list, even when rows were already gathered.
    QStringList out;
    Sql q(&s);
    // The sql column holds the text of each table's definition, which SQLite rewrites when a
    // column is added. A changed column therefore shows up here without a look at each table.
    if (!q.execute(
            QStringLiteral("select type, name, tbl_name, sql from sqlite_master order by name")))
        return {};
    while (q.fetch())
        out << QStringLiteral("%1|%2|%3|%4").arg(
                   q[0].toString(), q[1].toString(), q[2].toString(), q[3].toString());
    for (const char* t : {"PCB_TYPE", "PCB_STATE", "PCB_FAULT"}) {
        // A table name cannot be bound as a parameter, so it is put into the text; the names come
        // from the fixed list above. Ordering by ID keeps two snapshots comparable, as SQL
        // promises no row order without it.
        if (!q.execute(QStringLiteral("select * from %1 order by ID").arg(QLatin1String(t))))
            return {};
        while (q.fetch()) {
            QStringList cells;
            // All columns are taken, whatever their number. A null becomes an empty string, so
            // null and empty text look the same in a snapshot.
            for (const QVariant& v : q.row())
                cells << v.toString();
            out << cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

QStringList columns(Session& s, const QString& table)
{
    QStringList out;
    Sql q(&s);
    if (!q.execute(QStringLiteral("select name, type, pk from pragma_table_info(?) order by cid"),
                   {table}))
        return {};
    // SQLite keeps a column's type as it was written, hence the lower case before comparing. Its
    // pk value is 0 outside the primary key and the column's position within the key otherwise, so
    // any non-zero value earns the suffix.
    while (q.fetch())
        out << QStringLiteral("%1 %2%3").arg(q[0].toString(), q[1].toString().toLower(),
                                             q[2].toInt() ? QStringLiteral(" pk") : QString());
    return out;
}
} // namespace

// Qt Test runs the private slots in the order declared, and a slot whose name ends in _data
// supplies the rows for the test of the same name, which then runs once per row. The tests that
// need a database make their own, so none depends on what another left behind.
class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void startupSendsExactlyTheseStatements();
    void scriptRunnerCutsStatements_data();
    void scriptRunnerCutsStatements();
    void firstStartCreatesTheFullSchema_data();
    void firstStartCreatesTheFullSchema();
    void secondStartChangesNothing();
    void olderFileIsCompleted();
    void upgradeJudgesEachFailure_data();
    void upgradeJudgesEachFailure();
    void seedRows();
    void emptiedTableIsSeededAgain();
    void idsAreGivenAgainAfterTheLargestIsDeleted();
};

void TestSchema::startupSendsExactlyTheseStatements()
{
    TestDb db(false);
    // TestDb already ran the scripts once; start from a file of our own to see a first start.
    QTemporaryDir dir;
    Session s;
    QVERIFY(s.open(dir.filePath(QStringLiteral("TESK.db"))));
    // seedDefaults() takes no session, so the new file has to be the default one while it runs.
    Session::setDefault(&s);
    QStringList trace;
    // The trace is set only after the file is open, so that it holds nothing but what the upgrade
    // and the seeding send.
    s.setTrace([&trace](const QString& t) { trace << t; });
    QVERIFY_SQL(upgradeSchema(&s));
    seedDefaults();
    // The default goes back before the comparison: QCOMPARE leaves the function on a mismatch, and
    // s is destroyed before db.
    Session::setDefault(&db.session());
    QCOMPARE(trace, expectedStartup());
}

// The expected statements carry neither their closing semicolon nor the line breaks around them. A
// last statement without a semicolon still counts, as "b" in the second row, and a semicolon
// inside quotes or parentheses does not cut. Pieces with nothing in them are dropped, so "\n;\n"
// gives an empty list.
void TestSchema::scriptRunnerCutsStatements_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("plain") << "a;\nb;\n" << QStringList{"a", "b"};
    QTest::newRow("carriage returns") << "a;\r\n\r\nb" << QStringList{"a", "b"};
    QTest::newRow("quoted semicolon") << "insert into T values ('x;y');c"
                                      << QStringList{"insert into T values ('x;y')", "c"};
    QTest::newRow("parentheses") << "create trigger t (a; b);d" << QStringList{"create trigger t (a; b)", "d"};
    QTest::newRow("empty") << "\n;\n" << QStringList{};
}

void TestSchema::scriptRunnerCutsStatements()
{
    QFETCH(QString, script);
    QFETCH(QStringList, statements);
    QCOMPARE(cutScript(script), statements);
}

// Six of the nine tables are listed column by column; PCB_TYPE, PCB_FAULT and LOCATION are covered
// here only by the count of tables, and by their statements in kUpgrade.
void TestSchema::firstStartCreatesTheFullSchema_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("cols");
    QTest::newRow("MAKER") << "MAKER" << QStringList{"ID integer pk", "MAKER_NAME text"};
    QTest::newRow("GAME") << "GAME" << QStringList{"ID integer pk", "MAKER_ID integer", "GAME_NAME text"};
    QTest::newRow("PCB_STATE") << "PCB_STATE"
                               << QStringList{"ID integer pk", "LABEL text", "INK integer", "PAPER integer"};
    QTest::newRow("PCB") << "PCB"
                         << QStringList{"ID integer pk",         "GAME_ID integer",
                                        "PCB_TYPE_ID integer",   "PCB_STATE_ID integer",
                                        "PCB_FAULT_OPTION text", "TAG text",
                                        "LOCATION_ID integer",   "ORIGIN_ID integer",
                                        "LAST_TEST_DATE date"};
    QTest::newRow("PCB_ACTION") << "PCB_ACTION"
                                << QStringList{"ID integer pk",         "PCB_ID integer",
                                               "PARENT_ID integer",     "ACTION_DATE datetime",
                                               "COMMENTARY text",       "FINISHED text",
                                               "ACTION_TYPE integer"};
    QTest::newRow("ORIGIN") << "ORIGIN"
                            << QStringList{"ID integer pk", "NAME text", "ORIGIN text", "COMMENTARY text"};
}

void TestSchema::firstStartCreatesTheFullSchema()
{
    QFETCH(QString, table);
    QFETCH(QStringList, cols);
    TestDb db;
    QCOMPARE(columns(db.session(), table), cols);
    // Exact counts work because the keys are plain "integer primary key". With AUTOINCREMENT
    // SQLite would add its own sqlite_sequence table, and another kind of key would bring an
    // automatic index into the second count.
    QCOMPARE(db.value(QStringLiteral("select count(*) from sqlite_master where type = 'table'")).toInt(), 9);
    QCOMPARE(db.value(QStringLiteral("select count(*) from sqlite_master where type = 'index'")).toInt(), 14);
}

void TestSchema::secondStartChangesNothing()
{
    TestDb db;
    // snapshot() reads the rows of the seeded tables only, so this PCB row is checked by itself at
    // the end.
    QVERIFY(SqlExecute(SqlInsert(SqlId("PCB"))(SqlId("TAG"), QStringLiteral("kept"))));
    const QStringList before = snapshot(db.session());
    // Every statement fails on a complete file, for its table, column or index being there:
    // the start goes on all the same.
    QVERIFY_SQL(upgradeSchema(&db.session()));
    seedDefaults();
    QCOMPARE(snapshot(db.session()), before);
    QCOMPARE(db.value(QStringLiteral("select TAG from PCB")).toString(), QStringLiteral("kept"));
}

void TestSchema::olderFileIsCompleted()
{
    QTemporaryDir dir;
    Session s;
    QVERIFY(s.open(dir.filePath(QStringLiteral("TESK.db"))));
    // A PCB table without LAST_TEST_DATE but with a column the upgrade does not know. Its create
    // statement fails because the table is there, and the later "add" statements must still be
    // tried.
    QVERIFY(s.execute(QStringLiteral("create table PCB ( ID integer primary key, GAME_ID integer, "
                                     "PCB_TYPE_ID integer, PCB_STATE_ID integer, PCB_FAULT_OPTION text, "
                                     "TAG text, LOCATION_ID integer, ORIGIN_ID integer, EXTRA blob )")));
    QVERIFY(s.execute(QStringLiteral("insert into PCB(TAG, EXTRA) values ('old', 'x')")));
    QVERIFY_SQL(upgradeSchema(&s));
    QStringList cols = columns(s, QStringLiteral("PCB"));
    // SQLite appends an added column, so the new one stands after EXTRA and not where kUpgrade
    // would place it in a new file.
    QCOMPARE(cols.last(), QStringLiteral("LAST_TEST_DATE date"));
    QVERIFY(cols.contains(QStringLiteral("EXTRA blob"))); // unknown columns are left alone
    Sql q(&s);
    QVERIFY(q.execute(QStringLiteral("select TAG, LAST_TEST_DATE from PCB")) && q.fetch());
    QCOMPARE(q[0].toString(), QStringLiteral("old"));
    // The column is added without a default, so rows that were there before read null in it.
    QVERIFY(q[1].isNull());
    // The index can exist only if its column was added first, so this also shows that the upgrade
    // went on past the failures to its end.
    QVERIFY(q.execute(QStringLiteral("select count(*) from sqlite_master where name = 'IDX_PCB$LAST_TEST_DATE'")) &&
            q.fetch());
    QCOMPARE(q[0].toInt(), 1);
}

void TestSchema::upgradeJudgesEachFailure_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code"); // 0: the file is usable
    QTest::newRow("complete file") << "" << 0;
    // Each window then meets the lock itself; the start goes on.
    QTest::newRow("another program's lock") << "lock" << 0;
    // A write past the disk's room fails as SQLite's SQLITE_IOERR.
    QTest::newRow("full disk") << "full" << 10;
}

void TestSchema::upgradeJudgesEachFailure()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    Session s;
    QVERIFY_SQL(s.open(path));
    // Only the first row starts from a finished schema; the lock and the full disk meet an empty
    // file, where the first create already has to write.
    if (fault.isEmpty())
        QVERIFY_SQL(upgradeSchema(&s));
    // Optionals let a fault begin after the file was opened and last beyond the if block. Declared
    // after s, they are also destroyed before it.
    std::optional<DbLock> lock;
    std::optional<FileFault> full;
    if (fault == u"lock") {
        lock.emplace(path);
        QVERIFY2(lock->isHeld(), qPrintable(lock->errorText()));
    } else if (fault == u"full") {
        full.emplace(FileFault::DiskFull, path);
        QVERIFY(full->isApplied());
    }
    const SqlResult made = upgradeSchema(&s);
    // Lifts the disk fault once the result is in hand; on an empty optional this does nothing, so
    // the other rows may pass here too.
    full.reset();
    // SQLite's extended codes keep the primary code in the low byte. A failed write may be
    // reported as 778, and 778 & 0xff is 10, the SQLITE_IOERR expected by the row.
    QCOMPARE(made.code() & 0xff, code);
    if (code != 0) {
        QVERIFY(!made.text().isEmpty());
        QVERIFY(!made.statement().isEmpty()); // the statement that could not be written
    }
}

// Compares IDs, texts and order exactly. The apostrophe in "Doesn't boot" arrives unchanged
// because the labels are bound as parameters and not written into the SQL.
void TestSchema::seedRows()
{
    TestDb db;
    Sql q;
    QStringList rows;
    QVERIFY(q.execute(QStringLiteral("select ID, LABEL, INK, PAPER from PCB_STATE order by ID")));
    while (q.fetch())
        rows << QStringLiteral("%1 %2 %3 %4").arg(q[0].toString(), q[1].toString(), q[2].toString(),
                                                  q[3].toString());
    QCOMPARE(rows, QStringList({"1 Fully working 16777215 32768",
                                "2 Working with things to be done 0 65280",
                                "3 Incomplete 16777215 16711808", "4 Work in progress 0 65535",
                                "5 Difficulties 16777215 128", "6 Dead 16777215 0",
                                "7 For parts 0 16711935", "8 Untested 0 12632256"}));
    rows.clear();
    QVERIFY(q.execute(QStringLiteral("select ID || ' ' || LABEL from PCB_TYPE order by ID")));
    while (q.fetch())
        rows << q[0].toString();
    QCOMPARE(rows, QStringList({"1 Original", "2 Bootleg", "3 Conversion"}));
    rows.clear();
    QVERIFY(q.execute(QStringLiteral("select ID || ' ' || LABEL from PCB_FAULT order by ID")));
    while (q.fetch())
        rows << q[0].toString();
    QCOMPARE(rows, QStringList({"1 Other", "2 Controls", "3 Graphics", "4 Logical", "5 Doesn't boot",
                                "6 Sound"}));
}

// Seeding looks only at whether a table has any row, not at which defaults are missing. The
// emptied PCB_FAULT gets its six rows back with IDs 1 to 6, while PCB_STATE, still holding row 4,
// stays at one row.
void TestSchema::emptiedTableIsSeededAgain()
{
    TestDb db;
    QVERIFY(db.session().execute(QStringLiteral("delete from PCB_FAULT")));
    QVERIFY(db.session().execute(QStringLiteral("delete from PCB_STATE where ID <> 4")));
    seedDefaults();
    QCOMPARE(db.count(QStringLiteral("PCB_FAULT")), 6);
    QCOMPARE(db.value(QStringLiteral("select max(ID) from PCB_FAULT")).toInt(), 6);
    QCOMPARE(db.count(QStringLiteral("PCB_STATE")), 1);
}

// Without AUTOINCREMENT SQLite gives a new row the largest ID present plus one, and an explicit
// null counts as no ID. So 'a' gets 1 and 'b' gets 2; once 2 is deleted the largest is 1, and 'c'
// gets 2 again. An ID kept elsewhere after its row is gone can thus come to mean another row.
void TestSchema::idsAreGivenAgainAfterTheLargestIsDeleted()
{
    TestDb db(false);
    Sql q;
    QVERIFY(q.execute(QStringLiteral("insert into LOCATION(ID, LABEL) values (null, 'a')")));
    QCOMPARE(q.lastInsertId(), 1);
    QVERIFY(q.execute(QStringLiteral("insert into LOCATION(LABEL) values ('b')")));
    QVERIFY(q.execute(QStringLiteral("delete from LOCATION where ID = 2")));
    QVERIFY(q.execute(QStringLiteral("insert into LOCATION(LABEL) values ('c')")));
    QCOMPARE(q.lastInsertId(), 2);
}

// Supplies main(). The include after it is needed because a Q_OBJECT class declared in a .cpp file
// has its generated code compiled in with that file.
QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
