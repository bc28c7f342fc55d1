// "Back up database…" and "Restore from backup…" in the main window's "File" menu.
#include "PageDamage.h"
#include "TestSupport.h"
#include "app/TESK.h"
#include "attachments/AttachmentStore.h"
#include "exchange/BackupPair.h"
#include "reference/MakerNameLookup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
// Finds an entry by its exact label, the "…" character included. The tests trigger the result
// directly, so a label changed in the menu has to be changed here too.
QAction* fileEntry(TESK& w, const QString& text)
{
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == QStringLiteral("File"))
            for (QAction* a : top->menu()->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<none>";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Runs a statement on the file at `path`, on a session of its own.
bool runOn(const QString& path, const QString& sql)
{
    Session s;
    return s.open(path) && s.execute(sql);
}

// "Restore from backup…" of `copy`, OK to the question; what the program said last.
QString restoreThroughMenu(TESK& w, const QString& copy)
{
    // The answers are lined up before the trigger, in the order the dialogs come: the file, the
    // question, the result. The message is read right after trigger() returns, so the whole
    // restore has to run within that call.
    answerFileDialog(copy);
    QString first, said; // the question, or a refusal that comes before it
    answerBox(QMessageBox::Ok, &first);
    answerBox(QMessageBox::Ok, &said);
    fileEntry(w, QStringLiteral("Restore from backup…"))->trigger();
    // A refusal shows a single box and leaves the second answer unused; it is cleared so that it
    // can't answer some later box.
    clearModalAnswers();
    // After a restore `said` holds the closing message. After a refusal it is still empty, and
    // `first` holds the refusal instead of the question.
    return said.isEmpty() ? first : said;
}

// The copy's board and its tree, and one attachment of the board, for the restores below.
void fillInventory(TestDb& db)
{
    QVERIFY(db.session().execute(QStringLiteral("insert into MAKER (ID, MAKER_NAME) values (1, 'Capcom')")));
    QVERIFY(db.session().execute(QStringLiteral("insert into PCB (ID, GAME_ID, TAG) values (1, 1, 'Strider')")));
    // Action 2 hangs below action 1, so the tree has two levels;
    // restoreLeavesOutWhatItDoesNotKnow() later counts on exactly these two rows.
    QVERIFY(db.session().execute(QStringLiteral(
        "insert into PCB_ACTION (ID, PCB_ID, PARENT_ID, COMMENTARY, ACTION_TYPE) values "
        "(1, 1, 0, 'No picture', 0), (2, 1, 1, 'Replaced the cap', 1)")));
    // One transaction for the 398 rows, which SQLite would otherwise commit one by one. At 120
    // characters each they add some 47 KB of text.
    QVERIFY(db.session().begin());
    for (int i = 2; i < 400; ++i) // enough pages that one in the middle is a table's
        QVERIFY(db.session().execute(QStringLiteral("insert into PCB (ID, TAG) values (?, ?)"),
                                     {i, QString(120, QChar(u'a' + i % 26))}));
    QVERIFY(db.session().commit());
    const QString picture = QDir(db.dir()).filePath(QStringLiteral("front.txt"));
    QFile f(picture);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("the front of the board");
    // Closed before add() gets the path, so that the buffered text is in the file by then.
    f.close();
    AttachmentError error;
    QVERIFY2(AttachmentStore::instance().add({1, std::nullopt}, picture, &error),
             qPrintable(error.message));
    // The store is shared through instance(); it is let go here, before the callers copy, damage
    // and hash its files on disk.
    AttachmentStore::resetInstance();
}

// The names of the schema objects of one type ("table", "index", "trigger" or "view"). SQLite
// lists its own internal tables and automatic indexes there as well, so for those two types the
// tests look for a single name and do not compare the whole list.
QStringList schemaOf(TestDb& db, const char* type)
{
    return db.rows(QStringLiteral("select name from sqlite_master where type = ? order by name"),
                   {QString::fromLatin1(type)});
}
} // namespace

// Each test makes its own TestDb and goes through the real menu entries of a TESK window, with the
// dialogs answered in advance. Qt Test runs a slot ending in _data first and then the slot of the
// same name once for each row it added.
class TestBackupMenu : public QObject {
    Q_OBJECT
private slots:
    void backUpThenRestore();
    void restoreOfAForeignFileChangesNothing();
    void restoreRefusesAnUnsafeCopy_data();
    void restoreRefusesAnUnsafeCopy();
    void restoreLeavesOutWhatItDoesNotKnow_data();
    void restoreLeavesOutWhatItDoesNotKnow();
    void restoreOfAWalCopyKeepsTheJournalMode();
};

// The full round trip: back up, change a name, restore, and compare with the contents noted at the
// time of the backup.
void TestBackupMenu::backUpThenRestore()
{
    TestDb db;
    QVERIFY(db.session().execute(QStringLiteral("insert into MAKER (ID, MAKER_NAME) values (1, 'Capcom')")));
    TESK w;
    w.show();
    const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.db"));
    answerFileDialog(copy);
    QString said;
    answerBox(QMessageBox::Ok, &said);
    fileEntry(w, QStringLiteral("Back up database…"))->trigger();
    // Holds only if both the file dialog and the message box really appeared.
    QVERIFY(modalAnswersUsed());
    QVERIFY2(said.contains(QStringLiteral("The database was copied to")), qPrintable(said));
    // Noted between the backup and the update below, so it matches what the copy holds.
    const QStringList saved = db.contents();

    // The games grid has the old name cached; after the restore it reads the name anew.
    QVERIFY(db.session().execute(QStringLiteral("update MAKER set MAKER_NAME = 'Changed' where ID = 1")));
    // This read also puts "Changed" into the lookup's cache. Without it the last check of the test
    // could pass even if a restore left the cache alone.
    QCOMPARE(LookupMAKERIDMAKER_NAME::instance().format(1).toString(), QStringLiteral("Changed"));

    answerFileDialog(copy);
    QString question;
    answerBox(QMessageBox::Ok, &question);
    answerBox(QMessageBox::Ok, &said);
    fileEntry(w, QStringLiteral("Restore from backup…"))->trigger();
    QVERIFY(modalAnswersUsed());
    QVERIFY2(question.contains(QStringLiteral("Replace everything in the open database")),
             qPrintable(question));
    QVERIFY2(said.contains(QStringLiteral("The database was restored from")) &&
                 said.contains(QStringLiteral("TESK-before-restore-")),
             qPrintable(said));
    QCOMPARE(db.contents(), saved);
    QCOMPARE(LookupMAKERIDMAKER_NAME::instance().format(1).toString(), QStringLiteral("Capcom"));
}

// A refusal on the file's structure, which has to come before the question: only one box is
// answered, and it must already carry the refusal.
void TestBackupMenu::restoreOfAForeignFileChangesNothing()
{
    TestDb db;
    const QString foreign = QDir(db.dir()).filePath(QStringLiteral("notes.db"));
    {
        // The block ends this session before the menu opens the same file.
        Session s;
        QVERIFY(s.open(foreign));
        // The table has a name the program knows but lacks MAKER_NAME, so the check must go down
        // to the columns; looking for the table alone would let this file through.
        QVERIFY(s.execute(QStringLiteral("create table MAKER (ID integer, NAME text)")));
    }
    TESK w;
    w.show();
    const QStringList before = db.contents();
    answerFileDialog(foreign);
    QString said;
    answerBox(QMessageBox::Ok, &said);
    fileEntry(w, QStringLiteral("Restore from backup…"))->trigger();
    QVERIFY(modalAnswersUsed());
    QVERIFY2(said.startsWith(QStringLiteral("Nothing was restored.")) &&
                 said.contains(QStringLiteral("column MAKER.MAKER_NAME")),
             qPrintable(said));
    QCOMPARE(db.contents(), before);
    // A refused restore must not leave a copy of the earlier state behind either.
    QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("TESK-before-*")}, QDir::Files), QStringList());
}

// `spoil` picks the branch that alters the copy, `said` is a part of the expected refusal. The two
// damage messages stop at the opening bracket, so the detail after it is left open.
void TestBackupMenu::restoreRefusesAnUnsafeCopy_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("said");
    QTest::newRow("a page in the middle overwritten")
        << "page" << "Nothing was restored: the copy is damaged (";
    QTest::newRow("a page of the attachments overwritten")
        << "companion page" << "Nothing was restored: the copy of the attachments is damaged (";
    QTest::newRow("a known table that is a virtual table")
        << "virtual" << "PCB_TYPE is not a table of stored values";
    QTest::newRow("a known column that is computed")
        << "generated" << "PCB.TAG";
}

// Spoils a good backup in one way, tries to restore it and expects the open database, its
// attachments and the folder's file list to stay exactly as they were.
void TestBackupMenu::restoreRefusesAnUnsafeCopy()
{
    QFETCH(QString, spoil);
    QFETCH(QString, said);
    TestDb db;
    fillInventory(db);
    const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.db"));
    QVERIFY(backupPair(db.path(), copy).ok());
    const QString companionCopy = AttachmentStore::companionPath(copy);
    if (spoil == QLatin1String("page")) {
        QVERIFY(damagePage(copy, pagesOf(copy) / 2));
    } else if (spoil == QLatin1String("companion page")) {
        // Makes sure that the page damaged next lies inside the file.
        QVERIFY(pagesOf(companionCopy) >= 3);
        QVERIFY(damagePage(companionCopy, 2));
    } else if (spoil == QLatin1String("generated")) {
        // SQLite refuses to drop a column that an index uses, so the index goes first.
        QVERIFY(runOn(copy, QStringLiteral("drop index IDX_PCB$TAG")));
        QVERIFY(runOn(copy, QStringLiteral("alter table PCB drop column TAG")));
        // TAG comes back under its old name but computed: board 1 with GAME_ID 1 would read '1x'.
        // A check of column names alone would not notice.
        QVERIFY(runOn(copy, QStringLiteral("alter table PCB add TAG text generated always as (GAME_ID || 'x')")));
    } else {
        QVERIFY(runOn(copy, QStringLiteral("drop table PCB_TYPE")));
        Session s;
        QVERIFY(s.open(copy));
        // An SQLite built without FTS4 can't make this table; the row is then skipped, not failed.
        if (const SqlResult made =
                s.execute(QStringLiteral("create virtual table PCB_TYPE using fts4(ID, LABEL)"));
            !made)
            QSKIP(qPrintable(made.text()));
    }
    // Makes the open database differ from the copy, so that a restore that went through would
    // change the digest. It has to come before the digests are taken.
    QVERIFY(db.session().execute(QStringLiteral("update MAKER set MAKER_NAME = 'Changed'")));
    const QByteArray file = digest(db.path());
    const QByteArray files = digest(AttachmentStore::companionPath(db.path()));
    const QStringList before = QDir(db.dir()).entryList(QDir::Files);

    TESK w;
    w.show();
    const QString message = restoreThroughMenu(w, copy);
    QVERIFY2(message.contains(said), qPrintable(message));
    QCOMPARE(digest(db.path()), file);
    QCOMPARE(digest(AttachmentStore::companionPath(db.path())), files);
    QCOMPARE(QDir(db.dir()).entryList(QDir::Files), before);
}

// The statements of a row run in order on the chosen copy, so an index comes after the column it
// needs. Where a row adds two kinds of object, the parts of the message are checked separately.
void TestBackupMenu::restoreLeavesOutWhatItDoesNotKnow_data()
{
    QTest::addColumn<QString>("file"); // "inventory" or "companion": which copy is changed
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("said"); // parts of the one sentence that says it
    QTest::newRow("a trigger that empties the tree")
        << "inventory"
        << QStringList{QStringLiteral("create trigger WIPE after update on PCB begin delete from "
                                      "PCB_ACTION; update PCB set TAG = 'gone' where ID = new.ID; end")}
        << QStringList{"Left out of the copy, as the program does not use them: 1 trigger(s)."};
    QTest::newRow("a trigger in the attachments")
        << "companion"
        << QStringList{QStringLiteral("create trigger WIPE after update on FILE_LINK begin delete "
                                      "from FILE_LINK; end")}
        << QStringList{"Left out of the copy of the attachments, as the program does not use them: "
                       "1 trigger(s)."};
    QTest::newRow("a view and a table")
        << "inventory"
        << QStringList{QStringLiteral("create view BOARDS as select * from PCB"),
                       QStringLiteral("create table NOTES (ID integer primary key, BODY text)"),
                       QStringLiteral("insert into NOTES (BODY) values ('secret')")}
        << QStringList{"Left out of the copy", "1 view(s)", "1 table(s)."};
    QTest::newRow("a column and an index")
        << "inventory"
        << QStringList{QStringLiteral("alter table PCB add EXTRA text"),
                       QStringLiteral("create index BY_EXTRA on PCB (EXTRA)")}
        << QStringList{"Left out of the copy", "1 index(es)", "1 column(s)."};
}

void TestBackupMenu::restoreLeavesOutWhatItDoesNotKnow()
{
    QFETCH(QString, file);
    QFETCH(QStringList, statements);
    QFETCH(QStringList, said);
    TestDb db;
    fillInventory(db);
    const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.db"));
    QVERIFY(backupPair(db.path(), copy).ok());
    // The backup is a pair of files; the attachments' copy is found from the path of the main one.
    const QString changed = file == QLatin1String("companion") ? AttachmentStore::companionPath(copy) : copy;
    for (const QString& st : statements)
        QVERIFY2(runOn(changed, st), qPrintable(st));
    // Taken from the open database, not the copy: the statements above add only things the program
    // does not know, so the known contents of both are still the same.
    const QStringList saved = db.contents();
    // Gives the restore something to bring back; without it the comparison below would hold even
    // if nothing had been copied.
    QVERIFY(db.session().execute(QStringLiteral("delete from PCB_ACTION")));

    TESK w;
    w.show();
    const QString message = restoreThroughMenu(w, copy);
    QVERIFY2(message.contains(QStringLiteral("The database was restored from")), qPrintable(message));
    for (const QString& part : said)
        QVERIFY2(message.contains(part), qPrintable(message));
    QCOMPARE(db.contents(), saved);
    QCOMPARE(schemaOf(db, "trigger"), QStringList());
    QCOMPARE(schemaOf(db, "view"), QStringList());
    QVERIFY(!schemaOf(db, "table").contains(QStringLiteral("NOTES")));
    QVERIFY(!schemaOf(db, "index").contains(QStringLiteral("BY_EXTRA")));

    // The edits that would have fired what the copy held change only what they change.
    QVERIFY(db.session().execute(QStringLiteral("update PCB set TAG = 'Strider 2' where ID = 1")));
    // With the trigger WIPE carried over, the update above would have left 0 actions and the tag
    // 'gone'.
    QCOMPARE(db.count(QStringLiteral("PCB_ACTION")), 2);
    QCOMPARE(db.value(QStringLiteral("select TAG from PCB where ID = 1")).toString(),
             QStringLiteral("Strider 2"));
    AttachmentStore& files = AttachmentStore::instance();
    const QList<Attachment> links = files.list({1, std::nullopt});
    QCOMPARE(links.size(), 1);
    // The same test for the attachments: a trigger kept on FILE_LINK would empty the list when the
    // caption is written.
    QVERIFY(files.setCaption(links.first().link, QStringLiteral("Front")));
    QCOMPARE(files.list({1, std::nullopt}).size(), 1);
    AttachmentStore::resetInstance();
}

// WAL mode is recorded in the database file itself, so a restore that took over the copy's header
// would switch the open database to it. The test puts only the copy in WAL mode and expects the
// database to stay out of it.
void TestBackupMenu::restoreOfAWalCopyKeepsTheJournalMode()
{
    TestDb db;
    fillInventory(db);
    const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.db"));
    QVERIFY(backupPair(db.path(), copy).ok());
    {
        Session s;
        QVERIFY(s.open(copy));
        Sql q(&s);
        QVERIFY(q.execute(QStringLiteral("pragma journal_mode = wal")) && q.fetch());
        QCOMPARE(q[0].toString(), QStringLiteral("wal"));
    }
    const QStringList saved = db.contents();
    QVERIFY(db.session().execute(QStringLiteral("delete from PCB")));

    TESK w;
    w.show();
    const QString message = restoreThroughMenu(w, copy);
    QVERIFY2(message.contains(QStringLiteral("The database was restored from")), qPrintable(message));
    QCOMPARE(db.contents(), saved);
    // Bytes 18 and 19 of the header say 2 for a file in WAL mode.
    QFile f(db.path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Both bytes are 1 for a rollback journal. read(20).mid(18) leaves just these two.
    QCOMPARE(f.read(20).mid(18), QByteArray("\x01\x01", 2));
    // A new session takes the mode from the file, not from what an earlier connection had set;
    // "delete" is SQLite's default.
    Session other;
    QVERIFY(other.open(db.path()));
    Sql q(&other);
    QVERIFY(q.execute(QStringLiteral("pragma journal_mode")) && q.fetch());
    QCOMPARE(q[0].toString(), QStringLiteral("delete"));
}

// Creates the QApplication that the windows need before it runs the tests.
QTEST_MAIN(TestBackupMenu)
#include "tst_backupmenu.moc"
