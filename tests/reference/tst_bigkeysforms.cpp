// Reference rows whose keys lie beyond 32 bits, through the windows that edit a row in a form
// or in place beside the grid (states, locations, origins): an edit or a removal changes exactly
// that row, and a new row after it is stored and shown under the ID the database gave it.
#include "BigKeyWindows.h"

class TestBigKeysForms : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clearModalAnswers(); }
    void editInsertRemove_data();
    void editInsertRemove();
};

void TestBigKeysForms::editInsertRemove_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<qint64>("key");
    for (const char* table : {"PCB_STATE", "LOCATION", "ORIGIN"})
        for (const auto& [name, key] : bigKeys())
            QTest::addRow("%s %s", table, name) << QString::fromLatin1(table) << key;
}

void TestBigKeysForms::editInsertRemove()
{
    QFETCH(QString, table);
    QFETCH(qint64, key);
    ::editInsertRemove(table, key);
}

TESK_TEST_MAIN_ON_BOTH(TestBigKeysForms)
#include "tst_bigkeysforms.moc"
