// The companion file's attachments copied into a server database, keys kept.
#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsPgSql.h"
#include "db/Ids.h"
#include "db/PgDialect.h"
#include "toolkit/Session.h"
#include "toolkit/SqlCursor.h"

#include <QCoreApplication>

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

// A value of the file that the server's column would not take: the table, the row and the column.
QString refused(const SqlId& table, const QString& row, const SqlId& column)
{
    return tr("The attachments can't be copied to the server: the row %2 of %1 holds a value that "
              "the server's column %3 does not take. Nothing was copied.")
        .arg(table.toString(), row, column.toString());
}

// The server's part of the copy, undone, with the failure that caused it kept in `error`.
bool abandon(StoreWrite& w, AttachmentError* error, const QString& message)
{
    Session& s = w.session();
    const QString detail = s.errorText();
    w.rollback();
    s.clearError();
    setError(error, message, detail);
    return false;
}

qint64 countOf(Session* s, const SqlId& table, bool* ok)
{
    Sql q(s);
    *ok = q.execute(QStringLiteral("select count(*) from ") + table.toString()) && q.fetch();
    return *ok ? q[0].toLongLong() : 0;
}
} // namespace

bool copyAttachmentsToServer(AttachmentStore& file, Session& server,
                             std::function<bool(qint64, qint64)> progress, AttachmentError* error)
{
    setError(error, {});
    if (server.kind() != SessionKind::Postgres || !server.isOpen()) {
        setError(error, tr("The server's database is not open."));
        return false;
    }
    bool failure = false;
    Session* from = file.openedSession(error, &failure);
    if (!from)
        return !failure; // no companion file, or one without attachments
    const AttachmentsSql& in = file.statements();
    const AttachmentsSql& to = AttachmentsPgSql::statements();
    const QString readFailed = tr("The attachments can't be read from %1.")
                                   .arg(QStringLiteral("\"%1\"").arg(file.path()));
    bool ok = false;
    const qint64 blobs = countOf(from, in.blobs, &ok);
    const qint64 total = ok ? blobs + countOf(from, in.links, &ok) : 0;
    if (!ok) {
        setError(error, readFailed, from->errorText());
        from->clearError();
        return false;
    }
    const QString cantWrite = tr("The attachments can't be copied to the server.");
    const QString cancelled = tr("The copy of the attachments was cancelled. Nothing was copied.");
    qint64 done = 0;
    const auto step = [&] { return !progress || progress(done, total); };
    if (!step()) {
        setError(error, cancelled);
        return false;
    }
    StoreWrite w(server);
    // A read of the file that failed: the server's part undone, the file's reason kept.
    const auto unreadable = [&](const SqlCursor& c) {
        const QString detail = c.error().text;
        from->clearError();
        abandon(w, error, readFailed);
        setError(error, readFailed, detail);
        return false;
    };
    if (!w.begin())
        return abandon(w, error, cantWrite);
    for (const QString& st : to.schema)
        if (!server.execute(st))
            return abandon(w, error, cantWrite);

    // Each content once: one already on the server (the same digest) is the same bytes.
    SqlCursor b(from);
    if (b.prepare(QStringLiteral("select SHA256, CONTENT, THUMBNAIL from ") + in.blobs.toString())) {
        while (b.step()) {
            if (b.columnType(0) != SqlColumnType::Text || b.text(0).isEmpty())
                return abandon(w, error, refused(in.blobs, b.text(0), SHA256));
            const QString digest = b.text(0);
            if (b.isNull(1))
                return abandon(w, error, refused(in.blobs, digest, CONTENT));
            Sql known(&server);
            if (!known.execute(to.known, {digest}) || !known.fetch())
                return abandon(w, error, cantWrite);
            if (known[0].toLongLong() == 0) {
                const QByteArray bytes = b.blob(1);
                SqlStatement st = SqlInsert(to.blobs)(SHA256, digest)(CONTENT, bytes)(
                    BYTES, qlonglong(bytes.size()))(
                    THUMBNAIL, b.isNull(2) ? QVariant() : QVariant(b.blob(2)));
                st.text += to.blobInsertTail;
                if (!SqlExecute(st, &server))
                    return abandon(w, error, cantWrite);
            }
            ++done;
            if (!step())
                return abandon(w, error, cancelled);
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
                return abandon(w, error, refused(in.links, row, ID));
            if (l.columnType(1) != SqlColumnType::Integer)
                return abandon(w, error, refused(in.links, row, PCB_ID));
            if (!l.isNull(2) && l.columnType(2) != SqlColumnType::Integer)
                return abandon(w, error, refused(in.links, row, ENTRY_ID));
            if (l.columnType(3) != SqlColumnType::Text)
                return abandon(w, error, refused(in.links, row, SHA256));
            QVariant added;
            if (!l.isNull(6)) {
                const QDateTime t =
                    QDateTime::fromString(l.text(6), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                if (!t.isValid())
                    return abandon(w, error, refused(in.links, row, ADDED));
                added = t;
            }
            const SqlStatement st = SqlInsert(to.links)(ID, qlonglong(l.int64(0)))(
                PCB_ID, qlonglong(l.int64(1)))(
                ENTRY_ID, l.isNull(2) ? QVariant() : QVariant(qlonglong(l.int64(2))))(
                SHA256, l.text(3))(FILE_NAME, l.text(4))(MIME_TYPE, l.text(5))(ADDED, added)(
                CAPTION, l.text(7));
            if (!SqlExecute(st, &server))
                // A link to a content the file does not hold.
                return abandon(w, error,
                               server.error().sqlState == "23503"
                                   ? refused(in.links, row, SHA256)
                                   : cantWrite);
            ++done;
            if (!step())
                return abandon(w, error, cancelled);
        }
    }
    if (l.failed())
        return unreadable(l);
    Sql past(&server);
    if (!past.execute(PgDialect::moveKeyPast(to.links)) || !w.commit())
        return abandon(w, error, cantWrite);
    return true;
}
