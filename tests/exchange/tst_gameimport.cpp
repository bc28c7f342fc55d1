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
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

// Lets the tests hand the reader plain bytes in place of a file. The data is set before the buffer
// is opened, as QBuffer does not accept it afterwards.
GameListRead readXml(const QByteArray& text)
{
    QBuffer in;
    in.setData(text);
    in.open(QIODevice::ReadOnly);
    return readMachineList(in);
}

// The same for the CSV reader, which also takes a device and not a path.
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
    // Strider hangs under row 3 and not row 1, so a lookup that stopped at the first "Capcom"
    // would miss it and count it as new. The row in lower case shows that names differing in case
    // stay separate.
    QVERIFY(db.session().execute(
        "insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom'), (2, 'capcom'), (3, 'Capcom')"));
    QVERIFY(
        db.session().execute("insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 3, 'Strider')"));
}

// Ends the program on failure, a short write included, since a test going on with a missing or
// partial file would fail for a misleading reason. The file is closed on return, before an
// importer opens the path.
QString writeFile(TestDb& db, const QString& name, const QByteArray& data)
{
    const QString path = db.dir() + "/" + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// n bytes: rows "Atari,Gauntlet", then blank lines up to the size.
QByteArray csvOfSize(qsizetype n)
{
    QByteArray text;
    while (text.size() + 15 <= n)
        text += "Atari,Gauntlet\n";
    return text + QByteArray(n - text.size(), '\n');
}

// A pipe in the folder that a thread fills with the bytes once the reader opens it.
class FilledPipe {
public:
    FilledPipe(const QString& path, QByteArray bytes) : path_(path)
    {
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make the pipe %s", qPrintable(path));
        writer_ = std::thread([this, bytes] {
            const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY);
            for (qsizetype at = 0; fd >= 0 && at < bytes.size();) {
                const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
                if (n <= 0)
                    break; // the reader has gone
                at += n;
            }
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~FilledPipe() { writer_.join(); }

private:
    QString path_;
    std::thread writer_;
};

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
    void summaryWindowTellsWhenTheGamesCannotBeRead();
    void malformedFileWritesNothing();
    void csvLimits_data();
    void csvLimits();
    void machineListLimits_data();
    void machineListLimits();
    void byteLimit_data();
    void byteLimit();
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
    // In the row that is cut off, one complete set comes before the break. It must not be handed
    // on, or part of a broken list could be imported.
    QVERIFY(r.games.isEmpty());
}

void TestGameImport::csvRows_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<int>("skipped");
    // A comma inside quotes belongs to the field, and a doubled quote stands for one, so the
    // second field is read as Joust "2". The header is neither a game nor a skipped row.
    QTest::newRow("header, quotes and commas")
        << QByteArray(
               "Manufacturer,Game\r\n\"Williams, Inc.\",\"Joust \"\"2\"\"\"\r\nAtari,Gauntlet\r\n")
        << QStringList{"Williams, Inc. / Joust \"2\"", "Atari / Gauntlet"} << 0;
    // Without a header the first row is data. A line break inside quotes does not end the row, and
    // the blank line is not counted as skipped.
    QTest::newRow("no header, LF, a line break in a name, blank lines")
        << QByteArray("Atari,\"Gaunt\nlet\"\n\nSega,Out Run\n")
        << QStringList{"Atari / Gaunt\nlet", "Sega / Out Run"} << 0;
    // Three rows are skipped: one without a manufacturer, one with an empty game and one with a
    // single field. Spaces around the fields are trimmed, so the last row is kept as "Sega /
    // Hang-On".
    QTest::newRow("empty fields and a lone name are skipped")
        << QByteArray(",Nameless\nAtari,\nAtari\n Sega , Hang-On \n")
        << QStringList{"Sega / Hang-On"} << 3;
    // Unless the mark is removed first, it sticks to "Manufacturer", and the header would be taken
    // for a game.
    QTest::newRow("byte-order mark before the header")
        << QByteArray("\xEF\xBB\xBFManufacturer,Game\r\nAtari,Gauntlet\r\n")
        << QStringList{"Atari / Gauntlet"} << 0;
    // A header is recognized in the first row alone. Further down the same words are an ordinary
    // manufacturer and game.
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
    // The first row is valid, yet it is not returned either: the file is refused as a whole. The
    // byte E9 would begin a longer UTF-8 sequence, which the "m" after it cannot continue.
    QVERIFY(r.games.isEmpty());
    QVERIFY2(r.error.contains("not UTF-8"), qPrintable(r.error));
}

void TestGameImport::planKeepsWhatExistsAndWritesEachNameOnce()
{
    TestDb db(false);
    addExisting(db);
    const GameListRead r = readXml(machineList);
    // With false, clones are left out and counted as skipped. A name that comes twice is counted
    // once: 3 new, 1 existing and 5 skipped make 9 of the 10 sets, the tenth being the repeat of
    // Street Fighter II.
    const ImportPlan plan = planImport(r, false, &db.session());
    // New: Taito and SNK; Street Fighter II (once), The NewZealand Story, the KOF. Strider is
    // kept; the clone and the four sets above are skipped.
    QCOMPARE(importSummary(plan),
             QStringLiteral("2 manufacturers and 3 games are new; 1 games already exist and are "
                            "kept; 5 sets skipped"));
    QCOMPARE(applyImport(plan, &db.session()), ImportOutcome::Written);
    // New manufacturers are added in the order of their first game that is kept. SNK's BIOS set
    // comes before Taito's game in the list but is skipped, so SNK follows Taito.
    QCOMPARE(db.rows("select MAKER_NAME from MAKER order by ID"),
             (QStringList{"Capcom", "capcom", "Capcom", "Taito Corporation Japan & Co", "SNK"}));
    // A new game of a manufacturer that exists goes under its first row of that name.
    QCOMPARE(db.rows("select MAKER_ID, GAME_NAME from GAME order by ID"),
             (QStringList{"3|Strider", "1|Street Fighter II: The World Warrior",
                          "4|The NewZealand Story", "5|ザ・キング・オブ・ファイターズ '98"}));

    // The same list again, with the clones: only the clone is new.
    const ImportPlan again = planImport(r, true, &db.session());
    // The four games that exist are Strider and the three written above. The clone moves from
    // skipped to new, which brings the skipped sets from 5 down to 4.
    QCOMPARE(importSummary(again),
             QStringLiteral("0 manufacturers and 1 games are new; 4 games already exist and are "
                            "kept; 4 sets skipped"));
    QCOMPARE(applyImport(again, &db.session()), ImportOutcome::Written);
    // Three manufacturers stood there and two were added; one game stood there, and three and then
    // one were added.
    QCOMPARE(db.count("MAKER"), 5);
    QCOMPARE(db.count("GAME"), 5);
    // A plan made before someone else wrote a game does not write it a second time.
    const ImportPlan stale = planImport(readCsv("Sega,Out Run\n"), false, &db.session());
    QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (9, 'Sega')"));
    QVERIFY(db.session().execute("insert into GAME(MAKER_ID, GAME_NAME) values (9, 'Out Run')"));
    // The plan still lists Sega and Out Run as new, so applyImport() has to look at the database
    // again when it writes. Finding everything there already still counts as Written.
    QCOMPARE(applyImport(stale, &db.session()), ImportOutcome::Written);
    QCOMPARE(db.value("select count(*) from GAME where GAME_NAME = 'Out Run'").toInt(), 1);
    QCOMPARE(db.value("select count(*) from MAKER where MAKER_NAME = 'Sega'").toInt(), 1);
}

void TestGameImport::cancelOrFailureWritesNothing_data()
{
    QTest::addColumn<int>("cancelAt"); // 0: not cancelled
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("damage");  // a statement run after the plan was made
    QTest::addColumn<QString>("failure"); // in the error; empty: cancelled
    QTest::newRow("cancel among the manufacturers") << 200 << false << QString() << QString();
    QTest::newRow("cancel among the games") << 600 << false << QString() << QString();
    QTest::newRow("cancel at the end") << 1400 << false << QString() << QString();
    QTest::newRow("locked database") << 0 << true << QString() << "locked";
    // The games are read again before writing: one that cannot be read is not taken for new.
    QTest::newRow("games that cannot be read")
        << 0 << false << "alter table GAME rename column GAME_NAME to TITLE"
        << "no such column: GAME.GAME_NAME";
}

void TestGameImport::cancelOrFailureWritesNothing()
{
    QFETCH(int, cancelAt);
    QFETCH(bool, locked);
    QFETCH(QString, damage);
    QFETCH(QString, failure);
    TestDb db(false);
    addExisting(db);
    QByteArray csv;
    for (int i = 0; i < 400; ++i)
        csv += "Maker " + QByteArray::number(i) + ",Game " + QByteArray::number(i) + "\n";
    for (int i = 0; i < 600; ++i)
        csv += "Capcom,Title " + QByteArray::number(i) + "\n";
    const ImportPlan plan = planImport(readCsv(csv), false, &db.session());
    QCOMPARE(plan.newMakers.size() + plan.newGames.size(), 1400);
    if (!damage.isEmpty())
        QVERIFY(db.session().execute(damage));
    const QStringList before = db.contents();
    std::optional<DbLock> lock;
    if (locked)
        lock.emplace(db.path());
    SqlError error;
    const ImportOutcome outcome = applyImport(
        plan, &db.session(), [&](int done, int) { return cancelAt == 0 || done < cancelAt; },
        &error);
    lock.reset();
    QCOMPARE(outcome, failure.isEmpty() ? ImportOutcome::Cancelled : ImportOutcome::Failed);
    QVERIFY2(error.text.contains(failure), qPrintable(error.text));
    QCOMPARE(error.failed(), !failure.isEmpty());
    QCOMPARE(db.contents(), before);
    // The session is usable afterwards: no transaction was left open.
    QVERIFY(db.session().execute("begin"));
    QVERIFY(db.session().execute("commit"));
}

// A database whose games cannot be read is said so in the summary, which offers no import
// (every game of the file would have been counted as new).
void TestGameImport::summaryWindowTellsWhenTheGamesCannotBeRead()
{
    TestDb db(false);
    addExisting(db);
    QVERIFY(db.session().execute("alter table MAKER rename column MAKER_NAME to NAME"));
    const QString path = writeFile(db, "mame.xml", machineList);
    const QStringList before = db.contents();
    QString said;
    bool importOffered = true;
    whenWindow<ImportSummaryDlg>([&](ImportSummaryDlg* dlg) {
        said = dlg->findChild<QLabel*>()->text();
        importOffered = dlg->importButton()->isEnabled();
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "Cancel")
                QTest::mouseClick(b, Qt::LeftButton);
    });
    QCOMPARE(importGamesFrom(nullptr, path), ImportOutcome::Cancelled);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(said.startsWith("The database's games cannot be read: no such column: MAKER_NAME"),
             qPrintable(said));
    QVERIFY(!importOffered);
    QCOMPARE(db.contents(), before);
}

void TestGameImport::summaryWindowImportsOrCancels()
{
    TestDb db(false);
    addExisting(db);
    const QString path = writeFile(db, "mame.xml", machineList);
    const QStringList before = db.contents();

    // Cancel, after looking at the clones: nothing is written.
    QString withClones;
    // The lambda runs while importGamesFrom() waits in the window, so the locals it captures by
    // reference are still alive.
    whenWindow<ImportSummaryDlg>([&](ImportSummaryDlg* dlg) {
        QCheckBox* clones = dlg->includeClones();
        QVERIFY(!clones->isChecked());
        // Clicks near the left edge, where the box itself is. A check box can be wider than its
        // box and text, and a click at its centre could then land beside them and do nothing.
        QTest::mouseClick(clones, Qt::LeftButton, {}, QPoint(5, clones->height() / 2));
        // Read after the click and before Cancel, so it shows the summary as worked out anew with
        // the clones.
        withClones = dlg->findChild<QLabel*>()->text();
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "Cancel")
                QTest::mouseClick(b, Qt::LeftButton);
    });
    QCOMPARE(importGamesFrom(nullptr, path), ImportOutcome::Cancelled);
    QVERIFY(modalAnswersUsed());
    // Compared with the summary without clones, one game moves from skipped to new: 3 becomes 4
    // and 5 becomes 4.
    QCOMPARE(withClones, QStringLiteral("2 manufacturers and 4 games are new; 1 games already "
                                        "exist and are kept; 4 sets skipped"));
    QCOMPARE(db.contents(), before);

    // Import, clones left out: the box after tells what was written.
    QString done;
    whenWindow<ImportSummaryDlg>(
        [](ImportSummaryDlg* dlg) { QTest::mouseClick(dlg->importButton(), Qt::LeftButton); });
    // Both answers are set up before the call, since the box opens from within it once the summary
    // window has closed.
    answerBox(QMessageBox::Ok, &done);
    QCOMPARE(importGamesFrom(nullptr, path), ImportOutcome::Written);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(done, QStringLiteral("2 manufacturers and 3 games were imported."));
    // Strider and the three new games. The clone is missing because this second window starts with
    // its box unchecked and is left so.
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

    // A file that cannot be opened fails in the same way as a malformed one: one box with the
    // reason and Failed as the outcome, without a summary window.
    answerBox(QMessageBox::Ok, &message);
    QCOMPARE(importGamesFrom(nullptr, db.dir() + "/missing.csv"), ImportOutcome::Failed);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(message.contains("cannot be read"), qPrintable(message));
}

// Rows and fields just within and just past the limits: a field may have 1,048,576 bytes of
// UTF-8 (1 MiB), a file 1,000,000 rows (its header counts).
void TestGameImport::csvLimits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal"); // empty: taken
    QTest::addColumn<int>("longest");     // of the names taken, in bytes of UTF-8
    const QByteArray mib(1048576, 'x');
    QTest::newRow("a field of 1,048,576 bytes") << "Atari,Gauntlet\nSega," + mib + "\n"
                                                << QString() << 1048576;
    QTest::newRow("a field of 1,048,577 bytes")
        << "Atari,Gauntlet\nSega," + mib + "x\n"
        << "At line 2: a field is longer than 1,048,576 bytes" << 0;
    QTest::newRow("a quoted field of 1,048,576 bytes, its quotes doubled")
        << "Sega,\"" + QByteArray(524288, 'x') + QByteArray(1048576, '"') + "\"\n"
        << QString() << 1048576;
    // Counted in bytes, not letters: 524,289 letters of two bytes each.
    QTest::newRow("a field of 1,048,578 bytes in 524,289 letters")
        << "\"Multi\nline\",Game\nSega," + QString(524289, QChar(0xE9)).toUtf8()
        << "At line 3: a field is longer than 1,048,576 bytes" << 0;
    QTest::newRow("a field past the limit in a column that is not read")
        << "Sega,Out Run," + mib + "x"
        << "At line 1: a field is longer than 1,048,576 bytes" << 0;
    QByteArray rows = "Manufacturer,Game\r\n";
    for (int i = 1; i < 1000000; ++i)
        rows += "Atari,Gauntlet\r\n";
    QTest::newRow("1,000,000 rows") << rows << QString() << 8;
    QTest::newRow("1,000,001 rows")
        << rows + "Sega,Out Run"
        << "At line 1000001: the file has more than 1,000,000 rows" << 0;
}

void TestGameImport::csvLimits()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    QFETCH(int, longest);
    const GameListRead r = readCsv(text);
    if (!refusal.isEmpty()) {
        QVERIFY(!r.ok);
        QVERIFY2(r.error.startsWith(refusal), qPrintable(r.error));
        QVERIFY(r.games.isEmpty());
        return;
    }
    QVERIFY2(r.ok, qPrintable(r.error));
    qsizetype most = 0;
    for (const ImportedGame& g : r.games)
        most = qMax(most, qMax(g.maker.toUtf8().size(), g.game.toUtf8().size()));
    QCOMPARE(most, qsizetype(longest));
}

// A name may have 1,048,576 bytes of UTF-8, a list 1,000,000 sets (the skipped ones count); a
// piece of markup that goes on past 8 MiB is refused without waiting for its end.
void TestGameImport::machineListLimits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal"); // empty: taken
    QTest::addColumn<int>("games");
    auto set = [](const QByteArray& description) {
        return "<mame>\n<machine name=\"a\">\n<description>" + description +
               "</description>\n<manufacturer>M</manufacturer>\n</machine>\n</mame>\n";
    };
    QTest::newRow("a name of 1,048,576 bytes") << set(QByteArray(1048576, 'x')) << QString() << 1;
    QTest::newRow("a name of 1,048,577 bytes")
        << set(QByteArray(1048577, 'x')) << "At line 3: a name is longer than 1,048,576 bytes" << 0;
    QTest::newRow("a name of 1,048,576 bytes written as references")
        << set(QByteArray("&amp;").repeated(1048576)) << QString() << 1;
    QTest::newRow("a comment that does not end")
        << "<mame>\n<!-- " + QByteArray(9 * 1048576, 'c')
        << "At line 2: a tag, comment or text is longer than 8,388,608 bytes" << 0;
    // Each reference would stand for 4,000 letters: 80,000,000 in a text of 60,000 bytes.
    QTest::newRow("entities declared in the file")
        << "<!DOCTYPE mame [\n<!ENTITY a \"" + QByteArray(4000, 'x') + "\">\n]>\n" +
               set(QByteArray("&a;").repeated(20000))
        << "At line 3: the file declares entities, which a machine list does not have." << 0;
    const QByteArray sets = QByteArray("<game/>\n").repeated(999999);
    QTest::newRow("1,000,000 sets") << "<mame>\n" + sets + set("A").mid(7) << QString() << 1;
    QTest::newRow("1,000,001 sets")
        << "<mame>\n<game/>\n" + sets + set("A").mid(7)
        << "At line 1000002: the file has more than 1,000,000 sets" << 0;
}

void TestGameImport::machineListLimits()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    QFETCH(int, games);
    const GameListRead r = readXml(text);
    QCOMPARE(r.ok, refusal.isEmpty());
    QVERIFY2(r.error.startsWith(refusal), qPrintable(r.error));
    QCOMPARE(r.games.size(), games);
}

// The file may have 2 GiB (2,147,483,648 bytes); a pipe's bytes are counted to the limit, here
// lowered to 4,096 bytes.
void TestGameImport::byteLimit_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<qint64>("limit"); // 0: the program's own
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("refusal"); // empty: taken
    // The file is read: what stops it is its second line, 1 MiB of zero bytes in one field.
    QTest::newRow("a file of 2,147,483,648 bytes")
        << false << qint64(0) << qint64(2147483648) << "At line 2: a field is longer";
    QTest::newRow("a file of 2,147,483,649 bytes")
        << false << qint64(0) << qint64(2147483649)
        << "The file is larger than 2,147,483,648 bytes, the most a game list may have.";
    QTest::newRow("a pipe of 4,096 bytes") << true << qint64(4096) << qint64(4096) << QString();
    QTest::newRow("a pipe of 4,097 bytes")
        << true << qint64(4096) << qint64(4097)
        << "The file is larger than 4,096 bytes, the most a game list may have.";
}

void TestGameImport::byteLimit()
{
    QFETCH(bool, pipe);
    QFETCH(qint64, limit);
    QFETCH(qint64, size);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath("list.csv");
    setImportByteLimitForTests(limit);
    auto restore = qScopeGuard([] { setImportByteLimitForTests(0); });
    GameListRead r;
    qint64 total = 0;
    const ReadProgress progress = [&](qint64, qint64 of) {
        total = of;
        return true;
    };
    if (pipe) {
        FilledPipe fill(path, csvOfSize(size));
        r = readGameList(path, progress);
    } else {
        QFile f(path); // sparse past its first row
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("Atari,Gauntlet\n") == 15);
        QVERIFY(f.resize(size));
        f.close();
        r = readGameList(path, progress);
    }
    QCOMPARE(r.ok, refusal.isEmpty());
    QVERIFY2(r.error.startsWith(refusal), qPrintable(r.error));
    if (r.ok) {
        QCOMPARE(r.games.size(), 1);
        QCOMPARE(r.games[0].sets, int(size / 15));
        QCOMPARE(total, qint64(-1)); // a pipe's size is not known
    }
}

QTEST_MAIN(TestGameImport)
#include "tst_gameimport.moc"
