#include "reference/ReferenceUse.h"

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

QString faultShownPattern(qint64 faultId)
{
    // Only digits, ':' and ';' besides the two '%': nothing in it is a LIKE wildcard.
    return QStringLiteral("%;%1:1;%").arg(faultId);
}

RefUse pcbTypeUse(qint64 typeId)
{
    return anyRow(QStringLiteral("select ID from PCB where PCB_TYPE_ID = ? limit 1"), typeId);
}

RefUse pcbFaultUse(qint64 faultId)
{
    return anyRow(QStringLiteral("select ID from PCB where ';' || PCB_FAULT_OPTION like ? limit 1"),
                  faultShownPattern(faultId));
}
