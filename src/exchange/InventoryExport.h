#pragma once
// Exporting boards to a file a spreadsheet or a browser opens: CSV (RFC 4180, UTF-8, a header
// row) or HTML (one table, the cells of the state in the state's colours), chosen by the file's
// extension (".html" or ".htm" give HTML, anything else CSV).

#include "sql/Session.h"
#include "widgets/AttrText.h"

#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <functional>

class ArrayCtrl;

struct ExportRow {
    QStringList cells;
    int ink = NoColor; // the colours of the coloured column
    int paper = NoColor;
};

struct ExportTable {
    QStringList header;
    QList<ExportRow> rows;
    int colouredColumn = -1; // the column shown in the row's colours, or -1
};

// Reports the rows done so far; false cancels.
using ExportProgress = std::function<bool(int done)>;
// Takes one row; false stops the reading.
using ExportRowSink = std::function<bool(const ExportRow& row)>;

// The two reads of the inventory export: the boards, and the count and last date of each one's
// entries, both in the order of the board's key.
QStringList inventoryExportQueries();

// The columns of the inventory export, and the one shown in the state's colours.
QStringList inventoryHeader();
constexpr int InventoryColouredColumn = 3;

// Every board, with every column as the board windows show it: manufacturer, game, type,
// state, fault names, location, origin, tag, last test day, number of entries, day of the last
// entry. A reference to a missing row gives an empty cell. Ordered by the board's ID. Returns
// false when cancelled or when the query fails (then *error says why).
bool readInventory(ExportTable& table, Session* session = nullptr,
                   const ExportProgress& progress = {}, QString* error = nullptr);
// The same rows, each handed to `sink` as it is read (false from it stops the reading, and the
// call returns false with no error).
bool readInventory(Session* session, const ExportRowSink& sink, const ExportProgress& progress,
                   QString* error);

// The rows of a grid as it shows them, in its order, with its visible columns; a coloured
// cell's colours are taken from the first coloured column.
ExportTable gridTable(const ArrayCtrl& grid);

// One apostrophe before a text a spreadsheet would run as a formula (one starting with "=",
// "+", "-", "@", a tab or a carriage return), so that it shows as text; CSV cells get it.
QString spreadsheetText(const QString& text);
QByteArray toCsv(const ExportTable& table);
QByteArray toHtml(const ExportTable& table, const QString& title);

bool isHtmlPath(const QString& path);

// Writes the table to a temporary file beside the target and renames it over the target when
// everything is written, so that a failure leaves no half-written file. On failure *error says
// what failed.
bool writeExport(const QString& path, const ExportTable& table, const QString& title,
                 QString* error = nullptr);

// An export written as its rows come: into a temporary file beside the target, renamed over the
// target by finish(); dropped without finish() (or after a failure), it leaves no file and the
// target as it was. The format is the path's, as above.
class ExportWriter {
public:
    ExportWriter(const QString& path, const QString& title);
    ~ExportWriter();
    ExportWriter(const ExportWriter&) = delete;
    ExportWriter& operator=(const ExportWriter&) = delete;

    // Each returns false once something failed; error() then says what.
    bool begin(const QStringList& header, int colouredColumn);
    bool add(const ExportRow& row);
    bool finish();
    void setColouredColumn(int column) { colouredColumn_ = column; }
    const QString& error() const { return error_; }

private:
    static constexpr qsizetype kFlushBytes = 256 * 1024;
    bool put(const QString& text);
    bool flush();
    bool fail(const QString& what);
    QSaveFile file_;
    bool html_;
    QString title_;
    int colouredColumn_ = -1;
    QByteArray buffer_;
    QString error_;
};

// The grid's rows as gridTable() gives them, written as each is read from the grid.
bool exportGrid(const QString& path, const ArrayCtrl& grid, const QString& title,
                QString* error = nullptr);

enum class ExportOutcome { Written, Cancelled, ReadFailed, WriteFailed };

// Every board as readInventory() reads it, written to `path` as it is read. On failure *error
// says what failed; a cancel leaves no error.
ExportOutcome exportInventoryFile(const QString& path, const QString& title, Session* session,
                                  const ExportProgress& progress, QString* error);
