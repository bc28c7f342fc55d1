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

QString tr(const char* text)
{
    return QCoreApplication::translate("InventoryExport", text);
}

// A stored day as the windows show it; a text that is no day stays as it is.
QString dayText(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    const QDate d = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? formatDate(d) : stored;
}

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
    return QStringLiteral(
        "select MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_TYPE.LABEL, PCB_STATE.LABEL, "
        "PCB_STATE.INK, PCB_STATE.PAPER, PCB.PCB_FAULT_OPTION, LOCATION.LABEL, ORIGIN.ORIGIN, "
        "PCB.TAG, PCB.LAST_TEST_DATE, "
        "(select count(*) from PCB_ACTION where PCB_ACTION.PCB_ID = PCB.ID), "
        "(select max(ACTION_DATE) from PCB_ACTION where PCB_ACTION.PCB_ID = PCB.ID) "
        "from PCB "
        "left outer join GAME on GAME.ID = PCB.GAME_ID "
        "left outer join MAKER on MAKER.ID = GAME.MAKER_ID "
        "left outer join PCB_TYPE on PCB_TYPE.ID = PCB.PCB_TYPE_ID "
        "left outer join PCB_STATE on PCB_STATE.ID = PCB.PCB_STATE_ID "
        "left outer join LOCATION on LOCATION.ID = PCB.LOCATION_ID "
        "left outer join ORIGIN on ORIGIN.ID = PCB.ORIGIN_ID "
        "order by PCB.ID");
}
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
    Entries,
    LastEntry
};

int colourOf(const SqlCursor& q, int i)
{
    if (q.columnType(i) != SqlColumnType::Integer)
        return NoColor;
    const qint64 v = q.int64(i);
    return v >= 0 && v <= 0xFFFFFF ? int(v) : NoColor;
}

QString colourCss(int value)
{
    const QColor c = colorFromValue(value);
    return c.isValid() ? c.name() : QString();
}

} // namespace

bool readInventory(ExportTable& table, Session* session, const ExportProgress& progress,
                   QString* error)
{
    table = {};
    table.header = QStringList{tr("Manufacturer"), tr("Game"),     tr("Type"),      tr("State"),
                               tr("Faults"),       tr("Location"), tr("Origin"),    tr("Tag"),
                               tr("Last test"),    tr("Entries"),  tr("Last entry")};
    table.colouredColumn = 3;
    const std::optional<QList<FaultKind>> kinds = faultKinds(session, error);
    if (!kinds)
        return false;
    SqlCursor q(session);
    if (!q.prepare(inventoryQuery())) {
        if (error)
            *error = q.error().text;
        return false;
    }
    while (q.step()) {
        ExportRow row;
        QStringList faults;
        const QString faultText = q.text(Faults);
        for (const FaultKind& k : *kinds)
            if (isFaultChecked(faultText, k.id))
                faults << k.label;
        row.cells = QStringList{q.text(MakerName),
                                q.text(GameName),
                                q.text(Type),
                                q.text(State),
                                faults.join(QStringLiteral(", ")),
                                q.text(Location),
                                q.text(Origin),
                                q.text(Tag),
                                dayText(q.text(LastTest)),
                                q.text(Entries),
                                dayText(q.text(LastEntry))};
        if (!q.isNull(State)) {
            row.ink = colourOf(q, Ink);
            row.paper = colourOf(q, Paper);
        }
        table.rows << row;
        if (progress && table.rows.size() % 500 == 0 && !progress(int(table.rows.size())))
            return false;
    }
    if (q.failed()) {
        if (error)
            *error = q.error().text;
        return false;
    }
    return true;
}

ExportTable gridTable(const ArrayCtrl& grid)
{
    ExportTable table;
    for (int c = 0; c < grid.columnCount(); ++c)
        table.header << grid.model()->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < grid.count(); ++r) {
        ExportRow row;
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QVariant v = grid.shown(r, c);
            if (v.userType() == qMetaTypeId<AttrText>()) {
                const AttrText t = v.value<AttrText>();
                if (table.colouredColumn < 0)
                    table.colouredColumn = c;
                if (table.colouredColumn == c) {
                    row.ink = t.ink;
                    row.paper = t.paper;
                }
            }
            row.cells << displayText(v);
        }
        table.rows << row;
    }
    return table;
}

QString spreadsheetText(const QString& text)
{
    static const QString formula = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formula.contains(text.front()))
        return u'\'' + text;
    return text;
}

QByteArray toCsv(const ExportTable& table)
{
    auto record = [](const QStringList& cells) {
        QStringList safe;
        safe.reserve(cells.size());
        for (const QString& c : cells)
            safe << spreadsheetText(c);
        return csvRecord(safe);
    };
    QString out = record(table.header);
    for (const ExportRow& r : table.rows)
        out += record(r.cells);
    return out.toUtf8();
}

QByteArray toHtml(const ExportTable& table, const QString& title)
{
    auto cell = [](const QString& text) {
        return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    };
    QString out =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") +
        cell(title) +
        QStringLiteral("</title>\n<style>table { border-collapse: collapse; } "
                       "th, td { border: 1px solid #999; padding: 2px 6px; "
                       "vertical-align: top; }</style>\n</head>\n<body>\n<table>\n<tr>");
    for (const QString& h : table.header)
        out += QStringLiteral("<th>") + cell(h) + QStringLiteral("</th>");
    out += QStringLiteral("</tr>\n");
    for (const ExportRow& r : table.rows) {
        out += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < r.cells.size(); ++i) {
            QString style;
            if (i == table.colouredColumn) {
                if (const QString ink = colourCss(r.ink); !ink.isEmpty())
                    style += QStringLiteral("color: ") + ink + u';';
                if (const QString paper = colourCss(r.paper); !paper.isEmpty())
                    style += QStringLiteral("background-color: ") + paper + u';';
            }
            out += style.isEmpty() ? QStringLiteral("<td>")
                                   : QStringLiteral("<td style=\"") + style + QStringLiteral("\">");
            out += cell(r.cells[i]) + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n</body>\n</html>\n");
    return out.toUtf8();
}

bool isHtmlPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"html" || suffix == u"htm";
}

bool writeExport(const QString& path, const ExportTable& table, const QString& title,
                 QString* error)
{
    QSaveFile file(path);
    auto failed = [&](const QString& what) {
        if (error)
            *error = what;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(tr("The file %1 cannot be written: %2.").arg(path, file.errorString()));
    const QByteArray data = isHtmlPath(path) ? toHtml(table, title) : toCsv(table);
    if (file.write(data) != data.size())
        return failed(tr("Writing %1 failed: %2.").arg(path, file.errorString()));
    if (!file.commit())
        return failed(tr("The file %1 could not be completed: %2.").arg(path, file.errorString()));
    return true;
}
