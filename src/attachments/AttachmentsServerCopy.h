#pragma once
// A server's attachments and a companion file's, copied the other way than
// copyAttachmentsToServer (AttachmentStore.h): the server's contents and links written into a
// companion file of their own (a backup's), and the server's attachments removed as a whole (a
// restore that brings none).

#include <QString>
#include <functional>

class Session;
struct AttachmentError;
struct SqlError;

// Writes every attachment of the server database of `server` (contents by digest, links with
// their keys, captions, thumbnails, times) into the database file `companionFile`, which must be
// new or empty, in one transaction of the file's; the program opens it as the companion of an
// inventory file. Reads inside the server session's open transaction when there is one (the
// backup's snapshot). A server without attachments writes nothing and succeeds with `written`
// false. `progress` is told the rows done and the rows in all, and stops the copy by returning
// false (nothing is written then).
bool copyAttachmentsFromServer(Session& server, const QString& companionFile,
                               std::function<bool(qint64, qint64)> progress,
                               AttachmentError* error = nullptr, bool* written = nullptr);

// Whether the server database holds attachments (links or contents); false with `failure` set
// when that cannot be read.
bool serverHasAttachments(Session& server, SqlError* failure = nullptr);

// Removes every link and content of the server database, inside the server session's open
// transaction when there is one (a restore), else in one of its own. A server without the
// attachments' tables has nothing to remove.
bool removeServerAttachments(Session& server, AttachmentError* error = nullptr);
