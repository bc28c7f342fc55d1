#pragma once
// A bare connection to a database file beside the program's sessions: no trace, no statement
// gate, no error kept. For work that must not go through a session: holding the file as
// another program would, or looking into it without taking any lock.

#include <QList>
#include <QString>
#include <optional>

struct sqlite3;

class SqlConnection {
public:
    enum class Access { ReadOnly, ReadWrite };

    SqlConnection() = default;
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens an existing file (never creates one); on failure *error (when given) gets SQLite's
    // words.
    bool open(const QString& path, Access access, QString* error = nullptr);
    // Opens the file for reading as immutable: no lock is taken and no change of another
    // connection is waited for, so a read may fail when it meets the file in the middle of a write.
    bool openImmutable(const QString& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs the statements of the text one after another; false at the first failure, whose
    // words go to *error (when given).
    bool execute(const char* sql, QString* error = nullptr);
    // The first column of each row, as integers; nothing when the text cannot be prepared. Rows
    // are read up to the end or up to the first failure.
    std::optional<QList<qint64>> integers(const char* sql);
    // The first column of the first row; nothing when there is no such row.
    std::optional<qint64> integer(const char* sql);

private:
    bool openWith(const QByteArray& name, int flags, QString* error = nullptr);
    // SQLite's words for the failure just met.
    QString errorWords() const;
    sqlite3* db_ = nullptr;
};
