#pragma once
// The test database: a fresh file per test, installed as the default session, and the reads the
// tests check it with. Every test that builds one starts and ends with the process-wide state as
// a new process has it (see TestDb).

#include "Answers.h"
#include "toolkit/Session.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A database file in a temporary folder, opened, installed as the default session and brought up
// to the program's schema (with the seed rows unless told otherwise). A file that cannot be made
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
    QString path() const;
    QString dir() const { return dir_.path(); }

    // Records every statement text sent from now on.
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
    Session session_;
    std::shared_ptr<QStringList> trace_ = std::make_shared<QStringList>();
};

// The rows of a query on the default session, as TestDb::rows gives them.
QStringList rowTexts(const QString& sql, const QVariantList& params = {});
