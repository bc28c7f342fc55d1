/*
 * Builds a board's page as HTML: three reads (board row, fault kinds, entries), each of which can
 * stop the report, then the layout, which asks a Thumbnails object for pictures as it goes. That
 * object is shared state: it gathers the images under the names written into the HTML and
 * remembers the first attachment error, so one object must serve the whole page. boardReport then
 * puts the icons and those images into a QTextDocument.
 */
#include "exchange/Report.h"

#include "db/FaultText.h"
#include "db/TreeNumbering.h"
#include "exchange/CompanionStore.h"
#include "sql/DateFormat.h"
#include "sql/Session.h"
#include "widgets/AttrText.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QUrl>
#include <optional>

namespace {
// The texts of this file, under the context their translations are found in.
struct ReportText {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// A database value as the user reads it, escaped, line breaks kept.
QString esc(const QVariant& v)
{
    QString text;
    if (v.typeId() == QMetaType::QDate)
        text = formatDate(v.toDate());
    else if (v.typeId() == QMetaType::QDateTime)
        text = formatDateTime(v.toDateTime());
    else
        text = v.toString();
    // Escaping comes first: done after the replacement, it would turn the inserted break tags into
    // visible text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// A table row of two cells. The label is escaped here but the value is not: it must arrive as
// finished HTML, as esc and stateCell return it.
QString field(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(label.toHtmlEscaped(), value);
}

// True for a value that is there and reads as the number 0. Null and text that is no number give
// false, although toLongLong returns 0 for them too.
bool isZero(const QVariant& v)
{
    bool ok = false;
    return !v.isNull() && v.toLongLong(&ok) == 0 && ok;
}

// The state's label in its colours. Ink and paper are judged separately: a value that is no number
// or no valid colour drops its half of the style, and without either the bare label is returned.
QString stateCell(const QVariant& label, const QVariant& ink, const QVariant& paper)
{
    QString style;
    bool ok = false;
    const QColor fg = colorFromValue(ink.toInt(&ok));
    if (ok && fg.isValid())
        style += QStringLiteral("color:%1;").arg(fg.name());
    const QColor bg = colorFromValue(paper.toInt(&ok));
    if (ok && bg.isValid())
        style += QStringLiteral("background-color:%1;").arg(bg.name());
    return style.isEmpty() ? esc(label)
                           : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, esc(label));
}

// One row of PCB_ACTION. The members stand in the order of the columns readEntries selects, since
// it fills them by position.
struct Entry {
    QVariant parent, comment, finished, date;
    RecordId id = 0;
};

// The thumbnails of the board and of its entries, named in the page "thumb:<n>".
class Thumbnails {
public:
    Thumbnails(RecordId board, Session* session) : files_(session), board_(board) {}

    // The owner's thumbnails as a table of pictures with their captions (or names), indented
    // like the entry they belong to; nothing when it has none.
    QString html(const std::optional<RecordId>& entry, int indent)
    {
        AttachmentStore* store = files_.existing();
        // After the first failed read every later call returns at once, so the page tells one
        // error and not one per entry.
        if (!store || !error_.isEmpty())
            return QString();
        AttachmentError error;
        const QList<Attachment> found = store->list({board_, entry}, &error);
        if (!error.isEmpty()) {
            // Told once, below the board's fields; the page itself is still made.
            error_ = error.message.isEmpty() ? error.detail : error.message;
            return QString();
        }
        QString cells;
        int inRow = 0;
        for (const Attachment& a : found) {
            if (a.thumbnail.isNull())
                continue;
            // The number counts the pictures of the whole page, not of this owner, so names stay
            // unique: after two on the board, the first of an entry is thumb:2.
            const QString name = QStringLiteral("thumb:%1").arg(images.size());
            images << std::pair{name, a.thumbnail};
            // Fits the picture into a square of 96, keeping its shape: 400 by 200 shows as 96 by
            // 48, and a smaller one is enlarged.
            const QSize shown = a.thumbnail.size().scaled(QSize(side, side), Qt::KeepAspectRatio);
            const QString label = a.caption.isEmpty() ? a.name : a.caption;
            if (inRow == perRow) {
                cells += QStringLiteral("</tr><tr>");
                inRow = 0;
            }
            cells += QStringLiteral("<td align=\"center\" valign=\"top\"><img src=\"%1\" width=\"%2\" "
                                    "height=\"%3\"><br>%4</td>")
                         .arg(name, QString::number(shown.width()), QString::number(shown.height()),
                              label.toHtmlEscaped());
            ++inRow;
        }
        if (cells.isEmpty())
            return QString();
        return QStringLiteral("<table style=\"margin-left:%1px\" cellspacing=\"0\" cellpadding=\"4\">"
                              "<tr>%2</tr></table>")
            .arg(QString::number(indent), cells);
    }

    QString error() const { return error_; }
    QList<std::pair<QString, QImage>> images;

private:
    static constexpr int side = 96;
    static constexpr int perRow = 5;
    AttachmentsOf files_;
    RecordId board_;
    QString error_;
};

// The entries in the tree's order: each row under the row its PARENT_ID names, children in
// build order, with their depth below the root.
void appendTree(const QList<Entry>& rows, Thumbnails& thumbs, QString& html)
{
    QList<QVariant> parents;
    for (const Entry& e : rows)
        parents << e.parent;
    // For each row the index of its parent row, or -1 at the root, hence the shift by one below:
    // the children of row 3 are in children[4].
    const QList<int> placed = placeActionRows(parents);
    QList<QList<int>> children(rows.size() + 1); // index 0: the root
    for (int i = 0; i < rows.size(); ++i)
        children[placed[i] + 1] << i;
    // A stack in place of recursion, so a deep tree costs no call depth. Siblings are pushed last
    // to first, so that the first is taken next: with roots 0 and 2 and row 1 under row 0, the
    // rows come out as 0, 1, 2.
    QList<std::pair<int, int>> stack; // row, depth
    for (auto it = children[0].crbegin(); it != children[0].crend(); ++it)
        stack << std::pair{*it, 0};
    while (!stack.isEmpty()) {
        const auto [row, depth] = stack.takeLast();
        const Entry& e = rows[row];
        QString icon, mark;
        // A PARENT_ID of 0 marks an analysis; for the other rows FINISHED decides, and anything
        // but "0" there, null included, counts as finished.
        if (isZero(e.parent)) {
            icon = QStringLiteral("analysis");
            mark = ReportText::tr("analysis");
        } else if (e.finished.toString() == QLatin1String("0")) {
            icon = QStringLiteral("action");
            mark = ReportText::tr("action, open");
        } else {
            icon = QStringLiteral("actionDone");
            mark = ReportText::tr("action, finished");
        }
        // The five texts go into one arg call: filled in one after the other, a %1 typed in a
        // comment would be taken for a placeholder.
        html += QStringLiteral("<p style=\"margin-left:%1px\"><img src=\"icon:%2\" width=\"16\" "
                               "height=\"16\"> %3 [%4] %5</p>")
                    .arg(QString::number(20 * depth), icon, esc(e.date), mark.toHtmlEscaped(),
                         esc(e.comment));
        html += thumbs.html(e.id, 20 * depth + 20);
        for (auto it = children[row + 1].crbegin(); it != children[row + 1].crend(); ++it)
            stack << std::pair{*it, depth + 1};
    }
}
} // namespace

namespace {
// The board's row, its references read through: game, manufacturer, type, state with its
// colours, faults, location, origin with its comment, tag, last test.
std::optional<QVariantList> readBoard(RecordId pcbId, Session* session, QString* error)
{
    Sql q(session);
    // Left joins keep the board's row when a reference is null or its target is gone; those fields
    // then show empty. pageHtml and reportHtml read the columns by position, so a change to this
    // list must be followed there.
    if (!q.execute(QStringLiteral(
            "select G.GAME_NAME, M.MAKER_NAME, T.LABEL, S.LABEL, S.INK, S.PAPER, "
            "P.PCB_FAULT_OPTION, L.LABEL, O.NAME, O.ORIGIN, O.COMMENTARY, P.TAG, "
            "P.LAST_TEST_DATE from PCB P left join GAME G on G.ID = P.GAME_ID "
            "left join MAKER M on M.ID = G.MAKER_ID left join PCB_TYPE T on T.ID = P.PCB_TYPE_ID "
            "left join PCB_STATE S on S.ID = P.PCB_STATE_ID "
            "left join LOCATION L on L.ID = P.LOCATION_ID "
            "left join ORIGIN O on O.ID = P.ORIGIN_ID where P.ID = ?"),
                   {qlonglong(pcbId)})) {
        *error = ReportText::tr("Can't read the board: %1").arg(q.error().text);
        return std::nullopt;
    }
    if (!q.fetch()) {
        *error = q.failed() ? ReportText::tr("Can't read the board: %1").arg(q.error().text)
                            : ReportText::tr("The board is no longer in the database.");
        return std::nullopt;
    }
    return q.row();
}

// The labels of the fault kinds checked in the board's fault text, escaped.
std::optional<QStringList> readFaults(const QString& faultText, Session* session, QString* error)
{
    QStringList faults;
    Sql f(session);
    // The board keeps its faults in one text, so each kind is tested against that text here and
    // not joined in the query.
    if (f.execute(QStringLiteral("select ID, LABEL from PCB_FAULT order by LABEL, ID")))
        while (f.fetch())
            if (isFaultChecked(faultText, f[0].toLongLong()))
                faults << esc(f[1]);
    // A report without the board's faults would tell that it shows none.
    if (f.failed()) {
        *error = ReportText::tr("Can't read the fault kinds: %1").arg(f.error().text);
        return std::nullopt;
    }
    return faults;
}

// The board's analyses and actions by date, with the ID settling equal dates; appendTree keeps
// this order among siblings. An empty list is a success, not an error.
std::optional<QList<Entry>> readEntries(RecordId pcbId, Session* session, QString* error)
{
    QList<Entry> entries;
    Sql a(session);
    // PCB_ACTION has no index on PCB_ID: every read of one board's entries reads the table.
    if (!a.execute(QStringLiteral("select PARENT_ID, COMMENTARY, FINISHED, ACTION_DATE, ID from "
                                  "PCB_ACTION%1 where PCB_ID = ? order by ACTION_DATE, ID")
                       .arg(a.dialect().scanned()),
                   {qlonglong(pcbId)})) {
        *error =
            ReportText::tr("Can't read the board's analyses and actions: %1").arg(a.error().text);
        return std::nullopt;
    }
    while (a.fetch())
        entries << Entry{a[0], a[1], a[2], a[3], a[4].toLongLong()};
    // A fetch that fails ends the loop just as the last row does; without this check a read that
    // broke off would pass for a shorter tree.
    if (a.failed()) {
        *error =
            ReportText::tr("Can't read the board's analyses and actions: %1").arg(a.error().text);
        return std::nullopt;
    }
    return entries;
}

// The page of the board's row `b`, its checked faults and its entries.
QString pageHtml(const QVariantList& b, const QStringList& faults, const QList<Entry>& entries,
                 Thumbnails& thumbs)
{
    QString origin = esc(b[8]);
    if (!b[9].toString().isEmpty())
        origin += QStringLiteral(" (%1)").arg(esc(b[9]));
    if (!b[10].toString().isEmpty())
        origin += QStringLiteral("<br><i>%1</i>").arg(esc(b[10]));

    QString out =
        QStringLiteral("<html><body><h2>%1</h2><table cellspacing=\"0\" cellpadding=\"3\">")
            .arg(esc(b[0]));
    out += field(ReportText::tr("Game"), esc(b[0]));
    out += field(ReportText::tr("Manufacturer"), esc(b[1]));
    out += field(ReportText::tr("Type"), esc(b[2]));
    out += field(ReportText::tr("State"), stateCell(b[3], b[4], b[5]));
    // readFaults has escaped the labels already; escaping them again would show the entities.
    out += field(ReportText::tr("Faults"), faults.join(QStringLiteral(", ")));
    out += field(ReportText::tr("Location"), esc(b[7]));
    out += field(ReportText::tr("Origin"), origin);
    out += field(ReportText::tr("Tag"), esc(b[11]));
    out += field(ReportText::tr("Last test"), esc(b[12]));
    out += QStringLiteral("</table>");
    out += thumbs.html(std::nullopt, 0);
    // Kept because an attachment error may first arise while the tree is made, yet its message
    // belongs above the heading. The position stays valid, as text is added behind it until then.
    const int treeAt = out.size();
    out += QStringLiteral("<h3>%1</h3>").arg(ReportText::tr("Analysis & Actions").toHtmlEscaped());
    if (entries.isEmpty())
        out += QStringLiteral("<p>%1</p>").arg(ReportText::tr("No entries.").toHtmlEscaped());
    appendTree(entries, thumbs, out);
    if (!thumbs.error().isEmpty())
        out.insert(treeAt, QStringLiteral("<p><i>%1</i></p>")
                               .arg(ReportText::tr("The attachments could not be read: %1")
                                        .arg(thumbs.error())
                                        .toHtmlEscaped()));
    out += QStringLiteral("</body></html>");
    return out;
}

// Runs the reads in turn and stops at the first failure, whose message that read has put in
// `error`; `html` is then left untouched. An attachment error is no failure here: it shows in the
// page.
bool reportHtml(RecordId pcbId, QString* html, QString* error, Session* session, Thumbnails& thumbs)
{
    const std::optional<QVariantList> board = readBoard(pcbId, session, error);
    if (!board)
        return false;
    const std::optional<QStringList> faults = readFaults((*board)[6].toString(), session, error);
    if (!faults)
        return false;
    const std::optional<QList<Entry>> entries = readEntries(pcbId, session, error);
    if (!entries)
        return false;
    *html = pageHtml(*board, *faults, *entries, thumbs);
    return true;
}
} // namespace

bool boardReportHtml(RecordId pcbId, QString* html, QString* error, Session* session)
{
    Thumbnails thumbs(pcbId, session);
    return reportHtml(pcbId, html, error, session, thumbs);
}

// The document has no parent, so the caller owns it.
QTextDocument* boardReport(RecordId pcbId, const ReportIcons& icons, QString* error,
                           Session* session)
{
    QString html;
    Thumbnails thumbs(pcbId, session);
    if (!reportHtml(pcbId, &html, error, session, thumbs))
        return nullptr;
    auto* doc = new QTextDocument;
    // These names must equal the image sources that appendTree writes. They are registered before
    // setHtml, so that the page finds its pictures.
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("icon:analysis")), icons.analysis);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("icon:action")), icons.action);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("icon:actionDone")),
                     icons.actionDone);
    for (const auto& [name, image] : thumbs.images)
        doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
    doc->setHtml(html);
    return doc;
}
