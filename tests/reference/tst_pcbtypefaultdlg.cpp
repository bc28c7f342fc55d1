// The board types and fault kinds editors: two windows of the same shape around the SQL-bound
// grid, each case run on both.

#include "RefWindows.h"
#include "support/DatabaseErrorAnswer.h"
#include "support/DbLock.h"
#include "support/InPlaceGrid.h"
#include "widgets/SqlArray.h"

#include <QMenu>
#include <memory>

namespace {
// Every kind other than "type" falls through to the fault table, so a misspelt kind in a data row
// would run the fault case rather than stop.
QString tableOf(const QString& kind)
{
    return kind == u"type" ? QStringLiteral("PCB_TYPE") : QStringLiteral("PCB_FAULT");
}

// One of the two windows ("type" or "fault"), shown, with its grid and its table.
struct Window : InPlaceGrid {
    // A copy of the base's pointer under the name the cases use. The base is constructed before
    // this initialiser runs, and a later change of edit would not be followed.
    QLineEdit* labelEdit = edit;
    // Goes into statements by concatenation, because SQL lets values be bound but not table names.
    QString table;

    // The cases send real key presses and clicks, so the window is already shown when the
    // constructor returns.
    explicit Window(const QString& kind) : InPlaceGrid(tableOf(kind)), table(tableOf(kind))
    {
        showExposed(*dlg);
    }
    // Takes the labels from the grid, in the order it shows them, not from the database. The label
    // is column 1 for get(), although the view has a single column whose header is section 0.
    QStringList labels() const
    {
        QStringList out;
        for (int r = 0; r < grid->count(); ++r)
            out << grid->get(r, 1).toString();
        return out;
    }
    // Gives -1 when the grid holds no such label, which deleteUnusedRowAsks() uses to see that a
    // row has gone. With equal labels the first one counts.
    int row(const QString& label) const { return labels().indexOf(label); }
};

// Reads the table itself, past the grid, so a case can tell what was stored from what is
// displayed. Ordering by ID makes two snapshots comparable whatever the labels are; a row looks
// like "2=Bootleg". A failed query gives an empty string, as an empty table does.
QString labelsOf(TestDb& db, const QString& table)
{
    Sql q(&db.session());
    if (!q.execute("select ID, LABEL from " + table + " order by ID"))
        return {};
    QStringList out;
    while (q.fetch())
        out << q[0].toString() + "=" + q[1].toString();
    return out.join(',');
}

// Has to be the first column added: the data rows stream their values by position, with the kind
// in front.
void addKindColumn()
{
    QTest::addColumn<QString>("kind");
}
} // namespace

// Drives the two label editors with keys, menu entries and answered message boxes. Each case makes
// its own TestDb, opens a Window for the kind in its data row, acts on the grid, and then compares
// the grid with the table, since either could be right while the other is not. Message boxes are
// answered by something arranged before the action that opens them, and the cases on deleting
// check afterwards that the answer was really used.
class TestPcbTypeFaultDlg : public QObject {
    Q_OBJECT
private slots:
    void setUp_data();
    void setUp();
    void insertTakesNextId_data();
    void insertTakesNextId();
    // The column comes before the rows, because Qt Test needs the columns known when a row is
    // filled.
    void escapeAddsNothing_data() { addKindColumn(); rowsForBoth(); }
    void escapeAddsNothing();
    void rename_data() { addKindColumn(); rowsForBoth(); }
    void rename();
    void deleteRowInUse_data();
    void deleteRowInUse();
    void deleteUnusedRowAsks_data();
    void deleteUnusedRowAsks();
    void failingWriteChangesNothing_data();
    void failingWriteChangesNothing();

private:
    // For cases whose only column is the kind. It adds no column itself, so the caller does that
    // first.
    static void rowsForBoth()
    {
        QTest::newRow("types") << "type";
        QTest::newRow("faults") << "fault";
    }
};

void TestPcbTypeFaultDlg::setUp_data()
{
    addKindColumn();
    QTest::addColumn<QString>("title");
    // Listed as the window sorts them, by label and not by ID: "Bootleg" comes first although its
    // ID is 2.
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("types") << "type" << "PCB Type"
                           << QStringList({"Bootleg", "Conversion", "Original"});
    QTest::newRow("faults") << "fault" << "PCB Fault"
                            << QStringList({"Controls", "Doesn't boot", "Graphics", "Logical",
                                            "Other", "Sound"});
}

// An ordinary case with data rows. Qt Test treats init and cleanup specially, but not this name,
// so it does not run before the other cases.
void TestPcbTypeFaultDlg::setUp()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);

    TestDb db;
    // Started before the window is constructed, so that the statement filling the grid is in the
    // trace. The comparison below also proves that opening sends nothing else.
    db.startTrace();
    Window w(kind);
    if (onFile()) // a server is told where NULLs go
        QCOMPARE(db.trace(), QStringList({"select ID, LABEL from " + w.table + " order by LABEL"}));
    QCOMPARE(w.dlg->windowTitle(), title);
    QCOMPARE(w.grid->columnCount(), 1);
    QCOMPARE(w.grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Label"));
    QCOMPARE(w.labels(), labels);
    // The keys are the rows' IDs.
    QCOMPARE(w.grid->key(w.row(labels.first())).toInt(),
             db.value("select ID from " + w.table + " where LABEL = ?", {labels.first()}).toInt());

    // The tab is part of the entry's text; Qt shows what follows it as the shortcut. Cases that
    // pick the entry have to give the text in full, tab included.
    QCOMPARE(menuTexts(w.grid, false),
             QStringList({"Insert record", "Edit record", "Delete record\tDelete"}));
    // Without a cursor there is no row to act on. The menu is built again afterwards, because the
    // entries get their enabled state when it is built.
    w.grid->clearCursor();
    QMenu m;
    w.grid->buildMenu(m);
    const QList<QAction*> entries = m.actions();
    QVERIFY(entries[0]->isEnabled());
    QVERIFY(!entries[1]->isEnabled()); // no row selected
    QVERIFY(!entries[2]->isEnabled());
    QTest::keyClick(w.grid, Qt::Key_Delete); // nothing to delete, nothing asked
    QCOMPARE(w.grid->count(), labels.size());

    auto* close = w.dlg->findChild<QPushButton*>("BTN_Close");
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QTest::mouseClick(close, Qt::LeftButton);
    // Close ends the dialog with a code of its own, which differs from both QDialog::Accepted (1)
    // and QDialog::Rejected (0).
    QCOMPARE(w.dlg->result(), 999);
}

void TestPcbTypeFaultDlg::insertTakesNextId_data()
{
    // Both ways of starting an insert are crossed with both windows, as the menu entry and the key
    // have to lead to the same edit.
    addKindColumn();
    QTest::addColumn<QString>("how");
    QTest::newRow("type, menu") << "type" << "menu";
    QTest::newRow("type, Insert key") << "type" << "key";
    QTest::newRow("fault, menu") << "fault" << "menu";
    QTest::newRow("fault, Insert key") << "fault" << "key";
}

// Follows one insert from the key or menu to the stored row, and checks the ID, the label and the
// place in the grid.
void TestPcbTypeFaultDlg::insertTakesNextId()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);

    TestDb db;
    const QString table = kind == "type" ? "PCB_TYPE" : "PCB_FAULT";
    // A gap below the largest ID: the new row takes one more than the largest.
    QVERIFY(db.session().execute("insert into " + table + " (ID, LABEL) values (10, 'Ten')"));
    // Now 2 is free and 10 is the largest ID. A new row numbered 2 would mean the gap was filled;
    // the expected one is 10 + 1 = 11.
    QVERIFY(db.session().execute("delete from " + table + " where ID = 2"));
    db.keysWritten();
    Window w(kind);
    // Counted after the two changes above, so it includes "Ten" and no longer the deleted row.
    const int before = w.grid->count();
    if (how == "menu")
        menuEntry(w.grid, "Insert record", true);
    else
        QTest::keyClick(w.grid, Qt::Key_Insert);
    QVERIFY(w.grid->isInsert());
    // The apostrophe would end a quoted SQL string and the two dashes would start a comment, so
    // this label comes back unchanged only if it is passed as a value.
    const QString label = QStringLiteral("O'Neil \"board\"; --");
    QTest::keyClicks(w.labelEdit, label);
    // Started after the typing, so the trace holds what Return sends to store the row.
    db.startTrace();
    QTest::keyClick(w.labelEdit, Qt::Key_Return);
    // A closed edit means the row was accepted; after a failed write it stays open, as
    // failingWriteChangesNothing() checks.
    QVERIFY(!w.grid->isEdit());

    QVERIFY(!db.trace().join('\n').contains("O'Neil")); // bound as a parameter
    QCOMPARE(db.value("select LABEL from " + table + " where ID = 11").toString(), label);
    QCOMPARE(db.count(table), before + 1);
    QCOMPARE(w.grid->count(), before + 1);
    // Rows count from 0, so the old count is the index of the row added at the end. The new row
    // stays there instead of moving to its place by label.
    QCOMPARE(w.grid->key(before).toInt(), 11);
    QCOMPARE(w.grid->get(before, 1).toString(), label);
}

void TestPcbTypeFaultDlg::escapeAddsNothing()
{
    QFETCH(QString, kind);

    TestDb db;
    Window w(kind);
    const QString before = labelsOf(db, w.table);
    const int rows = w.grid->count();
    QTest::keyClick(w.grid, Qt::Key_Insert);
    // Some text is typed first, so that Escape has something to discard.
    QTest::keyClicks(w.labelEdit, "Never");
    QTest::keyClick(w.labelEdit, Qt::Key_Escape);
    QVERIFY(!w.grid->isEdit());
    // The grid must lose the row it opened for the insert, and the table must be as before.
    QCOMPARE(w.grid->count(), rows);
    QCOMPARE(labelsOf(db, w.table), before);
}

// Renames the first row to a label that sorts behind all the others, which shows whether and when
// the order changes.
void TestPcbTypeFaultDlg::rename()
{
    QFETCH(QString, kind);

    TestDb db;
    Window w(kind);
    const int row = 0;
    // Taken before the edit, so the lookup below proves that the same record was changed and not
    // replaced by a new one.
    const int id = w.grid->key(row).toInt();
    w.grid->setCursor(row);
    menuEntry(w.grid, "Edit record", true);
    QVERIFY(w.grid->isEdit());
    // Replaces the whole label; typed keys could be added to the text already there.
    w.labelEdit->setText("Zebra");
    QTest::keyClick(w.labelEdit, Qt::Key_Return);
    QCOMPARE(db.value("select LABEL from " + w.table + " where ID = ?", {id}).toString(),
             QStringLiteral("Zebra"));
    // Not sorted again until the window is next opened.
    QCOMPARE(w.grid->get(row, 1).toString(), QStringLiteral("Zebra"));
    // A second window fills its grid from the table again. The row that was first is now last,
    // behind "Original" or "Sound".
    Window again(kind);
    QCOMPARE(again.labels().last(), QStringLiteral("Zebra"));
}

void TestPcbTypeFaultDlg::deleteRowInUse_data()
{
    addKindColumn();
    QTest::addColumn<QString>("column");
    // A QVariant, because a board refers to its type by number but keeps its faults as text.
    QTest::addColumn<QVariant>("boardValue");
    QTest::addColumn<QString>("label"); // the row the user deletes
    QTest::addColumn<QString>("how");

    // "Bootleg" is type 2; "Graphics" is fault 3.
    QTest::newRow("type, menu") << "type" << "PCB_TYPE_ID" << QVariant(2) << "Bootleg" << "menu";
    QTest::newRow("type, Delete key") << "type" << "PCB_TYPE_ID" << QVariant(2) << "Bootleg"
                                      << "key";
    // The fault text is a run of entries, each a fault ID, a colon, 1 for shown or 0 for not
    // shown, and a semicolon. "3:1;1:0;" therefore shows fault 3 and not fault 1, and only a shown
    // fault counts as in use. The next row puts the entry for fault 3 second, since it has to be
    // found in any position.
    QTest::newRow("fault shown first") << "fault" << "PCB_FAULT_OPTION" << QVariant("3:1;1:0;")
                                       << "Graphics" << "menu";
    QTest::newRow("fault shown later, Delete key")
        << "fault" << "PCB_FAULT_OPTION" << QVariant("2:0;3:1;") << "Graphics" << "key";
}

// The refusal has to come before any question, and must leave both the grid and the table as they
// were.
void TestPcbTypeFaultDlg::deleteRowInUse()
{
    QFETCH(QString, kind);
    QFETCH(QString, column);
    QFETCH(QVariant, boardValue);
    QFETCH(QString, label);
    QFETCH(QString, how);

    TestDb db;
    // One insert serves both kinds: the column name is part of the statement and the value is
    // bound. The board is there before the deletion is tried, so the check has something to find.
    QVERIFY(db.session().execute("insert into PCB (" + column + ") values (?)", {boardValue}));
    Window w(kind);
    const QString before = labelsOf(db, w.table);
    const int rows = w.grid->count();
    w.grid->setCursor(w.row(label));

    QString message;
    // Arranged before the key or menu entry, because a modal box holds up the call that opens it
    // until it is answered.
    answerBox(QMessageBox::Ok, &message); // the only box: no question follows
    if (how == "menu")
        menuEntry(w.grid, "Delete record\tDelete", true);
    else
        QTest::keyClick(w.grid, Qt::Key_Delete);
    // Shows that a box did appear; without this, a deletion refused in silence would only show up
    // as an empty message.
    QVERIFY(modalAnswersUsed());
    QCOMPARE(message, QStringLiteral("Entry can't be deleted, at least one record is using it."));
    QCOMPARE(w.grid->count(), rows);
    QCOMPARE(labelsOf(db, w.table), before);
}

void TestPcbTypeFaultDlg::deleteUnusedRowAsks_data()
{
    addKindColumn();
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("boardValue");
    QTest::addColumn<bool>("ok");

    // Boards that do not use "Bootleg" (type 2) or "Graphics" (fault 3).
    QTest::newRow("type, cancel") << "type" << "PCB_TYPE_ID" << QVariant(1) << false;
    QTest::newRow("type, OK") << "type" << "PCB_TYPE_ID" << QVariant(1) << true;
    // Fault 3 has an entry but is not shown, while the board does show another fault. Neither may
    // count as a use of fault 3.
    QTest::newRow("fault not shown, cancel")
        << "fault" << "PCB_FAULT_OPTION" << QVariant("3:0;1:1;") << false;
    // "13:1;" ends in "3:1;", so a search for that text alone would take fault 13 for fault 3 and
    // refuse the deletion.
    QTest::newRow("fault not shown, OK")
        << "fault" << "PCB_FAULT_OPTION" << QVariant("3:0;13:1;") << true;
}

// The counterpart of deleteRowInUse(): with no board using the row the user is asked, and the
// answer decides.
void TestPcbTypeFaultDlg::deleteUnusedRowAsks()
{
    QFETCH(QString, kind);
    QFETCH(QString, column);
    QFETCH(QVariant, boardValue);
    QFETCH(bool, ok);

    TestDb db;
    QVERIFY(db.session().execute("insert into PCB (" + column + ") values (?)", {boardValue}));
    Window w(kind);
    const QString label = kind == "type" ? "Bootleg" : "Graphics";
    // Has to be the ID that belongs to the label chosen above, since the row is picked by label
    // but looked up in the table by ID.
    const int id = kind == "type" ? 2 : 3;
    const int rows = w.grid->count();
    w.grid->setCursor(w.row(label));

    QString question;
    answerBox(ok ? QMessageBox::Ok : QMessageBox::Cancel, &question);
    QTest::keyClick(w.grid, Qt::Key_Delete);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(question, QStringLiteral("Do you really want to delete the selected record ?"));
    // Counts the one record instead of comparing snapshots: 1 is left after Cancel, 0 after OK.
    const int left = db.value("select count(*) from " + w.table + " where ID = ?", {id}).toInt();
    QCOMPARE(left, ok ? 0 : 1);
    QCOMPARE(w.grid->count(), ok ? rows - 1 : rows);
    // After OK the label is no longer in the grid and row() gives -1; after Cancel it is still
    // found.
    QCOMPARE(w.row(label) < 0, ok);
}

void TestPcbTypeFaultDlg::failingWriteChangesNothing_data()
{
    addKindColumn();
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    // Two kinds with three actions each make six data rows. addRow() is used because it can format
    // the kind into the row's name.
    for (const char* kind : {"type", "fault"}) {
        QTest::addRow("%s, insert", kind) << kind << "insert" << "Can't insert record.";
        QTest::addRow("%s, rename", kind) << kind << "rename" << "Can't update record.";
        QTest::addRow("%s, delete", kind) << kind << "delete" << "Can't delete record.";
    }
}

void TestPcbTypeFaultDlg::failingWriteChangesNothing()
{
    // The writes are made to fail by locking the database by its path, which only makes sense for
    // a database kept in a file.
    FILE_ONLY("a second connection locks the file");
    QFETCH(QString, kind);
    QFETCH(QString, action);
    QFETCH(QString, message);

    TestDb db;
    Window w(kind);
    const QString before = labelsOf(db, w.table);
    const int rows = w.grid->count();
    DatabaseErrorSeen seen;
    {
        // Held for this block only, so the table can be read again below. The window and the first
        // snapshot come before it for the same reason.
        DbLock lock(db.path());
        QVERIFY(lock.isHeld());
        // Arranged while nothing has failed yet, because the error box may open during the key
        // press itself.
        answerDatabaseError(&seen);
        if (action == "insert") {
            QTest::keyClick(w.grid, Qt::Key_Insert);
            QTest::keyClicks(w.labelEdit, "New");
            QTest::keyClick(w.labelEdit, Qt::Key_Return);
        } else if (action == "rename") {
            w.grid->setCursor(0);
            menuEntry(w.grid, "Edit record", true);
            w.labelEdit->setText("Renamed");
            QTest::keyClick(w.labelEdit, Qt::Key_Return);
        } else {
            w.grid->setCursor(0);
            answerBox(QMessageBox::Ok); // the question, should the check get that far
            QTest::keyClick(w.grid, Qt::Key_Delete);
        }
        // The box may come some time after the key press, so up to 5 seconds are allowed. A title
        // being filled in is the sign that it was seen.
        QVERIFY(QTest::qWaitFor([&] { return !seen.title.isEmpty(); }, 5000));
        // In the delete case the answer to the question may not have been needed. It is dropped
        // here so that it cannot answer a box of a later case.
        clearModalAnswers();
    }
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, message);
    QCOMPARE(labelsOf(db, w.table), before);
    // A deletion has no edit to keep open, so the number of rows is compared instead.
    if (action == "delete")
        QCOMPARE(w.grid->count(), rows);
    else
        QVERIFY(w.grid->isEdit()); // the edit stays open for another try
}

TESK_TEST_MAIN_ON_BOTH(TestPcbTypeFaultDlg)
#include "tst_pcbtypefaultdlg.moc"
