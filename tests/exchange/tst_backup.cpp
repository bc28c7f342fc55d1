// Copies of the open database, the safety copy before an upgrade, and restoring a copy.
#include "DbLock.h"
#include "FileFault.h"
#include "PageDamage.h"
#include "TestSupport.h"
#include "db/Schema.h"
#include "exchange/Backup.h"
#include "exchange/Restore.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Every row of every table of the file at `path`, read on a session of its own.
QStringList contentsOf(const QString& path)
{
    // Callers compare this list with what TestDb::contents() returns, so both must write a row the
    // same way. A row of MAKER with ID 1 and the name Sega becomes "MAKER:1|Sega".
    Session s;
    if (!s.open(path))
        return {QStringLiteral("<cannot open>")};
    QStringList out;
    // The tables are read by fixed names in a fixed order, so two files with the same rows give
    // equal lists, and a file's other tables don't count.
    for (const char* t : {"MAKER", "GAME", "PCB_TYPE", "PCB_STATE", "PCB_FAULT", "PCB",
                          "PCB_ACTION", "LOCATION", "ORIGIN"}) {
        Sql q(&s);
        // A table that cannot be read leaves a marker line instead of ending the dump. An
        // incomplete file and its copy thus still compare equal, as copyBeforeUpgrade() needs.
        if (!q.execute(QStringLiteral("select * from %1 order by ID").arg(QLatin1String(t))))
            out << QLatin1String(t) + QStringLiteral(":<missing>");
        while (q.fetch()) {
            QStringList cells;
            // Null gets a mark of its own, or a copy that turned null into empty text would pass
            // as equal.
            for (const QVariant& v : q.row())
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            out << QLatin1String(t) + u':' + cells.join(u'|');
        }
    }
    return out;
}

QString integrity(const QString& path)
{
    Session s;
    if (!s.open(path))
        return QStringLiteral("<cannot open>");
    Sql q(&s);
    if (!q.execute(QStringLiteral("pragma integrity_check")))
        return {};
    return q.fetch() ? q[0].toString() : q.error().text;
}

// Enough boards that a copy of a page at a time takes many steps.
void addBoards(Session& s, int n)
{
    // One transaction around all rows spares a commit for each insert. A failing QVERIFY here
    // leaves only this helper: the test is marked as failed, but its caller runs on.
    QVERIFY(s.begin());
    // Each tag is 200 times the same letter, chosen by i % 26 (board 27 gets 'b'), so 3000 boards
    // hold 600,000 characters in tags alone.
    for (int i = 0; i < n; ++i)
        QVERIFY(s.execute(QStringLiteral("insert into PCB (GAME_ID, TAG) values (?, ?)"),
                          {i, QString(200, QChar(u'a' + i % 26))}));
    QVERIFY(s.commit());
}

// Only files are listed, links to files among them, but no folders and no hidden files. Capitals
// sort before small letters, which is why the expected lists name TESK.db before copy.db.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void writeFile(const QString& path, const QByteArray& data)
{
    // WriteOnly empties a file that exists, and the destructor flushes and closes it, so the
    // content is on the file when the helper returns. Empty data makes a file of zero bytes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A complete database file of the program at `path`.
void makeComplete(const QString& path)
{
    // The session ends with the function, so a test can then change the file's bytes or open it
    // anew.
    Session s;
    QVERIFY(s.open(path));
    QVERIFY(upgradeSchema(&s));
}
} // namespace

// Each test makes its own TestDb or temporary folder, so no files pass from one to the next. The
// restore step hook does outlive a test, so a test that sets it must clear it. A slot ending in
// _data supplies the rows with which the slot of the same name is run.
class TestBackup : public QObject {
    Q_OBJECT
private slots:
    void copyWhileAnotherConnectionWrites();
    void copyNeverReplacesTheLiveFile_data();
    void copyNeverReplacesTheLiveFile();
    void cancelledCopyLeavesNothing();
    void copyIntoMissingFolderFails();
    void safetyCopyNeverReplacesAFile();
    void copyBeforeUpgrade_data();
    void copyBeforeUpgrade();
    void restoreRefusesBadFiles_data();
    void restoreRefusesBadFiles();
    void restoreBringsRowsBack();
    void restoreOnLockedFileChangesNothing();
    void restoreCancelledInItsSafetyCopyChangesNothing();
    void restoredFileThatFailsItsCheckIsPutBack();
    void partsOfAKilledCopyGoAtTheNextCopy();
    void noRoomFailsAsAFullDisk_data();
    void noRoomFailsAsAFullDisk();
};

// The second connection writes from inside the copy's progress callback. That puts its writes
// between two steps of the copy without a thread or any timing.
void TestBackup::copyWhileAnotherConnectionWrites()
{
    TestDb db;
    addBoards(db.session(), 3000);
    Session other;
    QVERIFY(other.open(db.path()));
    const QString target = QDir(db.dir()).filePath(QStringLiteral("copy.db"));

    // Each write adds a maker and a game in one transaction: a consistent copy has as many
    // of the one as of the other, and a copy that started over after the writes has them all.
    int writes = 0;
    BackupOptions options;
    // Small steps give many progress calls. The test needs at least five that fall strictly inside
    // the copy.
    options.pagesPerStep = 5;
    options.progress = [&](int done, int total) {
        // Calls before the first page and after the last one are passed over, as a write there
        // would not meet a running copy. The limit of five lets a copy that starts over after a
        // write come to its end.
        if (done > 0 && done < total && writes < 5) {
            ++writes;
            // QVERIFY returns without a value, which the callback cannot do as it returns bool;
            // the inner lambda gives it a void function to leave.
            [&] {
                QVERIFY(other.begin());
                QVERIFY(other.execute(QStringLiteral("insert into MAKER (MAKER_NAME) values ('w')")));
                QVERIFY(other.execute(QStringLiteral("insert into GAME (GAME_NAME) values ('w')")));
                QVERIFY(other.commit());
            }();
        }
        // True lets the copy go on; cancelledCopyLeavesNothing() uses false to stop it.
        return true;
    };
    const BackupOutcome out = backupDatabase(db.path(), target, options);
    QVERIFY2(out.ok(), qPrintable(out.error));
    // Without this check the test could pass on a copy that no write had interrupted.
    QCOMPARE(writes, 5);
    QCOMPARE(integrity(target), QStringLiteral("ok"));
    // The live rows are read only now, after the writes, so the copy must hold all five added
    // makers and games.
    QCOMPARE(contentsOf(target), db.contents());
    QCOMPARE(filesIn(db.dir()), QStringList({QStringLiteral("TESK.db"), QStringLiteral("copy.db")}));
}

void TestBackup::copyNeverReplacesTheLiveFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("same path") << QStringLiteral("TESK.db");
    QTest::newRow("through a link") << QStringLiteral("link.db");
    // This spelling leads through the folder "sub", which must exist for the path to resolve; the
    // test makes it first.
    QTest::newRow("dotted path") << QStringLiteral("./sub/../TESK.db");
}

void TestBackup::copyNeverReplacesTheLiveFile()
{
    QFETCH(QString, target);
    TestDb db;
    QVERIFY(QDir(db.dir()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(db.path(), QDir(db.dir()).filePath(QStringLiteral("link.db"))));
    const QStringList before = db.contents();
    const BackupOutcome out = backupDatabase(db.path(), QDir(db.dir()).filePath(target));
    QVERIFY(!out.ok());
    // The text is checked too, so that a failure for another reason, such as a folder that can't
    // be written, doesn't pass for the refusal.
    QVERIFY(out.error.contains(QStringLiteral("open database file")));
    QCOMPARE(contentsOf(db.path()), before);
    QCOMPARE(filesIn(db.dir()), QStringList({QStringLiteral("TESK.db"), QStringLiteral("link.db")}));
}

void TestBackup::cancelledCopyLeavesNothing()
{
    TestDb db;
    addBoards(db.session(), 500);
    BackupOptions options;
    options.pagesPerStep = 2;
    int calls = 0;
    // The first two calls return true and the third returns false, so the copy is stopped while it
    // is under way.
    options.progress = [&](int, int) { return ++calls < 3; };
    const BackupOutcome out =
        backupDatabase(db.path(), QDir(db.dir()).filePath(QStringLiteral("copy.db")), options);
    QVERIFY(out.cancelled);
    QVERIFY(!out.ok());
    // Exactly three: the callback must not be called again once it has said no.
    QCOMPARE(calls, 3);
    QCOMPARE(filesIn(db.dir()), QStringList({QStringLiteral("TESK.db")}));
}

void TestBackup::copyIntoMissingFolderFails()
{
    TestDb db;
    const BackupOutcome out =
        backupDatabase(db.path(), QDir(db.dir()).filePath(QStringLiteral("nowhere/copy.db")));
    QVERIFY(!out.ok());
    // A failure and a cancelled copy are both not ok(); this flag is what tells them apart.
    QVERIFY(!out.cancelled);
    QVERIFY2(out.error.contains(QStringLiteral("Cannot write in the folder")), qPrintable(out.error));
    QCOMPARE(filesIn(db.dir()), QStringList({QStringLiteral("TESK.db")}));
}

void TestBackup::safetyCopyNeverReplacesAFile()
{
    TestDb db;
    // A fixed time makes the names predictable: 14:07:09 becomes 140709.
    const QDateTime when(QDate(2026, 3, 5), QTime(14, 7, 9));
    const QString first = freeSafetyName(db.dir(), QStringLiteral("TESK-before-restore-"), when);
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("TESK-before-restore-2026-03-05-140709.db"));
    writeFile(first, "keep me");
    // The same folder, prefix and time again: as the first name is now taken, the next free one
    // ends in -2.
    const QString second = freeSafetyName(db.dir(), QStringLiteral("TESK-before-restore-"), when);
    QCOMPARE(QFileInfo(second).fileName(),
             QStringLiteral("TESK-before-restore-2026-03-05-140709-2.db"));

    // Even when the name was taken after it was chosen, the copy fails instead of replacing it.
    BackupOptions options;
    // The target now exists with known content, so a copy that ignored this option would be seen
    // in the bytes read below.
    options.replace = false;
    QVERIFY(!backupDatabase(db.path(), first, options).ok());
    QFile f(first);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep me"));
    QCOMPARE(defaultBackupName(QDate(2026, 3, 5)), QStringLiteral("TESK-2026-03-05.db"));
}

void TestBackup::copyBeforeUpgrade_data()
{
    QTest::addColumn<QString>("make"); // how the file is made
    // Whether a safety copy is expected. The rows with false must also end without an error, even
    // where the file is missing or is plain text.
    QTest::addColumn<bool>("copied");
    QTest::newRow("no file") << "none" << false;
    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("not a database") << "text" << false;
    QTest::newRow("complete file") << "complete" << false;
    // Another program's file would be given the nine tables and the seed rows.
    QTest::newRow("foreign tables only") << "foreign" << true;
    QTest::newRow("one table only") << "maker" << true;
    QTest::newRow("a column missing") << "nocolumn" << true;
    QTest::newRow("an index missing") << "noindex" << true;
    // A table whose columns cannot be read does not hide what the others lack.
    QTest::newRow("complete, a table of an unknown module") << "complete+vtab" << false;
    QTest::newRow("an index missing, a table of an unknown module") << "noindex+vtab" << true;
}

void TestBackup::copyBeforeUpgrade()
{
    QFETCH(QString, make);
    QFETCH(bool, copied);
    // The suffix is split off the name: "noindex+vtab" gives vtab = true and make = "noindex", so
    // the broken table can be added to either kind of file.
    const bool vtab = make.endsWith(QLatin1String("+vtab"));
    make.remove(QLatin1String("+vtab"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.db"));
    if (make == QLatin1String("empty"))
        writeFile(path, {});
    else if (make == QLatin1String("text"))
        writeFile(path, "MAKER GAME PCB\n");
    else if (make != QLatin1String("none")) {
        Session s;
        QVERIFY(s.open(path));
        if (make == QLatin1String("foreign"))
            QVERIFY(s.execute(QStringLiteral("create table NOTES (ID integer, TEXT text)")));
        else if (make == QLatin1String("maker"))
            QVERIFY(s.execute(QStringLiteral("create table MAKER ( ID integer primary key, "
                                             "MAKER_NAME text )")));
        else {
            // "complete", "noindex" and "nocolumn" all start from the full schema with one maker
            // added; "complete" gets no further change.
            QVERIFY(upgradeSchema(&s));
            QVERIFY(s.execute(QStringLiteral("insert into MAKER (MAKER_NAME) values ('Sega')")));
            if (make == QLatin1String("noindex"))
                QVERIFY(s.execute(QStringLiteral("drop index IDX_PCB$TAG")));
            if (make == QLatin1String("nocolumn")) {
                // SQLite refuses to drop a column that an index uses, so the index has to go
                // first.
                QVERIFY(s.execute(QStringLiteral("drop index IDX_ORIGIN$COMMENTARY")));
                QVERIFY(s.execute(QStringLiteral("alter table ORIGIN drop column COMMENTARY")));
            }
        }
        if (vtab) {
            QVERIFY(s.execute(QStringLiteral("pragma writable_schema = on")));
            QVERIFY(s.execute(QStringLiteral(
                "insert into sqlite_master values ('table', 'ODD', 'ODD', 0, "
                "'CREATE VIRTUAL TABLE ODD USING nosuchmodule(A)')")));
        }
    }
    const QStringList before = filesIn(dir.path());
    // A missing file reads as empty here, just like a file of zero bytes; the comparison of file
    // names below tells the two apart.
    const QByteArray content = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QString error;
    const QDateTime when(QDate(2026, 3, 5), QTime(14, 7, 9));
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside the class. An empty result means that no copy was made.
    const QString copy = ::copyBeforeUpgrade(path, &error, nullptr, when);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(!copy.isEmpty(), copied);
    QStringList expected = before;
    if (copied) {
        QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("TESK-before-upgrade-2026-03-05-140709.db"));
        expected << QFileInfo(copy).fileName();
        // The order must match that of filesIn(): '-' sorts before '.', so TESK-before-upgrade-…
        // comes ahead of TESK.db.
        expected.sort();
        QCOMPARE(integrity(copy), QStringLiteral("ok"));
        // The copy is the file as it was, not yet completed.
        QCOMPARE(upgradeWillChange(copy), true);
        QCOMPARE(contentsOf(copy), contentsOf(path));
    }
    QCOMPARE(filesIn(dir.path()), expected);
    // The file itself must be unchanged byte for byte, whether or not a copy was made.
    QFile f(path);
    QCOMPARE(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), content);
}

void TestBackup::restoreRefusesBadFiles_data()
{
    QTest::addColumn<QString>("make");
    // A part of the expected error, looked for with contains(), so each file must be refused for
    // its own reason.
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "none" << "is not a file";
    QTest::newRow("text file") << "text" << "is not an SQLite database";
    QTest::newRow("damaged header") << "damaged" << "is not a readable SQLite database";
    QTest::newRow("foreign database") << "foreign" << "is not a TESK database: it lacks table GAME";
    QTest::newRow("a column missing") << "nocolumn" << "it lacks column ORIGIN.COMMENTARY";
    QTest::newRow("the open file") << "live" << "the open database file itself";
}

void TestBackup::restoreRefusesBadFiles()
{
    QFETCH(QString, make);
    QFETCH(QString, message);
    TestDb db;
    QVERIFY(db.session().execute(QStringLiteral("insert into MAKER (MAKER_NAME) values ('Kept')")));
    QTemporaryDir other;
    // In the "none" case nothing is written here and the path leads to no file.
    QString from = other.filePath(QStringLiteral("backup.db"));
    if (make == QLatin1String("text"))
        writeFile(from, "ID,MAKER_NAME\n1,Sega\n");
    else if (make == QLatin1String("damaged")) {
        makeComplete(from);
        QFile f(from);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray data = f.readAll();
        // The first 16 bytes, SQLite's signature, stay as they are; the other 84 of the 100-byte
        // header are spoiled. The file still passes for SQLite by its signature but can't be read,
        // unlike the text file.
        data.replace(16, 84, QByteArray(84, '\xff'));
        // readAll() left the position at the end; without going back, the spoiled bytes would be
        // appended after the good ones.
        f.seek(0);
        f.write(data);
    } else if (make == QLatin1String("foreign")) {
        Session s;
        QVERIFY(s.open(from));
        QVERIFY(s.execute(QStringLiteral("create table NOTES (ID integer, TEXT text)")));
    } else if (make == QLatin1String("nocolumn")) {
        makeComplete(from);
        Session s;
        QVERIFY(s.open(from));
        QVERIFY(s.execute(QStringLiteral("drop index IDX_ORIGIN$COMMENTARY")));
        QVERIFY(s.execute(QStringLiteral("alter table ORIGIN drop column COMMENTARY")));
    } else if (make == QLatin1String("live"))
        from = db.path();
    const QStringList before = db.contents();

    QString safety;
    const BackupOutcome out = restoreDatabase(db.session(), from, &safety);
    QVERIFY(!out.ok());
    QVERIFY2(out.error.contains(message), qPrintable(out.error));
    // The refusal has to come before the safety copy: no path is handed back, and the folder
    // listing below shows no new file.
    QVERIFY(safety.isEmpty());
    QCOMPARE(db.contents(), before);
    QCOMPARE(filesIn(db.dir()), QStringList({QStringLiteral("TESK.db")}));
}

void TestBackup::restoreBringsRowsBack()
{
    TestDb db;
    QVERIFY(db.session().execute(QStringLiteral("insert into MAKER (MAKER_NAME) values ('Sega')")));
    addBoards(db.session(), 50);
    QTemporaryDir other;
    const QString backup = other.filePath(QStringLiteral("TESK-2026-03-05.db"));
    QVERIFY(backupDatabase(db.path(), backup).ok());
    const QStringList saved = db.contents();

    // The live rows are made to differ from the backup, so that the restored state and the safety
    // copy can be told apart.
    QVERIFY(db.session().execute(QStringLiteral("delete from PCB")));
    QVERIFY(db.session().execute(QStringLiteral("update MAKER set MAKER_NAME = 'Changed'")));
    const QStringList changed = db.contents();

    QString safety;
    const QDateTime when(QDate(2026, 3, 6), QTime(9, 0, 0));
    const BackupOutcome out = restoreDatabase(db.session(), backup, &safety, when);
    QVERIFY2(out.ok(), qPrintable(out.error));
    QCOMPARE(db.contents(), saved);
    QCOMPARE(QFileInfo(safety).fileName(), QStringLiteral("TESK-before-restore-2026-03-06-090000.db"));
    // The safety copy holds the rows as they were just before the restore, not those of the
    // backup.
    QCOMPARE(contentsOf(safety), changed);
    // The open session goes on working on the restored file.
    QVERIFY(db.session().execute(QStringLiteral("insert into MAKER (MAKER_NAME) values ('New')")));
    // Each maker has one line starting with "MAKER:" in the saved dump, so the count must be those
    // lines plus the maker just added, whatever rows the file started with.
    QCOMPARE(db.count(QStringLiteral("MAKER")), saved.filter(QStringLiteral("MAKER:")).size() + 1);
    QCOMPARE(integrity(db.path()), QStringLiteral("ok"));
}

void TestBackup::restoreOnLockedFileChangesNothing()
{
    TestDb db;
    QTemporaryDir other;
    const QString backup = other.filePath(QStringLiteral("copy.db"));
    QVERIFY(backupDatabase(db.path(), backup).ok());
    // Added after the backup was made, so a restore that went through in spite of the lock would
    // lose this row and be noticed.
    QVERIFY(db.session().execute(QStringLiteral("insert into MAKER (MAKER_NAME) values ('Sega')")));
    const QStringList before = db.contents();
    {
        // The lock is held only inside this block, so that the comparison after it reads the file
        // unlocked.
        DbLock lock(db.path(), DbLock::Immediate);
        QVERIFY(lock.isHeld());
        const BackupOutcome out = restoreDatabase(db.session(), backup);
        QVERIFY(!out.ok());
        QVERIFY2(out.error.contains(QStringLiteral("locked")), qPrintable(out.error));
    }
    QCOMPARE(db.contents(), before);
}

void TestBackup::restoreCancelledInItsSafetyCopyChangesNothing()
{
    TestDb db;
    QTemporaryDir other;
    const QString backup = other.filePath(QStringLiteral("copy.db"));
    QVERIFY(backupDatabase(db.path(), backup).ok());
    addBoards(db.session(), 3000); // more pages than one copy step takes
    const QStringList before = db.contents();
    QString safety;
    // The callback refuses at its first call, which comes during the safety copy, before the live
    // file is touched.
    const BackupOutcome out = restoreDatabase(db.session(), backup, &safety,
                                              QDateTime::currentDateTime(),
                                              [](int, int) { return false; });
    QVERIFY(out.cancelled);
    // A cancelled safety copy must not be reported as one the user could go back to.
    QVERIFY(safety.isEmpty());
    QCOMPARE(db.contents(), before);
    QCOMPARE(filesIn(db.dir()), QStringList({QStringLiteral("TESK.db")}));
}

void TestBackup::restoredFileThatFailsItsCheckIsPutBack()
{
    TestDb db;
    addBoards(db.session(), 300);
    QTemporaryDir other;
    const QString backup = other.filePath(QStringLiteral("copy.db"));
    QVERIFY(backupDatabase(db.path(), backup).ok());
    // The live file now has fewer boards than the backup, so the check at the end can tell the old
    // content put back from the backup's content left in place.
    QVERIFY(db.session().execute(QStringLiteral("delete from PCB where ID > 10")));
    const QStringList before = db.contents();
    // The disk spoils the file just after it took the copy's content.
    setRestoreStepHook([&db](const char* step) {
        // The hook is called with the name of each step; QByteArray compares the text, where == on
        // two char pointers would compare addresses. The page hit is the middle one, for example
        // page 20 of 40.
        if (QByteArray(step) == "replaced")
            QVERIFY(damagePage(db.path(), pagesOf(db.path()) / 2));
    });
    const BackupOutcome out = restoreDatabase(db.session(), backup);
    // The hook holds a reference to db and would otherwise stay set for later restores. It is
    // cleared before the first check, since a failing check leaves the test at once.
    setRestoreStepHook({});
    QVERIFY(!out.ok());
    // Both halves count: the damage has to be found, and the user has to be told that the earlier
    // content is back.
    QVERIFY2(out.error.contains(QStringLiteral("did not pass the integrity check")) &&
                 out.error.contains(QStringLiteral("was put back")),
             qPrintable(out.error));
    QCOMPARE(db.contents(), before);
    QCOMPARE(integrity(db.path()), QStringLiteral("ok"));
    QCOMPARE(QFileInfo::exists(pendingRestorePath(db.path())), false);
}

void TestBackup::partsOfAKilledCopyGoAtTheNextCopy()
{
    TestDb db;
    QTemporaryDir other;
    const auto make = [&](const QString& name, int minutesAgo) {
        const QString path = other.filePath(name);
        writeFile(path, "SQLite format 3");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The time is set after the content was written, as writing would set it to now again. An
        // age of 60 minutes is 3600 seconds back.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                              QFileDevice::FileModificationTime));
    };
    // What a copy killed an hour ago left, a copy still being written, and the user's own files.
    make(QStringLiteral("TESK-2026-03-05.db.part-Ab12Cd"), 60);
    make(QStringLiteral("TESK-2026-03-05.db.part-Ab12Cd-journal"), 60);
    make(QStringLiteral("TESK-2026-03-05-files.db.pair-Xy34Zw"), 60);
    // Its name has the form of a leftover, but it was changed just now, so it may belong to a copy
    // still running and has to stay.
    make(QStringLiteral("other.db.part-Qr56St"), 0);
    make(QStringLiteral("notes.db"), 60);
    // Old, and with ".part-" in its name, but what follows is not the six-character ending of the
    // leftovers above; it must be kept as the user's own file.
    make(QStringLiteral("notes.db.part-of-it"), 60);

    // The new copy has another name than the leftovers, so the clearing must cover the target's
    // folder and not just parts of the same target.
    const BackupOutcome out = backupDatabase(db.path(), other.filePath(QStringLiteral("copy.db")));
    QVERIFY2(out.ok(), qPrintable(out.error));
    QCOMPARE(filesIn(other.path()),
             QStringList({QStringLiteral("copy.db"), QStringLiteral("notes.db"),
                          QStringLiteral("notes.db.part-of-it"),
                          QStringLiteral("other.db.part-Qr56St")}));
}

void TestBackup::noRoomFailsAsAFullDisk_data()
{
    // Chooses the operation that runs out of room: false copies the live file, true restores a
    // copy over it.
    QTest::addColumn<bool>("restore");
    QTest::newRow("backup") << false;
    QTest::newRow("restore") << true;
}

void TestBackup::noRoomFailsAsAFullDisk()
{
    QFETCH(bool, restore);
    TestDb db;
    addBoards(db.session(), 200);
    QTemporaryDir other;
    const QString copy = other.filePath(QStringLiteral("copy.db"));
    if (restore) {
        // The copy to restore is made while there is still room. Deleting the boards afterwards
        // makes the live file differ from it, so a restore that took effect would show.
        QVERIFY(backupDatabase(db.path(), copy).ok());
        QVERIFY(db.session().execute(QStringLiteral("delete from PCB")));
    }
    const QStringList before = db.contents();
    const QStringList filesBefore = filesIn(db.dir());
    // The folder is empty in the backup case and holds copy.db in the restore case, so one
    // comparison serves both.
    const QStringList otherBefore = filesIn(other.path());
    BackupOutcome out;
    {
        // The fault lasts until the end of this block. The checks that follow open the database
        // again and need it gone, which is why `out` is declared outside.
        FileFault full(FileFault::DiskFull, db.path()); // no file grows past its first kilobyte
        QVERIFY(full.isApplied());
        out = restore ? restoreDatabase(db.session(), copy) : backupDatabase(db.path(), copy);
    }
    QVERIFY(!out.ok());
    // The expected text is built from the program's own template with its ending filled in, so a
    // general write error doesn't pass for a full disk.
    QVERIFY2(out.error.contains(QString::fromLatin1(failureLine::diskFull).arg(QStringLiteral("try again."))),
             qPrintable(out.error));
    QCOMPARE(db.contents(), before);
    // Neither a partial copy nor a safety copy may be left beside the live file.
    QCOMPARE(filesIn(db.dir()), filesBefore);
    QCOMPARE(filesIn(other.path()), otherBefore);
    QCOMPARE(integrity(db.path()), QStringLiteral("ok"));
}

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file and
// not in a header.
QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
