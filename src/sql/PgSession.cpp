#include "sql/PgSession.h"

#include "sql/ValueKind.h"

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <cmath>
#include <cstdlib>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <utility>

namespace {
// The server's type numbers (pg_type.oid) the session reads and binds.
enum : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

// The SQLite result code that stands for a server failure, so that callers that look at the
// code judge it as they judge the file's.
int codeOf(const QByteArray& state)
{
    switch (serverFailure(state)) {
    case ServerFailure::Locked:
        return SQLITE_BUSY;
    case ServerFailure::MayOnlyRead:
        return SQLITE_READONLY;
    case ServerFailure::ConnectionLost:
        return SQLITE_IOERR;
    case ServerFailure::Constraint:
        return SQLITE_CONSTRAINT;
    case ServerFailure::Other:
        break;
    }
    return SQLITE_ERROR;
}

QString trimmedMessage(const char* text)
{
    return QString::fromUtf8(text ? text : "").trimmed();
}

// The password of a connection string libpq could not read, as far as it can be found, so that
// it can be kept out of the message about it.
QStringList passwordsIn(const QString& conninfo)
{
    static const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral("password\\s*=\\s*('(?:[^'\\\\]|\\\\.)*'?|\\S+)")),
        QRegularExpression(QStringLiteral("://[^:/@?]*:([^@]*)@")),
        QRegularExpression(QStringLiteral("[?&]password=([^&]*)")),
    };
    QStringList found;
    for (const QRegularExpression& re : forms)
        for (auto it = re.globalMatch(conninfo); it.hasNext();)
            found << it.next().captured(1);
    return found;
}
} // namespace

ServerFailure serverFailure(const QByteArray& state)
{
    // A lock not granted within lock_timeout, a deadlock, a serialization failure.
    if (state == "55P03" || state == "40P01" || state == "40001")
        return ServerFailure::Locked;
    // Insufficient privilege, a read-only transaction.
    if (state == "42501" || state == "25006")
        return ServerFailure::MayOnlyRead;
    // Class 08 (connection exception); the server shutting down or crashed.
    if (state.startsWith("08") || state == "57P01" || state == "57P02" || state == "57P03")
        return ServerFailure::ConnectionLost;
    if (state.startsWith("23"))
        return ServerFailure::Constraint;
    return ServerFailure::Other;
}

PgRows::PgRows(pg_result* result, bool hidden) : result_(result)
{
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
    if (oids_[size_t(column)] != ByteaOid)
        return QByteArray(value(row, column), length(row, column));
    size_t size = 0;
    unsigned char* raw =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(value(row, column)), &size);
    QByteArray b(reinterpret_cast<const char*>(raw), qsizetype(size));
    PQfreemem(raw);
    return b;
}

PgConnection::PgConnection() = default;

PgConnection::~PgConnection()
{
    notifier_.reset();
    if (conn_)
        PQfinish(conn_);
}

QString PgConnection::hidePassword(QString text) const
{
    if (!password_.isEmpty())
        text.replace(password_, QStringLiteral("********"));
    return text;
}

bool PgConnection::connect(const QString& conninfo, SqlError& error)
{
    const QByteArray info = conninfo.toUtf8();
    char* parseError = nullptr;
    PQconninfoOption* options = PQconninfoParse(info.constData(), &parseError);
    if (!options) {
        QString text = trimmedMessage(parseError);
        PQfreemem(parseError);
        for (const QString& p : passwordsIn(conninfo))
            if (!p.isEmpty())
                text.replace(p, QStringLiteral("********"));
        error = {SQLITE_CANTOPEN, SQLITE_CANTOPEN,
                 QStringLiteral("The connection string cannot be read: ") + text, QString(),
                 QByteArrayLiteral("08001")};
        return false;
    }
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (qstrcmp(o->keyword, "password") == 0 && o->val)
            password_ = QString::fromUtf8(o->val);
    PQconninfoFree(options);

    // A server that went away must not hold the program for minutes: a connection is given up
    // after ten seconds, and so is data the server does not acknowledge. The string's own
    // values come later and win.
    const char* const keywords[] = {"connect_timeout", "tcp_user_timeout", "dbname", nullptr};
    const char* const values[] = {"10", "10000", info.constData(), nullptr};
    conn_ = PQconnectdbParams(keywords, values, 1);
    if (PQstatus(conn_) != CONNECTION_OK || !setUp()) {
        error = {SQLITE_CANTOPEN, SQLITE_CANTOPEN,
                 hidePassword(QStringLiteral("Cannot connect to the server: ") +
                              trimmedMessage(PQerrorMessage(conn_))),
                 QString(), QByteArrayLiteral("08001")};
        PQfinish(conn_);
        conn_ = nullptr;
        return false;
    }
    return true;
}

bool PgConnection::setUp()
{
    // The server's notices (a rollback with no transaction, ...) are no business of the user's.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    if (PQsetClientEncoding(conn_, "UTF8") != 0)
        return false;
    PGresult* r = PQexec(conn_, "set lock_timeout = '2s'; set DateStyle = 'ISO, YMD'");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    return ok;
}

SqlError PgConnection::connectionLost(const QString& text) const
{
    return {SQLITE_IOERR, SQLITE_IOERR, hidePassword(text), QString(), QByteArrayLiteral("08006")};
}

bool PgConnection::usable(SqlError& error)
{
    if (!conn_) {
        error = {SQLITE_MISUSE, SQLITE_MISUSE, QStringLiteral("The database is not open."),
                 QString(), QByteArray()};
        return false;
    }
    if (PQstatus(conn_) == CONNECTION_OK)
        return true;
    notifier_.reset();
    // A transaction that was open went with the connection.
    transactionLost_ = transactionLost_ || inTransaction_;
    inTransaction_ = false;
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK || !setUp()) {
        error =
            connectionLost(QStringLiteral("The connection to the server cannot be made again: ") +
                           trimmedMessage(PQerrorMessage(conn_)));
        return false;
    }
    const QStringList channels = std::exchange(channels_, {});
    for (const QString& c : channels)
        listen(c);
    return true;
}

std::unique_ptr<PgRows> PgConnection::run(const PgStatementText& st, const QVariantList& params,
                                          SqlError& error)
{
    if (!usable(error))
        return nullptr;
    const QString& verb = st.verb;
    const bool ends = verb == QLatin1String("commit") || verb == QLatin1String("end");
    const bool rollsBack = verb == QLatin1String("rollback") || verb == QLatin1String("abort");
    if (transactionLost_) {
        // The statements of a transaction that the break ended must not run one by one.
        if (!rollsBack && verb != QLatin1String("begin") && verb != QLatin1String("start")) {
            transactionLost_ = !ends;
            error = connectionLost(QStringLiteral(
                "The connection to the server was lost during the transaction: nothing of it "
                "was stored."));
            return nullptr;
        }
        transactionLost_ = false;
    }
    const bool inTransaction = inTransaction_;

    const int n = int(params.size());
    std::vector<QByteArray> store(static_cast<size_t>(n));
    std::vector<const char*> values(size_t(n), nullptr);
    std::vector<int> lengths(size_t(n), 0), formats(size_t(n), 0);
    std::vector<Oid> types(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const QVariant& v = params.at(i);
        if (!v.isValid() || v.isNull())
            continue;
        QByteArray& b = store[size_t(i)];
        switch (valueKind(v.typeId())) {
        case ValueKind::Integer:
            b = QByteArray::number(v.toLongLong());
            types[size_t(i)] = Int8Oid;
            break;
        case ValueKind::Real:
            if (std::isnan(v.toDouble()))
                continue; // NULL, as SQLite stores a NaN
            b = QByteArray::number(v.toDouble(), 'g', 17);
            types[size_t(i)] = Float8Oid;
            break;
        case ValueKind::NotNumber:
            if (v.typeId() == QMetaType::QByteArray) {
                b = v.toByteArray();
                types[size_t(i)] = ByteaOid;
                formats[size_t(i)] = 1;
            } else {
                b = sqlValueText(v).toUtf8();
                if (v.typeId() == QMetaType::QDate)
                    types[size_t(i)] = DateOid;
                else if (v.typeId() == QMetaType::QDateTime)
                    types[size_t(i)] = TimestampOid;
            }
            break;
        }
        if (b.isEmpty() && formats[size_t(i)] == 0)
            continue; // empty text is NULL, as the file stores it; empty bytes stay bytes
        values[size_t(i)] = b.constData();
        lengths[size_t(i)] = int(b.size());
    }

    PGresult* r = PQexecParams(conn_, st.text.constData(), n, types.data(), values.data(),
                               lengths.data(), formats.data(), 0);
    const ExecStatusType status = PQresultStatus(r);
    const PGTransactionStatusType after = PQtransactionStatus(conn_);
    inTransaction_ = after == PQTRANS_INTRANS || after == PQTRANS_INERROR;
    collectNotifications();
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
        const bool keyOnly = verb == QLatin1String("insert") && !st.returning;
        if (keyOnly && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
            lastInsertId_ = std::strtoll(PQgetvalue(r, 0, 0), nullptr, 10);
        return std::make_unique<PgRows>(r, keyOnly);
    }
    const QByteArray state = QByteArray(r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr);
    if (PQstatus(conn_) != CONNECTION_OK || serverFailure(state) == ServerFailure::ConnectionLost ||
        !r) {
        // Once the connection is gone, its message holds all that the statement was told: the
        // server's own reason (an administrator ended the session, a shutdown) before the
        // library's "server closed the connection", which is all the result keeps.
        const bool broken = PQstatus(conn_) != CONNECTION_OK || !r;
        QString text = trimmedMessage(broken ? PQerrorMessage(conn_) : PQresultErrorMessage(r));
        if (text.isEmpty())
            text = trimmedMessage(r ? PQresultErrorMessage(r) : PQerrorMessage(conn_));
        // A code that stands for an ended session, from a connection that still works (a
        // statement raised it): the transaction taken for lost here ends on the server too, or
        // every statement after it would be refused there.
        const PGTransactionStatusType open = PQtransactionStatus(conn_);
        if (!broken && (open == PQTRANS_INTRANS || open == PQTRANS_INERROR))
            PQclear(PQexec(conn_, "rollback"));
        inTransaction_ = false;
        if (inTransaction && !ends && !rollsBack) {
            transactionLost_ = true;
            text +=
                QStringLiteral(" The open transaction was rolled back: nothing of it was stored.");
        }
        error = connectionLost(text);
        if (!state.isEmpty())
            error.sqlState = state;
        PQclear(r);
        return nullptr;
    }
    QString text = trimmedMessage(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    if (text.isEmpty())
        text = trimmedMessage(PQresultErrorMessage(r));
    const QString detail = trimmedMessage(PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL));
    if (!detail.isEmpty())
        text += '\n' + detail;
    if (!state.isEmpty())
        text += QStringLiteral(" (SQLSTATE %1)").arg(QString::fromLatin1(state));
    const int code = codeOf(state);
    error = {code, code, hidePassword(text), QString(), state};
    PQclear(r);
    return nullptr;
}

bool PgConnection::inTransaction() const
{
    const PGTransactionStatusType status = conn_ ? PQtransactionStatus(conn_) : PQTRANS_UNKNOWN;
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

bool PgConnection::listen(const QString& channel)
{
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK)
        return false;
    const QByteArray name = channel.toUtf8();
    char* quoted = PQescapeIdentifier(conn_, name.constData(), size_t(name.size()));
    if (!quoted)
        return false;
    const QByteArray sql = QByteArray("listen ") + quoted;
    PQfreemem(quoted);
    PGresult* r = PQexec(conn_, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok)
        return false;
    if (!channels_.contains(channel))
        channels_ << channel;
    watchSocket();
    return true;
}

void PgConnection::watchSocket()
{
    if (notifier_ || PQsocket(conn_) < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(PQsocket(conn_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        if (!PQconsumeInput(conn_)) {
            // The connection broke; the next statement makes it again.
            notifier_->setEnabled(false);
            return;
        }
        collectNotifications();
    });
}

bool PgConnection::dropNotifications(const QString& channel)
{
    if (conn_ && PQstatus(conn_) == CONNECTION_OK && PQconsumeInput(conn_))
        collectNotifications();
    return pending_.removeIf([&channel](const SessionNotification& n) {
               return n.channel == channel && !n.own;
           }) > 0;
}

void PgConnection::collectNotifications()
{
    const int self = PQbackendPID(conn_);
    while (PGnotify* n = PQnotifies(conn_)) {
        pending_ << SessionNotification{QString::fromUtf8(n->relname), QString::fromUtf8(n->extra),
                                        n->be_pid == self};
        PQfreemem(n);
    }
    if (!pending_.isEmpty())
        deliverLater();
}

void PgConnection::deliverLater()
{
    if (!notifier_ || pending_.isEmpty())
        return;
    // Never inside the statement that received them: the handler may run statements itself.
    QMetaObject::invokeMethod(
        notifier_.get(),
        [this] {
            const QList<SessionNotification> all = std::exchange(pending_, {});
            if (handler_)
                for (const SessionNotification& n : all)
                    handler_(n);
        },
        Qt::QueuedConnection);
}
