// Reference rows whose keys lie beyond 32 bits, written into the database as another program
// would, through the windows edited in place: an edit or a removal changes exactly that row, a
// new row after it is stored and shown under the ID the database gave it, and the games list
// names each game's own manufacturer. On a file and on a server. The windows with a form are in
// tst_bigkeysforms.cpp.
#include "BigKeyWindows.h"

class TestBigKeys : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clearModalAnswers(); }
    void editInsertRemove_data();
    void editInsertRemove();
    void gameKeepsItsManufacturer_data();
    void gameKeepsItsManufacturer();
};

void TestBigKeys::editInsertRemove_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<qint64>("key");
    for (const char* table : {"PCB_TYPE", "PCB_FAULT", "MAKER", "GAME"})
        for (const auto& [name, key] : bigKeys())
            QTest::addRow("%s %s", table, name) << QString::fromLatin1(table) << key;
}

void TestBigKeys::editInsertRemove()
{
    QFETCH(QString, table);
    QFETCH(qint64, key);
    ::editInsertRemove(table, key);
}

void TestBigKeys::gameKeepsItsManufacturer_data()
{
    addBigKeyRows();
}

// Games name their manufacturer by a big key: the list shows that manufacturer's name, not the
// one at the cut key, and picking the manufacturer one key below stores that key.
void TestBigKeys::gameKeepsItsManufacturer()
{
    QFETCH(qint64, key);
    TestDb db;
    LookupMAKERIDMAKER_NAME::instance().clear(); // names of the other cases' files
    Session& s = db.session();
    QVERIFY(s.execute("insert into MAKER(ID, MAKER_NAME) values (?, 'Big maker'), (?, 'Below maker')",
                      {key, key - 1}));
    QVERIFY(s.execute("insert into MAKER(ID, MAKER_NAME) values (?, 'Cut maker') "
                      "on conflict do nothing",
                      {cutKey(key)}));
    QVERIFY(s.execute("insert into GAME(ID, MAKER_ID, GAME_NAME) values (?, ?, 'Big game'), "
                      "(1, ?, 'Small game')",
                      {key, key, cutKey(key)}));
    db.keysWritten();
    const QStringList others = rowsOtherThan("GAME", key);

    RefWindow w("GAME");
    const int row = w.grid()->find(QVariant(qlonglong(key)));
    QVERIFY(row >= 0);
    QCOMPARE(displayText(w.grid()->shown(row, 0)), QStringLiteral("Big maker"));

    QVERIFY(w.select(key));
    w.write("Edit", QStringLiteral("Big game"), [&] {
        QCOMPARE(w.games()->makerList.currentText(), QStringLiteral("Big maker"));
        QVERIFY(pickEntry(&w.games()->makerList, QStringLiteral("Below maker")));
    });
    QCOMPARE(db.value("select MAKER_ID from GAME where ID = ?", {key}).toLongLong(), key - 1);
    QCOMPARE(rowsOtherThan("GAME", key), others);
    QCOMPARE(displayText(w.grid()->shown(w.grid()->find(QVariant(qlonglong(key))), 0)),
             QStringLiteral("Below maker"));
}

TESK_TEST_MAIN_ON_BOTH(TestBigKeys)
#include "tst_bigkeys.moc"
