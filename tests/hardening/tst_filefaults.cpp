// What happens to the file while the program runs, met through a real window: the file deleted
// or replaced, its folder made read-only, a full disk, when the location form's OK writes. The
// box says what happened to the file and what to do, with the database's text below; the form
// stays open with what was typed, and the list keeps its rows.
#include "DatabaseErrorAnswer.h"
#include "FileFault.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "RefWindows.h"

#include <optional>

class TestFileFaults : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clearModalAnswers(); }
    void formSaveMeetsAFileFault_data();
    void formSaveMeetsAFileFault();
};

void TestFileFaults::formSaveMeetsAFileFault_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("dbText");
    const QString again = QStringLiteral("press OK again.");
    QTest::newRow("file deleted") << int(FileFault::Deleted) << QString(failureLine::gone)
                                  << "attempt to write a readonly database";
    QTest::newRow("file replaced") << int(FileFault::Replaced) << QString(failureLine::gone)
                                   << "attempt to write a readonly database";
    QTest::newRow("folder made read-only")
        << int(FileFault::ReadOnlyFolder) << QString(failureLine::readOnly).arg(again)
        << "attempt to write a readonly database";
    QTest::newRow("disk full") << int(FileFault::DiskFull)
                               << QString(failureLine::diskFull).arg(again) << "disk I/O error";
}

void TestFileFaults::formSaveMeetsAFileFault()
{
    QFETCH(int, fault);
    QFETCH(QString, line);
    QFETCH(QString, dbText);
    TestDb db;
    QVERIFY(db.session().execute("insert into LOCATION(ID, LABEL) values (1, 'Shelf'), (2, 'Box')"));
    LocationsDlg w;
    showExposed(w);
    w.TAB_locations->setCursor(1);

    std::optional<FileFault> f;
    answerFormWith<LocationDlg>([&](LocationDlg* d) {
        QTest::keyClicks(d->LE_Label, "Attic");
        f.emplace(FileFault::Kind(fault), db.path());
        QVERIFY(f->isApplied());
    });
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    QString typed;
    answerFormWith<LocationDlg>([&](LocationDlg* d) { typed = d->LE_Label->toPlainText(); },
                                false);
    menuEntry(w.TAB_locations, "Create");
    QVERIFY(modalAnswersUsed());
    f.reset();

    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't insert record."));
    QCOMPARE(seen.advice, line);
    QVERIFY2(seen.details.startsWith(dbText), qPrintable(seen.details));
    QCOMPARE(typed, QStringLiteral("Attic"));
    QCOMPARE(shownColumn(w.TAB_locations), QStringList({"Shelf", "Box"}));
    QCOMPARE(w.TAB_locations->cursor(), 1);
}

QTEST_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
