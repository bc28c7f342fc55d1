#include "exchange/ServerCopy.h"

#include "attachments/AttachmentStore.h"
#include "attachments/AttachmentsServerCopy.h"
#include "db/Ids.h"
#include "db/PgDialect.h"
#include "db/Schema.h"
#include "sql/PgSession.h"
#include "sql/Session.h"
#include "sql/SqlCursor.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QStringDecoder>
#include <QStringList>
#include <limits>
#include <optional>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("ServerCopy", text);
}

// Rows read from the file and sent between two looks at the progress.
constexpr int rowsPerBatch = 2000;

// The tables that a new server database already holds rows in after its first start.
bool isSeeded(const SqlId& table)
{
    return table == PCB_TYPE || table == PCB_STATE || table == PCB_FAULT;
}

// Used for both the select and the insert, so that cell i of a row read is the value for column i
// of the row written.
QString columnList(const TableDecl& t)
{
    QStringList names;
    for (const ColumnDecl& c : t.columns)
        names << c.name->toString();
    return names.join(QStringLiteral(", "));
}

// Keeps a message readable when a cell holds a long text: 40 characters stay as they are, 41
// become the first 40 and an ellipsis.
QString shortened(QString text)
{
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("…");
    return text;
}

// The text of a file's cell when it is valid UTF-8 without NUL characters (the server refuses
// both); false otherwise.
bool serverText(const SqlCursor& c, int i, QString* out)
{
    const std::string_view bytes = c.utf8(i);
    if (bytes.find('\0') != std::string_view::npos)
        return false;
    // Stateless makes a sequence cut off at the end of the cell count as an error instead of being
    // held back for a next piece.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *out = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // Must come after the assignment, since the decoding happens there. On an error *out may
    // already hold a partly decoded text, which the caller must not use.
    return !utf8.hasError();
}

// The value the server's column of the declared type takes for the file's cell, or, in `why`,
// what the cell holds that the column refuses.
QVariant serverValue(const SqlCursor& c, int i, const QLatin1String declared, bool key,
                     QString* why)
{
    // The type the cell really has is looked at first, because a file's column may hold values of
    // other types than the declared one. Success is told by an empty `why` and not by the result:
    // a NULL outside the key gives an empty QVariant and is accepted.
    const SqlColumnType type = c.columnType(i);
    if (type == SqlColumnType::Null) {
        if (key)
            *why = tr("no value, where the key belongs");
        return {};
    }
    if (type == SqlColumnType::Blob) {
        *why = tr("binary data (%1 bytes)").arg(c.utf8(i).size());
        return {};
    }
    if (declared == QLatin1String("integer")) {
        // Only a cell stored as an integer is taken. The text "12" is refused as well as the
        // number 2.5; nothing is rounded or parsed.
        if (type == SqlColumnType::Integer)
            return QVariant(qlonglong(c.int64(i)));
        if (type == SqlColumnType::Real)
            *why = tr("the number %1, where a whole number belongs")
                       .arg(QString::number(c.real(i), 'g', 17));
        else
            *why = tr("the text \"%1\", where a whole number belongs").arg(shortened(c.text(i)));
        return {};
    }
    // From here on the cell is needed as text: for a text column as it stands, for a date column
    // to be parsed. A number in a text column is accepted and written out, 1200 as "1200" and 12.5
    // as "12.5". Fifteen digits keep 0.1 as "0.1", where seventeen would give
    // "0.10000000000000001".
    QString text;
    if (type == SqlColumnType::Integer)
        text = QString::number(c.int64(i));
    else if (type == SqlColumnType::Real)
        text = QString::number(c.real(i), 'g', 15);
    else if (!serverText(c, i, &text)) {
        *why = tr("text that is not valid UTF-8 or holds a NUL character");
        return {};
    }
    if (declared == QLatin1String("date")) {
        // The whole text must match, so "2024-02-30" and "2024-05-01 10:00" are refused, and so is
        // the integer 20240501, which arrives here as "20240501". Years before 1 are refused too.
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid() && d.year() > 0)
            return QVariant(d);
        *why = tr("\"%1\", which is not a date (year-month-day)").arg(shortened(text));
        return {};
    }
    if (declared == QLatin1String("datetime")) {
        // Three forms are tried, from the most exact to the least: "2024-05-01 14:30:05" as it is,
        // "2024-05-01 14:30" with zero seconds, and "2024-05-01" as midnight of that day.
        QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (dt.isValid() && dt.date().year() > 0)
            return QVariant(dt);
        *why = tr("\"%1\", which is not a date and time").arg(shortened(text));
        return {};
    }
    // Each declared type other than integer, date and datetime is sent as text.
    return QVariant(text);
}

// Whether the bytes are valid UTF-8 without a NUL character, as the server takes text.
bool serverUtf8(std::string_view s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        const unsigned c = *p;
        if (c >= 0x01 && c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned cp = 0;
        if (c >= 0xc2 && c <= 0xdf) {
            more = 1;
            cp = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            cp = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false; // NUL, a continuation byte, or a lead byte that is never valid
        }
        if (end - p <= more)
            return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xc0) != 0x80)
                return false;
            cp = cp << 6 | (p[k] & 0x3f);
        }
        const unsigned least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[more] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        p += more + 1;
    }
    return true;
}

// Reads the digits of s[at, at + n) as a number; -1 when one of them is no digit.
int digits(std::string_view s, size_t at, size_t n)
{
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// "yyyy-MM-dd" of a valid date from year 1 on, as the file's dates are written.
bool isFileDate(std::string_view s)
{
    if (s.size() < 10 || s[4] != '-' || s[7] != '-')
        return false;
    const int y = digits(s, 0, 4), m = digits(s, 5, 2), d = digits(s, 8, 2);
    return y > 0 && m > 0 && d > 0 && QDate::isValid(y, m, d);
}

// "yyyy-MM-dd HH:mm:ss" as the file's date-times are written.
bool isFileDateTime(std::string_view s)
{
    if (s.size() != 19 || !isFileDate(s.substr(0, 10)) || s[10] != ' ' || s[13] != ':' ||
        s[16] != ':')
        return false;
    const int h = digits(s, 11, 2), m = digits(s, 14, 2), sec = digits(s, 17, 2);
    return h >= 0 && h < 24 && m >= 0 && m < 60 && sec >= 0 && sec < 60;
}

// Appends the file's cell in COPY's form without a value of its own in between, for the cells
// the file holds as the server's column takes them (nearly all); false for any other, which
// goes the long way through serverValue.
bool appendAsStored(const SqlCursor& c, int i, QLatin1String declared, QByteArray* line)
{
    const SqlColumnType type = c.columnType(i);
    if (declared == QLatin1String("integer")) {
        if (type != SqlColumnType::Integer)
            return false;
        if (i > 0)
            line->append('\t');
        line->append(QByteArray::number(c.int64(i)));
        return true;
    }
    if (type != SqlColumnType::Text)
        return false;
    const std::string_view text = c.utf8(i);
    if (text.empty()) // stored as NULL, as the file's empty texts are written
        return false;
    if (declared == QLatin1String("date") ? !(text.size() == 10 && isFileDate(text))
        : declared == QLatin1String("datetime") ? !isFileDateTime(text)
                                                : !serverUtf8(text))
        return false;
    if (i > 0)
        line->append('\t');
    appendCopyText(line, text);
    return true;
}

// The row's key as the message names it.
QString keyText(const SqlCursor& c)
{
    // Column 0 is the key, as copyTable selects it. The key may be the very cell that was refused,
    // so it is shown whatever its type: a number plainly, a missing one as "(none)", the rest
    // quoted.
    switch (c.columnType(0)) {
    case SqlColumnType::Integer:
        return QString::number(c.int64(0));
    case SqlColumnType::Null:
        return tr("(none)");
    default:
        return QStringLiteral("\"%1\"").arg(shortened(c.text(0)));
    }
}

// The rows of the table; nothing, with the outcome in `error`, when they cannot be counted.
std::optional<qint64> count(Session& s, const SqlId& table, SqlError* error)
{
    Sql q(&s);
    if (const SqlResult r = q.execute(QStringLiteral("select count(*) from ") + table.toString());
        !r) {
        *error = r.error();
        return std::nullopt;
    }
    if (!q.fetch()) {
        *error = q.error();
        return std::nullopt;
    }
    return q[0].toLongLong();
}

class Copy {
public:
    Copy(Session& from, Session& server, const RowProgress& progress)
        : from_(from), server_(server), progress_(progress)
    {
    }

    ServerCopyOutcome run(ServerRows mode)
    {
        if (!from_.isOpen() || !server_.isOpen() || server_.kind() != SessionKind::Postgres)
            return failed(tr("No database file and server database are open."));
        if (const SqlResult made = PgDialect::completeSchema(&server_); !made)
            return failed(tr("The tables could not be made on the server: %1").arg(made.text()));
        qint64 total = 0;
        for (const TableDecl& t : schemaDeclaration()) {
            SqlError unread;
            const std::optional<qint64> rows = count(from_, *t.name, &unread);
            if (!rows)
                return failed(tr("The table %1 of the file cannot be read: %2")
                                  .arg(t.name->toString(), unread.text));
            total += *rows;
        }
        total_ = total;
        // One consistent view of the file while it is read.
        const bool reading = from_.begin().ok();
        if (const SqlResult begun = server_.begin(); !begun) {
            if (reading)
                (void)from_.rollback(); // only read
            return failed(tr("The server refused to start the copy: %1").arg(begun.text()));
        }
        // A large inventory's table goes in one statement, which may well take longer than the
        // limit the session puts on one.
        ServerCopyOutcome out;
        if (const SqlResult unlimited =
                server_.execute(QStringLiteral("set local statement_timeout = 0"));
            !unlimited)
            out.error = tr("The server refused to start the copy: %1").arg(unlimited.text());
        else
            out = copyAll(mode);
        if (out.ok())
            copyAttachments(mode, &out);
        if (out.ok())
            if (const SqlResult stored = server_.commit(); !stored)
                out.error = tr("The server did not store the rows: %1").arg(stored.text());
        if (!out.ok())
            (void)server_.rollback(); // the failure reported is the one before it
        if (reading)
            (void)from_.rollback(); // only read
        return out;
    }

private:
    // The photos and documents of the file's companion go with its rows, in the same
    // transaction; a file without a companion has none. Replacing every row replaces the
    // server's attachments too: theirs name the keys of the boards that were replaced.
    void copyAttachments(ServerRows mode, ServerCopyOutcome* out)
    {
        // Removal comes before the two early returns below, so that in ReplaceAll mode the old
        // attachments go even when the file brings none.
        AttachmentError error;
        if (mode == ServerRows::ReplaceAll && !removeServerAttachments(server_, &error)) {
            out->error = error.message + u'\n' + error.detail;
            return;
        }
        // Without a path there is no name from which to derive a companion.
        if (from_.path().isEmpty())
            return;
        AttachmentStore files(AttachmentStore::companionPath(from_.path()));
        if (!files.exists())
            return;
        // copyAttachmentsToServer returns false for a failure and for a stop alike; this flag
        // tells them apart afterwards.
        bool stopped = false;
        const bool copied = copyAttachmentsToServer(
            files, server_,
            [this, &stopped](qint64 done, qint64 total) {
                // The attachments continue the count of the rows: after 1203 rows, 2 of 5 is told
                // as 1205 of 1208, so the total grows once the rows are done.
                stopped = progress_ && !progress_(done_ + done, total_ + total);
                return !stopped;
            },
            &error);
        if (copied)
            return;
        if (stopped)
            *out = cancel();
        else
            out->error = error.detail.isEmpty() ? error.message
                                                : error.message + u'\n' + error.detail;
    }

    ServerCopyOutcome failed(const QString& why)
    {
        ServerCopyOutcome out;
        out.error = why;
        return out;
    }

    // Tells the progress what was sent; true when it asks to stop.
    bool cancelled() const { return progress_ && !progress_(done_, total_); }
    // Leaves the error empty; the flag alone makes ok() false, so that run() rolls back without a
    // message.
    static ServerCopyOutcome cancel()
    {
        ServerCopyOutcome out;
        out.cancelled = true;
        return out;
    }

    ServerCopyOutcome copyAll(ServerRows mode)
    {
        // Read inside the transaction, so that a board written meanwhile by another user is seen.
        for (const TableDecl& t : schemaDeclaration()) {
            if (mode == ServerRows::ReplaceAll || isSeeded(*t.name))
                continue;
            SqlError unread;
            const std::optional<qint64> rows = count(server_, *t.name, &unread);
            if (!rows)
                return failed(tr("The server's table %1 cannot be read: %2")
                                  .arg(t.name->toString(), unread.text));
            const qint64 n = *rows;
            if (n > 0 && *t.name == PCB)
                return failed((n == 1 ? tr("The server database already holds 1 board.")
                                      : tr("The server database already holds %1 boards.").arg(n)) +
                              tr(" An inventory is copied only into a database without boards."));
            if (n > 0)
                return failed(tr("The server database already holds rows in %1. An inventory "
                                 "is copied only into an empty database.")
                                  .arg(t.name->toString()));
        }
        for (const TableDecl& t : schemaDeclaration())
            if (const SqlResult removed =
                    server_.execute(QStringLiteral("delete from ") + t.name->toString());
                !removed)
                return failed(tr("The server's rows of %1 could not be removed: %2")
                                  .arg(t.name->toString(), removed.text()));
        ServerCopyOutcome out;
        for (const TableDecl& t : schemaDeclaration()) {
            out = copyTable(t);
            if (!out.ok())
                return out;
        }
        out.rows = done_;
        return out;
    }

    ServerCopyOutcome copyTable(const TableDecl& t)
    {
        const QString table = t.name->toString();
        SqlCursor c(&from_);
        if (!c.prepare(QStringLiteral("select ") + columnList(t) + QStringLiteral(" from ") +
                       table + QStringLiteral(" order by ID")))
            return failed(
                tr("The table %1 of the file cannot be read: %2").arg(table, c.error().text));
        const int columns = int(t.columns.size());
        bool any = false;
        RecordId largest = std::numeric_limits<RecordId>::min();
        QString refusal; // a cell the server's column does not take
        bool stopped = false;
        // The rows go in COPY's text form, a batch at a time, checked cell by cell as they go.
        const auto batch = [&](QByteArray* lines) {
            for (int rows = 0; rows < rowsPerBatch; ++rows) {
                if (!c.step())
                    return c.failed() ? CopyStep::GiveUp : CopyStep::Done;
                for (int i = 0; i < columns; ++i) {
                    const QLatin1String declared(t.columns[i].type);
                    if (appendAsStored(c, i, declared, lines))
                        continue;
                    QString why;
                    const QVariant v = serverValue(c, i, declared, i == 0, &why);
                    if (!why.isEmpty()) {
                        refusal = tr("The row of %1 with ID %2 holds in %3 %4, which the server's "
                                     "column does not take.")
                                      .arg(table, keyText(c), t.columns[i].name->toString(), why);
                        return CopyStep::GiveUp;
                    }
                    appendCopyValue(lines, v, i == 0);
                }
                lines->append('\n');
                const RecordId key = c.int64(0);
                largest = any ? qMax(largest, key) : key;
                any = true;
                ++done_;
            }
            if (cancelled()) {
                stopped = true;
                return CopyStep::GiveUp;
            }
            return CopyStep::More;
        };
        const SqlResult copied = server_.copyIn(QStringLiteral("copy ") + table +
                                                    QStringLiteral(" (") + columnList(t) +
                                                    QStringLiteral(") from stdin"),
                                                batch);
        if (!refusal.isEmpty())
            return failed(refusal);
        if (c.failed())
            return failed(
                tr("The table %1 of the file cannot be read: %2").arg(table, c.error().text));
        if (stopped)
            return cancel();
        if (!copied)
            return failed(tr("The server refused the rows of %1: %2").arg(table, copied.text()));
        if (cancelled())
            return cancel();
        return moveKeyPast(*t.name, any && largest == std::numeric_limits<RecordId>::max());
    }

    // Moves the table's key generator past the copied rows. The largest key there is cannot be
    // passed: the generator stops at it, and the server refuses the next new row of that table
    // with its own message.
    ServerCopyOutcome moveKeyPast(const SqlId& name, bool atLargest)
    {
        const QString table = name.toString();
        const QString move = atLargest
                                 ? QStringLiteral("select setval(pg_get_serial_sequence('%1', "
                                                  "'id'), 9223372036854775807, true)")
                                       .arg(table)
                                 : PgDialect::moveKeyPast(name);
        Sql q(&server_);
        if (const SqlResult moved = q.execute(move); !moved)
            return failed(tr("The key of %1 could not be moved past the copied rows: %2")
                              .arg(table, moved.text()));
        return {};
    }

    Session& from_;
    Session& server_;
    const RowProgress& progress_;
    qint64 done_ = 0;
    qint64 total_ = 0;
};
} // namespace

ServerCopyOutcome copyRowsToServer(Session& from, Session& server, ServerRows mode,
                                   const RowProgress& progress)
{
    return Copy(from, server, progress).run(mode);
}
