// "Back up database…" and "Restore from backup…" in the main window's "File" menu.
#include "TestSupport.h"
#include "app/TESK.h"
#include "reference/MakerNameLookup.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
// Searches only the direct entries of "File" and gives null when none matches. The tests trigger
// the result at once, so the text passed in must equal the entry's text exactly, down to the
// single "…" character.
QAction* fileEntry(TESK& w, const QString& text)
{
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == QStringLiteral("File"))
            for (QAction* a : top->menu()->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

// Call this before triggering the menu entry, because the answer has to be waiting when the file
// dialog comes up. The path is captured by value since the lambda runs after this function has
// returned. QFileDialog::accept is protected, so it is invoked by name through the meta-object.
void answerFileDialog(const QString& path)
{
    whenWindow<QFileDialog>([path](QFileDialog* f) {
        f->selectFile(path);
        QMetaObject::invokeMethod(f, "accept");
    });
}
} // namespace

class TestBackupMenu : public QObject {
    Q_OBJECT
private slots:
    void backUpThenRestore();
    void restoreOfAForeignFileChangesNothing();
};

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
    QVERIFY(modalAnswersUsed());
    QVERIFY2(said.contains(QStringLiteral("The database was copied to")), qPrintable(said));
    // Taken after the backup and before the update below, so it holds what the copy holds: MAKER 1
    // is still "Capcom".
    const QStringList saved = db.contents();

    // The games grid has the old name cached; after the restore it reads the name anew.
    QVERIFY(db.session().execute(QStringLiteral("update MAKER set MAKER_NAME = 'Changed' where ID = 1")));
    QCOMPARE(LookupMAKERIDMAKER_NAME::instance().format(1).toString(), QStringLiteral("Changed"));

    answerFileDialog(copy);
    QString question;
    // The restore shows two boxes, first the question and then the result, and the answers are
    // queued in that order. The second one overwrites the text left in said by the backup.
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

void TestBackupMenu::restoreOfAForeignFileChangesNothing()
{
    TestDb db;
    const QString foreign = QDir(db.dir()).filePath(QStringLiteral("notes.db"));
    {
        // The inner block destroys this session before the window tries to restore from the file.
        // The file has a MAKER table, but with NAME in place of MAKER_NAME, so the refusal must
        // come from looking at columns and not just at table names.
        Session s;
        QVERIFY(s.open(foreign));
        QVERIFY(s.execute(QStringLiteral("create table MAKER (ID integer, NAME text)")));
    }
    TESK w;
    w.show();
    const QStringList before = db.contents();
    answerFileDialog(foreign);
    QString said;
    // One answer is enough here: the refusal comes in place of the question that a usable file
    // brings up.
    answerBox(QMessageBox::Ok, &said);
    fileEntry(w, QStringLiteral("Restore from backup…"))->trigger();
    QVERIFY(modalAnswersUsed());
    QVERIFY2(said.startsWith(QStringLiteral("Nothing was restored.")) &&
                 said.contains(QStringLiteral("column MAKER.MAKER_NAME")),
             qPrintable(said));
    QCOMPARE(db.contents(), before);
    // The refusal must come before the safety copy is made, so no file of the kind named in the
    // other test's message may lie beside the database.
    QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("TESK-before-*")}, QDir::Files), QStringList());
}

QTEST_MAIN(TestBackupMenu)
#include "tst_backupmenu.moc"
