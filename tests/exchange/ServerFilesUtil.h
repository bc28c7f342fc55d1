#pragma once
// The attachments of an inventory as the server's backups and restores must keep them: a dump of
// every link and content on a file's companion or a server, and a server holding the rows and
// attachments of a test's inventory file.

#include "PgServer.h"
#include "ServerRowsUtil.h"
#include "attachments/AttachmentFiles.h"
#include "attachments/AttachmentStore.h"
#include "exchange/ServerCopy.h"
#include "sql/SqlCursor.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <limits>

inline const RecordId bigBoard = (RecordId(1) << 40) + 3;
inline const RecordId bigLink = 9007199254740993;

inline QString hashOf(const QByteArray& bytes)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
}

// Every link and content of the session's attachments, on a file (a companion) or a server:
// "link:ID|PCB_ID|ENTRY_ID|SHA256|FILE_NAME|MIME_TYPE|ADDED|CAPTION" by ID, then
// "blob:SHA256|BYTES|<content's digest>|<thumbnail's digest>" by digest. Empty without tables.
inline QStringList attachmentRows(Session& s)
{
    const bool server = s.kind() == SessionKind::Postgres;
    const QString links = server ? QStringLiteral("ATTACHMENT_LINK") : QStringLiteral("FILE_LINK");
    const QString blobs = server ? QStringLiteral("ATTACHMENT_BLOB") : QStringLiteral("FILE_BLOB");
    const QString added = server ? QStringLiteral("to_char(ADDED, 'YYYY-MM-DD HH24:MI:SS')")
                                 : QStringLiteral("ADDED");
    QStringList out;
    SqlCursor l(&s);
    if (!l.prepare(QStringLiteral("select ID, PCB_ID, ENTRY_ID, SHA256, FILE_NAME, MIME_TYPE, %1, "
                                  "CAPTION from %2 order by ID")
                       .arg(added, links)))
        return out;
    while (l.step()) {
        QStringList cells;
        for (int i = 0; i < 8; ++i)
            cells << (l.isNull(i) ? QStringLiteral("<null>") : l.text(i));
        out << QStringLiteral("link:") + cells.join(u'|');
    }
    SqlCursor b(&s);
    if (b.prepare(QStringLiteral("select SHA256, BYTES, CONTENT, THUMBNAIL from %1 order by SHA256")
                      .arg(blobs)))
        while (b.step())
            out << QStringLiteral("blob:%1|%2|%3|%4")
                       .arg(b.text(0), b.text(1), hashOf(b.blob(2)),
                            b.isNull(3) ? QStringLiteral("<null>") : hashOf(b.blob(3)));
    if (l.failed() || b.failed())
        out << QStringLiteral("failed: ") + (l.failed() ? l.error() : b.error()).text;
    return out;
}

// The attachments of the companion file of the inventory file `inventory`.
inline QStringList companionRows(const QString& inventory)
{
    const QString path = AttachmentStore::companionPath(inventory);
    if (!QFileInfo::exists(path))
        return {QStringLiteral("<no companion>")};
    Session s;
    if (!s.open(path))
        return {QStringLiteral("<cannot open>")};
    return attachmentRows(s);
}

// Every row of the nine tables of a database file.
inline QStringList fileRows(const QString& path)
{
    Session s;
    return s.open(path) ? dump(s) : QStringList{QStringLiteral("<cannot open>")};
}

// The test's inventory file (`db`, without seed rows) with attachments on boards 1, 3 (an entry
// of it) and a board with a key beyond 32 bits, one link keyed beyond 2^53 (the files made in
// the folder `files`); its rows and attachments copied to a new database of `pg` open on
// `server`. False (the test failed) otherwise.
inline bool serverWithAttachments(PgServer& pg, TestDb& db, Session& server, const QString& files)
{
    using namespace attachmentFiles;
    const auto file = [&files](const QString& name, const QByteArray& bytes) {
        return write(files, name, bytes);
    };
    fillInventory(db.session(), 3);
    AttachmentStore store(AttachmentStore::companionPath(db.path()));
    const QString photo = file(QStringLiteral("front.jpg"), picture("JPEG", 64, 48));
    AttachmentError error;
    const qint64 captioned = store.add({1, {}}, photo, &error);
    if (!captioned || !store.setCaption(captioned, QStringLiteral("before \"repair\""), &error) ||
        !store.add({3, 3}, photo, &error) ||
        !store.add({1, {}}, file(QStringLiteral("notes.txt"), "RAM at 6H\n"), &error) ||
        !store.add({bigBoard, std::numeric_limits<qint64>::max()},
                   file(QStringLiteral("empty.log"), {}), &error)) {
        QTest::qFail(qPrintable(error.message + u' ' + error.detail), __FILE__, __LINE__);
        return false;
    }
    Session companion;
    if (!companion.open(store.path()) ||
        !companion.execute(QStringLiteral("update FILE_LINK set ID = ? where ID = 3"), {bigLink})) {
        QTest::qFail("the link's key cannot be changed", __FILE__, __LINE__);
        return false;
    }
    const QString database = pg.isRunning() ? pg.createDatabase() : QString();
    const SqlResult opened = database.isEmpty()
                                 ? SqlResult(SqlError(1, 1, QStringLiteral("no server"), {}))
                                 : server.openServer(pg.conninfo(database));
    if (!opened) {
        QTest::qFail(qPrintable(opened.text()), __FILE__, __LINE__);
        return false;
    }
    const ServerCopyOutcome copied = copyRowsToServer(db.session(), server);
    if (!copied.ok()) {
        QTest::qFail(qPrintable(copied.error), __FILE__, __LINE__);
        return false;
    }
    return true;
}
