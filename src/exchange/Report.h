#pragma once
// One board's page: its game and manufacturer, type, state in the state's colours, faults,
// location, origin with its comment, tag, last test day and the whole analysis and action tree,
// in the tree's order, with each entry's date, icon and finished mark, and the thumbnails of the
// board's attachments below its fields and of each entry's below the entry. Every text read from the
// database is escaped, so a tag like "<b>x</b>" shows as typed.

#include "sql/RecordId.h"

#include <QImage>
#include <QString>

class QTextDocument;
class Session;

// The tree's three icons, handed in by the window that owns them.
struct ReportIcons {
    QImage analysis, action, actionDone;
};

// The page as HTML whose images are "icon:analysis", "icon:action" and "icon:actionDone", and
// "thumb:<n>" for the thumbnails of the board's and the entries' attachments (which only
// boardReport puts in the document).
// False (with the reason in `error`) when the board is gone or the database cannot be read.
bool boardReportHtml(RecordId pcbId, QString* html, QString* error, Session* session = nullptr);

// The page as a document with the icons in it; null with `error` set on failure.
QTextDocument* boardReport(RecordId pcbId, const ReportIcons& icons, QString* error,
                           Session* session = nullptr);
