// The manufacturers window: in-place editing, the uniqueness check on Enter, the refusal to
// remove a manufacturer that a game names, the reload after Enter, and a failed write that keeps
// the edit open.
#include "RefWindows.h"
#include "db/Ids.h"
#include "reference/MakerDlg.h"

#include <QPushButton>
#include <QTimer>

namespace {
// In ID order an added manufacturer comes last, and a rename stays in its place. dbColumn gives a
// NULL name as "<null>".
const char* namesSql = "select MAKER_NAME from MAKER order by ID";

// The grid shows these sorted as Capcom, Irem, Sega, atari, so neither the ID nor the insert order
// gives a row number.
void seed(TestDb& db)
{
    QVERIFY(
        db.session().execute("insert into MAKER(ID, MAKER_NAME) values (1, 'Sega'), (2, 'Irem'), "
                             "(3, 'atari'), (4, 'Capcom')"));
    db.keysWritten();
}

// Finds a row by its name: 'Sega' has ID 1 but stands in row 2 of the sorted grid.
int rowOf(MakerDlg& w, const QString& name)
{
    return rowWith(w.TAB_maker, MAKER_NAME, name);
}
} // namespace

// Each test builds its own database and window and the class has no fields, so the tests do not
// depend on their order.
class TestMakerDlg : public QObject {
    Q_OBJECT
private slots:
    void windowMenuAndOrder()
    {
        TestDb db;
        seed(db);
        // A manufacturer without a name, to show where NULL sorts and that it appears as an empty
        // text.
        QVERIFY(db.session().execute("insert into MAKER(ID, MAKER_NAME) values (5, NULL)"));
        db.keysWritten();
        MakerDlg w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Manufacturers list"));
        QCOMPARE(w.BTN_Close->text(), QStringLiteral("Close"));
        QCOMPARE(w.TAB_maker->columnCount(), 1);
        QCOMPARE(w.TAB_maker->column(0).header(), QStringLiteral("NAME"));
        QCOMPARE(menuTexts(w.TAB_maker), QStringList({"Add", "Edit", "Remove"}));
        // Byte order: NULL first, upper case before lower case.
        QCOMPARE(shownColumn(w.TAB_maker), QStringList({"", "Capcom", "Irem", "Sega", "atari"}));
        // The first row is current as soon as the window opens, so Edit and Remove can act at
        // once.
        QCOMPARE(w.TAB_maker->cursor(), 0);
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // The click waits in the event queue until run() starts its loop; run() itself does not
        // return before the window closes.
        QTimer::singleShot(0, &w, [&] { w.BTN_Close->click(); });
        QCOMPARE(w.run(), 999);
    }

    // Enter in the name field: refused when the name is in the table, else written; the list is
    // read again and its first row is current.
    void enterChecksTheName_data()
    {
        QTest::addColumn<QString>("edit"); // "" adds a row, else the name of the row to edit
        QTest::addColumn<QString>("typed"); // replaces the name; "=" keeps it
        // True when Enter must find the name in the table and write nothing.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("stored");
        const QStringList seeded({"Sega", "Irem", "atari", "Capcom"});
        QTest::newRow("add existing") << "" << "Irem" << true << seeded;
        // The check tells upper from lower case, so 'IREM' may stand beside 'Irem'.
        QTest::newRow("add other case") << "" << "IREM" << false << (seeded + QStringList{"IREM"});
        // The blank at the end is neither trimmed nor ignored: 'Irem ' counts as another name and
        // is stored with it.
        QTest::newRow("add with blank") << "" << "Irem " << false << (seeded + QStringList{"Irem "});
        QTest::newRow("add new") << "" << "Taito" << false << (seeded + QStringList{"Taito"});
        // An empty field is stored as NULL.
        QTest::newRow("add empty") << "" << "" << false << (seeded + QStringList{"<null>"});
        QTest::newRow("add typed quote") << "" << "Bally's'; --" << false
                                         << (seeded + QStringList{"Bally's'; --"});
        // The row being edited is not left out of the check, so Enter on an unchanged name finds
        // that row and is refused.
        QTest::newRow("edit unchanged finds itself") << "atari" << "=" << true << seeded;
        QTest::newRow("rename to another's name") << "atari" << "Sega" << true << seeded;
        QTest::newRow("rename") << "atari" << "Atari"
                                << false << QStringList({"Sega", "Irem", "Atari", "Capcom"});
        // 'IREM' does not equal the stored 'Irem', so the row does not find itself and the rename
        // goes through.
        QTest::newRow("rename case only") << "Irem" << "IREM"
                                          << false << QStringList({"Sega", "IREM", "atari", "Capcom"});
    }
    // Opens a row, types, presses Enter and compares the table, the statements and the grid.
    // Refused or not, Enter ends the edit and reloads the list, so the final checks are the same
    // for both.
    void enterChecksTheName()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QStringList, stored);
        TestDb db;
        seed(db);
        MakerDlg w;
        showExposed(w);
        openRow(w.TAB_maker, MAKER_NAME, edit);
        // A new row is placed after the four seeded ones, at index 4; an edited row shows its name
        // in the field.
        if (edit.isEmpty())
            QCOMPARE(w.TAB_maker->cursor(), 4);
        else
            QCOMPARE(w.nameEdit.text(), edit);
        QVERIFY(w.TAB_maker->isEdit());
        QVERIFY(w.nameEdit.hasFocus());
        if (typed != QLatin1String("=")) {
            // Select and Backspace empty the field even when nothing is typed afterwards, which
            // "add empty" needs.
            w.nameEdit.selectAll();
            QTest::keyClick(&w.nameEdit, Qt::Key_Backspace);
            QTest::keyClicks(&w.nameEdit, typed);
        }
        // Starts once the row is filled, so the trace holds only what Enter causes.
        db.startTrace();
        enterInPlace(&w.nameEdit, refused);
        QCOMPARE(dbColumn(db, namesSql), stored);
        const QStringList trace = db.trace();
        // Looks for any insert or update; the check and the reload are selects and do not count.
        const bool wrote = std::any_of(trace.begin(), trace.end(), [](const QString& s) {
            return s.startsWith("insert") || s.startsWith("update");
        });
        QCOMPARE(wrote, !refused);
        // The typed name must be bound and not be part of the SQL. Texts shorter than two
        // characters are skipped: "" is contained in every string, and "=" stands in the check's
        // own where clause.
        for (const QString& s : trace)
            QVERIFY2(typed.size() < 2 || !s.contains(typed), qPrintable(s));
        // Reloaded from the table, first row current, no edit open.
        QVERIFY(!w.TAB_maker->isEdit());
        QCOMPARE(w.TAB_maker->count(), stored.size());
        QCOMPARE(w.TAB_maker->cursor(), 0);
        // Expected order read from the database, with a NULL name sorted as an empty text, the way
        // the grid shows it.
        QStringList sorted = dbColumn(db, "select coalesce(MAKER_NAME, '') from MAKER order by coalesce(MAKER_NAME, '')");
        QCOMPARE(shownColumn(w.TAB_maker), sorted);
    }

    void emptyNameTwice()
    {
        TestDb db;
        MakerDlg w;
        showExposed(w);
        // Both rounds store a row. In SQL a comparison with NULL is not true, so the second empty
        // name does not find the first.
        for (int i = 0; i < 2; ++i) {
            menuEntry(w.TAB_maker, "Add");
            QTest::keyClick(&w.nameEdit, Qt::Key_Return);
        }
        QVERIFY(modalAnswersUsed());
        QCOMPARE(dbColumn(db, namesSql), QStringList({"<null>", "<null>"}));
    }

    // Leaving the edited row by the mouse or the arrow keys writes it as it is, unchecked.
    void leavingTheRowWritesWithoutTheCheck_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("click on another row") << true;
        QTest::newRow("arrow key") << false;
    }
    void leavingTheRowWritesWithoutTheCheck()
    {
        QFETCH(bool, byMouse);
        TestDb db;
        seed(db);
        MakerDlg w;
        showExposed(w);
        // The new row is filled with 'Irem', which is already in the table; Enter in the name
        // field would refuse it.
        menuEntry(w.TAB_maker, "Add");
        QTest::keyClicks(&w.nameEdit, "Irem");
        db.startTrace();
        // The new row is the last, index 4, so both the click on row 1 and the Up key leave it.
        if (byMouse)
            QTest::mouseClick(w.TAB_maker->viewport(), Qt::LeftButton, {},
                              rowPoint(w.TAB_maker, 1));
        else
            QTest::keyClick(&w.nameEdit, Qt::Key_Up);
        // Lets queued events run before the edit is checked for having ended.
        QTest::qWait(20);
        QVERIFY(!w.TAB_maker->isEdit());
        QCOMPARE(dbColumn(db, namesSql), QStringList({"Sega", "Irem", "atari", "Capcom", "Irem"}));
        // Compares whole statements: the uniqueness query that Enter sends must not have been
        // sent.
        QVERIFY(!db.trace().contains("select * from MAKER where MAKER_NAME = ?"));
        // The row keeps the key the insert gave it.
        QCOMPARE(w.TAB_maker->key(4).toInt(), 5);
    }

    void escapeCancelsTheEdit()
    {
        TestDb db;
        seed(db);
        MakerDlg w;
        showExposed(w);
        db.startTrace();
        menuEntry(w.TAB_maker, "Add");
        QTest::keyClicks(&w.nameEdit, "Taito");
        QTest::keyClick(&w.nameEdit, Qt::Key_Escape);
        // Escape would by default close a Qt dialog; here it may end only the edit.
        QVERIFY(w.isVisible());
        QVERIFY(!w.TAB_maker->isEdit());
        // The row that Add put in the grid is gone again.
        QCOMPARE(w.TAB_maker->count(), 4);
        QCOMPARE(w.TAB_maker->cursor(), 3); // the last remaining row

        w.TAB_maker->setCursor(0);
        // The same for an existing row: 'Capcom' must come back after the typing is dropped.
        menuEntry(w.TAB_maker, "Edit");
        QTest::keyClicks(&w.nameEdit, "Taito");
        QTest::keyClick(&w.nameEdit, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(displayText(w.TAB_maker->shown(0, 0)), QStringLiteral("Capcom"));
        // Neither the cancelled add nor the cancelled edit sent any SQL.
        QCOMPARE(db.trace(), QStringList());
    }

    void closingWithAnOpenRowWritesNothing()
    {
        TestDb db;
        seed(db);
        MakerDlg w;
        // run() blocks, so the typing and the click on Close are queued to happen while the window
        // is running.
        QTimer::singleShot(0, &w, [&] {
            menuEntry(w.TAB_maker, "Add");
            QTest::keyClicks(&w.nameEdit, "Taito");
            w.BTN_Close->click();
        });
        QCOMPARE(w.run(), 999);
        // Close drops the open row, unlike a click on another row, which would store it.
        QCOMPARE(db.count("MAKER"), 4);
    }

    void remove()
    {
        TestDb db;
        seed(db);
        // This game names maker 2, 'Irem', and so holds it in the table.
        QVERIFY(db.session().execute("insert into GAME(MAKER_ID, GAME_NAME) values (2, 'R-Type')"));
        // A board does not hold a manufacturer; only games do.
        QVERIFY(db.session().execute("insert into PCB(GAME_ID) values (1)"));
        MakerDlg w;
        w.TAB_maker->setCursor(rowOf(w, "Irem"));
        // The 4 is the number of manufacturers that must remain after the refusal.
        removeRefusedInUse(db, w.TAB_maker, "MAKER", 4);
        QString text;

        // No game names 'Sega', so the question appears: Cancel keeps it, Ok deletes it.
        w.TAB_maker->setCursor(rowOf(w, "Sega"));
        removeAnswering(w.TAB_maker, QMessageBox::Cancel, &text);
        QCOMPARE(text, deleteQuestion);
        QCOMPARE(db.count("MAKER"), 4);
        removeAnswering(w.TAB_maker, QMessageBox::Ok);
        QCOMPARE(dbColumn(db, namesSql), QStringList({"Irem", "atari", "Capcom"}));
        // The grid follows the table at once and stays sorted by name.
        QCOMPARE(shownColumn(w.TAB_maker), QStringList({"Capcom", "Irem", "atari"}));
    }

    void removeRefusedWhenTheCheckFails()
    {
        TestDb db;
        seed(db);
        // With GAME gone, the query for games of this maker fails. That must stop the removal just
        // as a found game would.
        QVERIFY(db.session().execute("drop table GAME"));
        MakerDlg w;
        // No cursor is set: the window opens on its first row, which is the one to be removed.
        removeRefusedByFailedCheck(w.TAB_maker, "GAME", "select * from GAME where MAKER_ID = ?");
        // Leaves time for queued work, so that a delete sent late would show in the count.
        QTest::qWait(30);
        QCOMPARE(db.count("MAKER"), 4);
    }

    void emptyGrid()
    {
        TestDb db;
        MakerDlg w;
        showExposed(w);
        // The grid has no rows, so both entries must do nothing and open no window.
        QVERIFY(opensNoModal([&] {
            menuEntry(w.TAB_maker, "Edit");
            QVERIFY(!w.TAB_maker->isEdit());
            menuEntry(w.TAB_maker, "Remove");
        }));
        // Add works without a current row, and Enter then stores the first manufacturer.
        menuEntry(w.TAB_maker, "Add");
        QVERIFY(w.TAB_maker->isEdit());
        QTest::keyClicks(&w.nameEdit, "Nichibutsu");
        QTest::keyClick(&w.nameEdit, Qt::Key_Return);
        QCOMPARE(dbColumn(db, namesSql), QStringList({"Nichibutsu"}));
        QCOMPARE(w.TAB_maker->cursor(), 0);
    }
};

TESK_TEST_MAIN_ON_BOTH(TestMakerDlg)
#include "tst_makerdlg.moc"
