// The attachments copied between a companion file and a server database, keys kept, either way.
#include "attachments/AttachmentsServerCopy.h"

#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsFileSql.h"
#include "attachments/AttachmentsPgSql.h"
#include "db/Ids.h"
#include "db/PgDialect.h"
#include "sql/Session.h"
#include "sql/SqlCursor.h"

#include <QCoreApplication>
#include <QDir>

namespace {
using namespace attachmentColumns;

QString tr(const char* text)
{
    return QCoreApplication::translate("AttachmentStore", text);
}

void setError(AttachmentError* error, const QString& message, const QString& detail = {})
{
    if (error)
        *error = {message, detail};
}

// The rows of a table; none, with the outcome, when they can't be counted.
std::optional<qint64> countOf(Session* s, const SqlId& table, SqlResult& outcome)
{
    Sql q(s);
    outcome = q.execute(QStringLiteral("select count(*) from ") + table.toString());
    if (!outcome || !q.fetch()) {
        if (outcome)
            outcome = q.error(); // no row is a failure of the fetch
        return std::nullopt;
    }
    return q[0].toLongLong();
}

// A text cell as it is stored: NULL stays NULL.
QVariant textOrNull(const SqlCursor& c, int i)
{
    return c.isNull(i) ? QVariant() : QVariant(c.text(i));
}

// The time a file was linked, as either kind stores it (a server may hold fractions of a
// second); invalid when the cell holds no such time.
QDateTime linkedAt(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.z"));
    return t;
}

// What a copy says, in the words of its direction.
struct CopyTexts {
    QString readFailed; // the source cannot be read
    QString cantWrite;  // the target cannot be written
    QString cancelled;
    // A value the target's column would not take: %1 the table, %2 the row, %3 the column.
    QString refused;
};
} // namespace

// The copy itself, the same either way: every content of `from` once (by its digest), then every
// link with its key, in one write of `to` (a savepoint in the caller's transaction when there is
// one), after the tables of `out` are made there. A target on a server gets its key generator
// moved past the largest link.
struct AttachmentCopy {
    Session& to;
    const AttachmentsSql& out;
    const CopyTexts& texts;
    std::function<bool(qint64, qint64)> progress;
    AttachmentError* error;

    bool run(AttachmentStore& source, bool* written)
    {
        setError(error, {});
        if (written)
            *written = false;
        bool failure = false;
        Session* from = source.openedSession(error, &failure);
        if (!from)
            return !failure; // no tables: no attachments
        const AttachmentsSql& in = source.statements();
        SqlResult counted;
        const std::optional<qint64> blobs = countOf(from, in.blobs, counted);
        const std::optional<qint64> links = blobs ? countOf(from, in.links, counted) : std::nullopt;
        if (!links) {
            setError(error, texts.readFailed, counted.text());
            return false;
        }
        const qint64 total = *blobs + *links;
        if (total == 0)
            return true;
        Rows rows{*this, *from, in, StoreWrite(to), total};
        if (!rows.step()) {
            setError(error, texts.cancelled);
            return false;
        }
        if (!rows.copy())
            return false;
        if (written)
            *written = true;
        return true;
    }

    // The rows of one copy, written in one write of the target.
    struct Rows {
        AttachmentCopy& job;
        Session& from;
        const AttachmentsSql& in;
        StoreWrite w;
        qint64 total;
        qint64 done = 0;

        bool step() const { return !job.progress || job.progress(done, total); }

        // The target's part undone; `cause` is the failure reported (none for a refused value or
        // a cancelled copy).
        bool abandon(const QString& message, const SqlResult& cause = {})
        {
            // A rollback that fails as well tells nothing more than the cause.
            (void)w.rollback();
            setError(job.error, message, cause.text());
            return false;
        }
        bool cantWrite(const SqlResult& cause) { return abandon(job.texts.cantWrite, cause); }
        // A read of the source that failed: the source's reason is kept.
        bool unreadable(const SqlCursor& c) { return abandon(job.texts.readFailed, c.error()); }
        bool refused(const SqlId& table, const QString& row, const SqlId& column)
        {
            return abandon(job.texts.refused.arg(table.toString(), row, column.toString()));
        }

        // The target's tables, then the contents and the links, in one write.
        bool copy()
        {
            if (const SqlResult begun = w.begin(); !begun)
                return cantWrite(begun);
            for (const QString& st : job.out.schema)
                if (const SqlResult made = job.to.execute(st); !made)
                    return cantWrite(made);
            if (!contents() || !linkRows())
                return false;
            if (job.to.kind() == SessionKind::Postgres) {
                Sql past(&job.to);
                if (const SqlResult moved = past.execute(PgDialect::moveKeyPast(job.out.links));
                    !moved)
                    return cantWrite(moved);
            }
            const SqlResult committed = w.commit();
            return committed || cantWrite(committed);
        }

        // Steps the source's rows of `text`, each handed to `copyRow` and counted when done.
        template <typename CopyRow>
        bool eachRow(const QString& text, CopyRow copyRow)
        {
            SqlCursor c(&from);
            if (c.prepare(text)) {
                while (c.step()) {
                    if (!copyRow(c))
                        return false;
                    ++done;
                    if (!step())
                        return abandon(job.texts.cancelled);
                }
            }
            return !c.failed() || unreadable(c);
        }

        // Each content once: one already there (the same digest) is the same bytes. The contents
        // are read one at a time (a server hands a query's rows over all at once).
        bool contents()
        {
            return eachRow(QStringLiteral("select SHA256 from ") + in.blobs.toString() +
                               QStringLiteral(" order by SHA256"),
                           [this](const SqlCursor& b) {
                               if (b.columnType(0) != SqlColumnType::Text || b.text(0).isEmpty())
                                   return refused(in.blobs, b.text(0), SHA256);
                               return content(b.text(0));
                           });
        }

        // The content of one digest, unless the target holds it.
        bool content(const QString& digest)
        {
            Sql known(&job.to);
            if (const SqlResult asked = known.execute(job.out.known, {digest}); !asked)
                return cantWrite(asked);
            if (!known.fetch())
                return cantWrite(known.error());
            if (known[0].toLongLong() != 0)
                return true;
            SqlCursor c(&from);
            if (!c.prepare(QStringLiteral("select CONTENT, THUMBNAIL from ") + in.blobs.toString() +
                               QStringLiteral(" where SHA256 = ?"),
                           {digest}) ||
                !c.step())
                return c.failed() ? unreadable(c) : refused(in.blobs, digest, CONTENT);
            if (c.isNull(0))
                return refused(in.blobs, digest, CONTENT);
            const QByteArray bytes = c.blob(0);
            const QVariant thumbnail = c.isNull(1) ? QVariant() : QVariant(c.blob(1));
            SqlInsert insert(job.out.blobs);
            insert(SHA256, digest)(CONTENT, bytes)(BYTES, qlonglong(bytes.size()));
            SqlStatement st = insert(THUMBNAIL, thumbnail);
            st.text += job.out.blobInsertTail;
            const SqlResult stored = SqlExecute(st, &job.to);
            return stored || cantWrite(stored);
        }

        // Every link with its key.
        bool linkRows()
        {
            return eachRow(QStringLiteral("select ID, PCB_ID, ENTRY_ID, SHA256, FILE_NAME, "
                                          "MIME_TYPE, ADDED, CAPTION from ") +
                               in.links.toString() + QStringLiteral(" order by ID"),
                           [this](const SqlCursor& l) { return link(l); });
        }

        // The link of the row `l` stands on.
        bool link(const SqlCursor& l)
        {
            const QString row = l.text(0);
            if (l.columnType(0) != SqlColumnType::Integer)
                return refused(in.links, row, ID);
            if (l.columnType(1) != SqlColumnType::Integer)
                return refused(in.links, row, PCB_ID);
            if (!l.isNull(2) && l.columnType(2) != SqlColumnType::Integer)
                return refused(in.links, row, ENTRY_ID);
            if (l.columnType(3) != SqlColumnType::Text)
                return refused(in.links, row, SHA256);
            QVariant added;
            if (!l.isNull(6)) {
                const QDateTime t = linkedAt(l.text(6));
                if (!t.isValid())
                    return refused(in.links, row, ADDED);
                added = t;
            }
            const RecordId key = l.int64(0);
            const RecordId board = l.int64(1);
            const QVariant entry = l.isNull(2) ? QVariant() : QVariant(qlonglong(l.int64(2)));
            SqlInsert insert(job.out.links);
            insert(ID, qlonglong(key))(PCB_ID, qlonglong(board))(ENTRY_ID, entry);
            insert(SHA256, l.text(3))(FILE_NAME, textOrNull(l, 4))(MIME_TYPE, textOrNull(l, 5));
            insert(ADDED, added)(CAPTION, textOrNull(l, 7));
            const SqlStatement st = insert;
            const SqlResult stored = SqlExecute(st, &job.to);
            if (stored)
                return true;
            // A link to a content the source does not hold.
            return stored.sqlState() == "23503" ? refused(in.links, row, SHA256)
                                                : cantWrite(stored);
        }
    };
};

bool copyAttachmentsToServer(AttachmentStore& file, Session& server,
                             std::function<bool(qint64, qint64)> progress, AttachmentError* error)
{
    setError(error, {});
    if (server.kind() != SessionKind::Postgres || !server.isOpen()) {
        setError(error, tr("The server's database is not open."));
        return false;
    }
    const CopyTexts texts{
        tr("The attachments can't be read from %1.")
            .arg(QStringLiteral("\"%1\"").arg(file.path())),
        tr("The attachments can't be copied to the server."),
        tr("The copy of the attachments was cancelled. Nothing was copied."),
        tr("The attachments can't be copied to the server: the row %2 of %1 holds a value that "
           "the server's column %3 does not take. Nothing was copied."),
    };
    return AttachmentCopy{server, AttachmentsPgSql::statements(), texts, std::move(progress), error}
        .run(file, nullptr);
}

bool copyAttachmentsFromServer(Session& server, const QString& companionFile,
                               std::function<bool(qint64, qint64)> progress,
                               AttachmentError* error, bool* written)
{
    setError(error, {});
    if (written)
        *written = false;
    if (server.kind() != SessionKind::Postgres || !server.isOpen()) {
        setError(error, tr("The server's database is not open."));
        return false;
    }
    const QString target = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(companionFile));
    Session file;
    if (const SqlResult opened = file.open(companionFile); !opened) {
        setError(error, tr("The copy of the attachments %1 can't be written.").arg(target),
                 opened.text());
        return false;
    }
    const CopyTexts texts{
        tr("The attachments can't be read from the server's database."),
        tr("The copy of the attachments %1 can't be written.").arg(target),
        tr("The copy of the attachments was cancelled. Nothing was copied."),
        tr("The attachments can't be copied from the server: the row %2 of %1 holds a value "
           "that the copy's column %3 does not take. Nothing was copied."),
    };
    AttachmentStore serverStore(server);
    const bool copied =
        AttachmentCopy{file, AttachmentsFileSql::statements(), texts, std::move(progress), error}
            .run(serverStore, written);
    file.close();
    return copied;
}

namespace {
// Whether the server database has the attachments' tables; false with `failure` set when that
// cannot be read.
bool hasServerTables(Session& server, SqlError& failure)
{
    const AttachmentsSql& sql = AttachmentsPgSql::statements();
    Sql q(&server);
    if (const SqlResult read =
            q.execute(sql.tables, {sql.tableNames.value(0), sql.tableNames.value(1)});
        !read) {
        failure = read.error();
        return false;
    }
    if (!q.fetch()) {
        failure = q.error();
        return false;
    }
    return q[0].toLongLong() == 2;
}
} // namespace

bool serverHasAttachments(Session& server, SqlError* failure)
{
    SqlError unused;
    SqlError& failed = failure ? *failure : unused;
    failed = {};
    if (!hasServerTables(server, failed))
        return false;
    const AttachmentsSql& sql = AttachmentsPgSql::statements();
    Sql q(&server);
    const SqlResult read = q.execute(QStringLiteral("select (select count(*) from %1) + (select "
                                                    "count(*) from %2)")
                                         .arg(sql.links.toString(), sql.blobs.toString()));
    if (!read) {
        failed = read.error();
        return false;
    }
    if (!q.fetch()) {
        failed = q.error();
        return false;
    }
    return q[0].toLongLong() > 0;
}

bool removeServerAttachments(Session& server, AttachmentError* error)
{
    setError(error, {});
    const QString cantRemove = tr("The attachments can't be removed from the server's database.");
    SqlError unreadable;
    if (!hasServerTables(server, unreadable)) {
        if (unreadable.failed())
            setError(error, cantRemove, unreadable.text);
        return !unreadable.failed();
    }
    const AttachmentsSql& sql = AttachmentsPgSql::statements();
    StoreWrite w(server);
    SqlResult removed = w.begin();
    if (removed)
        removed = server.execute(QStringLiteral("delete from ") + sql.links.toString());
    if (removed)
        removed = server.execute(QStringLiteral("delete from ") + sql.blobs.toString());
    if (removed)
        removed = w.commit();
    if (removed)
        return true;
    // A rollback that fails as well tells nothing more than the failure that made it.
    (void)w.rollback();
    setError(error, cantRemove, removed.text());
    return false;
}
