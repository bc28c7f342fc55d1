/*
 * Turns boards, read from the database or taken from a grid, into CSV or HTML. A row travels as an
 * ExportRow: readInventory() or gridRow() fills it, csvLine() or htmlRow() makes its text, and
 * ExportWriter buffers that text on its way into a QSaveFile. The database side steps two cursors
 * together, boards and entry counts, so both queries must stay ordered by PCB.ID. A writer needs
 * begin(), then add() for the rows, then finish(), which commits the file. toCsv() and toHtml()
 * build the same text in memory from a whole table.
 */
#include "exchange/InventoryExport.h"

#include "db/FaultText.h"
#include "db/Ids.h"
#include "exchange/Csv.h"
#include "sql/DateFormat.h"
#include "sql/SqlCursor.h"
#include "widgets/ArrayCtrl.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace {

// The texts of this file, under the context their translations are found in.
struct InventoryExportText {
    Q_DECLARE_TR_FUNCTIONS(InventoryExport)
};

// A stored day as the windows show it; a text that is no day stays as it is.
QString dayText(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    // The first ten characters are the day, so "2024-03-05 10:30" is read as 2024-03-05. When they
    // are no valid day, the whole stored text comes back, not the cut one.
    const QDate d = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? formatDate(d) : stored;
}

// The id is looked for in a board's fault text; the label is what the export prints for it.
struct FaultKind {
    RecordId id;
    QString label;
};

// The fault kinds by label; nothing, with the reason in `error`, when they cannot be read (an
// export without them would tell that no board has a fault).
std::optional<QList<FaultKind>> faultKinds(Session* session, QString* error)
{
    QList<FaultKind> kinds;
    SqlCursor q(session);
    if (q.prepare(QStringLiteral("select %1, %2 from %3 order by %2")
                      .arg(ID.toString(), LABEL.toString(), PCB_FAULT.toString())))
        while (q.step())
            kinds << FaultKind{q.int64(0), q.text(1)};
    // step() gives false both at the end of the rows and on a failure, so a short list can be told
    // from a full one only here.
    if (q.failed()) {
        if (error)
            *error = q.error().text;
        return std::nullopt;
    }
    return kinds;
}

// The board query: every PCB row, each reference through an outer join.
QString inventoryQuery()
{
    // The selected columns are read by position through the enum below, so a column added or moved
    // here must be added or moved there too. The order by PCB.ID is what EntryWalk relies on.
    return QStringLiteral(
        "select MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_TYPE.LABEL, PCB_STATE.LABEL, "
        "PCB_STATE.INK, PCB_STATE.PAPER, PCB.PCB_FAULT_OPTION, LOCATION.LABEL, ORIGIN.ORIGIN, "
        "PCB.TAG, PCB.LAST_TEST_DATE, PCB.ID "
        "from PCB "
        "left outer join GAME on GAME.ID = PCB.GAME_ID "
        "left outer join MAKER on MAKER.ID = GAME.MAKER_ID "
        "left outer join PCB_TYPE on PCB_TYPE.ID = PCB.PCB_TYPE_ID "
        "left outer join PCB_STATE on PCB_STATE.ID = PCB.PCB_STATE_ID "
        "left outer join LOCATION on LOCATION.ID = PCB.LOCATION_ID "
        "left outer join ORIGIN on ORIGIN.ID = PCB.ORIGIN_ID "
        "order by PCB.ID");
}

// The entries of each board that has any, in the boards' order: one scan of PCB_ACTION, each
// entry's board found by its key (the table has no index on PCB_ID, so a read per board would
// scan every entry once per board). The join keeps exactly the entries whose PCB_ID equals a
// board's key.
QString entriesQuery()
{
    return QStringLiteral("select PCB.ID, count(*), max(PCB_ACTION.ACTION_DATE) "
                          "from PCB_ACTION cross join PCB where PCB.ID = PCB_ACTION.PCB_ID "
                          "group by PCB.ID order by PCB.ID");
}

// Column positions in inventoryQuery(), in the order of its select list, counted from 0.
enum {
    MakerName,
    GameName,
    Type,
    State,
    Ink,
    Paper,
    Faults,
    Location,
    Origin,
    Tag,
    LastTest,
    BoardId
};

// A stored colour as an int, or NoColor when the column holds no integer or one outside 0 to
// 0xFFFFFF. The range is tested on the 64-bit value, before the cast to int could cut a large
// number down to a plausible colour.
int colourOf(const SqlCursor& q, int i)
{
    if (q.columnType(i) != SqlColumnType::Integer)
        return NoColor;
    const qint64 v = q.int64(i);
    return v >= 0 && v <= 0xFFFFFF ? int(v) : NoColor;
}

// The colour as "#rrggbb" for a style attribute; an empty text for no colour tells htmlRow() to
// leave the property out.
QString colourCss(int value)
{
    const QColor c = colorFromValue(value);
    return c.isValid() ? c.name() : QString();
}

} // namespace

// The same texts that readInventory() and EntryWalk prepare, boards first.
QStringList inventoryExportQueries()
{
    return {inventoryQuery(), entriesQuery()};
}

QStringList inventoryHeader()
{
    // The order must match the cells readInventory() puts in a row, and "State" must stay at index
    // 3, which is InventoryColouredColumn.
    return QStringList{InventoryExportText::tr("Manufacturer"), InventoryExportText::tr("Game"),     InventoryExportText::tr("Type"),    InventoryExportText::tr("State"),
                       InventoryExportText::tr("Faults"),       InventoryExportText::tr("Location"), InventoryExportText::tr("Origin"),  InventoryExportText::tr("Tag"),
                       InventoryExportText::tr("Last test"),    InventoryExportText::tr("Entries"),  InventoryExportText::tr("Last entry")};
}

namespace {

// Walks the boards and their entry counts side by side, both in the order of the board's key.
class EntryWalk {
public:
    explicit EntryWalk(Session* session) : q_(session) {}
    // Must succeed before of() is called: it reads the first entry row ahead. A table without
    // entries is no failure; more_ is then false and each board gets "0".
    bool start()
    {
        if (!q_.prepare(entriesQuery()))
            return false;
        more_ = q_.step();
        return !q_.failed();
    }
    // The count and last date of the board's entries ("0" and nothing for a board without).
    void of(qint64 board, QString& count, QString& last)
    {
        // The walk goes forward only, so boards must be asked for in ascending key order. With
        // entries for boards 2 and 5, asking for 3 moves on to 5 and answers "0"; the row of 5
        // then waits until board 5 is asked for.
        while (more_ && q_.int64(0) < board)
            more_ = q_.step();
        if (more_ && q_.int64(0) == board) {
            count = q_.text(1);
            last = q_.text(2);
        } else {
            // Both outputs are set here as well, because the caller reuses its strings and would
            // otherwise repeat the previous board's values.
            count = QStringLiteral("0");
            last.clear();
        }
    }
    // Lets the caller see a failure during of(), which by itself looks like a board without
    // entries.
    const SqlCursor& cursor() const { return q_; }

private:
    SqlCursor q_;
    bool more_ = false;
};

} // namespace

bool readInventory(Session* session, const ExportRowSink& sink, const ExportProgress& progress,
                   QString* error)
{
    // Copies the cursor's error out and returns false, so that a failing step can end the read in
    // one statement.
    auto failed = [&](const SqlCursor& q) {
        if (error)
            *error = q.error().text;
        return false;
    };
    // Read whole before the boards, since the list is gone through again for every board.
    const std::optional<QList<FaultKind>> kinds = faultKinds(session, error);
    if (!kinds)
        return false;
    SqlCursor q(session);
    if (!q.prepare(inventoryQuery()))
        return failed(q);
    EntryWalk entries(session);
    if (!entries.start())
        return failed(entries.cursor());
    int done = 0;
    ExportRow row;
    QString count, last;
    while (q.step()) {
        QStringList faults;
        const QString faultText = q.text(Faults);
        // Names come out in the order of the kinds, by label, whatever the order in the stored
        // text.
        for (const FaultKind& k : *kinds)
            if (isFaultChecked(faultText, k.id))
                faults << k.label;
        entries.of(q.int64(BoardId), count, last);
        // Checked before the row goes out, or a failed read would be exported as "0" entries.
        if (entries.cursor().failed())
            return failed(entries.cursor());
        row.cells = QStringList{q.text(MakerName),
                                q.text(GameName),
                                q.text(Type),
                                q.text(State),
                                faults.join(QStringLiteral(", ")),
                                q.text(Location),
                                q.text(Origin),
                                q.text(Tag),
                                dayText(q.text(LastTest)),
                                count,
                                dayText(last)};
        // The row object is reused, so the colours are reset first; a board whose state label is
        // null keeps NoColor instead of the colours of the board before.
        row.ink = row.paper = NoColor;
        if (!q.isNull(State)) {
            row.ink = colourOf(q, Ink);
            row.paper = colourOf(q, Paper);
        }
        // A stop by the sink or by the progress call leaves *error untouched.
        // exportInventoryFile() depends on this to tell a cancel from a failed query.
        if (!sink(row))
            return false;
        ++done;
        // Progress is reported at every 500th row only: 1200 boards give calls with 500 and 1000,
        // and a cancel takes effect at those points.
        if (progress && done % 500 == 0 && !progress(done))
            return false;
    }
    if (q.failed())
        return failed(q);
    return true;
}

bool readInventory(ExportTable& table, Session* session, const ExportProgress& progress,
                   QString* error)
{
    // Whatever the table held is dropped first. After a failure or a cancel it keeps the header
    // and the rows read so far.
    table = {};
    table.header = inventoryHeader();
    table.colouredColumn = InventoryColouredColumn;
    return readInventory(
        session,
        [&](const ExportRow& row) {
            table.rows << row;
            return true;
        },
        progress, error);
}

namespace {

// Runs over the same column range as gridRow(), which keeps titles and cells aligned.
QStringList gridHeader(const ArrayCtrl& grid)
{
    QStringList header;
    for (int c = 0; c < grid.columnCount(); ++c)
        header << grid.model()->headerData(c, Qt::Horizontal).toString();
    return header;
}

// Row r of the grid as it shows it; the colours are those of the first coloured column, which
// is found at the first coloured cell (-1 until then).
ExportRow gridRow(const ArrayCtrl& grid, int r, int& colouredColumn)
{
    ExportRow row;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QVariant v = grid.shown(r, c);
        // Only cells holding an AttrText carry colours; others add just their text.
        if (v.userType() == qMetaTypeId<AttrText>()) {
            const AttrText t = v.value<AttrText>();
            // Once found, the column stays fixed for the later rows because the caller passes the
            // same variable again. If column 4 is found first, a coloured cell in column 2 of a
            // later row no longer counts.
            if (colouredColumn < 0)
                colouredColumn = c;
            if (colouredColumn == c) {
                row.ink = t.ink;
                row.paper = t.paper;
            }
        }
        row.cells << displayText(v);
    }
    return row;
}

} // namespace

ExportTable gridTable(const ArrayCtrl& grid)
{
    ExportTable table;
    table.header = gridHeader(grid);
    // table.colouredColumn starts at -1 and is passed by reference, so it ends up as the column
    // that gridRow() found, or -1 for a grid without colours.
    for (int r = 0; r < grid.count(); ++r)
        table.rows << gridRow(grid, r, table.colouredColumn);
    return table;
}

QString spreadsheetText(const QString& text)
{
    static const QString formula = QStringLiteral("=+-@\t\r");
    // Only the first character counts: "-5" becomes "'-5", while "A-5" stays. The empty text is
    // ruled out first because front() needs a character.
    if (!text.isEmpty() && formula.contains(text.front()))
        return u'\'' + text;
    return text;
}

namespace {

// The apostrophe is added before csvRecord() sees the cell, so it becomes part of the field.
// Header texts pass through here too.
QString csvLine(const QStringList& cells)
{
    QStringList safe;
    safe.reserve(cells.size());
    for (const QString& c : cells)
        safe << spreadsheetText(c);
    return csvRecord(safe);
}

QString htmlCell(const QString& text)
{
    // Escaping has to come first, or the inserted "<br>" would itself be escaped. A cell "a<b",
    // line feed, "c" becomes "a&lt;b<br>c".
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// Everything up to and including the header row; the table is left open for the rows until htmlEnd
// closes it. The declared charset matches the toUtf8() used on output.
QString htmlStart(const QStringList& header, const QString& title)
{
    QString out =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") +
        htmlCell(title) +
        QStringLiteral("</title>\n<style>table { border-collapse: collapse; } "
                       "th, td { border: 1px solid #999; padding: 2px 6px; "
                       "vertical-align: top; }</style>\n</head>\n<body>\n<table>\n<tr>");
    for (const QString& h : header)
        out += QStringLiteral("<th>") + htmlCell(h) + QStringLiteral("</th>");
    out += QStringLiteral("</tr>\n");
    return out;
}

QString htmlRow(const ExportRow& r, int colouredColumn)
{
    QString out = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < r.cells.size(); ++i) {
        QString style;
        // A colouredColumn of -1 matches no index, so such a row is written without styles.
        if (i == colouredColumn) {
            if (const QString ink = colourCss(r.ink); !ink.isEmpty())
                style += QStringLiteral("color: ") + ink + u';';
            if (const QString paper = colourCss(r.paper); !paper.isEmpty())
                style += QStringLiteral("background-color: ") + paper + u';';
        }
        out += style.isEmpty() ? QStringLiteral("<td>")
                               : QStringLiteral("<td style=\"") + style + QStringLiteral("\">");
        out += htmlCell(r.cells[i]) + QStringLiteral("</td>");
    }
    out += QStringLiteral("</tr>\n");
    return out;
}

const QString htmlEnd = QStringLiteral("</table>\n</body>\n</html>\n");

} // namespace

QByteArray toCsv(const ExportTable& table)
{
    QString out = csvLine(table.header);
    for (const ExportRow& r : table.rows)
        out += csvLine(r.cells);
    return out.toUtf8();
}

QByteArray toHtml(const ExportTable& table, const QString& title)
{
    QString out = htmlStart(table.header, title);
    for (const ExportRow& r : table.rows)
        out += htmlRow(r, table.colouredColumn);
    out += htmlEnd;
    return out.toUtf8();
}

bool isHtmlPath(const QString& path)
{
    // suffix() is the part after the last dot, and case is ignored: "Boards.HTML" is HTML,
    // "boards.html.csv" is not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"html" || suffix == u"htm";
}

// The format is settled here from the path, but nothing is opened before begin().
ExportWriter::ExportWriter(const QString& path, const QString& title)
    : file_(path), html_(isHtmlPath(path)), title_(title)
{
}

ExportWriter::~ExportWriter()
{
    // A file still open here was not committed, so its temporary copy is to be discarded.
    if (file_.isOpen())
        file_.cancelWriting();
}

bool ExportWriter::fail(const QString& what)
{
    // The first reason is kept, since later calls fail as a consequence of it. Callers build the
    // message before calling, because cancelWriting() replaces the file's own error text.
    if (error_.isEmpty())
        error_ = what;
    if (file_.isOpen())
        file_.cancelWriting();
    return false;
}

bool ExportWriter::put(const QString& text)
{
    // Gathers the UTF-8 bytes of many rows and writes them once 256 KiB are reached, so a true
    // result may mean only that the text is buffered.
    buffer_ += text.toUtf8();
    if (buffer_.size() < kFlushBytes)
        return true;
    return flush();
}

bool ExportWriter::flush()
{
    if (!file_.isOpen())
        return false;
    const qint64 written = file_.write(buffer_);
    // A short write counts as a failure just as a reported error does.
    const bool whole = written == buffer_.size() && file_.error() == QFileDevice::NoError;
    buffer_.clear();
    if (!whole)
        return fail(InventoryExportText::tr("Writing %1 failed: %2.").arg(file_.fileName(), file_.errorString()));
    return true;
}

bool ExportWriter::begin(const QStringList& header, int colouredColumn)
{
    colouredColumn_ = colouredColumn;
    if (!file_.open(QIODevice::WriteOnly))
        return fail(
            InventoryExportText::tr("The file %1 cannot be written: %2.").arg(file_.fileName(), file_.errorString()));
    return put(html_ ? htmlStart(header, title_) : csvLine(header));
}

bool ExportWriter::add(const ExportRow& row)
{
    return file_.isOpen() && put(html_ ? htmlRow(row, colouredColumn_) : csvLine(row.cells));
}

bool ExportWriter::finish()
{
    // The order matters: the closing tags go into the buffer, the buffer into the file, and only
    // then may commit() replace the target.
    if (!file_.isOpen() || (html_ && !put(htmlEnd)) || !flush())
        return false;
    if (!file_.commit())
        return fail(
            InventoryExportText::tr("The file %1 could not be completed: %2.").arg(file_.fileName(), file_.errorString()));
    return true;
}

bool writeExport(const QString& path, const ExportTable& table, const QString& title,
                 QString* error)
{
    ExportWriter out(path, title);
    bool ok = out.begin(table.header, table.colouredColumn);
    for (qsizetype i = 0; ok && i < table.rows.size(); ++i)
        ok = out.add(table.rows[i]);
    ok = ok && out.finish();
    if (!ok && error)
        *error = out.error();
    return ok;
}

bool exportGrid(const QString& path, const ArrayCtrl& grid, const QString& title, QString* error)
{
    // Rows before the first coloured cell have no colours, so finding the column on the way
    // writes what a table of every row would.
    ExportWriter out(path, title);
    int coloured = -1;
    bool ok = out.begin(gridHeader(grid), coloured);
    for (int r = 0; ok && r < grid.count(); ++r) {
        const ExportRow row = gridRow(grid, r, coloured);
        // Must come before add(), since htmlRow() compares each cell's index with the writer's
        // column; this row may be the one where the column was found.
        out.setColouredColumn(coloured);
        ok = out.add(row);
    }
    ok = ok && out.finish();
    if (!ok && error)
        *error = out.error();
    return ok;
}

ExportOutcome exportInventoryFile(const QString& path, const QString& title, Session* session,
                                  const ExportProgress& progress, QString* error)
{
    ExportWriter out(path, title);
    if (!out.begin(inventoryHeader(), InventoryColouredColumn)) {
        if (error)
            *error = out.error();
        return ExportOutcome::WriteFailed;
    }
    QString readError;
    const bool read = readInventory(
        session, [&](const ExportRow& row) { return out.add(row); }, progress, &readError);
    // The writer's error is looked at first. A failed add() stops the reading with readError
    // empty, which would otherwise pass for a cancel.
    if (!out.error().isEmpty() || (read && !out.finish())) {
        if (error)
            *error = out.error();
        return ExportOutcome::WriteFailed;
    }
    if (!read) {
        if (error)
            *error = readError;
        // No reader's text and no writer's error leaves a stop by the progress call. The writer
        // was not finished, so its destructor drops the file.
        return readError.isEmpty() ? ExportOutcome::Cancelled : ExportOutcome::ReadFailed;
    }
    return ExportOutcome::Written;
}
