/*
 * Turns a failed statement into the text a failure box shows. An SqlError enters through the
 * overload that takes one, which sends a server's error to serverFailureKind() and the rest to the
 * overload on SQLite codes. The resulting kind, together with the step and the session kind, then
 * selects one advice text in dbFailureAdvice(). The SQLite overload also looks at the file and its
 * folder as they are at the time of the call, so it belongs right after the failure.
 * failedStatementMessage() stands apart and works from the statement's text alone.
 */
#include "sql/DbFailure.h"

#include "sql/PgSession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// The texts of this file, under the context their translations are found in.
struct DbFailureText {
    // Gives the struct a static tr() with the context "DbFailure". The QT_TRANSLATE_NOOP marks
    // below must name the same context, or the lookup misses and the English text is shown.
    Q_DECLARE_TR_FUNCTIONS(DbFailure)
};

// Judged for the user the program runs as (the effective one), as the journal's creation is.
bool folderWritable(const QString& path)
{
    // absolutePath() drops the file name, so "/data/stock.db" gives "/data"; the file itself need
    // not exist.
    const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
    // AT_EACCESS selects the effective user; without it the real user would be tested. Any failure
    // of the call counts as not writable, a missing folder included.
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) == 0;
}

// Each kind's line: what failed, and what to do.
struct Advice {
    DbFailureKind kind;
    // The advice after a form's OK, after a change in place and after a read, each one sentence
    // of its own; a remedy that does not depend on the step has only `save`.
    const char* save;
    // Null means that the step has no wording of its own and adviceFor() falls back to `save`,
    // which therefore must be set in every entry.
    const char* change = nullptr;
    const char* read = nullptr;
};
// Searched by kind from the top, so a second entry for the same kind would never be found. The
// texts are only marked for translation here: the table exists before a translator can be
// installed, so adviceFor() translates them when they are needed.
const Advice adviceTable[] = {
    {DbFailureKind::Locked,
     QT_TRANSLATE_NOOP("DbFailure", "Another program is using the database file. Close it, then "
                                    "press OK again."),
     QT_TRANSLATE_NOOP("DbFailure",
                       "Another program is using the database file. Close it, then try again."),
     QT_TRANSLATE_NOOP("DbFailure", "Another program is using the database file. Close it, then "
                                    "open the window again.")},
    {DbFailureKind::ReadOnly,
     QT_TRANSLATE_NOOP("DbFailure", "The database file or its folder is read-only. Allow writing "
                                    "to both, then press OK "
                                    "again."),
     QT_TRANSLATE_NOOP("DbFailure", "The database file or its folder is read-only. Allow writing "
                                    "to both, then try "
                                    "again."),
     QT_TRANSLATE_NOOP("DbFailure", "The database file or its folder is read-only. Allow writing "
                                    "to both, then open the "
                                    "window again.")},
    {DbFailureKind::FileGone,
     QT_TRANSLATE_NOOP(
         "DbFailure",
         "The database file was deleted or replaced while the program was running, so nothing "
         "more can be stored in it. Note what you typed, then close the program and start it "
         "again.")},
    {DbFailureKind::DiskFull,
     QT_TRANSLATE_NOOP("DbFailure", "The disk that holds the database file is full. Free some "
                                    "space on it, then press OK "
                                    "again."),
     QT_TRANSLATE_NOOP("DbFailure", "The disk that holds the database file is full. Free some "
                                    "space on it, then try "
                                    "again."),
     QT_TRANSLATE_NOOP("DbFailure", "The disk that holds the database file is full. Free some "
                                    "space on it, then open the "
                                    "window again.")},
    {DbFailureKind::CannotOpen,
     QT_TRANSLATE_NOOP("DbFailure", "The database file cannot be opened. Check that it and its "
                                    "folder are still there "
                                    "and can be written to, then press OK again."),
     QT_TRANSLATE_NOOP("DbFailure", "The database file cannot be opened. Check that it and its "
                                    "folder are still there "
                                    "and can be written to, then try again."),
     QT_TRANSLATE_NOOP("DbFailure", "The database file cannot be opened. Check that it and its "
                                    "folder are still there "
                                    "and can be written to, then open the window again.")},
    {DbFailureKind::Damaged,
     QT_TRANSLATE_NOOP("DbFailure", "The database file is damaged. Close the program, keep a copy "
                                    "of the file, and "
                                    "restore a backup.")},
    {DbFailureKind::MayOnlyRead,
     QT_TRANSLATE_NOOP("DbFailure", "You may read this inventory but not change it.")},
    {DbFailureKind::Standby,
     QT_TRANSLATE_NOOP("DbFailure", "This server only reads: it is a standby. Connect to the "
                                    "primary server (name it first "
                                    "under \"Shared inventory…\"), then press OK again."),
     QT_TRANSLATE_NOOP("DbFailure", "This server only reads: it is a standby. Connect to the "
                                    "primary server (name it first "
                                    "under \"Shared inventory…\"), then try again."),
     QT_TRANSLATE_NOOP("DbFailure", "This server only reads: it is a standby. Connect to the "
                                    "primary server (name it first "
                                    "under \"Shared inventory…\"), then open the window again.")},
    {DbFailureKind::OutcomeUnknown,
     QT_TRANSLATE_NOOP(
         "DbFailure",
         "The connection to the database server was lost while the change was being stored, "
         "and whether it was stored is not known yet. Check that the server is running and "
         "can be reached, then press OK again. Nothing is written twice: the change is looked "
         "for first."),
     QT_TRANSLATE_NOOP(
         "DbFailure",
         "The connection to the database server was lost while the change was being stored, "
         "and whether it was stored is not known yet. Check that the server is running and "
         "can be reached, then try again. Nothing is written twice: the change is looked for "
         "first."),
     QT_TRANSLATE_NOOP(
         "DbFailure",
         "The connection to the database server was lost while the change was being stored, "
         "and whether it was stored is not known yet. Check that the server is running and "
         "can be reached, then open the window again. Nothing is written twice: the change is "
         "looked for first.")},
    {DbFailureKind::StoredEarlier,
     QT_TRANSLATE_NOOP("DbFailure",
                       "The change sent before the connection was lost reached the server and is "
                       "stored, so "
                       "it was not written again. Close the window and open it again to see it.")},
    {DbFailureKind::Cancelled,
     QT_TRANSLATE_NOOP(
         "DbFailure",
         "The server did not answer in time or the wait for it was cancelled; what failed was "
         "not stored. Check that the server is running and can be reached, then press OK "
         "again."),
     QT_TRANSLATE_NOOP(
         "DbFailure",
         "The server did not answer in time or the wait for it was cancelled; what failed was "
         "not stored. Check that the server is running and can be reached, then try again."),
     QT_TRANSLATE_NOOP(
         "DbFailure",
         "The server did not answer in time or the wait for it was cancelled; what failed was "
         "not stored. Check that the server is running and can be reached, then open the "
         "window again.")},
    {DbFailureKind::ConnectionLost,
     QT_TRANSLATE_NOOP("DbFailure",
                       "The connection to the database server was lost; what failed was not "
                       "stored. Check "
                       "that the server is running and can be reached, then press OK again."),
     QT_TRANSLATE_NOOP("DbFailure",
                       "The connection to the database server was lost; what failed was not "
                       "stored. Check "
                       "that the server is running and can be reached, then try again."),
     QT_TRANSLATE_NOOP(
         "DbFailure",
         "The connection to the database server was lost; what failed was not stored. Check "
         "that the server is running and can be reached, then open the window again.")},
    {DbFailureKind::Other,
     QT_TRANSLATE_NOOP("DbFailure", "The database reported the error below. Correct its cause, "
                                    "then press OK again."),
     QT_TRANSLATE_NOOP("DbFailure",
                       "The database reported the error below. Correct its cause, then try again."),
     QT_TRANSLATE_NOOP("DbFailure", "The database reported the error below. Correct its cause, "
                                    "then open the window "
                                    "again.")},
};
// Kept apart from adviceTable because the search there goes by kind alone and already finds the
// file's wording for Locked.
const Advice serverLockedAdvice =
    {DbFailureKind::Locked,
     QT_TRANSLATE_NOOP("DbFailure", "Another user is changing the same data. Wait a moment, then "
                                    "press OK again."),
     QT_TRANSLATE_NOOP("DbFailure",
                       "Another user is changing the same data. Wait a moment, then try again."),
     QT_TRANSLATE_NOOP("DbFailure", "Another user is changing the same data. Wait a moment, then "
                                    "open the window again.")};

// Picks the wording for the step and translates it on each call, so a translator installed later
// takes effect with the next failure.
QString adviceFor(const Advice& a, DbStep step)
{
    // Falls back to `save` when the step's own text is null: FileGone with DbStep::Read has no
    // `read`, so both tests fail and `save` is used.
    const char* text = step == DbStep::Change && a.change ? a.change
                       : step == DbStep::Read && a.read   ? a.read
                                                          : a.save;
    return DbFailureText::tr(text);
}
} // namespace

// The primary code picks the case; the extended code and the state of the file then refine it.
// Within a case the test for a vanished file comes before the other causes, because it calls for a
// different remedy.
DbFailureKind dbFailureKind(int code, int extendedCode, const QString& path)
{
    // An empty path is unknown, not gone; without the first test it would count as a missing file.
    // A file replaced by another still exists at its path and is not noticed here, only through
    // SQLITE_READONLY_DBMOVED below.
    const bool gone = !path.isEmpty() && !QFileInfo::exists(path);
    // The low byte of a result code is its primary code, so an extended code works here too:
    // SQLITE_IOERR_WRITE is 778, or 3 * 256 + 10, and is masked to 10, SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbFailureKind::Locked;
    case SQLITE_READONLY:
        // A file unlinked or renamed under an open connection is reported as read-only.
        if (extendedCode == SQLITE_READONLY_DBMOVED || gone)
            return DbFailureKind::FileGone;
        return DbFailureKind::ReadOnly;
    case SQLITE_CANTOPEN:
        // The journal is created beside the file: a folder made read-only fails here.
        if (gone)
            return DbFailureKind::FileGone;
        // Must follow the test of `gone`: when the folder was removed along with the file, the
        // access test fails too, and the user would be told to allow writing to a folder that is
        // not there.
        if (!path.isEmpty() && !folderWritable(path))
            return DbFailureKind::ReadOnly;
        // Left for a file that exists in a writable folder but still cannot be opened, and for an
        // unknown path.
        return DbFailureKind::CannotOpen;
    case SQLITE_FULL:
        return DbFailureKind::DiskFull;
    case SQLITE_IOERR:
        // Comes before the write errors, so that a failed write to a deleted file is not blamed on
        // a full disk.
        if (gone)
            return DbFailureKind::FileGone;
        // A write the system refused for want of room (a full disk, a file size limit).
        if (extendedCode == SQLITE_IOERR_WRITE || extendedCode == SQLITE_IOERR_FSYNC
            || extendedCode == SQLITE_IOERR_TRUNCATE)
            return DbFailureKind::DiskFull;
        // Other I/O errors, such as a failed read, have no remedy of their own; the advice for
        // Other refers the user to the error text.
        return DbFailureKind::Other;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DbFailureKind::Damaged;
    // Constraint violations and SQL errors end here, among others.
    default:
        return DbFailureKind::Other;
    }
}

namespace {
// Maps what serverFailure() makes of the SQLSTATE to the kinds that have advice. The switch has no
// default, so a compiler can warn when an enumerator is added and not handled.
DbFailureKind serverFailureKind(const QByteArray& state)
{
    switch (serverFailure(state)) {
    case ServerFailure::Locked:
        return DbFailureKind::Locked;
    case ServerFailure::MayOnlyRead:
        return DbFailureKind::MayOnlyRead;
    case ServerFailure::Standby:
        return DbFailureKind::Standby;
    case ServerFailure::ConnectionLost:
        return DbFailureKind::ConnectionLost;
    case ServerFailure::OutcomeUnknown:
        return DbFailureKind::OutcomeUnknown;
    case ServerFailure::StoredEarlier:
        return DbFailureKind::StoredEarlier;
    case ServerFailure::Cancelled:
        return DbFailureKind::Cancelled;
    // A violated constraint gets no kind of its own: its cause is in the server's message, which
    // the advice for Other points to.
    case ServerFailure::Constraint:
    case ServerFailure::Other:
        break;
    }
    return DbFailureKind::Other;
}
} // namespace

DbFailureKind dbFailureKind(const SqlError& error, const QString& path)
{
    // Tested first: without an error code the SQLSTATE is not looked at.
    if (error.code == 0)
        return DbFailureKind::Other;
    // A filled SQLSTATE marks a server's error. It must be caught before the call below, which
    // would read the code as one of SQLite's and test a file that has no part in the failure.
    if (!error.sqlState.isEmpty())
        return serverFailureKind(error.sqlState);
    return dbFailureKind(error.code, error.extendedCode, path);
}

QString dbFailureAdvice(DbFailureKind kind, DbStep step, SessionKind on)
{
    // Locked is the only kind worded differently on a server. With DbStep::Change it gives
    // "Another user is changing the same data. Wait a moment, then try again."
    if (on == SessionKind::Postgres && kind == DbFailureKind::Locked)
        return adviceFor(serverLockedAdvice, step);
    for (const Advice& a : adviceTable)
        if (a.kind == kind)
            return adviceFor(a, step);
    // Reached only by a kind without an entry in adviceTable; one added to the enum needs its text
    // there, or the user gets no advice.
    return QString();
}

QString failedStatementMessage(const QString& statement)
{
    // Trimming comes first because a leading space would make the first section empty. "  INSERT
    // INTO item" gives "insert"; an empty statement gives an empty verb and ends as an update.
    QString verb = statement.trimmed().section(u' ', 0, 0).toLower();
    // A select that locks rows is the first step of a change.
    static const QRegularExpression locks(
        QStringLiteral("\\bfor\\s+(no\\s+key\\s+)?(update|share)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // "select id from item where id = 1 for update" is thus reported as "Can't update record.",
    // while a plain select stays a read. Other verbs skip the search.
    if (verb == u"select" && locks.match(statement).hasMatch())
        verb = QStringLiteral("update");
    const char* text = verb == u"insert"   ? "Can't insert record."
                       : verb == u"delete" ? "Can't delete record."
                       : verb == u"select" ? "Can't read records."
                                           : "Can't update record.";
    // The context is "SqlArray", not the "DbFailure" of the advice texts; under another context
    // the existing translations of these four lines would not be found.
    return QCoreApplication::translate("SqlArray", text);
}
