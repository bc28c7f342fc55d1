// The server's client library, loaded when a server session first calls it. Linked in, it and
// the two dozen libraries it needs (TLS, Kerberos, LDAP ...) would be loaded and bound at every
// start, also by the many that only ever open the file.
//
// Each function libpq-fe.h declares and the server session uses is defined here, hidden inside
// the program, and passes its call on to the library's own. When the library cannot be loaded,
// the connection fails and its message says why; the other functions do nothing. Beside a
// session, readConninfo() (PgLibrary.h) reads a connection string as libpq does, and says the
// same when the library is missing.

#include "sql/PgLibrary.h"

#pragma GCC visibility push(hidden)
#include <libpq-fe.h>
#pragma GCC visibility pop

#include <QByteArray>
#include <cstdlib>
#include <dlfcn.h>

#ifndef TESK_LIBPQ_NAME
#define TESK_LIBPQ_NAME "libpq.so.5"
#endif

namespace {
struct Library {
    void* handle = nullptr;
    QByteArray failure; // the message a connection gets when the library is missing

    Library()
    {
        handle = dlopen(TESK_LIBPQ_NAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = QByteArrayLiteral("the PostgreSQL client library cannot be loaded: ") +
                      (why ? QByteArray(why) : QByteArrayLiteral(TESK_LIBPQ_NAME));
        }
    }
};

const Library& library()
{
    static const Library lib;
    return lib;
}

template <class F>
F* entry(const char* name)
{
    void* h = library().handle;
    return h ? reinterpret_cast<F*>(dlsym(h, name)) : nullptr;
}

// Calls the library's function of the same name, or gives `missing` when there is none.
#define TESK_PQ_CALL(name, missing, ...)                                                          \
    static auto* const real = entry<decltype(::name)>(#name);                                     \
    if (!real)                                                                                     \
        return missing;                                                                            \
    return real(__VA_ARGS__)

// What a missing library leaves: parsing finds no options, a connection is never made.
PQconninfoOption noOptions[1] = {};
} // namespace

extern "C" {
PQconninfoOption* PQconninfoParse(const char* conninfo, char** errmsg)
{
    TESK_PQ_CALL(PQconninfoParse, noOptions, conninfo, errmsg);
}
void PQconninfoFree(PQconninfoOption* options)
{
    if (options == noOptions)
        return;
    TESK_PQ_CALL(PQconninfoFree, void(), options);
}
PGconn* PQconnectdbParams(const char* const* keywords, const char* const* values,
                          int expandDbname)
{
    TESK_PQ_CALL(PQconnectdbParams, nullptr, keywords, values, expandDbname);
}
void PQfinish(PGconn* conn)
{
    TESK_PQ_CALL(PQfinish, void(), conn);
}
void PQreset(PGconn* conn)
{
    TESK_PQ_CALL(PQreset, void(), conn);
}
ConnStatusType PQstatus(const PGconn* conn)
{
    TESK_PQ_CALL(PQstatus, CONNECTION_BAD, conn);
}
PGTransactionStatusType PQtransactionStatus(const PGconn* conn)
{
    TESK_PQ_CALL(PQtransactionStatus, PQTRANS_UNKNOWN, conn);
}
char* PQerrorMessage(const PGconn* conn)
{
    TESK_PQ_CALL(PQerrorMessage, const_cast<char*>(library().failure.constData()), conn);
}
int PQsocket(const PGconn* conn)
{
    TESK_PQ_CALL(PQsocket, -1, conn);
}
int PQbackendPID(const PGconn* conn)
{
    TESK_PQ_CALL(PQbackendPID, 0, conn);
}
int PQsetClientEncoding(PGconn* conn, const char* encoding)
{
    TESK_PQ_CALL(PQsetClientEncoding, -1, conn, encoding);
}
PQnoticeProcessor PQsetNoticeProcessor(PGconn* conn, PQnoticeProcessor proc, void* arg)
{
    TESK_PQ_CALL(PQsetNoticeProcessor, nullptr, conn, proc, arg);
}
PGresult* PQexec(PGconn* conn, const char* query)
{
    TESK_PQ_CALL(PQexec, nullptr, conn, query);
}
PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths,
                       const int* paramFormats, int resultFormat)
{
    TESK_PQ_CALL(PQexecParams, nullptr, conn, command, nParams, paramTypes, paramValues,
                 paramLengths, paramFormats, resultFormat);
}
int PQsendQueryParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                      const char* const* paramValues, const int* paramLengths,
                      const int* paramFormats, int resultFormat)
{
    TESK_PQ_CALL(PQsendQueryParams, 0, conn, command, nParams, paramTypes, paramValues,
                 paramLengths, paramFormats, resultFormat);
}
int PQisBusy(PGconn* conn)
{
    TESK_PQ_CALL(PQisBusy, 0, conn);
}
PGresult* PQgetResult(PGconn* conn)
{
    TESK_PQ_CALL(PQgetResult, nullptr, conn);
}
int PQflush(PGconn* conn)
{
    TESK_PQ_CALL(PQflush, -1, conn);
}
PGcancel* PQgetCancel(PGconn* conn)
{
    TESK_PQ_CALL(PQgetCancel, nullptr, conn);
}
void PQfreeCancel(PGcancel* cancel)
{
    TESK_PQ_CALL(PQfreeCancel, void(), cancel);
}
int PQcancel(PGcancel* cancel, char* errbuf, int errbufsize)
{
    TESK_PQ_CALL(PQcancel, 0, cancel, errbuf, errbufsize);
}
PGconn* PQconnectStartParams(const char* const* keywords, const char* const* values,
                             int expandDbname)
{
    TESK_PQ_CALL(PQconnectStartParams, nullptr, keywords, values, expandDbname);
}
PostgresPollingStatusType PQconnectPoll(PGconn* conn)
{
    TESK_PQ_CALL(PQconnectPoll, PGRES_POLLING_FAILED, conn);
}
const char* PQparameterStatus(const PGconn* conn, const char* paramName)
{
    TESK_PQ_CALL(PQparameterStatus, nullptr, conn, paramName);
}
int PQputCopyData(PGconn* conn, const char* buffer, int nbytes)
{
    TESK_PQ_CALL(PQputCopyData, -1, conn, buffer, nbytes);
}
int PQputCopyEnd(PGconn* conn, const char* errormsg)
{
    TESK_PQ_CALL(PQputCopyEnd, -1, conn, errormsg);
}
int PQconsumeInput(PGconn* conn)
{
    TESK_PQ_CALL(PQconsumeInput, 0, conn);
}
PGnotify* PQnotifies(PGconn* conn)
{
    TESK_PQ_CALL(PQnotifies, nullptr, conn);
}
char* PQescapeIdentifier(PGconn* conn, const char* str, size_t len)
{
    TESK_PQ_CALL(PQescapeIdentifier, nullptr, conn, str, len);
}
void PQclear(PGresult* res)
{
    TESK_PQ_CALL(PQclear, void(), res);
}
ExecStatusType PQresultStatus(const PGresult* res)
{
    TESK_PQ_CALL(PQresultStatus, PGRES_FATAL_ERROR, res);
}
char* PQresultErrorMessage(const PGresult* res)
{
    TESK_PQ_CALL(PQresultErrorMessage, const_cast<char*>(""), res);
}
char* PQresultErrorField(const PGresult* res, int fieldcode)
{
    TESK_PQ_CALL(PQresultErrorField, nullptr, res, fieldcode);
}
int PQntuples(const PGresult* res)
{
    TESK_PQ_CALL(PQntuples, 0, res);
}
int PQnfields(const PGresult* res)
{
    TESK_PQ_CALL(PQnfields, 0, res);
}
char* PQfname(const PGresult* res, int field)
{
    TESK_PQ_CALL(PQfname, nullptr, res, field);
}
Oid PQftype(const PGresult* res, int field)
{
    TESK_PQ_CALL(PQftype, 0, res, field);
}
char* PQgetvalue(const PGresult* res, int row, int field)
{
    TESK_PQ_CALL(PQgetvalue, nullptr, res, row, field);
}
int PQgetlength(const PGresult* res, int row, int field)
{
    TESK_PQ_CALL(PQgetlength, 0, res, row, field);
}
int PQgetisnull(const PGresult* res, int row, int field)
{
    TESK_PQ_CALL(PQgetisnull, 1, res, row, field);
}
unsigned char* PQunescapeBytea(const unsigned char* text, size_t* length)
{
    TESK_PQ_CALL(PQunescapeBytea, nullptr, text, length);
}
void PQfreemem(void* ptr)
{
    TESK_PQ_CALL(PQfreemem, std::free(ptr), ptr);
}
} // extern "C"

bool readConninfo(const QString& conninfo, QList<std::pair<QString, QString>>* options,
                  QString* error)
{
    options->clear();
    // libpq would read only up to a zero byte, and take the rest for nothing.
    if (conninfo.contains(QChar(0))) {
        *error = QStringLiteral("a connection string cannot hold a zero byte");
        return false;
    }
    char* parseError = nullptr;
    PQconninfoOption* parsed = PQconninfoParse(conninfo.toUtf8().constData(), &parseError);
    if (parsed == noOptions) {
        *error = QString::fromUtf8(library().failure);
        if (error->isEmpty())
            *error = QStringLiteral("the PostgreSQL client library has no PQconninfoParse");
        return false;
    }
    if (!parsed) {
        // Without a message, libpq ran out of memory.
        *error =
            parseError ? QString::fromUtf8(parseError).trimmed() : QStringLiteral("out of memory");
        PQfreemem(parseError);
        return false;
    }
    for (const PQconninfoOption* o = parsed; o->keyword; ++o)
        if (o->val)
            options->append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    PQconninfoFree(parsed);
    return true;
}

QString pgLibraryFailure()
{
    return QString::fromUtf8(library().failure);
}
