// Importing games: what the machine list and CSV readers take and leave, the plan against what
// the database holds, the one transaction, and the summary window's Import and Cancel.

#include "Answers.h"
#include "DbLock.h"
#include "TestSupport.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/GameImport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Clones, a BIOS, a device, a set that does not run, an entity, names in other scripts, the
// older <game> element, a set without a manufacturer, and a set listed twice.
const char* const machineList = R"(<?xml version="1.0"?>
<!DOCTYPE mame [
<!ELEMENT mame (machine+)>
]>
<mame build="0.250">
  <machine name="sf2" sourcefile="capcom/cps1.cpp">
    <description>Street Fighter II: The World Warrior</description>
    <year>1991</year>
    <manufacturer>Capcom</manufacturer>
    <rom name="a.bin" size="1"/>
  </machine>
  <machine name="sf2j" cloneof="sf2" romof="sf2">
    <description>Street Fighter II (Japan)</description>
    <manufacturer>Capcom</manufacturer>
  </machine>
  <machine name="neogeo" isbios="yes">
    <description>Neo-Geo MV-6</description>
    <manufacturer>SNK</manufacturer>
  </machine>
  <machine name="z80" isdevice="yes" runnable="no">
    <description>Zilog Z80</description>
    <manufacturer>Zilog</manufacturer>
  </machine>
  <machine name="ticket" runnable="no">
    <description>Ticket dispenser</description>
    <manufacturer>Unknown</manufacturer>
  </machine>
  <machine name="tnzs">
    <description>The NewZealand Story</description>
    <manufacturer>Taito Corporation Japan &amp; Co</manufacturer>
  </machine>
  <game name="kof98">
    <description>ザ・キング・オブ・ファイターズ '98</description>
    <manufacturer>SNK</manufacturer>
  </game>
  <machine name="strider">
    <description>Strider</description>
    <manufacturer>Capcom</manufacturer>
  </machine>
  <machine name="sf2ua">
    <description>Street Fighter II: The World Warrior</description>
    <manufacturer>Capcom</manufacturer>
  </machine>
  <machine name="nomaker">
    <description>Mystery</description>
  </machine>
</mame>
)";

GameListRead readXml(const QByteArray& text)
{
    QBuffer in;
    in.setData(text);
    in.open(QIODevice::ReadOnly);
    return readMachineList(in);
}

GameListRead readCsv(const QByteArray& text)
{
    QBuffer in;
    in.setData(text);
    in.open(QIODevice::ReadOnly);
    return readGameCsv(in);
}

QStringList names(const GameListRead& r)
{
    QStringList out;
    for (const ImportedGame& g : r.games)
        out << g.maker + " / " + g.game + (g.clone ? " (clone)" : "") +
                   (g.sets > 1 ? QStringLiteral(" (%1 sets)").arg(g.sets) : QString());
    return out;
}

// Capcom already has Strider; a second "Capcom" row and a "capcom" stand beside it.
void addExisting(TestDb& db)
{
    QVERIFY(db.session().execute(
        "insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom'), (2, 'capcom'), (3, 'Capcom')"));
    QVERIFY(
        db.session().execute("insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 3, 'Strider')"));
}

QString writeFile(TestDb& db, const QString& name, const QByteArray& data)
{
    const QString path = db.dir() + "/" + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class TestGameImport : public QObject {
    Q_OBJECT
private slots:
    void machineListKeepsGamesAndSkipsTheRest();
    void malformedFileIsReportedWithItsPlace_data();
    void malformedFileIsReportedWithItsPlace();
    void csvRows_data();
    void csvRows();
    void csvNotUtf8IsRefused();
    void planKeepsWhatExistsAndWritesEachNameOnce();
    void cancelOrFailureWritesNothing_data();
    void cancelOrFailureWritesNothing();
    void summaryWindowImportsOrCancels();
    void malformedFileWritesNothing();
};

void TestGameImport::machineListKeepsGamesAndSkipsTheRest()
{
    const GameListRead r = readXml(machineList);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The set listed twice is kept once.
    QCOMPARE(names(r), (QStringList{
                           "Capcom / Street Fighter II: The World Warrior (2 sets)",
                           "Capcom / Street Fighter II (Japan) (clone)",
                           "Taito Corporation Japan & Co / The NewZealand Story",
                           "SNK / ザ・キング・オブ・ファイターズ '98",
                           "Capcom / Strider",
                       }));
    // BIOS, device, not runnable, no manufacturer.
    QCOMPARE(r.skipped, 4);
}

void TestGameImport::malformedFileIsReportedWithItsPlace_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("place");
    QTest::newRow("cut off") << QByteArray(
                                    "<mame>\n<machine name=\"a\">\n<description>A</description>\n"
                                    "<manufacturer>M</manufacturer>\n</machine>\n<machine")
                             << "Premature end of document at line 6, column 9.";
    QTest::newRow("unknown entity")
        << QByteArray("<mame>\n  <machine><description>A &nbsp; B</description></machine>\n</mame>")
        << "line 2, column 33.";
    QTest::newRow("wrong end tag")
        << QByteArray("<mame>\n<machine>\n</game>\n</mame>") << "line 3, column 8.";
}

void TestGameImport::malformedFileIsReportedWithItsPlace()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, place);
    const GameListRead r = readXml(text);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(place), qPrintable(r.error));
    QVERIFY(r.games.isEmpty());
}

void TestGameImport::csvRows_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<int>("skipped");
    QTest::newRow("header, quotes and commas")
        << QByteArray(
               "Manufacturer,Game\r\n\"Williams, Inc.\",\"Joust \"\"2\"\"\"\r\nAtari,Gauntlet\r\n")
        << QStringList{"Williams, Inc. / Joust \"2\"", "Atari / Gauntlet"} << 0;
    QTest::newRow("no header, LF, a line break in a name, blank lines")
        << QByteArray("Atari,\"Gaunt\nlet\"\n\nSega,Out Run\n")
        << QStringList{"Atari / Gaunt\nlet", "Sega / Out Run"} << 0;
    QTest::newRow("empty fields and a lone name are skipped")
        << QByteArray(",Nameless\nAtari,\nAtari\n Sega , Hang-On \n")
        << QStringList{"Sega / Hang-On"} << 3;
    QTest::newRow("byte-order mark before the header")
        << QByteArray("\xEF\xBB\xBFManufacturer,Game\r\nAtari,Gauntlet\r\n")
        << QStringList{"Atari / Gauntlet"} << 0;
    QTest::newRow("UTF-8 and a header not in the first row")
        << QByteArray("Namco,ギャラクシアン\nManufacturer,Game\n")
        << QStringList{"Namco / ギャラクシアン", "Manufacturer / Game"} << 0;
}

void TestGameImport::csvRows()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, games);
    QFETCH(int, skipped);
    const GameListRead r = readCsv(text);
    QVERIFY(r.ok);
    QCOMPARE(names(r), games);
    QCOMPARE(r.skipped, skipped);
}

void TestGameImport::csvNotUtf8IsRefused()
{
    // A Latin-1 accent, as an old spreadsheet saves it.
    const GameListRead r = readCsv("Sega,Out Run\nTecmo,Pok\xe9mon\n");
    QVERIFY(!r.ok);
    QVERIFY(r.games.isEmpty());
    QVERIFY2(r.error.contains("not UTF-8"), qPrintable(r.error));
}

void TestGameImport::planKeepsWhatExistsAndWritesEachNameOnce()
{
    TestDb db(false);
    addExisting(db);
    const GameListRead r = readXml(machineList);
    const ImportPlan plan = planImport(r, false, &db.session());
    // New: Taito and SNK; Street Fighter II (once), The NewZealand Story, the KOF. Strider is
    // kept; the clone and the four sets above are skipped.
    QCOMPARE(importSummary(plan),
             QStringLiteral("2 manufacturers and 3 games are new; 1 games already exist and are "
                            "kept; 5 sets skipped"));
    QCOMPARE(applyImport(plan, &db.session()), ImportOutcome::Written);
    QCOMPARE(db.rows("select MAKER_NAME from MAKER order by ID"),
             (QStringList{"Capcom", "capcom", "Capcom", "Taito Corporation Japan & Co", "SNK"}));
    // A new game of a manufacturer that exists goes under its first row of that name.
    QCOMPARE(db.rows("select MAKER_ID, GAME_NAME from GAME order by ID"),
             (QStringList{"3|Strider", "1|Street Fighter II: The World Warrior",
                          "4|The NewZealand Story", "5|ザ・キング・オブ・ファイターズ '98"}));

    // The same list again, with the clones: only the clone is new.
    const ImportPlan again = planImport(r, true, &db.session());
    QCOMPARE(importSummary(again),
             QStringLiteral("0 manufacturers and 1 games are new; 4 games already exist and are "
                            "kept; 4 sets skipped"));
    QCOMPARE(applyImport(again, &db.session()), ImportOutcome::Written);
    QCOMPARE(db.count("MAKER"), 5);
    QCOMPARE(db.count("GAME"), 5);
    // A plan made before someone else wrote a game does not write it a second time.
    const ImportPlan stale = planImport(readCsv("Sega,Out Run\n"), false, &db.session());
    QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (9, 'Sega')"));
    QVERIFY(db.session().execute("insert into GAME(MAKER_ID, GAME_NAME) values (9, 'Out Run')"));
    QCOMPARE(applyImport(stale, &db.session()), ImportOutcome::Written);
    QCOMPARE(db.value("select count(*) from GAME where GAME_NAME = 'Out Run'").toInt(), 1);
    QCOMPARE(db.value("select count(*) from MAKER where MAKER_NAME = 'Sega'").toInt(), 1);
}

void TestGameImport::cancelOrFailureWritesNothing_data()
{
    QTest::addColumn<int>("cancelAt"); // -1: the database is locked instead
    QTest::newRow("cancel among the manufacturers") << 200;
    QTest::newRow("cancel among the games") << 600;
    QTest::newRow("cancel at the end") << 1400;
    QTest::newRow("locked database") << -1;
}

void TestGameImport::cancelOrFailureWritesNothing()
{
    QFETCH(int, cancelAt);
    TestDb db(false);
    addExisting(db);
    QByteArray csv;
    for (int i = 0; i < 400; ++i)
        csv += "Maker " + QByteArray::number(i) + ",Game " + QByteArray::number(i) + "\n";
    for (int i = 0; i < 600; ++i)
        csv += "Capcom,Title " + QByteArray::number(i) + "\n";
    const ImportPlan plan = planImport(readCsv(csv), false, &db.session());
    QCOMPARE(plan.newMakers.size() + plan.newGames.size(), 1400);
    const QStringList before = db.contents();
    std::optional<DbLock> lock;
    if (cancelAt < 0)
        lock.emplace(db.path());
    QString error;
    const ImportOutcome outcome = applyImport(
        plan, &db.session(), [&](int done, int) { return done < cancelAt || cancelAt < 0; },
        &error);
    lock.reset();
    QCOMPARE(outcome, cancelAt < 0 ? ImportOutcome::Failed : ImportOutcome::Cancelled);
    if (cancelAt < 0)
        QVERIFY2(error.contains("locked"), qPrintable(error));
    QCOMPARE(db.contents(), before);
    // The session is usable afterwards: no transaction was left open.
    QVERIFY(db.session().execute("begin"));
    QVERIFY(db.session().execute("commit"));
}

void TestGameImport::summaryWindowImportsOrCancels()
{
    TestDb db(false);
    addExisting(db);
    const QString path = writeFile(db, "mame.xml", machineList);
    const QStringList before = db.contents();

    // Cancel, after looking at the clones: nothing is written.
    QString withClones;
    whenWindow<ImportSummaryDlg>([&](ImportSummaryDlg* dlg) {
        QCheckBox* clones = dlg->includeClones();
        QVERIFY(!clones->isChecked());
        QTest::mouseClick(clones, Qt::LeftButton, {}, QPoint(5, clones->height() / 2));
        withClones = dlg->findChild<QLabel*>()->text();
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "Cancel")
                QTest::mouseClick(b, Qt::LeftButton);
    });
    QCOMPARE(importGamesFrom(nullptr, path), ImportOutcome::Cancelled);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(withClones, QStringLiteral("2 manufacturers and 4 games are new; 1 games already "
                                        "exist and are kept; 4 sets skipped"));
    QCOMPARE(db.contents(), before);

    // Import, clones left out: the box after tells what was written.
    QString done;
    whenWindow<ImportSummaryDlg>(
        [](ImportSummaryDlg* dlg) { QTest::mouseClick(dlg->importButton(), Qt::LeftButton); });
    answerBox(QMessageBox::Ok, &done);
    QCOMPARE(importGamesFrom(nullptr, path), ImportOutcome::Written);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(done, QStringLiteral("2 manufacturers and 3 games were imported."));
    QCOMPARE(db.count("GAME"), 4);
}

void TestGameImport::malformedFileWritesNothing()
{
    TestDb db(false);
    addExisting(db);
    QByteArray bad = machineList;
    bad.replace("</mame>", "<machine name=\"x\"><description>X</descr");
    const QString path = writeFile(db, "bad.xml", bad);
    const QStringList before = db.contents();
    QString message;
    answerBox(QMessageBox::Ok, &message);
    QCOMPARE(importGamesFrom(nullptr, path), ImportOutcome::Failed);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(message.contains("at line 48, column 1."), qPrintable(message));
    QVERIFY(message.contains("Nothing was written"));
    QCOMPARE(db.contents(), before);

    answerBox(QMessageBox::Ok, &message);
    QCOMPARE(importGamesFrom(nullptr, db.dir() + "/missing.csv"), ImportOutcome::Failed);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(message.contains("cannot be read"), qPrintable(message));
}

QTEST_MAIN(TestGameImport)
#include "tst_gameimport.moc"
