#pragma once
// Copies between database files through SQLite's online backup interface, on connections of their
// own. Each step takes the session gate, so that the program's own writes wait for the step in
// progress instead of failing with "database is locked".

#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;
class Session;

// A connection of its own to an existing database file, closed with the object.
class BackupConnection {
public:
    enum class Mode { ReadOnly, ReadWrite };
    BackupConnection(const QString& path, Mode mode);
    ~BackupConnection();
    BackupConnection(const BackupConnection&) = delete;
    BackupConnection& operator=(const BackupConnection&) = delete;

    bool ok() const { return error_.isEmpty(); }
    // Why the open failed.
    QString error() const { return error_; }
    // SQLite's words for the connection's last failure.
    QString lastError() const;
    // The given column of each row, upper-cased; false when the statement fails.
    bool texts(const QString& sql, QStringList* out, int column = 0) const;

    enum class Outcome { Done, Cancelled, Locked, Failed };
    struct Result {
        Outcome outcome = Outcome::Done;
        QString errorText; // SQLite's words when it failed
    };
    // Copies this database into `to`, `pagesPerStep` pages a step (0 or less: all in one step);
    // a busy or locked step is tried again for a while. `progress` (done, total) returning false
    // cancels.
    Result copyTo(const BackupConnection& to, int pagesPerStep,
                  const std::function<bool(int done, int total)>& progress) const;
    // Replaces the content of the session's open file by this database's in one step: the file
    // takes the whole content in one transaction or keeps its own.
    Result replaceContentOf(Session& live) const;

private:
    sqlite3* db_ = nullptr;
    QString error_;
};
