// The inventory and its attachments' companion copied and restored as one pair, through the
// functions and through the "File" menu's commands.
#include "CompanionFault.h"
#include "TestSupport.h"
#include "attachments/AttachmentFiles.h"
#include "attachments/AttachmentStore.h"
#include "exchange/BackupCommands.h"
#include "exchange/BackupPair.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Copies go into the inventory's own folder, so listing that one folder shows the copies as well
// as anything a backup or restore leaves behind.
QString in(const TestDb& db, const QString& name)
{
    return QDir(db.dir()).filePath(name);
}

QString companionOf(const QString& path)
{
    return AttachmentStore::companionPath(path);
}

// The names of the board's own files in the companion of `inventory`, in the order added.
QStringList filesOf(const QString& inventory, RecordId board = 1)
{
    // Opens a store of its own on the path instead of the shared instance, so a copy's or safety
    // copy's companion can be read as well as the open one.
    AttachmentStore store(companionOf(inventory));
    QStringList out;
    AttachmentError error;
    for (const Attachment& a : store.list({board, std::nullopt}, &error))
        out << a.name;
    // A failed read adds an entry, so it can't pass for a companion without files where a test
    // expects an empty list.
    if (!error.isEmpty())
        out << QStringLiteral("<error: %1>").arg(error.message);
    return out;
}

// Adds through the shared store, on board 1, the board filesOf lists by default. The picture is
// first written as a loose file into the inventory's folder, so it shows in listings of that
// folder too.
void attach(TestDb& db, const QString& name)
{
    AttachmentError error;
    QVERIFY2(AttachmentStore::instance().add(
                 {1, std::nullopt},
                 attachmentFiles::write(db.dir(), name, attachmentFiles::picture("PNG", 20, 10)), &error),
             qPrintable(error.message));
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    // The marker can't equal a hex digest, so a companion that vanished between two calls shows up
    // as a change.
    if (!f.open(QIODevice::ReadOnly))
        return "<none>";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// The makers mark a state: "Saved" is added before the copy is made and "Later" after it, so
// contents() tells which of the two the inventory holds.
void addMaker(TestDb& db, const char* name)
{
    QVERIFY(db.session().execute(QStringLiteral("insert into MAKER (MAKER_NAME) values (?)"),
                                 {QString::fromLatin1(name)}));
}
} // namespace

// Each test builds its own TestDb, makes copies beside it, and compares names, contents or digests
// taken before and after the call.
class TestBackupPair : public QObject {
    Q_OBJECT
private slots:
    // The shared store outlives a test function, so it is dropped before and after each one, data
    // rows included; otherwise a test could start with the store of an earlier inventory.
    void init() { AttachmentStore::resetInstance(); }
    void cleanup() { AttachmentStore::resetInstance(); }

    void backupCopiesBoth();
    void backupWithoutCompanion();
    void backupNeverOverwritesTheCompanion_data();
    void backupNeverOverwritesTheCompanion();
    void unusableCompanionMakesNoCopy_data();
    void unusableCompanionMakesNoCopy();
    void restoreBringsBoth();
    void restoreWithoutCompanionCopy();
    void damagedCompanionCopyRestoresNothing();
    void failedInventoryRestorePutsTheCompanionBack();
    void commandAsksBeforeRestoringAlone_data();
    void commandAsksBeforeRestoringAlone();
};

void TestBackupPair::backupCopiesBoth()
{
    TestDb db;
    attach(db, "front.png");
    const QString target = in(db, "copy.db");
    const BackupOutcome out = backupPair(db.path(), target);
    QVERIFY2(out.ok(), qPrintable(out.error));
    QCOMPARE(filesOf(target), QStringList{"front.png"});
    // The name is spelled out here because filesOf derives it by the same rule as the code under
    // test.
    QCOMPARE(QFileInfo(companionOf(target)).fileName(), QStringLiteral("copy-files.db"));
    // No temporary file is left beside them.
    const QStringList left = QDir(db.dir()).entryList({"*.part*", "*.pair*"}, QDir::Files);
    QCOMPARE(left, QStringList{});
}

void TestBackupPair::backupWithoutCompanion()
{
    TestDb db;
    const QString target = in(db, "copy.db");
    // The attachments of an older copy of that name would be taken for this copy's.
    attachmentFiles::write(db.dir(), "copy-files.db", "old");
    const BackupOutcome out = backupPair(db.path(), target);
    QVERIFY2(out.ok(), qPrintable(out.error));
    QVERIFY(QFileInfo::exists(target));
    // The stale file must go although this backup has no attachments to put in its place.
    QVERIFY(!QFileInfo::exists(companionOf(target)));
    QVERIFY(!QFileInfo::exists(companionOf(db.path()))); // nothing was created
}

void TestBackupPair::backupNeverOverwritesTheCompanion_data()
{
    QTest::addColumn<QString>("target");
    // Both rows aim at a file in use: the first would put the inventory's copy over the open
    // companion, the second names the open inventory itself, whose companion path is the open one.
    QTest::newRow("the companion's own name") << "TESK-files.db";
    QTest::newRow("its companion is the inventory") << "TESK.db";
}

void TestBackupPair::backupNeverOverwritesTheCompanion()
{
    QFETCH(QString, target);
    TestDb db;
    attach(db, "front.png");
    const QByteArray before = digest(companionOf(db.path())), inventory = digest(db.path());
    QVERIFY(!backupPair(db.path(), in(db, target)).ok());
    QCOMPARE(digest(companionOf(db.path())), before);
    QCOMPARE(digest(db.path()), inventory);
}

void TestBackupPair::unusableCompanionMakesNoCopy_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("locked") << true;
    QTest::newRow("damaged") << false;
}

void TestBackupPair::unusableCompanionMakesNoCopy()
{
    QFETCH(bool, locked);
    TestDb db;
    attach(db, "front.png");
    // The shared store has just written the companion; it is dropped before the file is locked or
    // damaged beneath it.
    AttachmentStore::resetInstance();
    // Declared in the test's scope so that a lock placed in it lasts until backupPair has been
    // tried.
    std::optional<DbLock> lock;
    QVERIFY(spoilCompanion(companionOf(db.path()), locked, lock));
    const QString target = in(db, "copy.db");
    const BackupOutcome out = backupPair(db.path(), target);
    QVERIFY(!out.ok());
    QVERIFY2(out.error.contains("attachments file"), qPrintable(out.error));
    // The inventory itself could be copied, but a copy without its companion would look like one
    // that never had attachments.
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(companionOf(target)));
    QCOMPARE(QDir(db.dir()).entryList({"*.part*", "*.pair*"}, QDir::Files), QStringList{});
}

void TestBackupPair::restoreBringsBoth()
{
    TestDb db;
    addMaker(db, "Saved");
    attach(db, "saved.png");
    const QString copy = in(db, "copy.db");
    QVERIFY(backupPair(db.path(), copy).ok());
    const QStringList saved = db.contents();
    addMaker(db, "Later");
    attach(db, "later.png");

    RestoredPair kept;
    // A fixed time makes the safety copy's name predictable: 4 March 2026, 05:06:07 becomes
    // "2026-03-04-050607".
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const BackupOutcome out = restorePair(db.session(), copy, false, &kept, when);
    QVERIFY2(out.ok(), qPrintable(out.error));
    QCOMPARE(db.contents(), saved);
    // The shared store reads the restored file.
    AttachmentError error;
    // This store was in use for later.png before the restore, so a count of 2 would mean it still
    // reads the replaced file.
    QCOMPARE(AttachmentStore::instance().list({1, std::nullopt}, &error).size(), 1);
    QCOMPARE(filesOf(db.path()), QStringList{"saved.png"});
    // Both as they were are kept, as a pair of their own.
    QCOMPARE(QFileInfo(kept.safety).fileName(), QStringLiteral("TESK-before-restore-2026-03-04-050607.db"));
    QCOMPARE(kept.companionSafety, companionOf(kept.safety));
    QCOMPARE(filesOf(kept.safety), (QStringList{"saved.png", "later.png"}));
}

void TestBackupPair::restoreWithoutCompanionCopy()
{
    TestDb db;
    addMaker(db, "Saved");
    const QString copy = in(db, "old.db");
    // Nothing is attached yet, so this copy has no companion; later.png then gives the open
    // inventory one.
    QVERIFY(backupPair(db.path(), copy).ok());
    const QStringList saved = db.contents();
    addMaker(db, "Later");
    attach(db, "later.png");
    const QStringList now = db.contents();
    const QByteArray files = digest(companionOf(db.path()));

    // Not without the user's word: nothing changes.
    BackupOutcome out = restorePair(db.session(), copy, false);
    QVERIFY(!out.ok());
    QVERIFY2(out.error.contains("no copy of its attachments"), qPrintable(out.error));
    QCOMPARE(db.contents(), now);
    QCOMPARE(digest(companionOf(db.path())), files);

    // With it, the inventory alone. The open attachments name the keys of the inventory that was
    // replaced, so they go aside as the pair of its safety copy: the restored inventory has none,
    // and no photo shows on a board that merely got the same key.
    RestoredPair kept;
    out = restorePair(db.session(), copy, true, &kept);
    QVERIFY2(out.ok(), qPrintable(out.error));
    QVERIFY(kept.warning.isEmpty());
    QCOMPARE(db.contents(), saved);
    QVERIFY(!QFileInfo::exists(companionOf(db.path())));
    QCOMPARE(kept.companionSafety, companionOf(kept.safety));
    // Equal digests show that the attachments went aside byte for byte.
    QCOMPARE(digest(kept.companionSafety), files);
    QVERIFY(AttachmentStore::instance().list({1, {}}).isEmpty());
}

void TestBackupPair::damagedCompanionCopyRestoresNothing()
{
    TestDb db;
    addMaker(db, "Saved");
    attach(db, "saved.png");
    const QString copy = in(db, "copy.db");
    QVERIFY(backupPair(db.path(), copy).ok());
    {
        QFile f(companionOf(copy));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Keeps the first half and 7 bytes: a companion of 20,480 bytes would end at 10,247. The
        // beginning stays intact, so the damage lies in what is missing.
        QVERIFY(f.resize(f.size() / 2 + 7));
    }
    addMaker(db, "Later");
    AttachmentStore::resetInstance();
    const QStringList now = db.contents();
    const QByteArray files = digest(companionOf(db.path()));
    // Taken after the copy is cut, so an equal list afterwards means the refused restore left no
    // safety copy or temporary file.
    const QStringList before = QDir(db.dir()).entryList(QDir::Files);
    const BackupOutcome out = restorePair(db.session(), copy, false);
    QVERIFY(!out.ok());
    QVERIFY2(out.error.contains("the copy of the attachments is damaged"), qPrintable(out.error));
    QCOMPARE(db.contents(), now);
    QCOMPARE(digest(companionOf(db.path())), files);
    QCOMPARE(QDir(db.dir()).entryList(QDir::Files), before);
}

void TestBackupPair::failedInventoryRestorePutsTheCompanionBack()
{
    TestDb db;
    addMaker(db, "Saved");
    attach(db, "saved.png");
    const QString copy = in(db, "copy.db");
    QVERIFY(backupPair(db.path(), copy).ok());
    attach(db, "later.png");
    AttachmentStore::resetInstance();
    const QStringList now = db.contents();
    // Another program holds the inventory: its content cannot be replaced.
    DbLock lock(db.path(), DbLock::Immediate);
    QVERIFY(lock.isHeld());
    const BackupOutcome out = restorePair(db.session(), copy, false);
    QVERIFY(!out.ok());
    // Released before the contents are compared, so the lock can't disturb that reading.
    lock.release();
    QCOMPARE(db.contents(), now);
    // The copy's companion holds only saved.png, so finding later.png too proves the open
    // companion is the one from before the attempt.
    QCOMPARE(filesOf(db.path()), (QStringList{"saved.png", "later.png"}));
}

void TestBackupPair::commandAsksBeforeRestoringAlone_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancel") << false;
    QTest::newRow("OK") << true;
}

void TestBackupPair::commandAsksBeforeRestoringAlone()
{
    QFETCH(bool, confirm);
    TestDb db;
    addMaker(db, "Saved");
    const QString copy = in(db, "old.db");
    QVERIFY(backupPair(db.path(), copy).ok());
    const QStringList saved = db.contents();
    addMaker(db, "Later");
    attach(db, "later.png");
    const QStringList now = db.contents();
    const QStringList filesBefore = QDir(db.dir()).entryList(QDir::Files);

    QWidget parent;
    parent.show();
    // The answers are queued before the command runs, since it returns only once its dialogs are
    // closed. Cancel takes two, the file dialog and the question; OK takes four, with the replace
    // warning and the final message.
    answerFileDialog(copy);
    QString question, said;
    answerBox(confirm ? QMessageBox::Ok : QMessageBox::Cancel, &question);
    if (confirm) {
        answerBox(QMessageBox::Ok); // "Replace everything …"
        answerBox(QMessageBox::Ok, &said);
    }
    QCOMPARE(RestoreFromBackup(db.session(), &parent), confirm);
    // Fails if a queued answer was left over, which ties the number of dialogs to the path taken.
    QVERIFY(modalAnswersUsed());
    QVERIFY2(question.contains("has no copy of the attachments"), qPrintable(question));
    QCOMPARE(db.contents(), confirm ? saved : now);
    // After OK the list is empty because later.png went aside with the safety copy; after Cancel
    // it is still there.
    QCOMPARE(filesOf(db.path()), confirm ? QStringList{} : QStringList{"later.png"});
    if (!confirm)
        QCOMPARE(QDir(db.dir()).entryList(QDir::Files), filesBefore);
    else
        QVERIFY2(said.contains("The database was restored from") &&
                     said.contains("Its attachments as they were before are kept in"),
                 qPrintable(said));
}

QTEST_MAIN(TestBackupPair)
#include "tst_backuppair.moc"
