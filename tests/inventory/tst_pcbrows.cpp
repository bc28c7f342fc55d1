// The board list's rows as they are read from the statement: every cell reads back as what
// SQLite gave, across the chunks the rows are kept in.
#include "TestSupport.h"
#include "inventory/PcbRows.h"
#include "sql/SqlCursor.h"
#include "widgets/AttrText.h"

#include <QTest>

class TestPcbRows : public QObject {
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void failingQuery();
};

namespace {
// `n` rows in the list's columns (key, maker, game, ink, paper, type, tag, location), with nulls,
// 64-bit keys, empty and accented texts, games that repeat and come back, changing colours.
QString rowsQuery(int n)
{
    return QStringLiteral(
               "with recursive r(i) as (select 0 union all select i + 1 from r where i + 1 < %1) "
               "select case when i % 97 = 5 then null when i = 3 then 9223372036854775807 "
               "else i * 4294967296 + i end, "
               "case when i % 17 = 3 then null else 'Maker ' || (i / 3 % 7) end, "
               "'Jeu ' || (i / 3 % 5) || ' é', "
               "case when i % 11 = 0 then null else i % 4 end, (i / 5 % 3) * 65536, "
               "case i % 5 when 0 then null else 'T' || (i % 5) end, "
               "case i % 13 when 0 then null when 1 then '' else 'tag ' || i || ' ü' end, "
               "case when i % 7 = 0 then null else 'Lieu ' || (i % 6) end "
               "from r")
        .arg(n);
}

QVariant textOrNull(const SqlCursor& st, int i)
{
    return st.isNull(i) ? QVariant() : QVariant(QString::fromUtf8(st.utf8(i)));
}

int colourOrNone(const SqlCursor& st, int i)
{
    return st.isNull(i) ? NoColor : int(st.int64(i));
}
} // namespace

void TestPcbRows::cells_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("one") << 1;
    QTest::newRow("one chunk") << PcbRowStore::ChunkRows;
    QTest::newRow("a row into the next chunk") << PcbRowStore::ChunkRows + 1;
    QTest::newRow("several chunks") << 3 * PcbRowStore::ChunkRows + 17;
}

void TestPcbRows::cells()
{
    QFETCH(int, rows);
    TestDb db(false);
    const QString sql = rowsQuery(rows);
    SqlResult read;
    const std::shared_ptr<const PcbRowStore> store = readPcbRows(sql, &db.session(), &read);
    QVERIFY2(read, qPrintable(read.text()));
    QCOMPARE(store->count(), rows);

    SqlCursor st(&db.session());
    QVERIFY(st.prepare(sql));
    for (int row = 0; st.step(); ++row) {
        const QVariant key = st.isNull(0) ? QVariant() : QVariant(qlonglong(st.int64(0)));
        QCOMPARE(store->value(row, PcbRowStore::Key), key);

        const QVariant game = store->value(row, PcbRowStore::Game);
        QVERIFY(game.canConvert<AttrText>());
        const AttrText cell = game.value<AttrText>();
        QCOMPARE(cell.text, QString::fromUtf8(st.utf8(1)) + QStringLiteral(" - ") +
                                QString::fromUtf8(st.utf8(2)));
        QCOMPARE(cell.ink, colourOrNone(st, 3));
        QCOMPARE(cell.paper, colourOrNone(st, 4));

        QCOMPARE(store->value(row, PcbRowStore::Type), textOrNull(st, 5));
        const QVariant tag = store->value(row, PcbRowStore::Tag);
        QCOMPARE(tag, textOrNull(st, 6));
        QCOMPARE(tag.isNull(), st.isNull(6)); // an empty tag is no null one
        QCOMPARE(store->value(row, PcbRowStore::Location), textOrNull(st, 7));
    }
    // Places the store does not have read as null.
    QVERIFY(!store->value(rows, PcbRowStore::Key).isValid());
    QVERIFY(!store->value(-1, PcbRowStore::Tag).isValid());
    QVERIFY(!store->value(0, PcbRowStore::Location + 1).isValid());
}

// A query that fails while it runs gives the rows read before, and hands back its failure.
void TestPcbRows::failingQuery()
{
    TestDb db(false);
    const QString sql = QStringLiteral(
        "with recursive r(i) as (select 0 union all select i + 1 from r where i < 9) "
        "select i, 'M', 'G', null, null, null, "
        "case when i < 5 then 'tag' || i else json('not json') end, null from r");
    SqlResult read;
    const std::shared_ptr<const PcbRowStore> store = readPcbRows(sql, &db.session(), &read);
    QVERIFY(!read);
    QVERIFY2(read.text().contains(QLatin1String("JSON")), qPrintable(read.text()));
    QCOMPARE(read.statement(), sql);
    QCOMPARE(store->count(), 5);
    QCOMPARE(store->value(4, PcbRowStore::Tag), QVariant(QStringLiteral("tag4")));

    const std::shared_ptr<const PcbRowStore> none =
        readPcbRows(QStringLiteral("select from"), &db.session(), &read);
    QCOMPARE(none->count(), 0);
    QVERIFY(!read);
}

QTEST_MAIN(TestPcbRows)
#include "tst_pcbrows.moc"
