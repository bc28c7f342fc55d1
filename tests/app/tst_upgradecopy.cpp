// The copy that the start-up writes before it completes an older database file.
#include "Answers.h"
#include "TestSupport.h"
#include "app/Startup.h"
#include "app/TESK.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Closes the window once the boxes the start shows over it were answered.
void closeAtOnce(TESK& w)
{
    QTimer::singleShot(0, &w, [&w] {
        modalAnswersUsed(10000);
        w.close();
    });
}

QStringList copiesIn(const QString& folder)
{
    // The pattern leaves out TESK.db itself, so a folder without copies gives an empty list.
    return QDir(folder).entryList({QStringLiteral("TESK-before-upgrade-*.db")}, QDir::Files);
}
} // namespace

class TestUpgradeCopy : public QObject {
    Q_OBJECT
private slots:
    void startCopiesOnlyAnOlderFile_data();
    void startCopiesOnlyAnOlderFile();
};

void TestUpgradeCopy::startCopiesOnlyAnOlderFile_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<bool>("copied");
    QTest::newRow("new file") << "none" << false;
    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("complete file") << "complete" << false;
    QTest::newRow("older file") << "older" << true;
    // Another program's file named TESK.db is given the nine tables and the seed rows, and the
    // user is told where the file as it was is kept.
    QTest::newRow("another program's file") << "foreign" << true;
}

void TestUpgradeCopy::startCopiesOnlyAnOlderFile()
{
    QFETCH(QString, make);
    QFETCH(bool, copied);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    if (make == QLatin1String("empty")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (make == QLatin1String("foreign")) {
        Session s;
        QVERIFY(s.open(path));
        QVERIFY(s.execute(QStringLiteral("create table NOTES (ID integer primary key, BODY text)")));
        QVERIFY(s.execute(QStringLiteral("insert into NOTES (BODY) values ('Sega')")));
    } else if (make != QLatin1String("none")) {
        Session s;
        QVERIFY(s.open(path));
        QVERIFY(upgradeSchema(&s));
        QVERIFY(s.execute(QStringLiteral("insert into MAKER (MAKER_NAME) values ('Sega')")));
        if (make == QLatin1String("older")) {
            QVERIFY(s.execute(QStringLiteral("drop index IDX_PCB$LAST_TEST_DATE")));
            QVERIFY(s.execute(QStringLiteral("alter table PCB drop column LAST_TEST_DATE")));
        }
    }
    const bool foreign = make == QLatin1String("foreign");
    QString told;
    if (foreign)
        answerBox(QMessageBox::Ok, &told);
    QVERIFY(runTesk(path, closeAtOnce));
    QVERIFY(modalAnswersUsed(0));
    const QStringList copies = copiesIn(dir.path());
    QCOMPARE(copies.size(), copied ? 1 : 0);
    if (foreign)
        QVERIFY2(told.contains(QStringLiteral("another program")) && told.contains(copies.first()),
                 qPrintable(told));
    if (copied) {
        Session copy;
        QVERIFY(copy.open(dir.filePath(copies.first())));
        Sql q(&copy);
        QVERIFY(q.execute(foreign ? QStringLiteral("select BODY from NOTES")
                                  : QStringLiteral("select MAKER_NAME from MAKER")) &&
                q.fetch());
        QCOMPARE(q[0].toString(), QStringLiteral("Sega"));
        // The copy holds the file as it was, before the start added to it.
        QVERIFY(!q.execute(foreign ? QStringLiteral("select ID from MAKER")
                                   : QStringLiteral("select LAST_TEST_DATE from PCB")));
    }
    // A second start finds the file complete and copies nothing more.
    QVERIFY(runTesk(path, closeAtOnce));
    QCOMPARE(copiesIn(dir.path()).size(), copied ? 1 : 0);
}

QTEST_MAIN(TestUpgradeCopy)
#include "tst_upgradecopy.moc"
