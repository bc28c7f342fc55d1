#include "reference/ReferenceUse.h"

#include "db/FaultText.h"
#include "toolkit/Session.h"

namespace {
RefUse anyRow(const QString& sql, const QVariant& param)
{
    Sql q;
    if (!q.execute(sql, {param}))
        return RefUse::Unknown;
    // execute() has already stepped to the first row, so fetch() cannot fail here.
    return q.fetch() ? RefUse::Used : RefUse::Unused;
}
} // namespace

RefUse pcbTypeUse(qint64 typeId)
{
    return anyRow(QStringLiteral("select ID from PCB where PCB_TYPE_ID = ? limit 1"), typeId);
}

RefUse pcbFaultUse(qint64 faultId)
{
    // A board shows the fault kind when its fault text reads so the way the board editor reads
    // it, which also accepts entries written by other programs ("03:1;", "+3:1;", "3:2;"). Every
    // such text holds the ID's digits, so only those texts are read (the pattern is bound; digits
    // are no LIKE wildcards).
    const QString sql =
        QStringLiteral("select PCB_FAULT_OPTION from PCB where PCB_FAULT_OPTION like ?");
    Sql q;
    if (!q.execute(sql, {QStringLiteral("%%1%").arg(faultId)}))
        return RefUse::Unknown;
    while (q.fetch())
        if (isFaultChecked(q[0].toString(), faultId))
            return RefUse::Used;
    // A read that broke off part way tells nothing about the rows it did not reach.
    Session* s = q.session();
    return s && s->wasError() && s->errorStatement() == sql ? RefUse::Unknown : RefUse::Unused;
}
