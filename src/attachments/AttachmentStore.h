#pragma once
// Photos and documents linked to a board or to one entry (analysis or action) of its tree.
//
// They live in a companion database beside the inventory, "TESK-files.db" next to "TESK.db",
// opened on a session of its own the first time anything asks for it (never at start-up) and
// created with its tables on the first attachment. Each file's content is stored once, keyed by
// its SHA-256; a link names the board's key and the entry's key (none for the board's own files).
// Every write is one transaction.
//
// When the inventory is on a PostgreSQL server, the attachments are there too, in tables of their
// own in the same database, read and written on the inventory's own session (no companion file).

#include "sql/RecordId.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class Session;
struct AttachmentsSql;
class AttachmentStore;
struct AttachmentError;

// Copies every attachment of the companion file `file` into the server database of `server`
// (making its tables there first), links with their keys, the server's key generator moved past
// the largest. Runs inside the server session's open transaction when there is one (the copy of
// the whole inventory), else in one of its own; on failure nothing of it stays. `progress` is
// told the rows done and the rows in all, and stops the copy by returning false. An absent
// companion file copies nothing and succeeds.
bool copyAttachmentsToServer(AttachmentStore& file, Session& server,
                             std::function<bool(qint64, qint64)> progress,
                             AttachmentError* error = nullptr);

// Where a file is linked: a board, and one entry of its tree or none for the board itself.
struct AttachmentOwner {
    RecordId board = 0;
    std::optional<RecordId> entry; // empty: the board's own files
    bool operator==(const AttachmentOwner& o) const { return board == o.board && entry == o.entry; }
};

// One link as the window shows it (the content itself is read on demand).
struct Attachment {
    RecordId link = 0;       // key of the link row
    QByteArray sha256;       // hex digest of the content (the blob's key)
    QString name;            // file name as it was added, exactly
    QString type;            // MIME type guessed from the content, falling back to the name
    qint64 size = 0;         // bytes
    QDateTime added;         // when it was linked
    QString caption;         // may be empty
    QImage thumbnail;        // null when none could be made (the window shows a type icon)
    QByteArray thumbnailPng; // the stored thumbnail as PNG bytes (empty when there is none)
};

// A link whose board or entry no longer exists in the inventory.
struct OrphanLink {
    RecordId link = 0;
    RecordId board = 0;
    std::optional<RecordId> entry;
    QString name;
};

// What a failed call reports: a line for the user and the database's own text.
struct AttachmentError {
    QString message;
    QString detail;
    bool isEmpty() const { return message.isEmpty(); }
};

class AttachmentStore {
public:
    // Largest file accepted, in bytes (50 MB).
    static constexpr qint64 maxFileSize = 50LL * 1024 * 1024;

    // The companion of an inventory file: "<dir>/<base>-files.db" for "<dir>/<base>.db".
    static QString companionPath(const QString& inventoryPath);
    // The statements that make the companion file's tables and indexes.
    static QStringList fileSchema();

    // The store of the default session's inventory, opened lazily: the companion file of a file,
    // the server's own tables when the default session is on a server.
    static AttachmentStore& instance();
    // Drops the instance's connection (tests, restore): the next use opens the file again.
    static void resetInstance();

    explicit AttachmentStore(const QString& companionFile);
    // The attachments in the server database of `server`, which must outlive the store.
    explicit AttachmentStore(Session& server);
    ~AttachmentStore();

    // The companion file (empty on a server).
    QString path() const;
    // Whether the companion file exists (nothing is created by asking); false on a server.
    bool exists() const;

    // Reading: an absent companion file means no attachments, not an error.
    QList<Attachment> list(const AttachmentOwner& owner, AttachmentError* error = nullptr);
    // As list(), but the thumbnails are left as PNG bytes (`thumbnail` stays null): a grid
    // decodes only those that come into view.
    QList<Attachment> listUndecoded(const AttachmentOwner& owner, AttachmentError* error = nullptr);
    // Entries of a board that have at least one attachment (for the tree's clip mark); the board
    // itself is included as a null entry key when it has files of its own.
    QSet<RecordId> entriesWithAttachments(RecordId board, bool* boardHasFiles = nullptr,
                                          AttachmentError* error = nullptr);
    QByteArray content(const QByteArray& sha256, AttachmentError* error = nullptr);

    // Writing. add() reads the file, refuses one larger than maxFileSize, stores its content once
    // (by hash) with a thumbnail, and links it; returns the new link's key, or 0 with error set.
    RecordId add(const AttachmentOwner& owner, const QString& filePath,
                 AttachmentError* error = nullptr);
    bool setCaption(RecordId link, const QString& caption, AttachmentError* error = nullptr);
    // Removes the link; the content goes too when no other link uses it.
    bool remove(RecordId link, AttachmentError* error = nullptr);

    // Keeping links in step with the inventory. Called after the inventory's own statements:
    // a removed board takes all its links, a removed entry its own; a newly created board or
    // entry first drops any links that name its (reused) key.
    bool removeBoardLinks(RecordId board, AttachmentError* error = nullptr);
    bool removeEntryLinks(RecordId board, const QList<RecordId>& entries,
                          AttachmentError* error = nullptr);

    // Links whose board or entry is gone from the inventory of `inventory` (the default session
    // when null), and their removal.
    QList<OrphanLink> orphans(Session* inventory = nullptr, AttachmentError* error = nullptr);
    bool removeLinks(const QList<RecordId>& links, AttachmentError* error = nullptr);

private:
    friend struct AttachmentCopy; // AttachmentsServerCopy.cpp
    // The session with the tables, or null when there are none (`failure` tells an error).
    Session* openedSession(AttachmentError* error, bool* failure);
    const AttachmentsSql& statements() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};
