/*
 * Turns server data into the program's values and program values into what the server accepts.
 * Results come in as text: the constructor of the row class picks a column type from each type
 * OID, and the readers parse a cell on demand. In the other direction one helper turns a QVariant
 * into bytes, type and format, and both statement parameters and COPY lines are built on it, so
 * the two agree on what counts as NULL. The SQLSTATE mapping stands apart and serves the session's
 * error handling.
 */
#include "sql/PgSession.h"

// The rows of a server's result, read in its text form, and what its SQLSTATEs mean.

#include "sql/PgTypes.h"
#include "sql/ValueKind.h"

#include <cmath>
#include <cstdlib>
#include <libpq-fe.h>

using namespace pgtype;

// The order of the tests matters: 08007 also begins with 08, so it must be recognised before the
// class test or an unknown commit would pass for a plain lost connection. An empty state, as from
// a failure without a code, ends as Other.
ServerFailure serverFailure(const QByteArray& state)
{
    if (state == standbyState())
        return ServerFailure::Standby;
    if (state == storedEarlierState())
        return ServerFailure::StoredEarlier;
    // Whether the transaction was committed is not known (transaction_resolution_unknown).
    if (state == "08007")
        return ServerFailure::OutcomeUnknown;
    // A lock not granted within lock_timeout, a deadlock, a serialization failure.
    if (state == "55P03" || state == "40P01" || state == "40001")
        return ServerFailure::Locked;
    // Insufficient privilege, a read-only transaction.
    if (state == "42501" || state == "25006")
        return ServerFailure::MayOnlyRead;
    // Class 08 (connection exception); the server shutting down or crashed.
    if (state.startsWith("08") || state == "57P01" || state == "57P02" || state == "57P03")
        return ServerFailure::ConnectionLost;
    // A statement cancelled: by the user while waiting, or past its time limit.
    if (state == "57014")
        return ServerFailure::Cancelled;
    if (state.startsWith("23"))
        return ServerFailure::Constraint;
    return ServerFailure::Other;
}

// Takes ownership of the result, so the caller must not clear it afterwards.
PgRows::PgRows(pg_result* result, bool hidden) : result_(result)
{
    // An insert run only for its key hides its rows here. A commit confirmed after a lost reply
    // passes a null result, which is acceptable only because hidden is then true.
    if (hidden)
        return;
    rows_ = PQntuples(result);
    columns_ = PQnfields(result);
    types_.reserve(size_t(columns_));
    oids_.reserve(size_t(columns_));
    for (int c = 0; c < columns_; ++c) {
        const Oid oid = PQftype(result, c);
        oids_.push_back(oid);
        switch (oid) {
        case BoolOid:
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
        case OidOid:
            types_.push_back(SqlColumnType::Integer);
            break;
        case Float4Oid:
        case Float8Oid:
        case NumericOid:
            types_.push_back(SqlColumnType::Real);
            break;
        case ByteaOid:
            types_.push_back(SqlColumnType::Blob);
            break;
        default:
            types_.push_back(SqlColumnType::Text);
        }
    }
}

PgRows::~PgRows()
{
    PQclear(result_);
}

bool PgRows::isNull(int row, int column) const
{
    return PQgetisnull(result_, row, column) != 0;
}

// The pointer belongs to the result and dies with this object. For NULL libpq gives an empty
// string, so isNull is what tells the two apart.
const char* PgRows::value(int row, int column) const
{
    return PQgetvalue(result_, row, column);
}

int PgRows::length(int row, int column) const
{
    return PQgetlength(result_, row, column);
}

QString PgRows::name(int column) const
{
    return QString::fromUtf8(PQfname(result_, column));
}

QString PgRows::declaredType(int column) const
{
    switch (oids_[size_t(column)]) {
    case DateOid:
        return QStringLiteral("date");
    case TimestampOid:
    case TimestampTzOid:
        return QStringLiteral("datetime");
    default:
        return QString();
    }
}

// NULL reads as 0. Booleans count as integers but arrive as "t" or "f", which strtoll would turn
// into 0 both times.
qint64 PgRows::int64(int row, int column) const
{
    const char* v = value(row, column);
    if (oids_[size_t(column)] == BoolOid)
        return v[0] == 't' ? 1 : 0;
    return std::strtoll(v, nullptr, 10);
}

double PgRows::real(int row, int column) const
{
    return std::strtod(value(row, column), nullptr);
}

QByteArray PgRows::bytes(int row, int column) const
{
    // Bytea arrives escaped: the text \x4142 becomes the two bytes AB. Other types are copied by
    // length.
    if (oids_[size_t(column)] != ByteaOid)
        return QByteArray(value(row, column), length(row, column));
    size_t size = 0;
    unsigned char* raw =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(value(row, column)), &size);
    QByteArray b(reinterpret_cast<const char*>(raw), qsizetype(size));
    PQfreemem(raw);
    return b;
}


namespace {
// A value as libpq is handed it: its bytes, its type and format (1 for bytes). False for NULL.
bool paramBytes(const QVariant& v, QByteArray* b, unsigned* type, int* format)
{
    *type = 0;
    *format = 0;
    if (!v.isValid() || v.isNull())
        return false;
    switch (valueKind(v.typeId())) {
    case ValueKind::Integer:
        *b = QByteArray::number(v.toLongLong());
        *type = Int8Oid;
        return true;
    case ValueKind::Real:
        if (std::isnan(v.toDouble()))
            return false; // NULL, as SQLite stores a NaN
        *b = QByteArray::number(v.toDouble(), 'g', 17);
        *type = Float8Oid;
        return true;
    case ValueKind::NotNumber:
        break;
    }
    if (v.typeId() == QMetaType::QByteArray) {
        *b = v.toByteArray();
        *type = ByteaOid;
        *format = 1;
        return true; // empty bytes stay bytes
    }
    *b = sqlValueText(v).toUtf8();
    if (v.typeId() == QMetaType::QDate)
        *type = DateOid;
    else if (v.typeId() == QMetaType::QDateTime)
        *type = TimestampOid;
    return !b->isEmpty(); // empty text is NULL, as the file stores it
}
} // namespace

// The value pointers lead into store, so store gets its full size first and must live until the
// statement is sent. A pointer left null sends NULL.
PgParams::PgParams(const QVariantList& params)
{
    const size_t n = size_t(params.size());
    store.resize(n);
    values.assign(n, nullptr);
    lengths.assign(n, 0);
    formats.assign(n, 0);
    types.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!paramBytes(params.at(qsizetype(i)), &store[i], &types[i], &formats[i]))
            continue;
        values[i] = store[i].constData();
        lengths[i] = int(store[i].size());
    }
}

void appendCopyValue(QByteArray* line, const QVariant& v, bool first)
{
    if (!first)
        line->append('\t');
    QByteArray b;
    unsigned type = 0;
    int format = 0;
    // Text that itself reads \N cannot be mistaken for this marker, since its backslash is doubled
    // below.
    if (!paramBytes(v, &b, &type, &format)) {
        line->append("\\N");
        return;
    }
    if (format == 1) { // bytes: bytea's hex form, its backslash escaped for COPY
        line->append("\\\\x");
        line->append(b.toHex());
        return;
    }
    appendCopyText(line, std::string_view(b.constData(), size_t(b.size())));
}

// Tab and newline separate columns and rows in COPY, so they must not appear raw: a, tab, b goes
// out as the four characters a\tb. Going byte by byte is sound for UTF-8, whose multi-byte
// characters contain no ASCII bytes.
void appendCopyText(QByteArray* line, std::string_view text)
{
    line->reserve(line->size() + qsizetype(text.size()));
    for (const char c : text) {
        switch (c) {
        case '\\':
            line->append("\\\\");
            break;
        case '\n':
            line->append("\\n");
            break;
        case '\r':
            line->append("\\r");
            break;
        case '\t':
            line->append("\\t");
            break;
        default:
            line->append(c);
        }
    }
}
