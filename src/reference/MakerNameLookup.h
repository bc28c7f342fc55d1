#pragma once
// The manufacturer-name converter of the games grid: turns a MAKER_ID into the manufacturer's
// name. Names are cached; the whole cache is dropped at the first request made more than 600
// seconds after its last reset. One instance serves the whole process.

#include "sql/RecordId.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class LookupMAKERIDMAKER_NAME {
public:
    using Clock = std::function<QDateTime()>;

    // The process-wide instance, created on first use.
    static LookupMAKERIDMAKER_NAME& instance();

    // The name for a MAKER_ID: null for a null value, an empty text for an ID that names no
    // manufacturer (such an ID is not cached and costs a query at every request).
    QVariant format(const QVariant& makerId);
    QVariant operator()(const QVariant& makerId) { return format(makerId); }

    // The clock that decides when the cache is dropped (the system clock unless replaced).
    void setClock(Clock clock);
    // Back to the initial state: empty cache, no reset yet.
    void clear();

    static constexpr qint64 maxAgeSeconds = 600;

private:
    Clock clock_;
    QHash<RecordId, QString> cache_; // by MAKER_ID
    QDateTime lastReset_;
};
