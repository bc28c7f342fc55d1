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

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("ServerBackup", text);
}

QString columnList(const TableDecl& t)
{
    QStringList names;
    for (const ColumnDecl& c : t.columns)
        names << c.name->toString();
    return names.join(QStringLiteral(", "));
}

qint64 serverRows(Session& server, bool* ok)
{
    QStringList counts;
    for (const TableDecl& t : schemaDeclaration())
        counts << QStringLiteral("(select count(*) from %1)").arg(t.name->toString());
    Sql q(&server);
    *ok = q.execute(QStringLiteral("select ") + counts.join(QStringLiteral(" + "))) && q.fetch();
    return *ok ? q[0].toLongLong() : 0;
}

// Copies every row of the server's tables into the file's, inside the caller's transactions.
QString copyRowsToFile(Session& server, Session& file, const RowProgress& progress, bool* cancelled)
{
    bool ok = false;
    const qint64 total = serverRows(server, &ok);
    if (!ok)
        return tr("The server's tables cannot be read: %1").arg(server.errorText());
    qint64 done = 0;
    for (const TableDecl& t : schemaDeclaration()) {
        const QString table = t.name->toString();
        const int columns = int(t.columns.size());
        Sql rows(&server);
        if (!rows.execute(QStringLiteral("select ") + columnList(t) + QStringLiteral(" from ") +
                          table + QStringLiteral(" order by ID")))
            return tr("The server's table %1 cannot be read: %2").arg(table, rows.errorText());
        if (!file.execute(QStringLiteral("delete from ") + table))
            return tr("The copy's table %1 cannot be written: %2").arg(table, file.errorText());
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
                return tr("The copy's table %1 cannot be written: %2")
                    .arg(table, insert.error().text);
            if (++done % 1000 == 0 && progress && !progress(done, total)) {
                *cancelled = true;
                return QString();
            }
        }
        if (rows.failed())
            return tr("The server's table %1 cannot be read: %2").arg(table, rows.errorText());
    }
    if (progress && !progress(done, total))
        *cancelled = true;
    return QString();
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
    const QString part = reservePart(target, &out.error);
    if (part.isEmpty())
        return out;
    const QString companionPart = reservePart(companionTarget, &out.error);
    if (companionPart.isEmpty()) {
        QFile::remove(part);
        return out;
    }
    auto removeParts = [&part, &companionPart] {
        removeDatabaseFile(part);
        removeDatabaseFile(companionPart);
    };
    bool withAttachments = false;
    {
        Session file;
        if (!file.open(part)) {
            removeParts();
            out.error = tr("Cannot write the copy %1.").arg(part);
            return out;
        }
        // The tables and indexes as the program's start-up makes them in a new file.
        if (!upgradeSchema(&file)) {
            out.error = tr("The copy's tables could not be made: %1").arg(file.errorText());
        } else if (!server.execute(QStringLiteral("begin isolation level repeatable read")) ||
                   !file.begin()) {
            out.error = tr("The copy could not be started: %1")
                            .arg(server.wasError() ? server.errorText() : file.errorText());
        } else {
            // The rows and the attachments are read in one snapshot of the server.
            qint64 rowsDone = 0, rowsTotal = 0;
            out.error = copyRowsToFile(
                server, file,
                [&](qint64 done, qint64 total) {
                    rowsDone = done;
                    rowsTotal = total;
                    return !progress || progress(done, total);
                },
                &out.cancelled);
            if (out.ok()) {
                AttachmentError error;
                bool stopped = false;
                const bool copied = copyAttachmentsFromServer(
                    server, companionPart,
                    [&](qint64 done, qint64 total) {
                        stopped = progress && !progress(rowsDone + done, rowsTotal + total);
                        return !stopped;
                    },
                    &error, &withAttachments);
                if (stopped)
                    out.cancelled = true;
                else if (!copied)
                    out.error = error.detail.isEmpty() ? error.message
                                                       : error.message + u'\n' + error.detail;
            }
            (void)server.rollback(); // only read
            if (out.ok() && !file.commit())
                out.error = tr("The copy could not be written: %1\nCheck that the disk has room "
                               "and that you may write there.")
                                .arg(file.errorText());
            if (!out.ok())
                (void)file.rollback(); // the copy's parts go anyway
        }
        file.close();
    }
    if (!out.ok()) {
        removeParts();
        return out;
    }
    if (!moveIntoPlace(part, target, true, &out.error)) {
        out.error =
            tr("Cannot write %1: %2\nChoose another file name or folder.").arg(target, out.error);
        removeParts();
        return out;
    }
    // Without attachments the copy has no companion, and one left by an older copy of that name
    // would be taken for this copy's.
    if (!withAttachments) {
        removeDatabaseFile(companionPart);
        if (QFileInfo::exists(companionTarget) && !QFile::remove(companionTarget))
            out.error = tr("The copy %1 was made, but %2, the attachments of an older copy of "
                           "that name, could not be removed; remove it yourself, or it will be "
                           "restored with the copy.")
                            .arg(QDir::toNativeSeparators(target),
                                 QDir::toNativeSeparators(companionTarget));
        return out;
    }
    QString why;
    if (!moveIntoPlace(companionPart, companionTarget, true, &why)) {
        removeDatabaseFile(companionPart);
        QFile::remove(target);
        out.error = tr("Cannot write %1: %2\nNo copy was made; choose another file name or "
                       "folder.")
                        .arg(QDir::toNativeSeparators(companionTarget), why);
    }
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
        bool failed = false;
        if (serverHasAttachments(server, &failed) || failed) {
            out.error =
                failed ? tr("The server's attachments cannot be read: %1").arg(server.errorText())
                       : tr("%1 has no copy of its attachments (%2); nothing was restored.")
                             .arg(QDir::toNativeSeparators(from),
                                  QDir::toNativeSeparators(fromCompanion));
            server.clearError();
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
