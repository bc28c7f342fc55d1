// The session on a PostgreSQL server of the test's own, beside the same calls on a file: values
// bound and read back alike, "?" numbered only outside quotes and comments, new keys, the
// server's failures judged as the file's (a lock waited for, a read-only role, a restarted
// server, a statement cut by another connection ending the session), no password in any error text, and notifications from one session to another.
#include "Answers.h"
#include "DatabaseErrorAnswer.h"
#include "PgServer.h"
#include "TestSupport.h"
#include "sql/DbFailure.h"
#include "sql/PgSession.h"
#include "sql/Session.h"
#include "sql/SqlBackup.h"
#include "widgets/DatabaseErrorDlg.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <atomic>
#include <limits>
#include <memory>
#include <thread>

namespace {
// The data tables carry this as an int, and the tests turn it back with Kind(kind).
enum Kind { File, Server };

// The same one-value table on either kind: an identity key and a value column.
struct TypeNames {
    // What the file's "create table" takes, for example "datetime" where the server needs
    // "timestamp".
    const char* file;
    const char* server;
};
} // namespace

// One server is shared by all the tests, while open() gives each call a new file or database, so
// tables named T do not meet. Some tests restart the server, which cuts whatever connections exist
// then; the sessions are therefore local to their test.
class TestPgSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after each test function and data row, so an answer set up for one window
    // cannot reach a later test.
    void cleanup() { clearModalAnswers(); }
    void connectsByEveryForm_data();
    void connectsByEveryForm();
    void statementText_data();
    void statementText();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void newKeysAndLiterals_data();
    void newKeysAndLiterals();
    void lockIsWaitedForThenLocked();
    void readOnlyRoleMayOnlyRead_data();
    void readOnlyRoleMayOnlyRead();
    void restartedServerIsReportedThenReconnected();
    void transactionCutByRestartIsNeverHalfApplied_data();
    void transactionCutByRestartIsNeverHalfApplied();
    void statementCutByAnotherConnection_data();
    void statementCutByAnotherConnection();
    void passwordIsInNoErrorText_data();
    void passwordIsInNoErrorText();
    void notificationReachesTheListener();
    void listenerHearsAgainAfterARestart();
    void fileHasNoNotifications();
    void fileRestoreRefusesAServer();
    void statementOfAClosedSessionFails();

private:
    // A session of the given kind on a fresh file or a fresh server database.
    std::unique_ptr<Session> open(Kind kind);
    // Connects to a database that exists already, which is how a test gets a second session beside
    // the one from open().
    std::unique_ptr<Session> openServer(const QString& database, const QString& user = {});
    PgServer server_;
    // The files made by open() live here and go when the test object does.
    QTemporaryDir dir_;
    QString database_; // the fresh database of the running test
    // Numbers the file names, so that no two calls of open() share a file.
    int files_ = 0;
};

void TestPgSession::initTestCase()
{
    server_.start(); // the tests that need it skip with its reason when it cannot
}

// A failed connection is only logged; the caller still gets a session, though a closed one, and
// has to check isOpen() or its first statement.
std::unique_ptr<Session> TestPgSession::openServer(const QString& database, const QString& user)
{
    auto s = std::make_unique<Session>();
    if (const SqlResult opened = s->openServer(server_.conninfo(database, user)); !opened)
        qWarning("%s", qPrintable(opened.text()));
    return s;
}

std::unique_ptr<Session> TestPgSession::open(Kind kind)
{
    if (kind == File) {
        auto s = std::make_unique<Session>();
        // The counter goes up first, giving t1.db, t2.db and so on.
        if (const SqlResult opened = s->open(dir_.filePath(QStringLiteral("t%1.db").arg(++files_)));
            !opened)
            qWarning("%s", qPrintable(opened.text()));
        return s;
    }
    // Remembered so that openServer(database_) can join the same database; the next open(Server)
    // overwrites it.
    database_ = server_.createDatabase();
    return openServer(database_);
}

namespace {
// The line the "Database error" window shows for a failure on the session when a form's OK
// failed.
QString adviceShown(Session* s, const SqlResult& failure)
{
    DatabaseErrorSeen seen;
    // Set up before the failure is reported, because seen is filled in while reportFailure runs
    // and is read straight after.
    answerDatabaseError(&seen);
    reportFailure(QStringLiteral("Can't update record."), DbStep::Save, failure, s);
    return seen.advice;
}
} // namespace

// A macro and not a function, because a skip must return from the test function itself. Rows for a
// file go on without a server, and the do-while makes the whole one statement.
#define KIND_OR_SKIP(kind)                                                                         \
    do {                                                                                           \
        if ((kind) == Server)                                                                      \
            PG_SERVER_OR_SKIP(server_);                                                            \
    } while (0)

void TestPgSession::connectsByEveryForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("key-value") << "key-value";
    QTest::newRow("URI") << "URI";
    QTest::newRow("service name") << "service";
}

// Writes the same connection in three forms and checks that each reaches the database just created
// and gets the session's settings.
void TestPgSession::connectsByEveryForm()
{
    QFETCH(QString, form);
    PG_SERVER_OR_SKIP(server_);
    const QString database = server_.createDatabase();
    QString conninfo = server_.conninfo(database);
    if (form == QLatin1String("URI")) {
        // The socket folder is a path, and its slashes are percent-encoded so that it can stand as
        // the host parameter of the URI.
        conninfo = QStringLiteral("postgresql://tesk@/") + database + QStringLiteral("?host=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(server_.socketDir())) +
                   QStringLiteral("&port=") + QString::number(server_.port());
    } else if (form == QLatin1String("service")) {
        QFile services(dir_.filePath(QStringLiteral("pg_service.conf")));
        QVERIFY(services.open(QIODevice::WriteOnly));
        // A service file takes one setting per line, so the blanks of the key-value form become
        // line breaks: "port=1 dbname=x" turns into two lines. This counts on values without
        // blanks in them.
        services.write(
            QStringLiteral("[workshop]\n%1\n").arg(conninfo).replace(u' ', u'\n').toUtf8());
        services.close();
        // libpq looks this variable up while connecting, so it has to be set before openServer.
        qputenv("PGSERVICEFILE", QFile::encodeName(services.fileName()));
        conninfo = QStringLiteral("service=workshop");
    }
    Session s;
    const SqlResult opened = s.openServer(conninfo);
    // Cleared before the result is checked: a failed check returns at once and would leave the
    // variable set for later tests.
    qunsetenv("PGSERVICEFILE");
    QVERIFY_SQL(opened);
    QCOMPARE(s.kind(), SessionKind::Postgres);
    QVERIFY(s.isOpen());
    QVERIFY(s.path().isEmpty());
    Sql q(&s);
    // The database name proves where the session landed; the other three are settings that the
    // session is expected to make on its connection.
    QVERIFY(q.execute(QStringLiteral("select current_database(), current_setting('lock_timeout'), "
                                     "current_setting('client_encoding'), "
                                     "current_setting('DateStyle')")));
    QVERIFY(q.fetch());
    QCOMPARE(q.row(), (QVariantList{database, QStringLiteral("2s"), QStringLiteral("UTF8"),
                                    QStringLiteral("ISO, YMD")}));
    // Closing takes the session back to the kind it has when no server is open.
    s.close();
    QCOMPARE(s.kind(), SessionKind::Sqlite);
    QVERIFY(!s.isOpen());
}

// "sent" is the text for the server, with "?" replaced by $1, $2 and so on; "parameters" counts
// the marks replaced. In rows with an error the other two are left blank.
void TestPgSession::statementText_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("parameters");
    QTest::addColumn<QString>("error");
    const QString none;
    QTest::newRow("plain") << "select a from t where b = ? and c = ?"
                           << "select a from t where b = $1 and c = $2" << 2 << none;
    QTest::newRow("in quotes") << "select '?', \"a?\", 'it''s ?', ? from t"
                               << "select '?', \"a?\", 'it''s ?', $1 from t" << 1 << none;
    // The backslash escapes the second quote, so the literal runs on to the third and its "?" is
    // not a parameter.
    QTest::newRow("escape string") << "select E'\\'?', ?"
                                   << "select E'\\'?', $1" << 1 << none;
    QTest::newRow("comments") << "select ? -- why?\n, /* a ? /* b? */ */ ?"
                              << "select $1 -- why?\n, /* a ? /* b? */ */ $2" << 2 << none;
    // Both the tagged form $x$ and the bare $$ quote their content, so only the last "?" is
    // numbered.
    QTest::newRow("dollar quotes") << "select $x$ ? $x$, $$?$$, ?"
                                   << "select $x$ ? $x$, $$?$$, $1" << 1 << none;
    // A dollar sign inside a name opens no quote; if "$b$" did, the rest of the text with its "?"
    // would be swallowed.
    QTest::newRow("dollar inside a name") << "select a$b$c, ? from t"
                                          << "select a$b$c, $1 from t" << 1 << none;
    // The semicolon goes, and so does the comment behind it; what follows does not count as a
    // second statement.
    QTest::newRow("trailing semicolon") << "delete from t where ID = ?; -- done"
                                        << "delete from t where ID = $1" << 1 << none;
    // An insert without a returning clause gets one, and this is how the new key comes back to the
    // session.
    QTest::newRow("insert gets its key")
        << "insert into t(v) values (?)"
        << "insert into t(v) values ($1) returning ID" << 1 << none;
    // The key's parameter is wrapped so that NULL takes the generator's next value and any other
    // value is kept. The names in the quotes are in lower case, as the server folds unquoted
    // names.
    QTest::newRow("new row's key from the generator")
        << "insert into PCB(ID, TAG) values (?, ?)"
        << "insert into PCB(ID, TAG) values (coalesce($1, nextval(pg_get_serial_sequence('pcb', "
           "'id'))), $2) returning ID"
        << 2 << none;
    // The wrapped parameter follows the place of ID in the column list, here the second, and not
    // the first mark.
    QTest::newRow("key named later")
        << "insert into MAKER(MAKER_NAME, ID) values (?, ?)"
        << "insert into MAKER(MAKER_NAME, ID) values ($1, coalesce($2, "
           "nextval(pg_get_serial_sequence('maker', 'id')))) returning ID"
        << 2 << none;
    // With a literal key there is no parameter to wrap, yet the key is still returned.
    QTest::newRow("key given as a number")
        << "insert into MAKER(ID, MAKER_NAME) values (4, ?)"
        << "insert into MAKER(ID, MAKER_NAME) values (4, $1) returning ID" << 1 << none;
    // An existing returning clause is left as it is, without a second one being added.
    QTest::newRow("insert with its own returning")
        << "insert into t(v) values (?) returning v"
        << "insert into t(v) values ($1) returning v" << 1 << none;
    // "immediate" is SQLite's word for taking the write lock at once; PostgreSQL's begin does not
    // know it.
    QTest::newRow("file's begin") << "begin immediate"
                                  << "begin" << 0 << none;
    QTest::newRow("two statements") << "select 1; select ?"
                                    << "" << 0 << "The text holds more than one statement.";
    // The first semicolon is inside a literal and the last has only a blank after it, so this is
    // one statement.
    QTest::newRow("semicolon in a quote") << "select ';'; "
                                          << "select ';'" << 0 << none;
    // A comment and a bare semicolon leave nothing to run, which is an error of its own.
    QTest::newRow("nothing") << " -- only this\n ;"
                             << "" << 0 << "The text holds no statement.";
}

void TestPgSession::statementText()
{
    QFETCH(QString, sql);
    QFETCH(QString, sent);
    QFETCH(int, parameters);
    QFETCH(QString, error);
    const PgStatementText st = pgStatementText(sql);
    QCOMPARE(st.error, error);
    // With an error there is nothing to send, so the text and the count are not compared.
    if (error.isEmpty()) {
        QCOMPARE(QString::fromUtf8(st.text), sent);
        QCOMPARE(st.parameters, parameters);
    }
}

void TestPgSession::valuesRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("serverType");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("columnType"); // as the typed reader sees it

    // The length is given because the first byte is zero and would otherwise end the array at
    // once.
    const QByteArray binary("\x00\xff\x01 '\\", 6);
    // "value" is bound and "expected" is read back; they differ where storing changes the value,
    // as with an empty text, a bool or milliseconds.
    struct Case {
        const char* name;
        TypeNames type;
        QVariant value, expected;
        SqlColumnType columnType;
    };
    // Values chosen for where a round trip goes wrong: -9007199254740993 is -(2^53 + 1), which a
    // double cannot hold, and the largest 64-bit key. An empty text and a NaN both come back as
    // null, and dates count as Text for the typed reader even though Sql returns them as dates.
    const QList<Case> cases = {
        {"null", {"integer", "bigint"}, QVariant(), QVariant(), SqlColumnType::Null},
        {"empty text is null", {"text", "text"}, QString(""), QVariant(), SqlColumnType::Null},
        {"text",
         {"text", "text"},
         QStringLiteral("Café ' \"?\" ü"),
         QStringLiteral("Café ' \"?\" ü"),
         SqlColumnType::Text},
        {"64-bit key",
         {"integer", "bigint"},
         qlonglong(std::numeric_limits<qint64>::max()),
         qlonglong(std::numeric_limits<qint64>::max()),
         SqlColumnType::Integer},
        {"negative 64-bit",
         {"integer", "bigint"},
         qlonglong(-9007199254740993LL),
         qlonglong(-9007199254740993LL),
         SqlColumnType::Integer},
        {"bool", {"integer", "bigint"}, true, qlonglong(1), SqlColumnType::Integer},
        {"real", {"real", "double precision"}, 0.1, 0.1, SqlColumnType::Real},
        {"small real", {"real", "double precision"}, -1.5e-300, -1.5e-300, SqlColumnType::Real},
        {"not a number is null",
         {"real", "double precision"},
         qQNaN(),
         QVariant(),
         SqlColumnType::Null},
        {"date", {"date", "date"}, QDate(2024, 2, 29), QDate(2024, 2, 29), SqlColumnType::Text},
        {"date-time",
         {"datetime", "timestamp"},
         QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)),
         QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)),
         SqlColumnType::Text},
        {"date-time's milliseconds dropped",
         {"datetime", "timestamp"},
         QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5, 678)),
         QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5)),
         SqlColumnType::Text},
        {"blob",
         {"blob", "bytea"},
         QByteArray("ROM dump"),
         QByteArray("ROM dump"),
         SqlColumnType::Blob},
    };
    // Gives two rows for each case, named like "bool, file" and "bool, server", with the same
    // expected value for both.
    for (const Case& c : cases)
        for (const Kind kind : {File, Server})
            QTest::addRow("%s, %s", c.name, kind == File ? "file" : "server")
                << int(kind) << QString::fromLatin1(c.type.file)
                << QString::fromLatin1(c.type.server) << c.value << c.expected << int(c.columnType);
    // A file hands a blob back as text; the server keeps any bytes.
    QTest::newRow("binary blob, server")
        << int(Server) << "blob"
        << "bytea" << QVariant(binary) << QVariant(binary) << int(SqlColumnType::Blob);
}

// Stores one value and reads it twice, first as a QVariant through Sql and then by type through
// SqlCursor.
void TestPgSession::valuesRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, fileType);
    QFETCH(QString, serverType);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(int, columnType);
    KIND_OR_SKIP(kind);
    const auto s = open(Kind(kind));
    QVERIFY(s->isOpen());
    // Both forms of the key hand out numbers by themselves, so the insert below can leave ID out.
    QVERIFY_SQL(
        s->execute(QStringLiteral("create table T (ID %1, V %2)")
                       .arg(kind == File ? QStringLiteral("integer primary key")
                                         : QStringLiteral("bigint generated by default as identity "
                                                          "primary key"),
                            kind == File ? fileType : serverType)));
    QVERIFY_SQL(s->execute(QStringLiteral("insert into T(V) values (?)"), {value}));

    Sql q(s.get());
    // Binds the value a second time, in a comparison, so it must also equal its stored form, even
    // with milliseconds that were dropped. A null equals nothing in SQL, hence the "is null" part.
    QVERIFY_SQL(q.execute(QStringLiteral("select V from T where V is null or V = ?"), {value}));
    QVERIFY(q.fetch());
    const QVariant got = q[0];
    // Compared as bytes, because a file gives the blob back as text and the two variants would
    // differ in type.
    if (expected.typeId() == QMetaType::QByteArray)
        QCOMPARE(got.toByteArray(), expected.toByteArray());
    else
        QCOMPARE(got, expected);
    QVERIFY(!q.fetch());

    // The second reading goes through typed getters, without a QVariant for the column.
    SqlCursor c(s.get());
    QVERIFY(c.prepare(QStringLiteral("select V, ID from T")));
    QVERIFY(c.step());
    QCOMPARE(int(c.columnType(0)), columnType);
    QCOMPARE(c.isNull(0), !expected.isValid());
    // The first key given out is 1 on either kind.
    QCOMPARE(c.int64(1), qint64(1));
    if (columnType == int(SqlColumnType::Integer))
        QCOMPARE(c.int64(0), expected.toLongLong());
    if (columnType == int(SqlColumnType::Real))
        QCOMPARE(c.real(0), expected.toDouble());
    // Dates are Text here too, but their expected value is a QDate, so their bytes are not
    // compared.
    if (columnType == int(SqlColumnType::Text) && expected.typeId() == QMetaType::QString)
        QCOMPARE(QByteArray(c.utf8(0).data(), qsizetype(c.utf8(0).size())),
                 expected.toString().toUtf8());
    QVERIFY(!c.step());
    // step() is false at the end of the rows as well as on an error; failed() tells the two apart.
    QVERIFY(!c.failed());
}

void TestPgSession::newKeysAndLiterals_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("file") << int(File);
    QTest::newRow("server") << int(Server);
}

// Keys handed back by inserts, "?" in literals left alone, and one statement per text, alike.
void TestPgSession::newKeysAndLiterals()
{
    QFETCH(int, kind);
    KIND_OR_SKIP(kind);
    const auto s = open(Kind(kind));
    QStringList trace;
    // Collects the statements as they are sent, which is where the rewriting for the server
    // becomes visible.
    s->setTrace([&trace](const QString& t) { trace << t; });
    QVERIFY(s->execute(kind == File
                           ? QStringLiteral("create table T (ID integer primary key, V text)")
                           : QStringLiteral("create table T (ID bigint generated by default "
                                            "as identity primary key, V text)")));
    QVERIFY(s->execute(QStringLiteral("insert into T(V) values (?)"), {QStringLiteral("a")}));
    QCOMPARE(s->lastInsertId(), qint64(1));
    const qint64 big = 9007199254740993LL;
    // big is 2^53 + 1, so a key that passed through a double would come back as 2^53. The quoted
    // "?" is text, and one value is enough.
    QVERIFY(s->execute(QStringLiteral("insert into T(ID, V) values (?, '?')"), {big}));
    QCOMPARE(s->lastInsertId(), big);
    // The file gets the text unchanged; the server gets the wrapped key and the returning clause.
    QCOMPARE(trace.last(),
             kind == File ? QStringLiteral("insert into T(ID, V) values (?, '?')")
                          : QStringLiteral("insert into T(ID, V) values (coalesce($1, "
                                           "nextval(pg_get_serial_sequence('t', 'id'))), '?') "
                                           "returning ID"));
    // A key given as NULL asks for a new one, as the board editor's insert of a new board does.
    QVERIFY_SQL(s->execute(QStringLiteral("insert into T(ID, V) values (?, ?)"),
                           {QVariant(), QStringLiteral("n")}));
    // The number depends on the kind: the file goes on from its largest key, the server from its
    // generator, which stands at 2. So the test asks only for a positive key other than big.
    const qint64 fresh = s->lastInsertId();
    QVERIFY(fresh > 0 && fresh != big);
    {
        Sql q(s.get());
        QVERIFY(q.execute(QStringLiteral("select V from T where ID = ?"), {fresh}));
        QVERIFY(q.fetch());
        QCOMPARE(q[0].toString(), QStringLiteral("n"));
    }

    Sql q(s.get());
    // The mark in the trailing comment is not a parameter; the two values belong to the two before
    // it.
    QVERIFY(q.execute(QStringLiteral("select V, ? from T where ID = ? -- why?"),
                      {QStringLiteral("x"), big}));
    QVERIFY(q.fetch());
    QCOMPARE(q.row(), (QVariantList{QStringLiteral("?"), QStringLiteral("x")}));
    // Column names are found whatever case the server gives them.
    QCOMPARE(q[SqlId("v")], QVariant(QStringLiteral("?")));

    // Refused as a whole: neither the select nor the delete may run, which the count at the end
    // confirms.
    QVERIFY(!q.execute(QStringLiteral("select 1; delete from T")));
    QCOMPARE(q.error().text, QStringLiteral("The text holds more than one statement."));
    // The number of values is checked against the number of marks, and the message names both.
    QVERIFY(!q.execute(QStringLiteral("select ? from T"), {}));
    QCOMPARE(q.error().text,
             QStringLiteral("The statement has 1 parameters; 0 values were given."));
    QVERIFY(q.execute(QStringLiteral("select count(*) from T")));
    QVERIFY(q.fetch());
    // The rows "a", "?" and "n" are all still there.
    QCOMPARE(q[0].toLongLong(), qlonglong(3));
}

// Two sessions update one row. The second has to wait for the session's lock timeout and then fail
// as Locked, not hang and not fail at once.
void TestPgSession::lockIsWaitedForThenLocked()
{
    PG_SERVER_OR_SKIP(server_);
    const auto a = open(Server);
    const auto b = openServer(database_);
    QVERIFY(a->execute(QStringLiteral("create table T (ID bigint primary key, V text)")));
    QVERIFY(a->execute(QStringLiteral("insert into T values (1, 'a')")));
    // Left uncommitted until the end, so that this session holds the row's lock meanwhile.
    QVERIFY(a->begin());
    QVERIFY(a->execute(QStringLiteral("update T set V = 'mine' where ID = 1")));

    QElapsedTimer waited;
    waited.start();
    QVERIFY(b->begin());
    const SqlResult locked =
        b->execute(QStringLiteral("update T set V = 'theirs' where ID = ?"), {1});
    QVERIFY(!locked);
    // The timeout is two seconds; 1500 ms leaves room for coarse timers and still shows that there
    // was a wait.
    QVERIFY2(waited.elapsed() >= 1500, "the lock was not waited for");
    // The code PostgreSQL gives when a lock could not be had in time.
    QCOMPARE(locked.sqlState(), QByteArray("55P03"));
    QVERIFY(locked.text().contains(QLatin1String("55P03")));
    // An error reports the text that was sent, with $1 in place of "?".
    QCOMPARE(locked.statement(), QStringLiteral("update T set V = 'theirs' where ID = $1"));
    QCOMPARE(dbFailureKind(locked.error(), b->path()), DbFailureKind::Locked);
    QCOMPARE(adviceShown(b.get(), locked),
             QStringLiteral("Another user is changing the same data. Wait a moment, then press OK "
                            "again."));
    // After an error PostgreSQL refuses further statements in the transaction until it is rolled
    // back.
    QVERIFY(b->rollback());
    QVERIFY(a->commit());
}

// Two ways of being kept from writing, with different codes from the server, that must lead to the
// same advice.
void TestPgSession::readOnlyRoleMayOnlyRead_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("state");
    // Without the right to insert, the server answers 42501, insufficient privilege.
    QTest::newRow("role with select only")
        << "reader"
        << "create role reader login; grant select on T to reader" << QByteArray("42501");
    // This role has the rights, but its transactions start read-only, which gives 25006 instead.
    QTest::newRow("read-only transactions")
        << "looker"
        << "create role looker login; grant all on T to looker; "
           "alter role looker set default_transaction_read_only = on"
        << QByteArray("25006");
}

void TestPgSession::readOnlyRoleMayOnlyRead()
{
    QFETCH(QString, user);
    QFETCH(QString, setup);
    QFETCH(QByteArray, state);
    PG_SERVER_OR_SKIP(server_);
    const auto owner = open(Server);
    QVERIFY(owner->execute(
        QStringLiteral("create table T (ID bigint generated by default as identity, V text)")));
    QVERIFY(owner->execute(QStringLiteral("insert into T(V) values ('kept')")));
    // Roles belong to the whole server and not to one database, so the two rows create roles with
    // different names.
    QVERIFY2(server_.psql(database_, setup), qPrintable(server_.reason()));

    const auto s = openServer(database_, user);
    QVERIFY(s->isOpen());
    // Reading has to work first; otherwise the refusal below could come from a role that may do
    // nothing.
    Sql q(s.get());
    QVERIFY(q.execute(QStringLiteral("select V from T")));
    QVERIFY(q.fetch());
    QCOMPARE(q[0].toString(), QStringLiteral("kept"));

    QVERIFY(s->begin());
    const SqlResult refused =
        s->execute(QStringLiteral("insert into T(V) values (?)"), {QStringLiteral("new")});
    QVERIFY(!refused);
    QCOMPARE(refused.sqlState(), state);
    QCOMPARE(dbFailureKind(refused.error(), s->path()), DbFailureKind::MayOnlyRead);
    QCOMPARE(adviceShown(s.get(), refused),
             QStringLiteral("You may read this inventory but not change it."));
    QVERIFY(s->rollback());
    QString out;
    // Counted from outside the session: the owner's "kept" is still the only row.
    QVERIFY(server_.psql(database_, QStringLiteral("select count(*) from T"), &out));
    QCOMPARE(out.trimmed(), QStringLiteral("1"));
}

// The statement that meets the broken connection must fail and not be repeated silently; the one
// after it connects again.
void TestPgSession::restartedServerIsReportedThenReconnected()
{
    PG_SERVER_OR_SKIP(server_);
    const auto s = open(Server);
    QVERIFY(s->execute(
        QStringLiteral("create table T (ID bigint generated by default as identity, V bigint)")));
    // Ends the session's connection at the server, while the Session object does not know of it
    // yet.
    QVERIFY2(server_.restart(), qPrintable(server_.reason()));

    Sql q(s.get());
    QVERIFY(!q.execute(QStringLiteral("insert into T(V) values (?)"), {1}));
    QCOMPARE(dbFailureKind(q.error(), s->path()), DbFailureKind::ConnectionLost);
    // The failure carries an SQLSTATE even though the connection itself is gone.
    QVERIFY(!q.error().sqlState.isEmpty());
    QCOMPARE(adviceShown(s.get(), q.error()),
             QStringLiteral("The connection to the database server was lost; what failed was not "
                            "stored. Check that the server is running and can be reached, then "
                            "press OK again."));

    // The next statement connects again, with the session's settings.
    QVERIFY2(q.execute(QStringLiteral("show lock_timeout")), qPrintable(q.error().text));
    QVERIFY(q.fetch());
    // lock_timeout belongs to a connection, so reading two seconds shows that the settings were
    // made again on the new one.
    QCOMPARE(q[0].toString(), QStringLiteral("2s"));
    QVERIFY(s->execute(QStringLiteral("insert into T(V) values (?)"), {2}));
    QVERIFY(q.execute(QStringLiteral("select V from T")));
    QVERIFY(q.fetch());
    // The only value is 2: the insert of 1 that failed was not stored later by the reconnection.
    QCOMPARE(q[0].toLongLong(), qlonglong(2));
    QVERIFY(!q.fetch());
}

void TestPgSession::transactionCutByRestartIsNeverHalfApplied_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("found by the next statement") << false;
    // A listening session's socket tells it of the break before its next statement.
    QTest::newRow("found while waiting") << true;
}

// A transaction is cut between two statements. If the session simply reconnected, the later
// statements would run one by one outside it, so they must be refused until the transaction is
// ended.
void TestPgSession::transactionCutByRestartIsNeverHalfApplied()
{
    QFETCH(bool, listening);
    PG_SERVER_OR_SKIP(server_);
    const auto s = open(Server);
    QVERIFY(s->execute(
        QStringLiteral("create table T (ID bigint generated by default as identity, V bigint)")));
    // Only the listening row calls listen(); the other passes here without it.
    QVERIFY(!listening || s->listen(QStringLiteral("boards")));
    QVERIFY(s->begin());
    QVERIFY(s->execute(QStringLiteral("insert into T(V) values (1)")));
    QVERIFY2(server_.restart(), qPrintable(server_.reason()));
    // Runs the event loop, in which the notice from the socket can arrive before the next
    // statement.
    if (listening)
        QTest::qWait(200);

    const SqlResult cut = s->execute(QStringLiteral("update T set V = 2"));
    QVERIFY(!cut);
    QCOMPARE(dbFailureKind(cut.error(), s->path()), DbFailureKind::ConnectionLost);
    // The rest of the transaction is refused, not run one statement at a time.
    const SqlResult rest = s->execute(QStringLiteral("insert into T(V) values (3)"));
    QVERIFY(!rest);
    QCOMPARE(dbFailureKind(rest.error(), s->path()), DbFailureKind::ConnectionLost);
    // The commit fails as well, so the caller cannot take the work for stored, but it does end the
    // refusals: the select below connects again.
    const SqlResult committed = s->commit();
    QVERIFY(!committed);
    QCOMPARE(dbFailureKind(committed.error(), s->path()), DbFailureKind::ConnectionLost);

    Sql q(s.get());
    QVERIFY(q.execute(QStringLiteral("select count(*) from T")));
    QVERIFY(q.fetch());
    // Neither the insert before the restart nor the one after it left a row.
    QCOMPARE(q[0].toLongLong(), qlonglong(0));
}

void TestPgSession::statementCutByAnotherConnection_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("inTransaction");
    QTest::addColumn<bool>("stepped"); // read row by row as a list window does
    // Five seconds is longer than the four the test allows, so a sleep that ran to its end would
    // be noticed.
    QTest::newRow("sleeping") << "select pg_sleep(5)" << false << false;
    // 3000 rows at 2 ms each take at least 6 seconds, again past the limit, so the cut falls in
    // the middle of reading.
    QTest::newRow("long list read")
        << "select g, md5(g::text), pg_sleep(0.002) from generate_series(1, 3000) g" << false
        << true;
    QTest::newRow("inside a transaction") << "select pg_sleep(5)" << true << false;
}

// Here the connection breaks while a statement is running, in contrast to the restarts above,
// where the session was idle.
void TestPgSession::statementCutByAnotherConnection()
{
    QFETCH(QString, statement);
    QFETCH(bool, inTransaction);
    QFETCH(bool, stepped);
    PG_SERVER_OR_SKIP(server_);
    const auto s = open(Server);
    QVERIFY(s->execute(
        QStringLiteral("create table T (ID bigint generated by default as identity, V bigint)")));
    QVERIFY(s->execute(QStringLiteral("insert into T(V) values (1)")));
    // The number of this session's server process, by which the other connection picks its target.
    Sql pid(s.get());
    QVERIFY(pid.execute(QStringLiteral("select pg_backend_pid()")) && pid.fetch());
    const qlonglong victim = pid[0].toLongLong();
    if (inTransaction) {
        QVERIFY(s->begin());
        // Must be gone at the end, since its transaction is never committed.
        QVERIFY(s->execute(QStringLiteral("insert into T(V) values (2)")));
    }

    // An administrator's second connection ends the session once its statement runs.
    std::atomic<bool> ended{false};
    // The thread uses a session of its own, and conninfo is worked out before it starts, so it
    // shares only "ended" and the process number. If it cannot connect, "ended" stays false and
    // the check after the join fails.
    std::thread admin([&, conninfo = server_.conninfo(database_)] {
        Session other;
        if (!other.openServer(conninfo))
            return;
        // Tries up to 400 times with a pause of 10 ms, about four seconds, until the statement is
        // seen running.
        for (int i = 0; i < 400 && !ended; ++i) {
            Sql q(&other);
            // The condition on state and query keeps the cut from falling between two statements.
            // This query contains "pg_sleep" itself, but the process number rules it out.
            if (q.execute(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                                         "where pid = ? and state = 'active' and query like "
                                         "'%pg_sleep%'"),
                          {victim}) &&
                q.fetch())
                ended = q[0].toBool();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    QElapsedTimer took;
    took.start();
    SqlResult cut;
    if (stepped) {
        SqlCursor c(s.get());
        QVERIFY(c.prepare(statement));
        // Reads on until step() is false; whether that was the end or the cut is decided by the
        // error taken below.
        while (c.step()) {
        }
        cut = c.error();
    } else {
        cut = s->execute(statement);
    }
    // Joined before the checks that follow, because a failed check returns, and destroying a
    // thread that was not joined ends the program.
    admin.join();
    QVERIFY(ended);
    QVERIFY(!cut);
    // Either statement would need at least five seconds if left alone.
    QVERIFY2(took.elapsed() < 4000, "the statement was not cut");
    // The server's reason is in the text the window shows under its advice.
    QVERIFY2(cut.text().contains(QLatin1String("terminating connection due to administrator "
                                               "command")),
             qPrintable(cut.text()));
    QCOMPARE(dbFailureKind(cut.error(), s->path()), DbFailureKind::ConnectionLost);
    QCOMPARE(adviceShown(s.get(), cut),
             QStringLiteral("The connection to the database server was lost; what failed was not "
                            "stored. Check that the server is running and can be reached, then "
                            "press OK again."));
    if (inTransaction) {
        // The rest of the cut transaction is refused, up to its end.
        const SqlResult rest = s->execute(QStringLiteral("insert into T(V) values (3)"));
        QVERIFY(!rest);
        QCOMPARE(dbFailureKind(rest.error(), s->path()), DbFailureKind::ConnectionLost);
        QVERIFY(!s->commit());
    }
    // The next statement connects again; nothing of the cut transaction was stored.
    Sql q(s.get());
    // One row with V = 1: the 2 from the cut transaction and the refused 3 are both missing.
    QVERIFY_SQL(q.execute(QStringLiteral("select count(*), max(V) from T")));
    QVERIFY(q.fetch());
    QCOMPARE(q.row(), (QVariantList{qlonglong(1), qlonglong(1)}));
    QVERIFY(!s->inTransaction());
}

// Connection texts that fail in different places, all with a password in them. It contains a quote
// and a percent sign, which matter to the two ways of writing a connection.
void TestPgSession::passwordIsInNoErrorText_data()
{
    QTest::addColumn<QString>("conninfo");
    const QString secret = QStringLiteral("Se'cr3t%zz");
    // The text is well formed, with the quote escaped, so the failure comes from the connection
    // attempt.
    QTest::newRow("no server there") << QStringLiteral(
        "host=/nonexistent/folder port=1 dbname=x user=u password='Se\\'cr3t%zz'");
    // The last word has no "=", so the text fails while being read.
    QTest::newRow("unreadable key-value")
        << QStringLiteral("host=/nonexistent password=Se'cr3t%zz dbname");
    // "%zz" is no valid percent code, so the URI cannot be decoded.
    QTest::newRow("unreadable URI")
        << QStringLiteral("postgresql://u:Se'cr3t%zz@/x?host=/nonexistent");
    // "%25" decodes to a percent sign, so the password is readable here and the unknown option is
    // what fails.
    QTest::newRow("unknown option")
        << QStringLiteral("postgresql://u:Se'cr3t%25zz@/x?host=/nonexistent&colour=blue");
}

// Needs no server, since none of the rows can connect.
void TestPgSession::passwordIsInNoErrorText()
{
    QFETCH(QString, conninfo);
    Session s;
    const SqlResult opened = s.openServer(conninfo);
    QVERIFY(!opened);
    QVERIFY(!opened.text().isEmpty());
    QVERIFY(!s.isOpen());
    // The statement is searched too, because it is part of what an error can show.
    const QString all = opened.text() + opened.statement();
    // Looks for a piece from the middle of the password: the quote and the percent sign may appear
    // escaped, and the whole would then not match.
    QVERIFY2(!all.contains(QLatin1String("cr3t")), qPrintable(all));
    // A text that cannot be read counts as a lost connection too, and not as a fault of some
    // statement.
    QCOMPARE(dbFailureKind(opened.error(), s.path()), DbFailureKind::ConnectionLost);
}

void TestPgSession::notificationReachesTheListener()
{
    PG_SERVER_OR_SKIP(server_);
    const auto writer = open(Server);
    const auto reader = openServer(database_);
    QList<SessionNotification> got;
    // Adds to got from the event loop or during a statement of the reader, so the list has to
    // outlive the waiting below.
    reader->setNotificationHandler([&got](const SessionNotification& n) { got << n; });
    // The name contains a blank, which a channel name may have only as a quoted identifier.
    QVERIFY(reader->listen(QStringLiteral("pcb changes")));

    QVERIFY(writer->begin());
    QVERIFY(writer->notify(QStringLiteral("pcb changes"), QStringLiteral("42")));
    // Gives a notification sent too early the time to arrive; the server delivers it at the
    // commit.
    QTest::qWait(200);
    QVERIFY2(got.isEmpty(), "a notification arrived before its transaction committed");
    QVERIFY(writer->commit());
    // Keeps the event loop running until the notification is there or the time is up.
    QTRY_COMPARE(got.size(), 1);
    QCOMPARE(got[0].channel, QStringLiteral("pcb changes"));
    QCOMPARE(got[0].payload, QStringLiteral("42"));
    // It came from the other session; "own" marks what a session sent itself.
    QVERIFY(!got[0].own);

    // One that arrives while the listener runs a statement of its own is handed on as well.
    QVERIFY(writer->notify(QStringLiteral("pcb changes"), QStringLiteral("43")));
    QVERIFY(reader->execute(QStringLiteral("select 1")));
    // Two in total, so the first was not delivered again.
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got[1].payload, QStringLiteral("43"));
}

void TestPgSession::listenerHearsAgainAfterARestart()
{
    PG_SERVER_OR_SKIP(server_);
    const auto writer = open(Server);
    const auto reader = openServer(database_);
    QList<SessionNotification> got;
    reader->setNotificationHandler([&got](const SessionNotification& n) { got << n; });
    QVERIFY(reader->listen(QStringLiteral("boards")));
    QVERIFY2(server_.restart(), qPrintable(server_.reason()));
    // The listener's socket sees the old connection end: without a statement of its own it
    // connects again, listens again and is told so, since what was sent meanwhile was missed.
    QTRY_COMPARE(got.size(), 1);
    // This entry comes from the session itself and not from a writer: it tells the receiver to
    // read its data anew.
    QVERIFY(got[0].reconnected);
    QCOMPARE(got[0].channel, QStringLiteral("boards"));
    // The writer learns of the restart from its statement.
    QVERIFY(!writer->notify(QStringLiteral("boards"), QStringLiteral("lost")));
    QVERIFY(writer->notify(QStringLiteral("boards"), QStringLiteral("after")));
    // Two entries and not three: "lost" failed at the sender and was not sent later.
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got[1].payload, QStringLiteral("after"));
    QVERIFY(!got[1].reconnected);
    // The new connection serves ordinary statements too, not just the listening.
    QVERIFY_SQL(reader->execute(QStringLiteral("select 1")));
}

void TestPgSession::fileHasNoNotifications()
{
    const auto s = open(File);
    QStringList trace;
    s->setTrace([&trace](const QString& t) { trace << t; });
    // On a file, listening is refused, while notifying succeeds and does nothing, so code that
    // saves can call notify() on either kind. The empty trace shows that no statement was run.
    QVERIFY(!s->listen(QStringLiteral("pcb changes")));
    QVERIFY(s->notify(QStringLiteral("pcb changes"), QStringLiteral("1")));
    QVERIFY(trace.isEmpty());
}

// A file's pages cannot replace a server's rows: refused, not handed to SQLite.
void TestPgSession::fileRestoreRefusesAServer()
{
    PG_SERVER_OR_SKIP(server_);
    const auto file = open(File);
    QVERIFY(file->execute(QStringLiteral("create table T (V text)")));
    // Read while the session is open; the file is then closed so that the backup opens it alone.
    const QString path = file->path();
    file->close();
    const auto s = open(Server);
    // The source itself opens without trouble, so the failure below comes from the target being a
    // server.
    const BackupConnection backup(path, BackupConnection::Mode::ReadOnly);
    QVERIFY(backup.ok());
    const BackupConnection::Result r = backup.replaceContentOf(*s);
    // Compared as int because the outcome is an enum class, which QCOMPARE could not print by
    // value.
    QCOMPARE(int(r.outcome), int(BackupConnection::Outcome::Failed));
    QVERIFY(!r.errorText.isEmpty());
}

// A statement runs at its first step; the session may have been closed since it was prepared.
void TestPgSession::statementOfAClosedSessionFails()
{
    PG_SERVER_OR_SKIP(server_);
    const auto s = open(Server);
    SqlCursor c(s.get());
    // Succeeds while the session is open, and nothing has been run yet.
    QVERIFY(c.prepare(QStringLiteral("select ?"), {1}));
    s->close();
    QVERIFY(!c.step());
    // Tells this apart from a result without rows, for which step() would also be false.
    QVERIFY(c.failed());
    QCOMPARE(c.error().text, QStringLiteral("The database is not open."));
}

QTEST_MAIN(TestPgSession)
#include "tst_pgsession.moc"
