#include "exchange/ServerBackup.h"

#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsServerCopy.h"
#include "db/Schema.h"
#include "exchange/BackupPair.h"
#include "exchange/Restore.h"
#include "sql/Session.h"
#include "sql/SqlCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("ServerBackup", text);
}

// Select and insert both use this list, which is what makes value i of a row fit placeholder i.
QString columnList(const TableDecl& t)
{
    QStringList names;
    for (const ColumnDecl& c : t.columns)
        names << c.name->toString();
    return names.join(QStringLiteral(", "));
}

// The rows of all the server's tables; the outcome of the count in `error` when it fails.
std::optional<qint64> serverRows(Session& server, SqlError* error)
{
    QStringList counts;
    for (const TableDecl& t : schemaDeclaration())
        counts << QStringLiteral("(select count(*) from %1)").arg(t.name->toString());
    Sql q(&server);
    if (const SqlResult r =
            q.execute(QStringLiteral("select ") + counts.join(QStringLiteral(" + ")));
        !r) {
        *error = r.error();
        return std::nullopt;
    }
    if (!q.fetch()) {
        *error = q.error();
        return std::nullopt;
    }
    return q[0].toLongLong();
}

// Copies the rows of one of the server's tables into the file's, telling `rowDone` of each
// row written; the copy stops when it gives false.
QString copyTableToFile(const TableDecl& t, Session& server, Session& file,
                        const std::function<bool(qint64 done)>& rowDone)
{
    const QString table = t.name->toString();
    const int columns = int(t.columns.size());
    Sql rows(&server);
    if (const SqlResult r =
            rows.execute(QStringLiteral("select ") + columnList(t) + QStringLiteral(" from ") +
                         table + QStringLiteral(" order by ID"));
        !r)
        return tr("The server's table %1 cannot be read: %2").arg(table, r.text());
    if (const SqlResult r = file.execute(QStringLiteral("delete from ") + table); !r)
        return tr("The copy's table %1 cannot be written: %2").arg(table, r.text());
    SqlCursor insert(&file);
    const QString text = QStringLiteral("insert into ") + table + QStringLiteral(" (") +
                         columnList(t) + QStringLiteral(") values (") +
                         QStringList(columns, QStringLiteral("?")).join(QStringLiteral(", ")) +
                         u')';
    bool first = true;
    while (rows.fetch()) {
        QVariantList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values << rows[i];
        const bool written =
            first ? insert.prepare(text, values) && (insert.step() || !insert.failed())
                  : insert.rerun(values);
        first = false;
        if (!written)
            return tr("The copy's table %1 cannot be written: %2").arg(table, insert.error().text);
        if (!rowDone(1))
            return QString();
    }
    if (rows.failed())
        return tr("The server's table %1 cannot be read: %2").arg(table, rows.error().text);
    return QString();
}

// Copies every row of the server's tables into the file's, inside the caller's transactions.
QString copyRowsToFile(Session& server, Session& file, const RowProgress& progress, bool* cancelled)
{
    SqlError unread;
    const std::optional<qint64> total = serverRows(server, &unread);
    if (!total)
        return tr("The server's tables cannot be read: %1").arg(unread.text);
    qint64 done = 0;
    auto rowDone = [&](qint64 n) {
        done += n;
        if (done % 1000 == 0 && progress && !progress(done, *total))
            *cancelled = true;
        return !*cancelled;
    };
    for (const TableDecl& t : schemaDeclaration()) {
        const QString failure = copyTableToFile(t, server, file, rowDone);
        if (!failure.isEmpty() || *cancelled)
            return failure;
    }
    if (progress && !progress(done, *total))
        *cancelled = true;
    return QString();
}

// The names the copy and its companion are written under until both are complete.
struct CopyParts {
    QString part;
    QString companion;
};

// Reserves both names beside their targets; nothing (with the reason in `error`) when either
// cannot be had.
std::optional<CopyParts> reserveParts(const QString& target, const QString& companionTarget,
                                      QString* error)
{
    CopyParts parts;
    parts.part = reservePart(target, error);
    if (parts.part.isEmpty())
        return std::nullopt;
    parts.companion = reservePart(companionTarget, error);
    if (parts.companion.isEmpty()) {
        QFile::remove(parts.part);
        return std::nullopt;
    }
    return parts;
}

void removeParts(const CopyParts& parts)
{
    removeDatabaseFile(parts.part);
    removeDatabaseFile(parts.companion);
}

// The rows and the attachments, read in one snapshot of the server, written into the open file
// and the companion part. The caller's transaction of the file is still open.
void copyInSnapshot(Session& server, Session& file, const QString& companionPart,
                    const RowProgress& progress, BackupOutcome& out, bool* withAttachments)
{
    qint64 rowsDone = 0, rowsTotal = 0;
    out.error = copyRowsToFile(
        server, file,
        [&](qint64 done, qint64 total) {
            rowsDone = done;
            rowsTotal = total;
            return !progress || progress(done, total);
        },
        &out.cancelled);
    if (!out.ok())
        return;
    AttachmentError error;
    bool stopped = false;
    const bool copied = copyAttachmentsFromServer(
        server, companionPart,
        [&](qint64 done, qint64 total) {
            stopped = progress && !progress(rowsDone + done, rowsTotal + total);
            return !stopped;
        },
        &error, withAttachments);
    if (stopped)
        out.cancelled = true;
    else if (!copied)
        out.error = error.detail.isEmpty() ? error.message : error.message + u'\n' + error.detail;
}

// Writes the server's rows into a new file at the part's name, and its attachments into the
// companion part.
void writeParts(Session& server, const CopyParts& parts, const RowProgress& progress,
                BackupOutcome& out, bool* withAttachments)
{
    Session file;
    if (!file.open(parts.part)) {
        out.error = tr("Cannot write the copy %1.").arg(parts.part);
        return;
    }
    // The tables and indexes as the program's start-up makes them in a new file.
    if (const SqlResult made = upgradeSchema(&file); !made) {
        out.error = tr("The copy's tables could not be made: %1").arg(made.text());
        return;
    }
    if (const SqlResult begun =
            server.execute(QStringLiteral("begin isolation level repeatable read"));
        !begun) {
        out.error = tr("The copy could not be started: %1").arg(begun.text());
        return;
    }
    if (const SqlResult begun = file.begin(); !begun) {
        out.error = tr("The copy could not be started: %1").arg(begun.text());
        (void)server.rollback(); // only read; the failure reported is the file's
        return;
    }
    copyInSnapshot(server, file, parts.companion, progress, out, withAttachments);
    (void)server.rollback(); // only read
    if (out.ok())
        if (const SqlResult committed = file.commit(); !committed)
            out.error = tr("The copy could not be written: %1\nCheck that the disk has room "
                           "and that you may write there.")
                            .arg(committed.text());
    if (!out.ok())
        (void)file.rollback(); // the copy's parts go anyway; the failure reported is the one before
}

// Gives the complete parts their targets' names.
void placeParts(const CopyParts& parts, const QString& target, const QString& companionTarget,
                bool withAttachments, BackupOutcome& out)
{
    if (!moveIntoPlace(parts.part, target, true, &out.error)) {
        out.error =
            tr("Cannot write %1: %2\nChoose another file name or folder.").arg(target, out.error);
        removeParts(parts);
        return;
    }
    // Without attachments the copy has no companion, and one left by an older copy of that name
    // would be taken for this copy's.
    if (!withAttachments) {
        removeDatabaseFile(parts.companion);
        if (QFileInfo::exists(companionTarget) && !QFile::remove(companionTarget))
            out.error = tr("The copy %1 was made, but %2, the attachments of an older copy of "
                           "that name, could not be removed; remove it yourself, or it will be "
                           "restored with the copy.")
                            .arg(QDir::toNativeSeparators(target),
                                 QDir::toNativeSeparators(companionTarget));
        return;
    }
    QString why;
    if (!moveIntoPlace(parts.companion, companionTarget, true, &why)) {
        removeDatabaseFile(parts.companion);
        QFile::remove(target);
        out.error = tr("Cannot write %1: %2\nNo copy was made; choose another file name or "
                       "folder.")
                        .arg(QDir::toNativeSeparators(companionTarget), why);
    }
}
} // namespace

BackupOutcome backupServer(Session& server, const QString& target, const RowProgress& progress)
{
    BackupOutcome out;
    if (!server.isOpen() || server.kind() != SessionKind::Postgres) {
        out.error = tr("No server database is open.");
        return out;
    }
    const QString companionTarget = AttachmentStore::companionPath(target);
    const std::optional<CopyParts> parts = reserveParts(target, companionTarget, &out.error);
    if (!parts)
        return out;
    bool withAttachments = false;
    writeParts(server, *parts, progress, out, &withAttachments);
    if (!out.ok()) {
        removeParts(*parts);
        return out;
    }
    placeParts(*parts, target, companionTarget, withAttachments, out);
    return out;
}

BackupOutcome restoreServer(Session& server, const QString& from, const QString& safetyFolder,
                            QString* safetyCopy, const QDateTime& when, const RowProgress& progress,
                            bool alone)
{
    BackupOutcome out;
    if (!server.isOpen() || server.kind() != SessionKind::Postgres) {
        out.error = tr("No server database is open.");
        return out;
    }
    out.error = checkDatabaseFile(from);
    if (!out.ok())
        return out;
    // The copy and its attachments are checked whole before anything is done; only their rows of
    // the tables and columns the program knows are read.
    QStringList leftOut;
    const CopyCheck rows = checkCopy(from, inventorySchema());
    if (!rows.ok()) {
        out.error = rows.refusal(from, false);
        out.whole = true;
        return out;
    }
    leftOut << leftOutSentence(rows.extras, LeftOutOf::Copy);
    const QString fromCompanion = AttachmentStore::companionPath(from);
    if (hasCompanionCopy(from)) {
        const CopyCheck files = checkCopy(fromCompanion, companionSchema());
        if (!files.ok()) {
            out.error = files.refusal(fromCompanion, true);
            out.whole = true;
            return out;
        }
        leftOut << leftOutSentence(files.extras, LeftOutOf::CopyAttachments);
    } else if (!alone) {
        SqlError unread;
        if (serverHasAttachments(server, &unread) || unread.failed()) {
            out.error = unread.failed()
                            ? tr("The server's attachments cannot be read: %1").arg(unread.text)
                            : tr("%1 has no copy of its attachments (%2); nothing was restored.")
                                  .arg(QDir::toNativeSeparators(from),
                                       QDir::toNativeSeparators(fromCompanion));
            return out;
        }
    }
    Session source;
    if (!source.open(from)) {
        out.error = tr("Cannot read %1.").arg(from);
        return out;
    }
    const QString safety =
        freeSafetyName(safetyFolder, QStringLiteral("TESK-before-restore-"), when);
    out = backupServer(server, safety, progress);
    if (out.cancelled)
        return out;
    if (!out.ok()) {
        out.error = tr("The server's rows could not be copied first, so nothing was restored.\n%1")
                        .arg(out.error);
        return out;
    }
    if (safetyCopy)
        *safetyCopy = safety;
    const ServerCopyOutcome copied =
        copyRowsToServer(source, server, ServerRows::ReplaceAll, progress);
    out.cancelled = copied.cancelled;
    out.error = copied.error;
    leftOut.removeAll(QString());
    if (out.ok())
        out.notice = leftOut.join(u'\n');
    return out;
}
