/*
 * Keeps files linked to boards and their entries, storing each distinct content once under its
 * digest, either in a companion database file or through the inventory's server session. Database
 * work first goes through Impl::open(), which looks for the tables and remembers them in `ready`;
 * add() is the call that lets it create them. Captions and removals hand a list of statements to
 * Impl::write(), which runs them as one transaction, while add() drives its own because its steps
 * depend on what it finds. Reads return an empty result both for "nothing stored" and for a
 * failure, so a caller tells them apart by the error, which is cleared at the start.
 */
#include "attachments/AttachmentStore.h"

#include "attachments/AttachmentContent.h"
#include "attachments/AttachmentsFileSql.h"
#include "attachments/AttachmentsPgSql.h"
#include "db/Ids.h"
#include "sql/DbFailure.h"
#include "sql/Session.h"
#include "sql/SqlCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

using namespace attachmentColumns;
using attachmentContent::quoted;

// Looks texts up under the context "AttachmentStore", so the free functions and Impl share one set
// of translations with the class.
QString tr(const char* text)
{
    return QCoreApplication::translate("AttachmentStore", text);
}

// Replaces both the message and the detail, so passing {} clears an error left from an earlier
// call. A null `error` is allowed: the caller then learns of a failure only from the return value.
void setError(AttachmentError* error, const QString& message, const QString& detail = {})
{
    if (error)
        *error = {message, detail};
}

QByteArray bytesOf(const SqlCursor& c, int i)
{
    // The length is passed along, so zero bytes inside the value don't cut it short, and
    // QByteArray copies the bytes, so the result doesn't depend on the cursor's current row.
    const std::string_view b = c.utf8(i);
    return QByteArray(b.data(), qsizetype(b.size()));
}

// The words that stand for where the attachments are in a message.
QString serverPlace()
{
    return tr("the server's database");
}

// A board's own files are stored and looked up with a null entry key, never with 0. Both add() and
// listUndecoded() bind the key through here, so the two agree on how "no entry" is written.
QVariant entryValue(const std::optional<RecordId>& entry)
{
    return entry ? QVariant(qlonglong(*entry)) : QVariant();
}

} // namespace

struct AttachmentStore::Impl {
    QString path;
    Session own;               // the companion file's connection
    Session* server = nullptr; // the inventory's own session, on a server
    // Starts with the companion file's statements; the server constructor swaps in the server's
    // set. Methods take their SQL from here and so need no branch of their own for most queries.
    const AttachmentsSql* sql = &AttachmentsFileSql::statements();
    bool ready = false; // open, with its tables

    Session& session() { return server ? *server : own; }
    // Where the attachments are, for messages: the quoted file, or the server's database.
    QString place() const { return server ? serverPlace() : quoted(path); }
    // The text that names the companion file, or the one said on a server.
    QString either(const QString& onFile, const QString& forServer) const
    {
        return server ? forServer : onFile;
    }

    // Whether tables found or made stay: not while a transaction of the caller's is open on the
    // server's session, which may still undo them.
    bool settled() { return !server || !server->inTransaction(); }

    // Whether both tables are there; false with `failure` set when that can't be read.
    bool hasTables(AttachmentError* error, bool& failure)
    {
        Sql probe(&session());
        // The query is given both table names and answers with a count. Only 2 means usable: with
        // 0 or 1 the caller treats the tables as absent, and open() makes them if it was asked to
        // create.
        const SqlResult read =
            probe.execute(sql->tables, {sql->tableNames.value(0), sql->tableNames.value(1)});
        if (!read) {
            failed(error, read,
                   either(tr("The attachments file %1 can't be read.").arg(quoted(path)),
                          tr("The attachments can't be read from the server's database.")));
            // Closing the unreadable file makes the next call open it afresh. The server's session
            // belongs to the inventory and is left alone.
            if (!server)
                own.close();
            failure = true;
            return false;
        }
        probe.fetch();
        return probe[0].toLongLong() == 2;
    }

    // Opens the file when it is not open yet. Without `create`, an absent file (or one that has
    // no tables yet) is not opened and no error: there are no attachments. Returns whether the
    // tables can be used; `failed` tells a failure (with the error set) from an absent file.
    // On a server the tables are looked for in the inventory's database, and made there.
    bool open(bool create, AttachmentError* error, bool* failedToOpen = nullptr)
    {
        bool dummy = false;
        // The flag always has somewhere to go, so the code below can set it without testing for
        // null. It is cleared first: false together with a false return means "no attachments
        // yet", true means the error was set.
        bool& failure = failedToOpen ? *failedToOpen : dummy;
        failure = false;
        // `ready` alone isn't enough, as the session can be closed after the tables were found. A
        // session opened again has its tables looked for again.
        if (ready && session().isOpen())
            return true;
        if (server && !server->isOpen()) {
            setError(error, tr("The inventory is not open."));
            failure = true;
            return false;
        }
        // This test must come before the session is opened: opening an absent path is how add()
        // gets a new file, and a mere read must not leave one behind.
        if (!server && !create && !QFileInfo::exists(path))
            return false;
        if (!server && !own.isOpen()) {
            const SqlResult opened = own.open(path);
            if (!opened) {
                setError(error,
                         tr("The attachments file %1 can't be opened: it is damaged, read-only or "
                            "not a database file. The inventory itself is not affected.")
                             .arg(quoted(path)),
                         opened.text());
                failure = true;
                return false;
            }
        }
        // While a caller's transaction is open on the server, settled() is false, so `ready` stays
        // false and each call probes again. Otherwise a rollback by the caller could remove the
        // tables while the store still counted on them.
        if (hasTables(error, failure)) {
            ready = settled();
            return true;
        }
        // Two different results leave here: a failed probe with `failure` already set, and missing
        // tables on a read, which is no error.
        if (failure || !create)
            return false;
        if (makeTables(error)) {
            ready = settled();
            return true;
        }
        failure = true;
        return false;
    }

    // Makes the tables in one write; false with the error set when they can't be made.
    bool makeTables(AttachmentError* error)
    {
        const QString cantWrite =
            either(tr("The attachments file %1 can't be written.").arg(quoted(path)),
                   tr("The attachments' tables can't be made in the server's database."));
        Session& s = session();
        StoreWrite w(s);
        SqlResult made = w.begin();
        if (!made) {
            failed(error, made, cantWrite);
            return false;
        }
        // Stops at the first statement that fails. `made` keeps that outcome, so the commit below
        // is skipped and the rollback reports the statement that broke.
        for (const QString& st : sql->schema)
            if (!(made = s.execute(st)))
                break;
        // The commit's outcome goes into `made` too, so a commit that fails is reported with its
        // own text.
        if (made && (made = w.commit()))
            return true;
        rollback(w, error, made, cantWrite);
        // Another copy of the program on the same server may have made them at the same moment.
        AttachmentError ignored;
        // The probe has to follow the rollback, since PostgreSQL refuses further statements in a
        // transaction that has failed. If both tables are there now, the error just set is cleared
        // and the call succeeds.
        bool probeFailed = false;
        if (server && hasTables(&ignored, probeFailed)) {
            setError(error, {});
            return true;
        }
        return false;
    }

    // Whether the read failed; sets the error when it did.
    bool readFailed(const SqlCursor& c, AttachmentError* error)
    {
        // Called after the stepping loop, because a loop that ends early through a failure looks
        // the same as one that ran out of rows.
        if (!c.failed())
            return false;
        setError(error,
                 judged(c.error(), tr("The attachments can't be read from %1.").arg(place()),
                        DbStep::Read),
                 c.error().text);
        return true;
    }

    // On a server, a user whose role may only read is told so instead of a change's failure; a
    // lost connection is told with what to do, then as the step goes on.
    QString judged(const SqlError& e, const QString& message, DbStep step = DbStep::Change) const
    {
        // For a companion file the message stays as it is. On a server, a role that may only read
        // replaces the message for a change but not for a read, and a lost connection keeps the
        // message and appends the advice to it.
        if (!server)
            return message;
        const DbFailureKind kind = dbFailureKind(e, QString());
        if (kind == DbFailureKind::MayOnlyRead && step == DbStep::Change)
            return dbFailureAdvice(kind, step);
        if (kind == DbFailureKind::ConnectionLost)
            return message + u' ' + dbFailureAdvice(kind, step);
        return message;
    }

    // Sets the error of a change that failed with `outcome`.
    void failed(AttachmentError* error, const SqlResult& outcome, const QString& message) const
    {
        setError(error, judged(outcome.error(), message), outcome.text());
    }

    // Rolls the open transaction back after `cause`, which is the failure reported.
    bool rollback(StoreWrite& w, AttachmentError* error, const SqlResult& cause,
                  const QString& message) const
    {
        // A rollback that fails as well (a lost connection) tells nothing more than the cause.
        (void)w.rollback();
        // The error is built from `cause`, not from the rollback's outcome. The constant false
        // return lets a caller end with "return rollback(...)".
        failed(error, cause, message);
        return false;
    }

    // Runs the statements in one transaction.
    bool write(const QList<SqlStatement>& statements, AttachmentError* error,
               const QString& message)
    {
        bool failure = false;
        // With no file or no tables this returns true: removing links from nothing has succeeded.
        // A caller for whom that is wrong must open first, as setCaption() does.
        if (!open(false, error, &failure))
            return !failure; // no file: nothing stored, nothing to change
        StoreWrite w(session());
        if (const SqlResult begun = w.begin(); !begun) {
            failed(error, begun, message);
            return false;
        }
        for (const SqlStatement& st : statements) {
            // The clean-up statement is recognised by its exact text and on a server is run by
            // dropUnusedContents() instead. It must therefore be passed just as unusedContents()
            // returns it; an altered text would run as an ordinary statement.
            const bool dropsUnused = server && st.text == sql->unusedContents;
            const SqlResult done = dropsUnused ? AttachmentsPgSql::dropUnusedContents(*server)
                                               : SqlExecute(st, &session());
            if (!done)
                return rollback(w, error, done, message);
        }
        const SqlResult committed = w.commit();
        return committed || rollback(w, error, committed, message);
    }

    // Drops the contents that no link names any more.
    SqlStatement unusedContents() const { return {sql->unusedContents, {}}; }
};

// Swaps a ".db" ending, in any letter case, for "-files.db" in the same folder: "/data/TESK.db"
// gives "/data/TESK-files.db". Another ending is kept, so "/data/stock.dat" gives
// "/data/stock.dat-files.db".
QString AttachmentStore::companionPath(const QString& inventoryPath)
{
    const QFileInfo info(inventoryPath);
    QString base = info.fileName();
    if (base.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        base.chop(3);
    return info.dir().filePath(base + QStringLiteral("-files.db"));
}

QStringList AttachmentStore::fileSchema()
{
    return AttachmentsFileSql::statements().schema;
}

namespace {
std::unique_ptr<AttachmentStore> g_instance;
}

// Compares the kept store with the default session on each call and replaces it when the inventory
// has changed. A replaced store is destroyed, so don't hold the returned reference across a change
// of inventory or a resetInstance().
AttachmentStore& AttachmentStore::instance()
{
    Session* inventory = Session::defaultSession();
    if (inventory && inventory->kind() == SessionKind::Postgres) {
        // A server store is matched by the address of its session, as it has no path to compare.
        if (!g_instance || g_instance->d->server != inventory)
            g_instance = std::make_unique<AttachmentStore>(*inventory);
        return *g_instance;
    }
    // Without a default session, the path is worked out from a TESK.db in the program's own
    // folder.
    const QString path = inventory ? companionPath(inventory->path())
                                   : companionPath(QCoreApplication::applicationDirPath() +
                                                   QStringLiteral("/TESK.db"));
    if (!g_instance || g_instance->d->server || g_instance->path() != path)
        g_instance = std::make_unique<AttachmentStore>(path);
    return *g_instance;
}

void AttachmentStore::resetInstance()
{
    g_instance.reset();
}

// Only notes the path; nothing is opened or created until a method needs the tables.
AttachmentStore::AttachmentStore(const QString& companionFile) : d(std::make_unique<Impl>())
{
    d->path = companionFile;
}

AttachmentStore::AttachmentStore(Session& server) : d(std::make_unique<Impl>())
{
    d->server = &server;
    d->sql = &AttachmentsPgSql::statements();
}

// Defined here because unique_ptr can only delete Impl where its full definition is known; the
// header merely declares it.
AttachmentStore::~AttachmentStore() = default;

// Never creates anything. A null result with `failure` false means there are no attachments; with
// `failure` true the error says what went wrong.
Session* AttachmentStore::openedSession(AttachmentError* error, bool* failure)
{
    return d->open(false, error, failure) ? &d->session() : nullptr;
}

const AttachmentsSql& AttachmentStore::statements() const
{
    return *d->sql;
}

QString AttachmentStore::path() const
{
    return d->path;
}

bool AttachmentStore::exists() const
{
    return !d->server && QFileInfo::exists(d->path);
}

QList<Attachment> AttachmentStore::list(const AttachmentOwner& owner, AttachmentError* error)
{
    QList<Attachment> found = listUndecoded(owner, error);
    // The cursor is finished by now, so decoding many images doesn't hold the query open.
    for (Attachment& a : found)
        a.thumbnail = attachmentContent::fromPng(a.thumbnailPng);
    return found;
}

// Reads columns by position, 0 to 7, so the `list` statement of both the file's and the server's
// set must keep this order.
QList<Attachment> AttachmentStore::listUndecoded(const AttachmentOwner& owner,
                                                 AttachmentError* error)
{
    setError(error, {});
    QList<Attachment> found;
    if (!d->open(false, error))
        return found;
    SqlCursor c(&d->session());
    if (c.prepare(d->sql->list, {qlonglong(owner.board), entryValue(owner.entry)})) {
        while (c.step()) {
            Attachment a;
            a.link = c.int64(0);
            a.sha256 = bytesOf(c, 1);
            a.name = c.text(2);
            a.type = c.text(3);
            a.size = c.int64(4);
            // Expects whole seconds in exactly this form; a text of another form gives an invalid
            // date.
            a.added = QDateTime::fromString(c.text(5), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            a.caption = c.text(6);
            a.thumbnailPng = c.blob(7);
            found << a;
        }
    }
    // A read that breaks off midway returns nothing, so a partial list is never taken for the
    // whole.
    if (d->readFailed(c, error))
        return {};
    return found;
}

QSet<RecordId> AttachmentStore::entriesWithAttachments(RecordId board, bool* boardHasFiles,
                                                       AttachmentError* error)
{
    setError(error, {});
    // Set before any early return, so the caller's flag is defined even when there is no file or
    // the read fails.
    if (boardHasFiles)
        *boardHasFiles = false;
    QSet<RecordId> entries;
    if (!d->open(false, error))
        return entries;
    SqlCursor c(&d->session());
    if (c.prepare(d->sql->entries, {qlonglong(board)})) {
        while (c.step()) {
            // A null key stands for the board's own files and goes to the flag, not the set. Rows
            // null, 7 and 9 give `boardHasFiles` true and the set {7, 9}.
            if (c.isNull(0)) {
                if (boardHasFiles)
                    *boardHasFiles = true;
            } else {
                entries.insert(c.int64(0));
            }
        }
    }
    if (d->readFailed(c, error))
        return {};
    return entries;
}

// An empty result has several meanings, told apart by the error: no file or no such row, a failed
// read, or bytes that don't match the digest. A stored empty file also gives empty bytes, but with
// no error.
QByteArray AttachmentStore::content(const QByteArray& sha256, AttachmentError* error)
{
    setError(error, {});
    const QString missing = tr("The attachment's content is no longer in %1.").arg(d->place());
    bool failure = false;
    if (!d->open(false, error, &failure)) {
        if (!failure)
            setError(error, missing);
        return {};
    }
    SqlCursor c(&d->session());
    if (c.prepare(d->sql->content, {QString::fromLatin1(sha256)}) && c.step()) {
        QByteArray bytes = c.blob(0);
        // A content that does not match its digest was changed by another program.
        if (attachmentContent::sha256(bytes) == sha256)
            return bytes;
        setError(error, tr("The attachment's content in %1 is damaged.").arg(d->place()));
        return {};
    }
    if (!d->readFailed(c, error))
        setError(error, missing);
    return {};
}

RecordId AttachmentStore::add(const AttachmentOwner& owner, const QString& filePath,
                              AttachmentError* error)
{
    setError(error, {});
    const std::optional<QByteArray> read =
        attachmentContent::readAttachable(filePath, maxFileSize, error);
    // The file is read before the store is opened with `create`, so a file that is refused doesn't
    // bring a companion database into being.
    if (!read || !d->open(true, error))
        return 0;
    const QByteArray& bytes = *read;
    const QString name = QFileInfo(filePath).fileName();
    const QByteArray digest = attachmentContent::sha256(bytes);
    const QString message =
        d->either(tr("%1 can't be stored in the attachments file %2.")
                      .arg(quoted(filePath), quoted(d->path)),
                  tr("%1 can't be stored in the server's database.").arg(quoted(filePath)));
    Session& s = d->session();
    StoreWrite w(s);
    if (const SqlResult begun = w.begin(); !begun) {
        d->failed(error, begun, message);
        return 0;
    }
    // Asked inside the transaction that also inserts the content and the link, so all of it is
    // kept or dropped together.
    Sql known(&s);
    if (const SqlResult asked = known.execute(d->sql->known, {QString::fromLatin1(digest)});
        !asked) {
        d->rollback(w, error, asked, message);
        return 0;
    }
    known.fetch();
    // Decoding an image and scaling it is the costly part, so it's done only for content not
    // stored yet. Adding the same photo to three boards makes one content row, one thumbnail and
    // three links.
    if (known[0].toLongLong() == 0) {
        const QByteArray thumb = attachmentContent::pngBytes(attachmentContent::thumbnail(bytes));
        SqlStatement blob = SqlInsert(d->sql->blobs)(SHA256, QString::fromLatin1(digest))(
            CONTENT, bytes)(BYTES, qlonglong(bytes.size()))(
            THUMBNAIL, thumb.isEmpty() ? QVariant() : QVariant(thumb));
        // Each database's set of statements supplies its own ending for this insert, which has to
        // be appended after the builder has produced the text.
        blob.text += d->sql->blobInsertTail;
        if (const SqlResult stored = SqlExecute(blob, &s); !stored) {
            d->rollback(w, error, stored, message);
            return 0;
        }
    }
    // The type belongs to the link, not the content, because the name takes part in it: the same
    // text bytes added once as "a.txt" and once as "a.csv" share one content but may have
    // different types.
    const QString type = attachmentContent::mimeType(name, bytes);
    QDateTime now = QDateTime::currentDateTime();
    // Drops the milliseconds, so 14:05:09.731 becomes 14:05:09, in keeping with the whole seconds
    // listUndecoded() parses.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    SqlInsert row(d->sql->links);
    row(PCB_ID, qlonglong(owner.board))(ENTRY_ID, entryValue(owner.entry));
    row(SHA256, QString::fromLatin1(digest))(FILE_NAME, name)(MIME_TYPE, type)(ADDED, now);
    const SqlResult linked = SqlExecute(row, &s);
    if (!linked) {
        d->rollback(w, error, linked, message);
        return 0;
    }
    // Taken straight after the link's insert, before another statement runs on the session. It is
    // returned only once the commit has succeeded.
    const RecordId link = s.lastInsertId();
    if (const SqlResult committed = w.commit(); !committed) {
        d->rollback(w, error, committed, message);
        return 0;
    }
    return link;
}

bool AttachmentStore::setCaption(RecordId link, const QString& caption, AttachmentError* error)
{
    setError(error, {});
    bool failure = false;
    // Opened here first because write() counts an absent file as success, whereas a caption with
    // nowhere to go must be reported.
    if (!d->open(false, error, &failure)) {
        if (!failure)
            setError(error, tr("The attachment is no longer there."));
        return false;
    }
    return d->write({SqlUpdate(d->sql->links)(CAPTION, caption).where(ID == qlonglong(link))},
                    error,
                    d->either(tr("The caption can't be stored in the attachments file %1.")
                                  .arg(quoted(d->path)),
                              tr("The caption can't be stored in the server's database.")));
}

bool AttachmentStore::remove(RecordId link, AttachmentError* error)
{
    return removeLinks({link}, error);
}

// Matches on the board alone, so the links of its entries go along with its own. The links are
// deleted before the clean-up, which would otherwise still find their contents in use.
bool AttachmentStore::removeBoardLinks(RecordId board, AttachmentError* error)
{
    setError(error, {});
    return d->write(
        {SqlDelete(d->sql->links).where(PCB_ID == qlonglong(board)), d->unusedContents()}, error,
        tr("The board's attachments can't be removed from %1.").arg(d->place()));
}

// Each link must match both board and entry, so the board's own files, whose entry key is null,
// stay. An empty list succeeds without opening anything.
bool AttachmentStore::removeEntryLinks(RecordId board, const QList<RecordId>& entries,
                                       AttachmentError* error)
{
    setError(error, {});
    if (entries.isEmpty())
        return true;
    QList<SqlStatement> statements;
    for (RecordId entry : entries)
        statements << SqlDelete(d->sql->links)
                          .where(PCB_ID == qlonglong(board) && ENTRY_ID == qlonglong(entry));
    statements << d->unusedContents();
    return d->write(statements, error,
                    tr("The entry's attachments can't be removed from %1.").arg(d->place()));
}

namespace {
// A link as read by the orphans' statements: ID, PCB_ID, ENTRY_ID, FILE_NAME.
OrphanLink orphanOf(const SqlCursor& c)
{
    OrphanLink o;
    o.link = c.int64(0);
    o.board = c.int64(1);
    // A null key leaves `entry` empty, which orphans() reads as a file of the board itself rather
    // than of an entry.
    if (!c.isNull(2))
        o.entry = c.int64(2);
    o.name = c.text(3);
    return o;
}
} // namespace

// Uses one of two ways: a join by the server when links and inventory share a session, or else a
// comparison in memory, since the companion file and the inventory are on separate sessions.
QList<OrphanLink> AttachmentStore::orphans(Session* inventory, AttachmentError* error)
{
    setError(error, {});
    QList<OrphanLink> found;
    if (!d->open(false, error))
        return found;
    if (!inventory)
        inventory = Session::defaultSession();
    if (!inventory || !inventory->isOpen()) {
        setError(error, tr("The inventory is not open."));
        return found;
    }
    if (inventory == d->server) {
        // The links and the inventory are in one database: the server joins them.
        SqlCursor c(inventory);
        if (c.prepare(d->sql->orphans))
            while (c.step())
                found << orphanOf(c);
        if (d->readFailed(c, error))
            return {};
        return found;
    }
    QSet<RecordId> boards;
    QHash<RecordId, RecordId> entryBoard; // entry -> its board
    {
        SqlCursor c(inventory);
        if (c.prepare(QStringLiteral("select ID from PCB")))
            while (c.step())
                boards.insert(c.int64(0));
        SqlCursor e(inventory);
        if (!c.failed() && e.prepare(QStringLiteral("select ID, PCB_ID from PCB_ACTION")))
            while (e.step())
                entryBoard.insert(e.int64(0), e.int64(1));
        // Must stop here on a failed read: with keys missing from `boards` or `entryBoard`, links
        // still in use would look orphaned, and a caller could pass them on to removeLinks().
        if (c.failed() || e.failed()) {
            setError(error, tr("The inventory can't be read."),
                     (c.failed() ? c.error() : e.error()).text);
            return {};
        }
    }
    SqlCursor c(&d->session());
    if (c.prepare(d->sql->allLinks)) {
        while (c.step()) {
            const OrphanLink o = orphanOf(c);
            const bool boardGone = !boards.contains(o.board);
            // An entry also counts as gone when its key now belongs to another board. A link to
            // board 3, entry 12 is an orphan if entry 12 is under board 5, even though both exist.
            // A link with no entry depends on its board alone.
            const bool entryGone =
                o.entry && (!entryBoard.contains(*o.entry) || entryBoard.value(*o.entry) != o.board);
            if (boardGone || entryGone)
                found << o;
        }
    }
    if (d->readFailed(c, error))
        return {};
    return found;
}

// Takes one delete per key and a single clean-up at the end, all in one transaction, so a failure
// leaves every link in place. A key that no longer exists deletes nothing and is no error.
bool AttachmentStore::removeLinks(const QList<RecordId>& links, AttachmentError* error)
{
    setError(error, {});
    if (links.isEmpty())
        return true;
    QList<SqlStatement> statements;
    for (RecordId link : links)
        statements << SqlDelete(d->sql->links).where(ID == qlonglong(link));
    statements << d->unusedContents();
    return d->write(statements, error,
                    tr("The attachments can't be removed from %1.").arg(d->place()));
}
