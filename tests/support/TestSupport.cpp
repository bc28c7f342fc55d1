/*
 * Gives each test a database of its own, on a file or on a PostgreSQL server, and puts the
 * process-wide state back around it. runOnBothBackends() runs the suite with g_server null and
 * then again with it set; the TestDb constructor reads that pointer to choose where its database
 * goes. From then on a TestDb goes by its own database_ name, which is empty on a file.
 * TestDb::rows(), contents() and rowTexts() share queryRows(), so their texts can be compared with
 * one another.
 */
#include "TestSupport.h"

#include "PgServer.h"
#include "db/Ids.h"
#include "db/PgDialect.h"
#include "db/Schema.h"
#include "db/Seed.h"
#include "reference/MakerNameLookup.h"
#include "sql/DateFormat.h"

#include <QRegularExpression>
#include <QTest>
#include <cstdio>

namespace {
// Borrowed, never deleted here: runOnBothBackends() lends its local server for the second run and
// sets this back to null before that server is destroyed.
PgServer* g_server = nullptr;

// The state a new process starts with, put back for every test.
void resetProcessState(bool clock)
{
    LookupMAKERIDMAKER_NAME::instance().clear();
    if (clock)
        LookupMAKERIDMAKER_NAME::instance().setClock({});
    setDateFormat(QStringLiteral("%3:02d/%2:02d/%1:4d"));
    setDateScan(QStringLiteral("dmy"));
}

// Answers queued and never used mean a window the test expected did not come (or came to
// another test): a failure, not something to carry on with.
void dropLeftoverAnswers(const char* when)
{
    if (pendingModalAnswers() == 0)
        return;
    const QString why = QStringLiteral("%1 queued answer(s) to modal windows left over %2")
                            .arg(pendingModalAnswers())
                            .arg(QLatin1String(when));
    // The queue is emptied even when the test has already failed, so that a leftover cannot answer
    // a window of the next test; only the second failure message is left out then.
    clearModalAnswers();
    if (!QTest::currentTestFailed())
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

// Makes one string of each row: the cells 7, NULL and "x" become 7|<null>|x, while an empty string
// gives an empty cell. A "|" inside a value is not escaped. A statement that fails is recorded as
// a test failure here, so callers get no error to check.
QStringList queryRows(Sql& q, const QString& sql, const QVariantList& params)
{
    QStringList out;
    if (!q.execute(sql, params))
        QTest::qFail(qPrintable(QStringLiteral("cannot read \"%1\"").arg(sql)), __FILE__, __LINE__);
    while (q.fetch()) {
        QStringList cells;
        for (const QVariant& v : q.row())
            cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        out << cells.join(u'|');
    }
    return out;
}
} // namespace

// Each step needs the one before it, and one that fails ends the whole program through qFatal, as
// no test could go on without its database.
TestDb::TestDb(bool seed)
{
    dropLeftoverAnswers("from before this database");
    resetProcessState(false);
    if (!dir_.isValid())
        qFatal("test database: no temporary folder: %s", qPrintable(dir_.errorString()));
    if (g_server) {
        // database_ is set in this branch only, which is what makes onServer() true for the rest
        // of this object's life.
        database_ = g_server->createDatabase();
        if (database_.isEmpty())
            qFatal("test database: no server database: %s", qPrintable(g_server->reason()));
        if (const SqlResult opened = session_.openServer(g_server->conninfo(database_)); !opened)
            qFatal("test database: cannot connect to %s: %s", qPrintable(database_),
                   qPrintable(opened.text()));
    } else if (const SqlResult opened = session_.open(path()); !opened) {
        qFatal("test database: cannot open %s: %s", qPrintable(path()), qPrintable(opened.text()));
    }
    // Has to come before the seeding: seedDefaults() is given no session, unlike upgradeSchema().
    Session::setDefault(&session_);
    if (const SqlResult made = upgradeSchema(&session_); !made)
        qFatal("test database: cannot create the schema: %s", qPrintable(made.text()));
    if (seed)
        seedDefaults();
}

TestDb::~TestDb()
{
    dropLeftoverAnswers("at the end of the test");
    resetProcessState(true);
    // A default session that the test installed itself is left in place.
    if (Session::defaultSession() == &session_)
        Session::setDefault(nullptr);
    // The own connection goes first, then the database. The drop is sent through "postgres"
    // because a server cannot drop the database a connection is using, and "with (force)" ends
    // sessions still open on it, such as those from openAnother().
    session_.close();
    if (g_server && !database_.isEmpty())
        g_server->psql(QStringLiteral("postgres"),
                       QStringLiteral("drop database %1 with (force)").arg(database_));
}

TestBackend testBackend()
{
    return g_server ? TestBackend::Server : TestBackend::File;
}

void useServerBackend(PgServer* server)
{
    g_server = server;
}

int runOnBothBackends(QObject* suite, int argc, char** argv)
{
    // CTest runs each half as a test of its own (with a time limit of its own): TESK_TEST_BACKEND
    // names the one to run.
    const QByteArray only = qgetenv("TESK_TEST_BACKEND");
    // A half that is not asked for counts as 0, that is, as passed. With both run, 2 failures on
    // files and 3 on the server return 2; 0 and 3 return 3.
    const int onFiles = only == "server" ? 0 : QTest::qExec(suite, argc, argv);
    if (only == "file")
        return onFiles;
    PgServer server;
    QString why;
    if (!server.start()) {
        why = QStringLiteral("no PostgreSQL server: ") + server.reason();
    } else {
        // A server that starts is not enough: the probe also makes a database and connects to it,
        // so that a client side that does not work gives one skip line instead of a qFatal in the
        // first TestDb.
        Session probe;
        const QString db = server.createDatabase();
        if (db.isEmpty())
            why = QStringLiteral("no server database: ") + server.reason();
        else if (const SqlResult opened = probe.openServer(server.conninfo(db)); !opened)
            why = QStringLiteral("no server session: ") + opened.text();
    }
    if (!why.isEmpty()) {
        std::printf("SKIP   : %s on a PostgreSQL server: %s\n", suite->metaObject()->className(),
                    qPrintable(why));
        return onFiles;
    }
    std::printf("Again, on a PostgreSQL server:\n");
    std::fflush(stdout);
    useServerBackend(&server);
    const int onServer = QTest::qExec(suite, argc, argv);
    // The server is destroyed when this function returns, so the pointer to it must be gone by
    // then.
    useServerBackend(nullptr);
    return onFiles != 0 ? onFiles : onServer;
}

SqlResult TestDb::openAnother(Session& other, const QString& user)
{
    if (!onServer())
        return other.open(path());
    // This database was made on the server, but the backend may have been switched back since.
    if (!g_server)
        return notOpenError();
    return other.openServer(g_server->conninfo(database_, user));
}

PgServer* TestDb::server() const
{
    return onServer() ? g_server : nullptr;
}

void TestDb::keysWritten()
{
    if (!onServer())
        return;
    for (const TableDecl& t : schemaDeclaration())
        if (const SqlResult moved = session_.execute(PgDialect::moveKeyPast(*t.name)); !moved)
            QTest::qFail(qPrintable(QStringLiteral("keys not moved: ") + moved.text()), __FILE__,
                         __LINE__);
}

QString TestDb::path() const
{
    return dir_.filePath(QStringLiteral("TESK.db"));
}

void TestDb::startTrace()
{
    trace_->clear();
    if (!onServer()) {
        // The callback holds its own share of the list. trace_ is declared after session_ and so
        // destroyed before it; the list still lives if the session sends something while it goes
        // away.
        session_.setTrace([t = trace_](const QString& s) { t->append(s); });
        return;
    }
    // The server's session numbers the parameters and has an insert hand back its key; the
    // trace shows the program's own text, as on the file.
    session_.setTrace([t = trace_](const QString& s) {
        // "insert into T (A) values ($12) returning ID" is recorded as "insert into T (A) values
        // (?)": the pattern takes all the digits, and the ending is cut from inserts alone.
        static const QRegularExpression number(QStringLiteral("\\$[0-9]+"));
        QString text = s;
        text.replace(number, QStringLiteral("?"));
        if (text.startsWith(QLatin1String("insert ")) &&
            text.endsWith(QLatin1String(" returning ID")))
            text.chop(int(qstrlen(" returning ID")));
        t->append(text);
    });
}

// A failed statement and a result without rows both give an invalid QVariant, which count() turns
// into 0.
QVariant TestDb::value(const QString& sql, const QVariantList& params)
{
    Sql q(&session_);
    if (!q.execute(sql, params) || !q.fetch())
        return {};
    return q[0];
}

int TestDb::count(const QString& table)
{
    return value(QStringLiteral("select count(*) from ") + table).toInt();
}

QStringList TestDb::rows(const QString& sql, const QVariantList& params)
{
    Sql q(&session_);
    return queryRows(q, sql, params);
}

QStringList TestDb::contents()
{
    QStringList out;
    for (const char* t : {"MAKER", "GAME", "PCB_TYPE", "PCB_STATE", "PCB_FAULT", "PCB",
                          "PCB_ACTION", "LOCATION", "ORIGIN"})
        for (const QString& row :
             rows(QStringLiteral("select * from %1 order by ID").arg(QLatin1String(t))))
            out << QLatin1String(t) + u':' + row;
    return out;
}

QStringList rowTexts(const QString& sql, const QVariantList& params)
{
    Sql q;
    return queryRows(q, sql, params);
}
