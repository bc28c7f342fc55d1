// The attachments copied between a companion file and a server database, keys kept, either way.
#include "attachments/AttachmentsServerCopy.h"

#include "attachments/AttachmentStore.h"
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

qint64 countOf(Session* s, const SqlId& table, bool* ok)
{
    Sql q(s);
    *ok = q.execute(QStringLiteral("select count(*) from ") + table.toString()) && q.fetch();
    return *ok ? q[0].toLongLong() : 0;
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

    static const AttachmentsSql& fileStatements()
    {
        // The statements are the store's own, which outlive any store.
        return AttachmentStore(QString()).statements();
    }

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
        bool ok = false;
        const qint64 blobs = countOf(from, in.blobs, &ok);
        const qint64 total = ok ? blobs + countOf(from, in.links, &ok) : 0;
        if (!ok) {
            setError(error, texts.readFailed, from->errorText());
            from->clearError();
            return false;
        }
        if (total == 0)
            return true;
        qint64 done = 0;
        const auto step = [&] { return !progress || progress(done, total); };
        if (!step()) {
            setError(error, texts.cancelled);
            return false;
        }
        StoreWrite w(to);
        const auto abandon = [&](const QString& message) {
            const QString detail = to.errorText();
            w.rollback();
            to.clearError();
            setError(error, message, detail);
            return false;
        };
        const auto refused = [&](const SqlId& table, const QString& row, const SqlId& column) {
            return abandon(texts.refused.arg(table.toString(), row, column.toString()));
        };
        // A read of the source that failed: the target's part undone, the source's reason kept.
        const auto unreadable = [&](const SqlCursor& c) {
            const QString detail = c.error().text;
            from->clearError();
            abandon(texts.readFailed);
            setError(error, texts.readFailed, detail);
            return false;
        };
        if (!w.begin())
            return abandon(texts.cantWrite);
        for (const QString& st : out.schema)
            if (!to.execute(st))
                return abandon(texts.cantWrite);

        // Each content once: one already there (the same digest) is the same bytes. The contents
        // are read one at a time (a server hands a query's rows over all at once).
        SqlCursor b(from);
        if (b.prepare(QStringLiteral("select SHA256 from ") + in.blobs.toString() +
                      QStringLiteral(" order by SHA256"))) {
            while (b.step()) {
                if (b.columnType(0) != SqlColumnType::Text || b.text(0).isEmpty())
                    return refused(in.blobs, b.text(0), SHA256);
                const QString digest = b.text(0);
                Sql known(&to);
                if (!known.execute(out.known, {digest}) || !known.fetch())
                    return abandon(texts.cantWrite);
                if (known[0].toLongLong() == 0) {
                    SqlCursor c(from);
                    if (!c.prepare(QStringLiteral("select CONTENT, THUMBNAIL from ") +
                                       in.blobs.toString() + QStringLiteral(" where SHA256 = ?"),
                                   {digest}) ||
                        !c.step())
                        return c.failed() ? unreadable(c) : refused(in.blobs, digest, CONTENT);
                    if (c.isNull(0))
                        return refused(in.blobs, digest, CONTENT);
                    const QByteArray bytes = c.blob(0);
                    SqlStatement st = SqlInsert(out.blobs)(SHA256, digest)(CONTENT, bytes)(
                        BYTES, qlonglong(bytes.size()))(
                        THUMBNAIL, c.isNull(1) ? QVariant() : QVariant(c.blob(1)));
                    st.text += out.blobInsertTail;
                    if (!SqlExecute(st, &to))
                        return abandon(texts.cantWrite);
                }
                ++done;
                if (!step())
                    return abandon(texts.cancelled);
            }
        }
        if (b.failed())
            return unreadable(b);

        SqlCursor l(from);
        if (l.prepare(QStringLiteral("select ID, PCB_ID, ENTRY_ID, SHA256, FILE_NAME, MIME_TYPE, "
                                     "ADDED, CAPTION from ") +
                      in.links.toString() + QStringLiteral(" order by ID"))) {
            while (l.step()) {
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
                const SqlStatement st = SqlInsert(out.links)(ID, qlonglong(l.int64(0)))(
                    PCB_ID, qlonglong(l.int64(1)))(
                    ENTRY_ID, l.isNull(2) ? QVariant() : QVariant(qlonglong(l.int64(2))))(
                    SHA256, l.text(3))(FILE_NAME, textOrNull(l, 4))(MIME_TYPE, textOrNull(l, 5))(
                    ADDED, added)(CAPTION, textOrNull(l, 7));
                if (!SqlExecute(st, &to))
                    // A link to a content the source does not hold.
                    return to.error().sqlState == "23503" ? refused(in.links, row, SHA256)
                                                          : abandon(texts.cantWrite);
                ++done;
                if (!step())
                    return abandon(texts.cancelled);
            }
        }
        if (l.failed())
            return unreadable(l);
        if (to.kind() == SessionKind::Postgres) {
            Sql past(&to);
            if (!past.execute(PgDialect::moveKeyPast(out.links)))
                return abandon(texts.cantWrite);
        }
        if (!w.commit())
            return abandon(texts.cantWrite);
        if (written)
            *written = true;
        return true;
    }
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
    if (!file.open(companionFile)) {
        setError(error, tr("The copy of the attachments %1 can't be written.").arg(target),
                 file.errorText());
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
        AttachmentCopy{file, AttachmentCopy::fileStatements(), texts, std::move(progress), error}
            .run(serverStore, written);
    file.close();
    return copied;
}

namespace {
// Whether the server database has the attachments' tables; false with `failed` set when that
// cannot be read.
bool hasServerTables(Session& server, bool* failed)
{
    const AttachmentsSql& sql = AttachmentsPgSql::statements();
    Sql q(&server);
    *failed = !q.execute(sql.tables, {sql.tableNames.value(0), sql.tableNames.value(1)}) ||
              !q.fetch();
    return !*failed && q[0].toLongLong() == 2;
}
} // namespace

bool serverHasAttachments(Session& server, bool* failed)
{
    bool dummy = false;
    bool& failure = failed ? *failed : dummy;
    if (!hasServerTables(server, &failure))
        return false;
    const AttachmentsSql& sql = AttachmentsPgSql::statements();
    Sql q(&server);
    failure = !q.execute(QStringLiteral("select (select count(*) from %1) + (select count(*) "
                                        "from %2)")
                             .arg(sql.links.toString(), sql.blobs.toString())) ||
              !q.fetch();
    return !failure && q[0].toLongLong() > 0;
}

bool removeServerAttachments(Session& server, AttachmentError* error)
{
    setError(error, {});
    const QString cantRemove = tr("The attachments can't be removed from the server's database.");
    bool failed = false;
    if (!hasServerTables(server, &failed)) {
        if (failed)
            setError(error, cantRemove, server.errorText());
        return !failed;
    }
    const AttachmentsSql& sql = AttachmentsPgSql::statements();
    StoreWrite w(server);
    if (w.begin() && server.execute(QStringLiteral("delete from ") + sql.links.toString()) &&
        server.execute(QStringLiteral("delete from ") + sql.blobs.toString()) && w.commit())
        return true;
    const QString detail = server.errorText();
    w.rollback();
    server.clearError();
    setError(error, cantRemove, detail);
    return false;
}
