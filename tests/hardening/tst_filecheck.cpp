// The background check of the database file: damage is found and told once, a sound file gives
// no word, the file is never written by the check, saves made while it copies the file succeed,
// another program's lock is waited out, and the check ends promptly with its window, leaving no
// copy behind. The program checks the file again after a while and after a restore or an import
// that wrote, and says so once however often it finds the damage.
#include "DbLock.h"
#include "InPlaceGrid.h"
#include "TestSupport.h"
#include "app/Startup.h"
#include "app/TESK.h"
#include "exchange/ExchangeCommands.h"
#include "sql/FileCheck.h"
#include "widgets/FileWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Boards enough that a copy of the file takes many steps.
bool addBoards(Session& s, int boards = 20000)
{
    if (!s.begin())
        return false;
    for (int i = 0; i < boards; ++i)
        if (!s.execute(QStringLiteral("insert into PCB (TAG, GAME_ID) values (?, ?)"),
                       {QStringLiteral("board %1 ").arg(i).repeated(6), i % 50}))
            return false;
    return s.commit().ok();
}

// The file as a crash in the middle of a large transaction leaves it, copied without its hot
// journal: the writer's cache overflowed, so part of the new pages are in the file already.
bool copyWithoutHotJournal(Session& writer, const QString& to)
{
    if (!writer.execute(QStringLiteral("pragma cache_size = 10")) || !writer.begin())
        return false;
    if (!writer.execute(QStringLiteral("update PCB set TAG = ? || (ID * 7919 % 20011)"),
                        {QStringLiteral("changed ").repeated(5)}))
        return false;
    const bool hot = QFileInfo::exists(writer.path() + QStringLiteral("-journal"));
    const bool copied = QFile::copy(writer.path(), to);
    const bool rolledBack = writer.rollback().ok();
    return hot && copied && rolledBack;
}

// Writes garbage over the root page of one of the board table's indexes.
bool overwriteIndexRoot(const QString& path)
{
    qint64 root = 0;
    int pageSize = 0;
    {
        Session s;
        if (!s.open(path))
            return false;
        Sql q(&s);
        if (q.execute(QStringLiteral("select rootpage from sqlite_master where type = 'index' "
                                     "and tbl_name = 'PCB'")) &&
            q.fetch())
            root = q[0].toLongLong();
        if (q.execute(QStringLiteral("pragma page_size")) && q.fetch())
            pageSize = q[0].toInt();
    }
    QFile f(path);
    if (root < 2 || pageSize <= 0 || !f.open(QIODevice::ReadWrite))
        return false;
    QByteArray garbage(pageSize, char(0x5a));
    garbage[0] = char(0x7f); // no B-tree page starts so
    f.seek((root - 1) * pageSize);
    return f.write(garbage) == pageSize;
}

// What is there to see of a file: its bytes and its time of change.
struct FileState {
    QByteArray hash;
    QDateTime changed;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return {QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256),
            QFileInfo(path).lastModified()};
}

// A file in `dir` in the given condition: "sound", "without hot journal" or "index overwritten".
QString makeFile(const QTemporaryDir& dir, const QString& condition)
{
    TestDb db; // the program's schema and seed rows
    if (!addBoards(db.session()))
        return {};
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    if (condition == u"without hot journal")
        return copyWithoutHotJournal(db.session(), path) ? path : QString();
    if (!QFile::copy(db.path(), path))
        return {};
    return condition == u"sound" || overwriteIndexRoot(path) ? path : QString();
}

FileCheck::Options slowOptions(const QString& copyFolder, int pauseMs)
{
    FileCheck::Options o;
    o.pagesPerStep = 16;
    o.pauseMs = pauseMs;
    o.copyFolder = copyFolder;
    return o;
}

// The real program on a file: its main window runs until a second after the check has ended,
// every message box over it is answered with OK and its text kept.
struct ProgramRun {
    QStringList boxes;
    bool checkEnded = false;
};
ProgramRun* g_run = nullptr;

void watchTheProgram(TESK& w)
{
    auto* poll = new QTimer(&w);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, &w, [&w] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            g_run->boxes << box->text();
            box->button(QMessageBox::Ok)->click();
        }
        auto* check = w.findChild<FileCheck*>();
        if (check && !check->property("watched").toBool()) {
            check->setProperty("watched", true);
            QObject::connect(check, &FileCheck::finished, &w, [&w] {
                g_run->checkEnded = true;
                QTimer::singleShot(1000, &w, [&w] { w.close(); });
            });
        }
    });
    poll->start();
    QTimer::singleShot(40000, &w, [&w] { w.close(); }); // the check never ended
}
} // namespace

namespace {
// The program on a sound file, with something done to it once its first check has ended: the
// file damaged as a disk fault leaves it, then a "File" menu command. Every window the command
// opens is answered as a user who goes ahead would answer it; the program closes a while after.
struct Scenario {
    QString path;            // the open file
    QString command;         // the "File" menu's entry, or empty for none
    QString chosen;          // the file chosen in the command's file dialog (empty: Cancel)
    bool damageFirst = true; // the open file is damaged before the command
    int closeAfterMs = 3000; // after the command
    QStringList boxes;       // the message boxes' texts
    QStringList others;      // the other windows answered, by class
    int checksEnded = 0;
    bool damaged = false;    // the file was damaged
};
Scenario* g_scenario = nullptr;

void answerModal(QWidget* modal)
{
    Scenario& sc = *g_scenario;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        sc.boxes << box->text();
        QAbstractButton* go = box->button(QMessageBox::Yes);
        if (!go)
            go = box->button(QMessageBox::Ok);
        (go ? go : box->buttons().value(0))->click();
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        sc.others << QStringLiteral("QFileDialog");
        if (sc.chosen.isEmpty()) {
            files->reject();
        } else {
            typeIntoFileDialog(files, sc.chosen);
            QMetaObject::invokeMethod(files, "accept");
        }
    } else if (auto* summary = qobject_cast<ImportSummaryDlg*>(modal)) {
        sc.others << QStringLiteral("ImportSummaryDlg");
        QTest::mouseClick(summary->importButton(), Qt::LeftButton);
    } else if (modal->isVisible() && !qobject_cast<QProgressDialog*>(modal)) {
        sc.others << QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    }
}

void runCommand(TESK& w)
{
    Scenario& sc = *g_scenario;
    sc.damaged = !sc.damageFirst || overwriteIndexRoot(sc.path);
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == QStringLiteral("File"))
            for (QAction* a : top->menu()->actions())
                if (!sc.command.isEmpty() && a->text() == sc.command)
                    a->trigger();
    QTimer::singleShot(sc.closeAfterMs, &w, [&w] { w.close(); });
}

void playScenario(TESK& w)
{
    auto* poll = new QTimer(&w);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, &w, [&w] {
        if (QWidget* modal = QApplication::activeModalWidget())
            answerModal(modal);
        for (FileCheck* check : w.findChildren<FileCheck*>()) {
            if (check->property("watched").toBool())
                continue;
            check->setProperty("watched", true);
            QObject::connect(check, &FileCheck::finished, &w, [&w] {
                if (++g_scenario->checksEnded == 1)
                    QTimer::singleShot(0, &w, [&w] { runCommand(w); });
            });
        }
    });
    poll->start();
    QTimer::singleShot(60000, &w, [&w] { w.close(); }); // the first check never ended
}

int damageReports(const QStringList& boxes)
{
    return int(boxes.filter(QStringLiteral("The database file is damaged")).size());
}
} // namespace

class TestFileCheck : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clearModalAnswers(); }
    void findsDamageWithoutWriting_data();
    void findsDamageWithoutWriting();
    void programSaysSoOnce_data();
    void programSaysSoOnce();
    void savesDuringTheCopySucceed();
    void waitsOutAnotherProgramsLock();
    void endsPromptlyWithItsWindow();
    void laterChecksFindDamageOnce();
    void commandThatWroteIsChecked_data();
    void commandThatWroteIsChecked();
};

void TestFileCheck::findsDamageWithoutWriting_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<FileCheck::Outcome>("outcome");
    QTest::newRow("sound") << "sound" << FileCheck::Sound;
    QTest::newRow("copied without its hot journal") << "without hot journal" << FileCheck::Damaged;
    QTest::newRow("index page overwritten") << "index overwritten" << FileCheck::Damaged;
}

void TestFileCheck::findsDamageWithoutWriting()
{
    QFETCH(QString, condition);
    QFETCH(FileCheck::Outcome, outcome);
    QTemporaryDir dir, copies;
    const QString path = makeFile(dir, condition);
    QVERIFY(!path.isEmpty());
    {
        Session s; // the program could open it: the damage shows only in the check
        QVERIFY(s.open(path));
    }
    const FileState before = stateOf(path);
    const QStringList beside = QDir(dir.path()).entryList(QDir::Files);

    FileCheck check(path, slowOptions(copies.path(), 0));
    QSignalSpy ended(&check, &FileCheck::finished);
    check.start();
    QVERIFY(ended.wait(30000));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(check.outcome(), outcome);
    QVERIFY(check.steps() > 1);
    if (outcome == FileCheck::Damaged)
        QVERIFY2(!check.details().isEmpty() && !check.details().contains(u"***"),
                 qPrintable(check.details()));
    else
        QVERIFY(check.details().isEmpty());

    QVERIFY(stateOf(path) == before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), beside);
    QCOMPARE(QDir(copies.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestFileCheck::programSaysSoOnce_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("boxes");
    QTest::newRow("sound") << "sound" << 0;
    QTest::newRow("copied without its hot journal") << "without hot journal" << 1;
}

void TestFileCheck::programSaysSoOnce()
{
    QFETCH(QString, condition);
    QFETCH(int, boxes);
    QTemporaryDir dir;
    const QString path = makeFile(dir, condition);
    QVERIFY(!path.isEmpty());
    ProgramRun run;
    g_run = &run;
    QVERIFY(runTesk(path, watchTheProgram));
    g_run = nullptr;

    QVERIFY(run.checkEnded);
    QCOMPARE(run.boxes.size(), boxes);
    if (boxes) {
        const QString& text = run.boxes.first();
        QVERIFY2(text.contains(QStringLiteral("The database file is damaged")) &&
                     text.contains(QStringLiteral("Make a copy of the file now")) &&
                     text.contains(QDir::toNativeSeparators(path)) &&
                     text.contains(QStringLiteral("restore your most recent backup")),
                 qPrintable(text));
    }
}

void TestFileCheck::savesDuringTheCopySucceed()
{
    QTemporaryDir dir, copies;
    const QString path = makeFile(dir, QStringLiteral("sound"));
    QVERIFY(!path.isEmpty());
    Session s;
    QVERIFY(s.open(path));
    Session::setDefault(&s);
    InPlaceGrid types(QStringLiteral("PCB_TYPE"));
    types.dlg->show();
    types.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(types.dlg.get()));
    QString error; // a failed save's "Database error", with what it says
    whenModal([&error](QWidget* w) {
        error = w->windowTitle();
        for (const auto* l : w->findChildren<QLabel*>())
            error += u'\n' + l->text();
        w->close();
    });

    // Small steps one after the other: the file is nearly always being read by a step, and a full
    // pass takes longer than a save, so every save changes the file under a copy in progress.
    FileCheck check(path, slowOptions(copies.path(), 0));
    QSignalSpy ended(&check, &FileCheck::finished);
    check.start();
    QVERIFY(QTest::qWaitFor([&] { return check.steps() > 0; }, 10000));
    const int rows = types.grid->count();
    constexpr int saves = 60;
    int whileCopying = 0;
    for (int i = 0; i < saves && error.isEmpty(); ++i) {
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QCOMPARE(QApplication::focusWidget(), types.edit);
        types.edit->setText(QStringLiteral("Saved while copied %1").arg(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        whileCopying += check.isRunning() ? 1 : 0;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(whileCopying > saves / 2, "the copy did not run during the saves");
    QCOMPARE(types.grid->count(), rows + saves);
    Session::setDefault(nullptr);
    {
        Session other; // what the file holds
        QVERIFY(other.open(path));
        Sql q(&other);
        QVERIFY(q.execute(QStringLiteral("select count(*) from PCB_TYPE where LABEL like "
                                         "'Saved while copied %'")) &&
                q.fetch());
        QCOMPARE(q[0].toInt(), saves);
    }
    // The saves changed the file under the copy, which started over and still ended sound.
    QVERIFY(ended.wait(30000));
    QCOMPARE(check.outcome(), FileCheck::Sound);
    QCOMPARE(QDir(copies.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestFileCheck::waitsOutAnotherProgramsLock()
{
    QTemporaryDir dir, copies;
    const QString path = makeFile(dir, QStringLiteral("sound"));
    QVERIFY(!path.isEmpty());
    DbLock lock(path, DbLock::Exclusive);
    QVERIFY(lock.isHeld());
    FileCheck check(path, slowOptions(copies.path(), 0));
    QSignalSpy ended(&check, &FileCheck::finished);
    check.start();
    // A locked file is neither damaged nor given up on: the check tries again.
    QVERIFY(QTest::qWaitFor([&] { return check.steps() >= 3; }, 10000));
    QCOMPARE(ended.count(), 0);
    QVERIFY(check.isRunning());
    lock.release();
    QVERIFY(ended.wait(30000));
    QCOMPARE(check.outcome(), FileCheck::Sound);
    QCOMPARE(QDir(copies.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestFileCheck::endsPromptlyWithItsWindow()
{
    QTemporaryDir dir, copies;
    const QString path = makeFile(dir, QStringLiteral("sound"));
    QVERIFY(!path.isEmpty());
    const FileState before = stateOf(path);
    auto* window = new QWidget;
    // A minute between two steps: only a stop that wakes the check ends it in time.
    auto* check = new FileCheck(path, slowOptions(copies.path(), 60000), window);
    QSignalSpy ended(check, &FileCheck::finished);
    check->start();
    QVERIFY(QTest::qWaitFor([&] { return check->steps() > 0; }, 10000));
    QVERIFY(check->isRunning());
    QCOMPARE(QDir(copies.path()).entryList(QDir::Files).size(), 1); // the copy being made

    QElapsedTimer t;
    t.start();
    delete window;
    QVERIFY2(t.elapsed() < 10000, qPrintable(QString::number(t.elapsed())));
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 0);
    QCOMPARE(QDir(copies.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(stateOf(path) == before);
}

void TestFileCheck::laterChecksFindDamageOnce()
{
    // The file goes bad after the first check: a later one finds it, and the many after that
    // say nothing more.
    QTemporaryDir dir;
    Scenario sc;
    sc.path = makeFile(dir, QStringLiteral("sound"));
    QVERIFY(!sc.path.isEmpty());
    sc.closeAfterMs = 6000;
    g_scenario = &sc;
    setFileCheckPeriod(300);
    const bool ran = runTesk(sc.path, playScenario);
    setFileCheckPeriod(0);
    g_scenario = nullptr;
    QVERIFY(ran);
    QVERIFY(sc.damaged);
    QVERIFY2(sc.checksEnded >= 2, qPrintable(QString::number(sc.checksEnded)));
    QCOMPARE(damageReports(sc.boxes), 1);
    QCOMPARE(sc.boxes.size(), 1);
}

void TestFileCheck::commandThatWroteIsChecked_data()
{
    QTest::addColumn<QString>("command");
    // What the file dialog chooses: "<list>" a game list, "<copy>" a sound copy of the file (a
    // damaged one is refused, and the open file must be sound to be restored), "" nothing.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("reports");
    QTest::newRow("import that wrote") << "Import games…" << "<list>" << 2 << 1;
    QTest::newRow("import cancelled") << "Import games…" << "" << 1 << 0;
    QTest::newRow("restore") << "Restore from backup…" << "<copy>" << 2 << 0;
}

void TestFileCheck::commandThatWroteIsChecked()
{
    QFETCH(QString, command);
    QFETCH(QString, chosen);
    QFETCH(int, checks);
    QFETCH(int, reports);
    QTemporaryDir dir, other;
    Scenario sc;
    sc.path = makeFile(dir, QStringLiteral("sound"));
    QVERIFY(!sc.path.isEmpty());
    sc.command = command;
    if (chosen == u"<list>") {
        sc.chosen = other.filePath(QStringLiteral("games.csv"));
        QFile list(sc.chosen);
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("Manufacturer,Game\nTestsoft,Checked Again\n");
    } else if (chosen == u"<copy>") {
        sc.chosen = other.filePath(QStringLiteral("copy.db"));
        QVERIFY(QFile::copy(sc.path, sc.chosen));
        Session copy;
        QVERIFY(copy.open(sc.chosen));
        QVERIFY(copy.execute(QStringLiteral("insert into MAKER (MAKER_NAME) values ('Restored')")));
        sc.damageFirst = false;
    }
    g_scenario = &sc;
    const bool ran = runTesk(sc.path, playScenario); // the period is the 30 minutes
    g_scenario = nullptr;
    QVERIFY(ran);
    QVERIFY(sc.damaged);
    const QString seen = sc.others.join(u' ') + u'\n' + sc.boxes.join(u'\n');
    QVERIFY2(sc.others.contains(QStringLiteral("QFileDialog")), qPrintable(seen));
    QVERIFY2(sc.checksEnded == checks, qPrintable(QString::number(sc.checksEnded) + u' ' + seen));
    QVERIFY2(damageReports(sc.boxes) == reports, qPrintable(seen));
}

QTEST_MAIN(TestFileCheck)
#include "tst_filecheck.moc"
