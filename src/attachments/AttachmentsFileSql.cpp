/*
 * Supplies the SQL texts with which the attachment store works on an SQLite companion file. They
 * form one constant set, built at the first call and shared by later callers, with values bound
 * through the question marks.
 */
#include "attachments/AttachmentsFileSql.h"

namespace AttachmentsFileSql {

const AttachmentsSql& statements()
{
    static const SqlId blobs("FILE_BLOB");
    static const SqlId links("FILE_LINK");
    // The values are matched to the members of AttachmentsSql by position, so their order must
    // follow that struct. The schema can be run again on a file that has its tables. "ENTRY_ID is
    // ?" also matches NULL with NULL, which "=" would not, so links without an entry are found.
    // SHA256 in FILE_LINK must stay "not null": a single NULL there would make the "not in" of the
    // delete match no content.
    static const AttachmentsSql sql{
        blobs,
        links,
        QStringLiteral(
            "select count(*) from sqlite_master where type = 'table' and name in (?, ?)"),
        {blobs.toString(), links.toString()},
        {
            QStringLiteral("create table if not exists FILE_BLOB (SHA256 text primary key, CONTENT "
                           "blob not null, BYTES integer not null, THUMBNAIL blob)"),
            QStringLiteral("create table if not exists FILE_LINK (ID integer primary key, PCB_ID "
                           "integer not null, ENTRY_ID integer, SHA256 text not null, FILE_NAME "
                           "text, MIME_TYPE text, ADDED datetime, CAPTION text)"),
            QStringLiteral("create index if not exists FILE_LINK_OWNER on FILE_LINK (PCB_ID, "
                           "ENTRY_ID)"),
            QStringLiteral("create index if not exists FILE_LINK_SHA256 on FILE_LINK (SHA256)"),
        },
        QStringLiteral("select l.ID, l.SHA256, l.FILE_NAME, l.MIME_TYPE, b.BYTES, l.ADDED, "
                       "l.CAPTION, b.THUMBNAIL from FILE_LINK l join FILE_BLOB b on b.SHA256 = "
                       "l.SHA256 where l.PCB_ID = ? and l.ENTRY_ID is ? order by l.ID"),
        QStringLiteral("select distinct ENTRY_ID from FILE_LINK where PCB_ID = ?"),
        QStringLiteral("select CONTENT from FILE_BLOB where SHA256 = ?"),
        QStringLiteral("select count(*) from FILE_BLOB where SHA256 = ?"),
        QString(),
        QStringLiteral("delete from FILE_BLOB where SHA256 not in (select SHA256 from FILE_LINK)"),
        QStringLiteral("select ID, PCB_ID, ENTRY_ID, FILE_NAME from FILE_LINK order by ID"),
        QString(),
    };
    return sql;
}

} // namespace AttachmentsFileSql
