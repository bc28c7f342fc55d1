#pragma once
// Copies between database files through SQLite's online backup interface, on connections of their
// own. Each step takes the session gate, so that the program's own writes wait for the step in
// progress instead of failing with "database is locked".

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;
class Session;

// A connection of its own to an existing database file, closed with the object. A file opened
// for reading may come from anywhere: on that connection nothing stored in the file runs (no
// trigger fires, no view is read, functions with side effects are refused in its schema).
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
    // SQLite's words for the connection's last failure, and its extended result code.
    QString lastError() const;
    int lastCode() const;
    // The given column of each row, upper-cased; false when the statement fails.
    bool texts(const QString& sql, QStringList* out, int column = 0) const;
    // Runs one statement, the texts bound to its "?" in order; false when it fails.
    bool run(const QString& sql, const QStringList& params = {}) const;
    // Empty when "pragma integrity_check" finds the file sound; else, shortly, what it found.
    QString integrityProblem() const;

    enum class Outcome { Done, Cancelled, Locked, Failed };
    struct Result {
        Outcome outcome = Outcome::Done;
        QString errorText; // SQLite's words when it failed
        int code = 0;      // SQLite's extended result code when it failed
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
    friend struct RowCopy;
    sqlite3* db_ = nullptr;
    QString error_;
};

// A database file's schema as SQLite lists it, names upper-cased: its ordinary tables with their
// stored columns (generated columns apart), and what else it holds.
struct FileSchema {
    bool readable = false;
    QMap<QString, QStringList> tables;    // ordinary tables (not sqlite_*), columns in order
    QMap<QString, QStringList> generated; // generated columns, by table
    QStringList virtualTables;
    QStringList views;
    QStringList triggers;
    QStringList indexes; // named ones; those SQLite makes for a constraint are left out
};
FileSchema readFileSchema(const BackupConnection& c);

// What a file holds beyond a schema known to the program.
struct SchemaExtras {
    int triggers = 0;
    int views = 0;
    int tables = 0;  // ordinary and virtual tables the known schema lacks
    int indexes = 0;
    int columns = 0; // columns of known tables that it lacks, generated ones included
    QStringList notTables; // known table names that are a view or a virtual table in the file
    bool any() const { return triggers || views || tables || indexes || columns; }
};
SchemaExtras extrasOver(const FileSchema& file, const FileSchema& known);

// Copies the rows of `from` into `into`, table by table and column by column, for the tables and
// columns both have in `known` (the schema of `into`), keys and values as they are stored, in one
// transaction of `into`. False (with SQLite's words in `error`) when a row does not go in or a
// read or write fails (SQLite's extended result code in `code`); then `into` keeps none of them.
bool copyKnownRows(const BackupConnection& from, const FileSchema& fromSchema,
                   const BackupConnection& into, const FileSchema& known, QString* error,
                   int* code = nullptr);

// Header fields of a database file that tell one content from another: the file change counter
// (offset 24), the page count (28) and the schema cookie (40). A content that SQLite's backup
// wrote into a file always has another schema cookie than the file had. Zeros when the file
// cannot be read.
struct FileStamp {
    quint32 changes = 0;
    quint32 pages = 0;
    quint32 schema = 0;
    bool operator==(const FileStamp& o) const
    {
        return changes == o.changes && pages == o.pages && schema == o.schema;
    }
};
FileStamp fileStamp(const QString& path);
