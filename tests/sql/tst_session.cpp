// The session: values in and out, the outcome of each statement, the statement builder.
#include "TestSupport.h"
#include "sql/Session.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

// Runs statements against a database and checks what comes back: stored values, the outcome of
// each statement, the SQL text of the builder, and which files can be opened. Sql and SqlExecute
// are given no session, so the tests using them create a TestDb first and keep it alive
// throughout. An outcome is seen in two ways, as a returned SqlResult or through failed() and
// error() of the query that ran it. The last tests open a Session of their own on a file in a
// temporary folder.
class TestSession : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void emptyTextIsNull();
    void dateColumnsReadBackAsDates();
    void failureIsHandedBack();
    void statementMustMatchItsValues_data();
    void statementMustMatchItsValues();
    void failureBelongsToItsQuery();
    void cursorReadsColumnsAsStored();
    void builderBindsEveryValue();
    void transactionRollsBackOnFailure();
    void openRefusesFilesThatAreNotDatabases_data();
    void openRefusesFilesThatAreNotDatabases();
    void emptyFileIsANewDatabase();
};

void TestSession::roundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored"); // typeof() as SQLite reports it
    QTest::newRow("int") << QVariant(42) << "ORIGIN_ID" << "integer";
    QTest::newRow("negative colour") << QVariant(-1) << "ORIGIN_ID" << "integer";
    // SQLite converts a value to the affinity of its column, so the number 1 is stored in TAG as
    // the text '1'.
    QTest::newRow("int in a text column") << QVariant(1) << "TAG" << "text";
    QTest::newRow("text") << QVariant(QStringLiteral("Street Fighter II")) << "TAG" << "text";
    // Would end the literal and start a second statement if it were pasted into the SQL; as a
    // bound value it is plain text.
    QTest::newRow("quotes") << QVariant(QStringLiteral("it's \"x\"; drop table PCB;--")) << "TAG"
                            << "text";
    QTest::newRow("unicode") << QVariant(QStringLiteral("ストリート 🎮 עברית")) << "TAG" << "text";
    QTest::newRow("null") << QVariant() << "TAG" << "null";
}

void TestSession::roundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    TestDb db;
    Sql q;
    // A column name cannot be a parameter, so it is put into the text, while the value itself is
    // bound.
    QVERIFY(q.execute(QStringLiteral("insert into PCB(%1) values (?)").arg(column), {value}));
    const qint64 id = q.lastInsertId();
    QCOMPARE(db.value(QStringLiteral("select typeof(%1) from PCB where ID = ?").arg(column), {id})
                 .toString(),
             stored);
    QVERIFY(q.execute(QStringLiteral("select %1 from PCB where ID = ?").arg(column), {id}));
    QVERIFY(q.fetch());
    // Compared as text because the type may have changed on the way: the integer written to TAG
    // comes back as a string.
    if (value.isValid())
        QCOMPARE(q[0].toString(), value.toString());
    else
        QVERIFY(q[0].isNull());
    // The ID selects one row, so a second fetch has to report the end.
    QVERIFY(!q.fetch());
}

// A null string and an empty one are both stored as NULL. Queries for rows without a text must
// therefore use "is null", as a comparison with '' finds none of them.
void TestSession::emptyTextIsNull()
{
    TestDb db;
    QVERIFY(SqlExecute(SqlInsert(SqlId("PCB"))(SqlId("TAG"), QString())));
    QVERIFY(SqlExecute(SqlInsert(SqlId("PCB"))(SqlId("TAG"), QStringLiteral(""))));
    QCOMPARE(db.value(QStringLiteral("select count(*) from PCB where TAG is null")).toInt(), 2);
}

void TestSession::dateColumnsReadBackAsDates()
{
    TestDb db;
    Sql q;
    QVERIFY(q.execute(QStringLiteral("insert into PCB(LAST_TEST_DATE) values (?)"),
                      {QDate(2012, 3, 5)}));
    QVERIFY(q.execute(QStringLiteral("insert into PCB_ACTION(ACTION_DATE) values (?)"),
                      {QDateTime(QDate(2012, 3, 5), QTime(14, 7))}));
    QCOMPARE(db.value(QStringLiteral("select LAST_TEST_DATE from PCB")).toString(),
             QStringLiteral("2012-03-05"));
    // Appending '' makes the result an expression instead of a plain column, so the stored text
    // itself is compared. Read as a column it becomes a QDateTime, as shown below, whose text form
    // has a T between date and time.
    QCOMPARE(db.value(QStringLiteral("select ACTION_DATE || '' from PCB_ACTION")).toString(),
             QStringLiteral("2012-03-05 14:07:00"));

    QVERIFY(q.execute(QStringLiteral("select LAST_TEST_DATE from PCB")) && q.fetch());
    QCOMPARE(q[0].typeId(), int(QMetaType::QDate));
    QCOMPARE(q[0].toDate(), QDate(2012, 3, 5));
    QVERIFY(q.execute(QStringLiteral("select ACTION_DATE from PCB_ACTION")) && q.fetch());
    QCOMPARE(q[0].typeId(), int(QMetaType::QDateTime));
    QCOMPARE(q[0].toDateTime(), QDateTime(QDate(2012, 3, 5), QTime(14, 7)));

    // Text that is no date (written by another program) comes back as text, not as null.
    QVERIFY(q.execute(QStringLiteral("update PCB set LAST_TEST_DATE = 'last spring'")));
    QVERIFY(q.execute(QStringLiteral("select LAST_TEST_DATE from PCB")) && q.fetch());
    QCOMPARE(q[0], QVariant(QStringLiteral("last spring")));
}

void TestSession::failureIsHandedBack()
{
    TestDb db;
    const QString bad = QStringLiteral("select 1 from NOWHERE");
    // The same bad statement goes through both ways of running one, the session's own and the free
    // function, and both must report the same code, text and statement.
    for (const SqlResult& failed : {db.session().execute(bad), SqlExecute({bad, {}})}) {
        QVERIFY(!failed);
        QCOMPARE(failed.code(), 1); // SQLITE_ERROR
        QVERIFY(failed.text().contains(QStringLiteral("NOWHERE")));
        QCOMPARE(failed.statement(), bad);
    }
    // The next statement's outcome is its own.
    const SqlResult next = db.session().execute(QStringLiteral("select 1"));
    QVERIFY(next);
    QVERIFY(next.text().isEmpty());
}

// A statement runs only if it has as many values as parameters and nothing but blanks, semicolons
// or comments after it.
void TestSession::statementMustMatchItsValues_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::addColumn<bool>("runs");
    const QString insert = QStringLiteral("insert into PCB(TAG, ORIGIN_ID) values (?, ?)");
    QTest::newRow("one value per parameter") << insert << QVariantList{"a", 1} << true;
    QTest::newRow("a value too many") << insert << QVariantList{"a", 1, 2} << false;
    // SQLite itself would treat the unbound parameter as NULL and insert the row, so the count has
    // to be checked before it runs.
    QTest::newRow("a value too few") << insert << QVariantList{"a"} << false;
    QTest::newRow("no value") << insert << QVariantList{} << false;
    QTest::newRow("a value for no parameter")
        << QStringLiteral("insert into PCB(TAG) values ('a')") << QVariantList{1} << false;
    QTest::newRow("a closing semicolon and blanks")
        << QStringLiteral("insert into PCB(TAG) values ('a');  \n") << QVariantList{} << true;
    QTest::newRow("a comment after it")
        << QStringLiteral("insert into PCB(TAG) values ('a'); -- done") << QVariantList{} << true;
    // SQLite prepares one statement at a time and hands back the rest of the text. Without a check
    // the second insert would be dropped unnoticed.
    QTest::newRow("a second statement")
        << QStringLiteral("insert into PCB(TAG) values ('a'); insert into PCB(TAG) values ('b')")
        << QVariantList{} << false;
    // The comment must be skipped and the search continued; stopping at it would miss the delete.
    QTest::newRow("a second statement after a comment")
        << QStringLiteral("insert into PCB(TAG) values ('a'); /* x */ delete from MAKER")
        << QVariantList{} << false;
    QTest::newRow("text that is no statement after it")
        << QStringLiteral("insert into PCB(TAG) values ('a'); nonsense") << QVariantList{}
        << false;
}

void TestSession::statementMustMatchItsValues()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    QFETCH(bool, runs);
    TestDb db;
    // A snapshot of the whole database, compared after a refusal to show that not even the valid
    // first statement took effect.
    const QStringList before = db.contents();
    Sql q;
    QCOMPARE(q.execute(sql, params).ok(), runs);
    QCOMPARE(q.failed(), !runs);
    if (runs) {
        // The one row is the one just inserted, which relies on PCB being empty in a new TestDb.
        QCOMPARE(db.count(QStringLiteral("PCB")), 1);
        return;
    }
    QVERIFY(!q.error().text.isEmpty());
    QCOMPARE(q.error().statement, sql);
    QCOMPARE(db.contents(), before); // nothing of it ran
}

void TestSession::failureBelongsToItsQuery()
{
    TestDb db;
    // Both queries share one session. SQLite keeps only the latest error of a connection, so each
    // query has to hold its own for the first failure to outlast the second query's success.
    Sql bad, good;
    QVERIFY(!bad.execute(QStringLiteral("select 1 from NOWHERE")));
    QVERIFY(good.execute(QStringLiteral("select 1")));
    QVERIFY(good.fetch());
    // fetch() returns false at the end of the rows too; failed() is what tells the end from an
    // error.
    QVERIFY(!good.fetch());
    // Only the query that failed reports it as its own.
    QVERIFY(bad.failed());
    QVERIFY(!good.failed());
    QVERIFY(bad.error().text.contains(QStringLiteral("NOWHERE")));
    // A new statement on the failed query starts from a clean outcome.
    QVERIFY(bad.execute(QStringLiteral("select 1")));
    QVERIFY(!bad.failed());
}

void TestSession::cursorReadsColumnsAsStored()
{
    TestDb db;
    const QString text = QStringLiteral("ストリート 🎮");
    SqlCursor c(&db.session());
    // Four values for five columns: the fourth column is a literal null, and the fifth joins 'x'
    // with the last value to give "xy".
    QVERIFY(c.prepare(QStringLiteral("select ?, ?, ?, null, 'x' || ?"),
                      {std::numeric_limits<qint64>::min(), 2.5, text, QStringLiteral("y")}));
    QVERIFY(c.step());
    QCOMPARE(c.columnCount(), 5);
    QCOMPARE(c.columnType(0), SqlColumnType::Integer);
    QCOMPARE(c.int64(0), std::numeric_limits<qint64>::min());
    QCOMPARE(c.columnType(1), SqlColumnType::Real);
    QCOMPARE(c.real(1), 2.5);
    QCOMPARE(c.columnType(2), SqlColumnType::Text);
    QCOMPARE(c.text(2), text);
    // The bytes are compared with their length. The emoji takes four bytes in UTF-8 but two units
    // in a QString, so mixing up the two counts would show here.
    QCOMPARE(QByteArray(c.utf8(2).data(), qsizetype(c.utf8(2).size())), text.toUtf8());
    QVERIFY(c.isNull(3));
    // A null column gives an empty view, the same as empty text would, so isNull() is needed to
    // tell them apart.
    QVERIFY(c.utf8(3).empty());
    QCOMPARE(c.text(4), QStringLiteral("xy"));
    QVERIFY(c.isNull(5)); // past the last column
    QVERIFY(!c.step());
    // Running out of rows is a normal end and leaves no failure behind.
    QVERIFY(!c.failed());
}

void TestSession::builderBindsEveryValue()
{
    TestDb db;
    // Pasted between quotes, this would make a condition true for every row. The trace at the end
    // shows a question mark in its place.
    const QString nasty = QStringLiteral("x' or '1'='1");
    // Started after the database is set up, so the trace holds just the statements of this test.
    db.startTrace();
    QVERIFY(SqlExecute(SqlInsert(SqlId("LOCATION"))(SqlId("LABEL"), nasty)));
    const qint64 id = db.session().lastInsertId();
    // Writes the text twice over, so the select below can find the row only if the update really
    // changed it.
    QVERIFY(SqlExecute(SqlUpdate(SqlId("LOCATION"))(SqlId("LABEL"), nasty + nasty)
                           .where(SqlId("ID") == id)));
    Sql q;
    QVERIFY(q.execute(SqlSelect({SqlId("ID"), SqlId("LABEL")})
                          .from(SqlId("LOCATION"))
                          .where(SqlId("LABEL") == nasty + nasty)
                          .orderBy(SqlId("LABEL"))));
    QVERIFY(q.fetch());
    // Columns are found by name without regard to case: the select asked for LABEL.
    QCOMPARE(q[SqlId("label")].toString(), nasty + nasty);
    QVERIFY(SqlExecute(SqlDelete(SqlId("LOCATION")).where(SqlId("ID") == id)));
    // Compared before the rows are counted, because the count is a query of its own and not one of
    // the four expected.
    QCOMPARE(db.trace(),
             QStringList({QStringLiteral("insert into LOCATION(LABEL) values (?)"),
                          QStringLiteral("update LOCATION set LABEL = ? where ID = ?"),
                          QStringLiteral("select ID, LABEL from LOCATION where LABEL = ? order by LABEL"),
                          QStringLiteral("delete from LOCATION where ID = ?")}));
    QCOMPARE(db.count(QStringLiteral("LOCATION")), 0);
}

void TestSession::transactionRollsBackOnFailure()
{
    TestDb db;
    // The first insert is valid and the second names a table that does not exist, so the location
    // already written has to disappear again.
    const SqlResult failed =
        SqlTransaction({SqlInsert(SqlId("LOCATION"))(SqlId("LABEL"), QStringLiteral("A")),
                        SqlStatement{QStringLiteral("insert into NOWHERE values (1)"), {}}});
    QVERIFY(!failed);
    QCOMPARE(db.count(QStringLiteral("LOCATION")), 0);
    // The failure handed back is the insert's, not the rollback's after it.
    QVERIFY(failed.text().contains(QStringLiteral("NOWHERE")));
    QCOMPARE(failed.statement(), QStringLiteral("insert into NOWHERE values (1)"));
    // The session is usable afterwards: no transaction is left open.
    QVERIFY(SqlTransaction({SqlInsert(SqlId("LOCATION"))(SqlId("LABEL"), QStringLiteral("B"))}));
    // Exactly one row: "B" was committed, and "A" did not come back with it.
    QCOMPARE(db.count(QStringLiteral("LOCATION")), 1);
}

void TestSession::openRefusesFilesThatAreNotDatabases_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text") << QByteArray("this is not a database\n").repeated(200);
    QTest::newRow("binary") << QByteArray(5000, '\xA5');
    // The 15 characters and the zero byte form the 16-byte mark of an SQLite file, and 84 more
    // bytes fill its 100-byte header. The mark is right but the fields behind it are nonsense, so
    // checking the mark alone would not be enough to refuse this file. The zero is appended
    // separately because the constructor stops at the end of the literal.
    QByteArray header("SQLite format 3");
    header.append('\0');
    header.append(QByteArray(84, '\xFF'));
    QTest::newRow("damaged header") << header + QByteArray(4096, '\0');
}

void TestSession::openRefusesFilesThatAreNotDatabases()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    {
        // The block closes the file, so all of the content is on disk before the session opens it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    Session s;
    const SqlResult opened = s.open(path);
    QVERIFY(!opened);
    QVERIFY(!opened.text().isEmpty()); // the reason
    // A refused open must not leave a session that looks usable.
    QVERIFY(!s.isOpen());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file has to be unchanged byte for byte, so that choosing the wrong file by mistake does
    // not damage it.
    QCOMPARE(f.readAll(), content);
}

void TestSession::emptyFileIsANewDatabase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Leaves a file of zero bytes, which SQLite takes as a database without tables, unlike the
    // contents refused above.
    f.close();
    Session s;
    QVERIFY(s.open(path));
    // Creating a table shows that the new database can be written, which a successful open alone
    // does not prove.
    QVERIFY(s.execute(QStringLiteral("create table T ( ID integer primary key )")));
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
