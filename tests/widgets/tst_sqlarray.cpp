/*
 * Drives a SqlArray grid against a test database with key presses, clicks and answered message
 * boxes, then compares the SQL that was sent, the rows in the grid and the rows in the tables. The
 * window structs query in their constructors and are handed no database, so a TestDb has to exist
 * before one is built. Statement recording starts at startTrace(), and where it stands decides
 * whether the loading select is part of the expected trace. The last test needs no database: it
 * feeds value lists straight to the function that picks the columns to write.
 */
#include "db/Ids.h"
#include "support/DatabaseErrorAnswer.h"
#include "support/DbLock.h"
#include "support/TestSupport.h"
#include "widgets/AttrText.h"
#include "widgets/SqlArray.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {
// The games editor's grid: GAME with both columns edited in place, not sorted.
struct GamesWindow {
    // Members are destroyed in reverse order, so the grid, a child of this window, is gone before
    // the window deletes its remaining children. It also has to exist before the grid takes its
    // address.
    QWidget window;
    SqlArray grid{&window};
    QLineEdit maker, name;

    GamesWindow()
    {
        // The table and the columns have to be known before query(), which builds its select from
        // them.
        grid.setTable(GAME);
        grid.addColumn(MAKER_ID, QStringLiteral("Manufacturer")).edit(&maker);
        grid.addColumn(GAME_NAME, QStringLiteral("Game name")).edit(&name);
        grid.query();
        window.show();
    }
};

// The types editor's grid: PCB_TYPE with its label edited in place.
struct TypesWindow {
    QWidget window;
    // Grid and editor live on the heap as children of the window, which deletes them.
    SqlArray* grid = new SqlArray(&window);
    QLineEdit* labelEdit = new QLineEdit(&window);

    TypesWindow()
    {
        // The grid needs a real area, because insertTakesTheNewKey clicks at the centre of a row.
        window.resize(300, 240);
        grid->setGeometry(0, 0, 300, 240);
        grid->setTable(PCB_TYPE);
        grid->addColumn(LABEL, QStringLiteral("Label")).edit(labelEdit);
        grid->setOrderBy(LABEL);
        // GamesWindow does without this call and the next; the tests of the standard menu and of
        // the Insert and Delete keys use this window.
        grid->appending();
        grid->removing();
        grid->query();
        window.show();
        // setFocus() gives a widget the keyboard focus only while its window is active.
        QApplication::setActiveWindow(&window);
    }
    // Reads the labels in grid order. Position 0 of a row is the key, so the label is at 1.
    QStringList labels() const
    {
        QStringList out;
        for (int r = 0; r < grid->count(); ++r)
            out << grid->get(r, 1).toString();
        return out;
    }
    // Replaces the whole text of the open editor, then ends the edit: Return accepts it, Escape
    // drops it.
    void type(const QString& text, int key = Qt::Key_Return)
    {
        labelEdit->setText(text);
        QTest::keyClick(labelEdit, Qt::Key(key));
    }
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself but supplies the rows for the test of the same name.
class TestSqlArray : public QObject {
    Q_OBJECT
private slots:
    void queryLoadsInOrder();
    void standardMenu();
    void insertTakesTheNewKey();
    void escapeDropsTheNewRow();
    void changeUpdatesChangedColumnsOnly();
    void unchangedEditSendsNothing();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void failingWrite_data();
    void failingWrite();
    void replacedMenu();
    void changedColumns_data();
    void changedColumns();
};

void TestSqlArray::queryLoadsInOrder()
{
    TestDb db;
    // Recording starts before the window is built, so that the select sent by its constructor is
    // seen.
    db.startTrace();
    TypesWindow w;
    // ID was never added as a column; the grid selects it in front of the others to know each
    // row's key.
    QCOMPARE(db.trace(),
             QStringList{QStringLiteral("select ID, LABEL from PCB_TYPE order by LABEL")});
    // A new TestDb holds these three types. The row numbers and counts in the later tests rest on
    // that.
    QCOMPARE(w.labels(),
             (QStringList{QStringLiteral("Bootleg"), QStringLiteral("Conversion"),
                          QStringLiteral("Original")}));
    // The labels differ, so looking up the ID by label shows that each key stayed with its own row
    // through the sort.
    for (int r = 0; r < w.grid->count(); ++r)
        QCOMPARE(w.grid->key(r),
                 db.value(QStringLiteral("select ID from PCB_TYPE where LABEL = ?"),
                          {w.grid->get(r, 1)}));
    // No name was set for the rows; the menu texts and error messages expected further down
    // contain this default word.
    QCOMPARE(w.grid->rowName(), QStringLiteral("record"));
    // A query again replaces the rows.
    w.grid->query();
    QCOMPARE(w.grid->count(), 3);
}

void TestSqlArray::standardMenu()
{
    TestDb db;
    TypesWindow w;
    // Without a current row there is nothing to edit or delete, so only the insert action may be
    // enabled.
    w.grid->clearCursor();
    QMenu menu;
    w.grid->buildMenu(menu);
    QStringList texts;
    QList<bool> enabled;
    for (QAction* a : menu.actions()) {
        texts << a->text();
        enabled << a->isEnabled();
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("Insert record"), QStringLiteral("Edit record"),
                                 QStringLiteral("Delete record\tDelete")}));
    QCOMPARE(enabled, (QList<bool>{true, false, false}));
    w.grid->setCursor(0);
    // A fresh menu, so that the loop sees just the actions built while row 0 is current.
    QMenu again;
    w.grid->buildMenu(again);
    for (QAction* a : again.actions())
        QVERIFY(a->isEnabled());
}

void TestSqlArray::insertTakesTheNewKey()
{
    TestDb db;
    TypesWindow w;
    // Has to be read before the insert: if the largest ID is 3, this gives 4, but after the insert
    // it would give 5.
    const qlonglong next = db.value(QStringLiteral("select max(ID) + 1 from PCB_TYPE")).toLongLong();
    db.startTrace();
    QVERIFY(w.grid->startInsert());
    QVERIFY(w.grid->isInsert());
    // The loaded rows are 0 to 2, so the new one is appended as row 3 and becomes current.
    QCOMPARE(w.grid->cursor(), 3);
    QVERIFY(db.trace().isEmpty()); // nothing is written before the row is accepted
    w.type(QStringLiteral("Prototype"));
    QVERIFY(!w.grid->isEdit());
    QCOMPARE(db.trace(), (QStringList{QStringLiteral("begin"),
                                      QStringLiteral("insert into PCB_TYPE(LABEL) values (?)"),
                                      QStringLiteral("commit")}));
    // The trace above has no select after the insert, so the grid got this key without reading the
    // table again.
    QCOMPARE(w.grid->key(3).toLongLong(), next);
    QCOMPARE(db.value(QStringLiteral("select LABEL from PCB_TYPE where ID = ?"), {next}),
             QVariant(QStringLiteral("Prototype")));

    // Leaving the new row by a click on another row writes it too; an empty label is NULL.
    w.grid->startInsert();
    // visualRect() answers in viewport coordinates, so the click has to go to the viewport and not
    // to the grid.
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {},
                      w.grid->visualRect(w.grid->model()->index(0, 0)).center());
    QVERIFY(!w.grid->isEdit());
    // Three rows at the start, one accepted with Return and one by the click.
    QCOMPARE(db.count(QStringLiteral("PCB_TYPE")), 5);
    QCOMPARE(db.value(QStringLiteral("select count(*) from PCB_TYPE where LABEL is null")),
             QVariant(1));
}

void TestSqlArray::escapeDropsTheNewRow()
{
    TestDb db;
    TypesWindow w;
    db.startTrace();
    w.grid->setFocus();
    // The key goes to the grid to open the row; the Escape below goes to the label editor, where
    // the typing happens.
    QTest::keyClick(w.grid, Qt::Key_Insert);
    QVERIFY(w.grid->isInsert());
    w.type(QStringLiteral("never"), Qt::Key_Escape);
    QVERIFY(!w.grid->isEdit());
    QCOMPARE(w.grid->count(), 3);
    // The dropped row existed in the grid alone, so there is neither an insert nor a delete to
    // send.
    QVERIFY(db.trace().isEmpty());
    QCOMPARE(db.count(QStringLiteral("PCB_TYPE")), 3);
}

void TestSqlArray::changeUpdatesChangedColumnsOnly()
{
    TestDb db;
    // Two bound columns: a change of one updates that one alone, by key.
    QVERIFY(db.session().execute(
        QStringLiteral("insert into MAKER(ID, MAKER_NAME) values (1, 'Sega')")));
    QVERIFY(db.session().execute(
        QStringLiteral("insert into GAME(ID, MAKER_ID, GAME_NAME) values (5, 1, 'Outrun')")));
    GamesWindow games;
    SqlArray& grid = games.grid;
    QLineEdit& maker = games.maker;
    QLineEdit& name = games.name;
    QCOMPARE(grid.count(), 1);

    db.startTrace();
    QVERIFY(grid.startEdit(0));
    // The number 1 is shown as the text "1" and comes back as text. It has to count as unchanged,
    // or MAKER_ID would turn up in the update below.
    QCOMPARE(maker.text(), QStringLiteral("1"));
    QCOMPARE(name.text(), QStringLiteral("Outrun"));
    name.setText(QStringLiteral("Out Run"));
    QVERIFY(grid.accept());
    // The row is read again inside the transaction: it must still hold what the grid shows.
    QCOMPARE(db.trace(),
             (QStringList{QStringLiteral("begin"),
                          QStringLiteral("select MAKER_ID, GAME_NAME from GAME where ID = ?"),
                          QStringLiteral("update GAME set GAME_NAME = ? where ID = ?"),
                          QStringLiteral("commit")}));
    QCOMPARE(db.value(QStringLiteral("select GAME_NAME from GAME where ID = 5")),
             QVariant(QStringLiteral("Out Run")));

    // A changed type-label in the types grid is stored as typed.
    TypesWindow w;
    // The key is taken before the edit so that the stored row can be found without relying on its
    // label.
    const QVariant key = w.grid->key(0);
    w.grid->startEdit(0);
    w.type(QStringLiteral("Bootleg copy"));
    QCOMPARE(db.value(QStringLiteral("select LABEL from PCB_TYPE where ID = ?"), {key}),
             QVariant(QStringLiteral("Bootleg copy")));
    QCOMPARE(w.grid->get(0, 1), QVariant(QStringLiteral("Bootleg copy"))); // not re-sorted
}

void TestSqlArray::unchangedEditSendsNothing()
{
    TestDb db;
    QVERIFY(
        db.session().execute(QStringLiteral("insert into GAME(ID, MAKER_ID, GAME_NAME) values (5, "
                                            "NULL, NULL)")));
    GamesWindow games;
    SqlArray& grid = games.grid;
    db.startTrace();
    // NULLs come back from the editors as empty texts: still unchanged.
    grid.startEdit(0);
    // accept() also succeeds when there is nothing to write.
    QVERIFY(grid.accept());
    TypesWindow w;
    // Drops the select that building the window has just sent, so the check at the end sees the
    // label edit alone.
    db.clearTrace();
    w.grid->startEdit(1);
    w.type(w.labelEdit->text());
    QVERIFY(!w.grid->isEdit());
    // Not even a begin is expected: without a changed column no transaction is opened. On failure
    // the recorded statements are printed.
    QVERIFY2(db.trace().isEmpty(), qPrintable(db.trace().join(QLatin1Char('|'))));
}

void TestSqlArray::removeAsksFirst_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel keeps the row") << false;
    QTest::newRow("OK deletes it") << true;
}

void TestSqlArray::removeAsksFirst()
{
    QFETCH(bool, ok);
    TestDb db;
    TypesWindow w;
    w.grid->setCursor(1);
    const QVariant key = w.grid->key(1);
    db.startTrace();
    QString asked;
    // The answer has to be set up first, because the box is modal and the key click does not
    // return until it is closed.
    answerBox(ok ? QMessageBox::Ok : QMessageBox::Cancel, &asked);
    w.grid->setFocus();
    QTest::keyClick(w.grid, Qt::Key_Delete);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(asked, QStringLiteral("Do you really want to delete the selected record ?"));
    // After Cancel the trace is empty, so the question comes before the transaction begins.
    QCOMPARE(db.trace(), ok ? (QStringList{QStringLiteral("begin"),
                                           QStringLiteral("delete from PCB_TYPE where ID = ?"),
                                           QStringLiteral("commit")})
                            : QStringList());
    QCOMPARE(w.grid->count(), ok ? 2 : 3);
    QCOMPARE(db.count(QStringLiteral("PCB_TYPE")), ok ? 2 : 3);
    // Searches by key, not by row number: once row 1 of Bootleg, Conversion, Original is deleted,
    // Original moves up to row 1. find() gives a negative number for a key that is gone.
    QCOMPARE(w.grid->find(key) < 0, ok);
}

// For each kind of write, the message the user sees and the statement that the details must quote.
void TestSqlArray::failingWrite_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("statement");
    QTest::newRow("insert") << "insert" << "Can't insert record."
                            << "insert into PCB_TYPE(LABEL) values (?)";
    QTest::newRow("update") << "update" << "Can't update record."
                            << "update PCB_TYPE set LABEL = ? where ID = ?";
    QTest::newRow("delete") << "delete" << "Can't delete record."
                            << "delete from PCB_TYPE where ID = ?";
}

void TestSqlArray::failingWrite()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, statement);
    TestDb db;
    TypesWindow w;
    const QStringList before = w.labels();
    // Taken after the window has loaded its rows, so it is the write that runs into the lock.
    DbLock lock(db.path());
    QVERIFY(lock.isHeld());
    DatabaseErrorSeen seen;
    if (action == QLatin1String("insert")) {
        // In each branch the answers are set up before the action, since the action blocks while
        // its box is open.
        answerDatabaseError(&seen);
        w.grid->startInsert();
        w.type(QStringLiteral("Blocked"));
    } else if (action == QLatin1String("update")) {
        answerDatabaseError(&seen);
        w.grid->startEdit(0);
        w.type(QStringLiteral("Blocked"));
    } else {
        w.grid->setCursor(0);
        // Deleting opens two boxes one after the other, and the answers are set up in that same
        // order.
        answerBox(QMessageBox::Ok); // the question first
        answerDatabaseError(&seen);
        w.grid->doRemove();
    }
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, message);
    QVERIFY2(seen.details.contains(QStringLiteral("locked")), qPrintable(seen.details));
    QVERIFY2(seen.details.contains(statement), qPrintable(seen.details));

    lock.release();
    QCOMPARE(db.count(QStringLiteral("PCB_TYPE")), 3); // rolled back, nothing stored
    // A rollback without an open transaction is refused, so its failure shows that the failed
    // write closed its own.
    QVERIFY(!db.session().execute(QStringLiteral("rollback"))); // no transaction left open
    // A failed delete has no typed text to keep, so the checks for an edit that stays open do not
    // apply to it.
    if (action == QLatin1String("delete")) {
        QVERIFY(!w.grid->isEdit());
        QCOMPARE(w.labels(), before); // the row stays
        return;
    }
    // The edit stays open with what was typed; once the lock is gone, Enter stores it.
    QVERIFY(w.grid->isEdit());
    QCOMPARE(w.labelEdit->text(), QStringLiteral("Blocked"));
    // The grid must still know which kind of edit is open, as the retry has to insert in one case
    // and update in the other.
    QCOMPARE(w.grid->isInsert(), action == QLatin1String("insert"));
    QTest::keyClick(w.labelEdit, Qt::Key_Return);
    QVERIFY(!w.grid->isEdit());
    QCOMPARE(db.value(QStringLiteral("select count(*) from PCB_TYPE where LABEL = 'Blocked'")),
             QVariant(1));
    // The insert makes 3 rows into 4; the update renames one and leaves 3.
    QCOMPARE(db.count(QStringLiteral("PCB_TYPE")), action == QLatin1String("insert") ? 4 : 3);
}

void TestSqlArray::replacedMenu()
{
    // The manufacturers editor's menu replaces the standard one; its Enter runs its own check,
    // which accepts or rejects through the grid.
    TestDb db;
    QWidget window;
    SqlArray grid(&window);
    QLineEdit nameEdit;
    grid.setTable(MAKER);
    grid.addColumn(MAKER_NAME, QStringLiteral("NAME")).edit(&nameEdit);
    grid.setOrderBy(MAKER_NAME);
    QStringList built;
    // Both callbacks capture by reference, which works because the grid, the editor and the
    // counters live until the end of the test.
    grid.setMenu([&](QMenu& m) {
        m.addAction(QStringLiteral("Add"), [&] { grid.startInsert(); });
        built << QStringLiteral("menu");
    });
    int checks = 0;
    // The check must end the edit itself, either way: reject() drops the new row, accept() writes
    // it.
    whenEnter(&nameEdit, [&] {
        ++checks;
        if (nameEdit.text() == QLatin1String("Taken"))
            grid.reject();
        else
            grid.accept();
    });
    grid.query();
    window.show();
    QMenu menu;
    grid.buildMenu(menu);
    // One action alone, so the standard insert, edit and delete entries are not added to a
    // replaced menu.
    QCOMPARE(menu.actions().size(), 1);
    menu.actions().first()->trigger();
    QVERIFY(grid.isInsert());
    nameEdit.setText(QStringLiteral("Taken"));
    QTest::keyClick(&nameEdit, Qt::Key_Return);
    // One press of Return runs the check once.
    QCOMPARE(checks, 1);
    QVERIFY(!grid.isEdit());
    QCOMPARE(grid.count(), 0);
    QCOMPARE(db.count(QStringLiteral("MAKER")), 0);
    grid.startInsert();
    nameEdit.setText(QStringLiteral("Capcom"));
    QTest::keyClick(&nameEdit, Qt::Key_Return);
    QCOMPARE(db.count(QStringLiteral("MAKER")), 1);
    // MAKER was empty until now, so the select finds the one new ID, which the grid must have
    // taken over.
    QCOMPARE(grid.key(0), db.value(QStringLiteral("select ID from MAKER")));
}

void TestSqlArray::changedColumns_data()
{
    // Positions: the key (not written), NAME, an unbound value, N.
    QTest::addColumn<QVariantList>("before");
    QTest::addColumn<QVariantList>("after");
    QTest::addColumn<QStringList>("columns"); // the columns written, in position order
    QTest::addColumn<QVariantList>("values"); // what is written to them

    // Two forms of NULL: a QVariant without a type and a null QString. Both have to be treated
    // alike.
    const QVariant null, nullText(QMetaType::fromType<QString>());
    // A double cannot hold 2^53 + 1 and rounds it to 2^53, so a comparison through double would
    // miss the change in the 64-bit row below.
    const qint64 big = 9007199254740992LL; // 2^53
    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    QTest::newRow("nothing changed") << QVariantList{1, a, 0, 5} << QVariantList{1, a, 0, 5}
                                     << QStringList{} << QVariantList{};
    QTest::newRow("one text") << QVariantList{1, a, 0, 5} << QVariantList{1, b, 0, 5}
                              << QStringList{"NAME"} << QVariantList{b};
    QTest::newRow("both, in position order")
        << QVariantList{1, a, 0, 5} << QVariantList{1, b, 0, 6} << QStringList{"NAME", "N"}
        << QVariantList{b, 6};
    QTest::newRow("key and unbound values are never written")
        << QVariantList{1, a, 0, 5} << QVariantList{2, a, 9, 5} << QStringList{}
        << QVariantList{};
    QTest::newRow("null and an empty text store the same")
        << QVariantList{1, null, 0, nullText} << QVariantList{1, QString(""), 0, null}
        << QStringList{} << QVariantList{};
    QTest::newRow("a text where null was") << QVariantList{1, null, 0, 5}
                                           << QVariantList{1, a, 0, 5} << QStringList{"NAME"}
                                           << QVariantList{a};
    // A null QVariant converts to 0, so comparing the converted numbers alone would take this for
    // unchanged.
    QTest::newRow("null where a number was") << QVariantList{1, a, 0, 0}
                                             << QVariantList{1, a, 0, null} << QStringList{"N"}
                                             << QVariantList{null};
    // The values are equal although one is a 64-bit integer and the other a double.
    QTest::newRow("numbers by value across types")
        << QVariantList{1, a, 0, qint64(5)} << QVariantList{1, a, 0, 5.0} << QStringList{}
        << QVariantList{};
    QTest::newRow("integers over all 64 bits")
        << QVariantList{1, a, 0, big} << QVariantList{1, a, 0, big + 1} << QStringList{"N"}
        << QVariantList{big + 1};
    // Line editors hand back text, so 5 and "5" must match or untouched number columns would be
    // written.
    QTest::newRow("a number typed as text is the same number")
        << QVariantList{1, a, 0, 5} << QVariantList{1, a, 0, QStringLiteral("5")}
        << QStringList{} << QVariantList{};
    // The expected value is the plain string, not the AttrText that was put in.
    QTest::newRow("an attributed text is stored as its text")
        << QVariantList{1, a, 0, 5} << QVariantList{1, QVariant::fromValue(AttrText(b, 255)), 0, 5}
        << QStringList{"NAME"} << QVariantList{b};
    QTest::newRow("a date") << QVariantList{1, QDate(2020, 1, 2), 0, 5}
                            << QVariantList{1, QDate(2020, 2, 1), 0, 5} << QStringList{"NAME"}
                            << QVariantList{QDate(2020, 2, 1)};
    // Only the key is present before, so positions 1 and 3 count as null and both new values are
    // written. The 0 at position 2 has no column and is left out.
    QTest::newRow("a shorter before reads as null")
        << QVariantList{1} << QVariantList{1, a, 0, 5} << QStringList{"NAME", "N"}
        << QVariantList{a, 5};
}

void TestSqlArray::changedColumns()
{
    QFETCH(QVariantList, before);
    QFETCH(QVariantList, after);
    QFETCH(QStringList, columns);
    QFETCH(QVariantList, values);
    // An empty SqlId marks a position that is never written: the key at 0 and the unbound value at
    // 2.
    const QList<SqlId> ids{SqlId(), SqlId("NAME"), SqlId(), SqlId("N")};
    QList<ColumnValue> expected;
    // Pairs the two lists by index, so a data row must give as many values as columns.
    for (int i = 0; i < columns.size(); ++i)
        expected.append({SqlId(columns[i]), values[i]});
    // The leading :: is needed: inside this class the plain name means the test slot itself, which
    // takes no arguments.
    QCOMPARE(::changedColumns(before, after, ids), expected);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSqlArray)
#include "tst_sqlarray.moc"
