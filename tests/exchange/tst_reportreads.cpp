// A board's report whose reads fail: it is refused with what could not be read, never made with
// a part silently missing (no faults, no entries).
#include "TestSupport.h"
#include "exchange/Report.h"

#include <QTest>

class TestReportReads : public QObject {
    Q_OBJECT
private slots:
    void failedReadRefusesTheReport_data();
    void failedReadRefusesTheReport();
};

void TestReportReads::failedReadRefusesTheReport_data()
{
    QTest::addColumn<QString>("rename"); // the column another program renamed
    QTest::addColumn<QString>("told");   // how the refusal starts
    QTest::addColumn<QString>("column"); // named in the database's text
    QTest::newRow("the board") << "PCB rename column TAG to LABEL_TAG"
                               << "Can't read the board: "
                               << "tag";
    QTest::newRow("the fault kinds") << "PCB_FAULT rename column LABEL to NAME"
                                     << "Can't read the fault kinds: "
                                     << "label";
    QTest::newRow("the entries") << "PCB_ACTION rename column COMMENTARY to REMARK"
                                 << "Can't read the board's analyses and actions: "
                                 << "commentary";
}

void TestReportReads::failedReadRefusesTheReport()
{
    QFETCH(QString, rename);
    QFETCH(QString, told);
    QFETCH(QString, column);
    TestDb db;
    QVERIFY(db.session().execute("insert into PCB(ID, PCB_FAULT_OPTION, TAG) values (1, '1:1;', "
                                 "'T1')"));
    QVERIFY(db.session().execute("insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, "
                                 "COMMENTARY, FINISHED, ACTION_TYPE) values (1, 0, "
                                 "'2012-01-01 10:00:00', 'seen', '0', 0)"));
    db.keysWritten();
    QString html, error;
    QVERIFY2(boardReportHtml(1, &html, &error), qPrintable(error));

    QVERIFY(db.session().execute("alter table " + rename));
    html.clear();
    QVERIFY(!boardReportHtml(1, &html, &error));
    QVERIFY2(error.startsWith(told), qPrintable(error));
    QVERIFY2(error.contains(column, Qt::CaseInsensitive), qPrintable(error));
}

TESK_TEST_MAIN_ON_BOTH(TestReportReads)
#include "tst_reportreads.moc"
