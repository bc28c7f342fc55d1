/*
 * Answers from the cache when it can and otherwise reads one MAKER row by its ID. A name changed
 * in the table can keep showing its old text until the cache is dropped.
 */
#include "reference/MakerNameLookup.h"

#include "db/Ids.h"

LookupMAKERIDMAKER_NAME& LookupMAKERIDMAKER_NAME::instance()
{
    static LookupMAKERIDMAKER_NAME lookup;
    return lookup;
}

void LookupMAKERIDMAKER_NAME::setClock(Clock clock)
{
    clock_ = std::move(clock);
}

void LookupMAKERIDMAKER_NAME::clear()
{
    // A clock given to setClock stays in place.
    cache_.clear();
    lastReset_ = QDateTime();
}

QVariant LookupMAKERIDMAKER_NAME::format(const QVariant& makerId)
{
    if (makerId.isNull())
        return {};
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    // Age counts from the last reset, not the last use: at 600 seconds names are kept, at 601 all
    // are dropped.
    if (lastReset_.isNull() || lastReset_.secsTo(now) > maxAgeSeconds) {
        cache_.clear();
        lastReset_ = now;
    }
    const RecordId id = makerId.toLongLong();
    if (auto it = cache_.constFind(id); it != cache_.constEnd())
        return *it;
    Sql q;
    if (q.execute(SqlSelect({ID, MAKER_NAME}).from(MAKER).where(ID == id)) && q.fetch()) {
        const QString name = q[MAKER_NAME].toString();
        cache_.insert(id, name);
        return name;
    }
    return QString();
}
