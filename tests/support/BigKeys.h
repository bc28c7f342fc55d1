#pragma once
// Keys beyond 32 bits, as another program (an import, a restored file) may have stored them:
// the table of keys that the tests follow from the file to a window and back, and the checks
// that a change reached exactly the row it was meant for.

#include "TestSupport.h"

#include <QList>
#include <QStringList>
#include <QTest>
#include <limits>
#include <utility>

// The keys around the 32-bit limits and the largest rowid (a table whose largest ID is 2^63-1
// makes SQLite pick a random rowid for the next insert), each with its row name.
inline QList<std::pair<const char*, qint64>> bigKeys()
{
    return {{"2^31-1", 2147483647LL},
            {"2^31", 2147483648LL},
            {"2^32+1", 4294967297LL},
            {"2^63-1", std::numeric_limits<qint64>::max()}};
}

// Whether a row inserted after the key's row gets a key of its own: a file picks a free one
// after 2^63-1, a server's key generator has none left to give.
inline bool keyLeftAfter(qint64 key)
{
    return onFile() || key < std::numeric_limits<qint64>::max();
}

// The column "key" (qint64) with one row per key.
inline void addBigKeyRows()
{
    QTest::addColumn<qint64>("key");
    for (const auto& [name, key] : bigKeys())
        QTest::newRow(name) << key;
}

// The key that cutting the key to 32 bits makes of it: the row a cut key would wrongly name.
inline qint64 cutKey(qint64 key)
{
    return qint32(quint32(quint64(key)));
}

// Every row of the table whose ID is not the key, in ID order, each as "v1|v2|..." ("<null>"
// for NULL): what a change of the key's row must leave exactly as it was.
inline QStringList rowsOtherThan(const QString& table, qint64 key)
{
    return rowTexts(QStringLiteral("select * from %1 where ID <> ? order by ID").arg(table), {key});
}
