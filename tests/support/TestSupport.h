#pragma once
// The test database: a fresh file per test, installed as the default session, and the reads the
// tests check it with. Every test that builds one starts and ends with the process-wide state as
// a new process has it (see TestDb).

#include "Answers.h"
#include "sql/Session.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class PgServer;

// Where the test databases of this process are made: each TestDb a file in a temporary folder,
// or a fresh database on a PostgreSQL server that the suite started (TESK_TEST_MAIN_ON_BOTH).
enum class TestBackend { File, Server };
TestBackend testBackend();
// From now on every TestDb is made on the server (or, given nullptr, in a file again).
void useServerBackend(PgServer* server);

inline bool onFile()
{
    return testBackend() == TestBackend::File;
}

// A test that checks what only a file has (the exact statements sent to SQLite, another
// connection's lock on the file, the file itself) skips on the server.
#define FILE_ONLY(why)                                                                             \
    do {                                                                                           \
        if (testBackend() == TestBackend::Server)                                                  \
            QSKIP("on a file only: " why);                                                         \
    } while (0)

// Verifies that a statement (anything that hands back a SqlResult) succeeded; when it did not,
// the failure names the database's words and the statement.
#define QVERIFY_SQL(outcome)                                                                       \
    do {                                                                                           \
        const SqlResult sqlOutcome_ = (outcome);                                                   \
        QVERIFY2(sqlOutcome_, qPrintable(sqlOutcome_.text() + QStringLiteral(" in: ") +            \
                                         sqlOutcome_.statement()));                                \
    } while (0)

// Runs the suite on database files, then once more on a PostgreSQL server of its own. The second
// run is left out, with the reason, where no server or no server session can be had. Nonzero
// when a test failed in either run. With TESK_TEST_BACKEND set to "file" or "server", runs that
// half only (CTest runs the two halves as two tests, the second named <suite>_server).
int runOnBothBackends(QObject* suite, int argc, char** argv);
#define TESK_TEST_MAIN_ON_BOTH(TestObject)                                                         \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        QTEST_MAIN_SETUP()                                                                         \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return runOnBothBackends(&tc, argc, argv);                                                 \
    }

// A database file in a temporary folder (or a fresh server database, see TestBackend), opened,
// installed as the default session and brought up to the program's schema (with the seed rows
// unless told otherwise). A file that cannot be made
// ends the test program with the reason. Construction and destruction both put back the state
// the whole process shares: the manufacturer-name cache (and its clock, on destruction: a test's
// init may set it before the database is made), the date format and entry order, the default
// session, and the queued answers to modal windows, which must all have been used.
class TestDb {
public:
    explicit TestDb(bool seed = true);
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    Session& session() { return session_; }
    // The file's path (on the server, a file that is never made).
    QString path() const;
    bool onServer() const { return !database_.isEmpty(); }
    // Opens `other` on the same database (the file, or the server database as the same user, or
    // as `user` when given): a second program, or a second user.
    SqlResult openAnother(Session& other, const QString& user = QString());
    // The server this database is on (null on a file).
    PgServer* server() const;
    // After rows were written with keys of their own: the server's key generators are moved past
    // them, as the file gives one more than the largest key by itself.
    void keysWritten();
    QString dir() const { return dir_.path(); }

    // Records every statement text sent from now on (on the server, as the program wrote it: "?"
    // for each parameter, without the key an insert hands back).
    void startTrace();
    QStringList trace() const { return *trace_; }
    void clearTrace() { trace_->clear(); }

    // A value of the first row of a query, for checks.
    QVariant value(const QString& sql, const QVariantList& params = {});
    int count(const QString& table);
    // Every row of a query, its cells joined by "|", NULL as "<null>".
    QStringList rows(const QString& sql, const QVariantList& params = {});
    // Every row of every table, "TABLE:cell|cell|…" by ID, to tell that nothing was written.
    QStringList contents();

private:
    QTemporaryDir dir_;
    QString database_; // the server database, when on one
    Session session_;
    std::shared_ptr<QStringList> trace_ = std::make_shared<QStringList>();
};

// The rows of a query on the default session, as TestDb::rows gives them.
QStringList rowTexts(const QString& sql, const QVariantList& params = {});
