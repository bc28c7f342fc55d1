// "Edit PCB" opened from the board list when the board's analyses and actions cannot be read: the
// "Database error" window tells it, and no editor with an empty tree (a board without entries to
// the eye) is shown.
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "PcbsDlgFixture.h"

#include <optional>

class TestEditorReads : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void failedReadIsShown_data();
    void failedReadIsShown();

private:
    std::unique_ptr<TestDb> db;
};

void TestEditorReads::init()
{
    db = boardsFixture();
}

void TestEditorReads::cleanup()
{
    db.reset();
}

namespace {
const QString treeRead = QStringLiteral("select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION");
const QString countRead = QStringLiteral("select count(*) from PCB_ACTION");
} // namespace

void TestEditorReads::failedReadIsShown_data()
{
    QTest::addColumn<QString>("read");  // the start of the statement that is to fail
    QTest::addColumn<QString>("fault"); // "lock": another program's, taken as it runs
    QTest::newRow("tree, locked as it runs") << treeRead << "lock";
    QTest::newRow("tree, a renamed column") << treeRead << "renamed column";
    QTest::newRow("count, locked as it runs") << countRead << "lock";
}

void TestEditorReads::failedReadIsShown()
{
    QFETCH(QString, read);
    QFETCH(QString, fault);
    if (fault == "renamed column")
        QVERIFY(db->session().execute("alter table PCB_ACTION rename column COMMENTARY to REMARK"));

    PcbsDlg dlg;
    showExposed(dlg);
    const int row = dlg.TAB_pcbs->find(qlonglong(1)); // board 1 has two entries
    QVERIFY(row >= 0);

    // The lock is taken when the read is sent, after the board itself was read.
    std::optional<DbLock> fileLock;
    Session locker;
    bool locked = false;
    if (fault == "lock") {
        if (!onFile())
            QVERIFY(db->openAnother(locker));
        db->session().setTrace([&](const QString& sql) {
            if (locked || !sql.startsWith(read))
                return;
            locked = true;
            if (onFile()) {
                fileLock.emplace(db->path(), DbLock::Exclusive);
            } else {
                QVERIFY(locker.begin());
                QVERIFY(locker.execute("lock table PCB_ACTION in access exclusive mode"));
            }
        });
    }

    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    {
        NoOtherWindow guard({"PcbsDlg", "Database error"});
        selectRow(dlg.TAB_pcbs, row);
        QTest::mouseDClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {},
                           rowPoint(dlg.TAB_pcbs, row, 1));
        db->session().setTrace({});
        QVERIFY(modalAnswersUsed());
        QVERIFY2(guard.seen.isEmpty(), qPrintable(guard.seen.join(", "))); // no editor shown
    }

    QVERIFY(fault != "lock" || locked);
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't read the analyses and actions."));
    QVERIFY2(seen.advice.endsWith(QLatin1String("open the window again.")),
             qPrintable(seen.advice));
    const QString expected = fault == "renamed column" ? QStringLiteral("commentary")
                             : onFile()                ? QStringLiteral("database is locked")
                                                       : QStringLiteral("lock timeout");
    QVERIFY2(seen.details.contains(expected, Qt::CaseInsensitive), qPrintable(seen.details));
    QVERIFY2(seen.details.contains(read), qPrintable(seen.details));
    if (fault == "lock" && !onFile())
        QVERIFY(locker.rollback());
    fileLock.reset();

    // The list stays as it was, and the editor opens once the entries can be read again.
    QCOMPARE(keys(dlg), (QList<int>{2, 3, 1, 4}));
    if (fault == "renamed column")
        QVERIFY(db->session().execute("alter table PCB_ACTION rename column REMARK to COMMENTARY"));
    int entries = -1;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        entries = w->rootNode() ? w->rootNode()->childCount() : -1;
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    selectRow(dlg.TAB_pcbs, row);
    QTest::mouseDClick(dlg.TAB_pcbs->viewport(), Qt::LeftButton, {},
                       rowPoint(dlg.TAB_pcbs, row, 1));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(entries, 1); // "a", with "b" linked under it
}

TESK_TEST_MAIN_ON_BOTH(TestEditorReads)
#include "tst_editorreads.moc"
