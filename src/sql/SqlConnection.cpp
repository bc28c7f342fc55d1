/*
 * Wraps one SQLite handle for opening a file, running statements and reading integers. Both ways
 * of opening go through openWith(), which closes the earlier handle first; a failed open leaves
 * none, and later calls then fail without reaching SQLite. Statement objects live only inside one
 * method call, so none is left to hold the connection when close() runs.
 */
#include "sql/SqlConnection.h"

#include <QByteArray>
#include <QUrl>
#include <sqlite3.h>

namespace {
// The statement of a text, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool isPrepared() const { return stmt_ != nullptr; }
    bool step() { return sqlite3_step(stmt_) == SQLITE_ROW; }
    // Valid only after step() returned true; a NULL reads as 0.
    qint64 first() const { return sqlite3_column_int64(stmt_, 0); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};
} // namespace

SqlConnection::~SqlConnection()
{
    close();
}

bool SqlConnection::open(const QString& path, Access access, QString* error)
{
    return openWith(path.toUtf8(),
                    access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
                    error);
}

bool SqlConnection::openImmutable(const QString& path)
{
    // Percent-encoding keeps a ? in the path from starting the parameters: a?b becomes a%3Fb. With
    // immutable=1 SQLite takes no locks and looks for no changes, so the file must not change
    // while open.
    const QByteArray uri =
        "file:" + QUrl::fromLocalFile(path).path(QUrl::FullyEncoded).toUtf8() + "?immutable=1";
    return openWith(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool SqlConnection::openWith(const QByteArray& name, int flags, QString* error)
{
    close();
    if (sqlite3_open_v2(name.constData(), &db_, flags, nullptr) == SQLITE_OK)
        return true;
    // The words belong to the handle, so they are read before close() frees it.
    if (error)
        *error = errorWords();
    close();
    return false;
}

void SqlConnection::close()
{
    sqlite3_close(db_);
    db_ = nullptr;
}

QString SqlConnection::errorWords() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
               : QStringLiteral("The database is not open.");
}

bool SqlConnection::execute(const char* sql, QString* error)
{
    // sqlite3_exec runs several statements separated by semicolons, drops their rows and stops at
    // the first failure.
    if (db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (error)
        *error = errorWords();
    return false;
}

std::optional<QList<qint64>> SqlConnection::integers(const char* sql)
{
    if (!db_)
        return std::nullopt;
    Statement st(db_, sql);
    if (!st.isPrepared())
        return std::nullopt;
    QList<qint64> values;
    while (st.step())
        values.append(st.first());
    return values;
}

std::optional<qint64> SqlConnection::integer(const char* sql)
{
    if (!db_)
        return std::nullopt;
    Statement st(db_, sql);
    // A statement without rows gives nullopt here, but an empty list in integers().
    if (!st.isPrepared() || !st.step())
        return std::nullopt;
    return st.first();
}
