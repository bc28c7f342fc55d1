// The locations list and its form: create, edit, cancel, remove, the refusal to remove a location
// that a board names, failed writes (the form stays open with what was typed) and what the list
// shows afterwards.
#include "RefWindows.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"

#include <QPushButton>
#include <QTimer>

namespace {
// In ID order a created location comes last, so tests can append its label to the seeded three.
// dbColumn gives a NULL label as "<null>".
const char* labelsSql = "select LABEL from LOCATION order by ID";

// Answers the next LocationDlg: checks its title and start focus, types the keys and presses
// OK (or Cancel). Empty keys leave the field as loaded.
struct FormAnswer {
    // Recorded when the form opens, before any key is sent.
    QString title;
    // The text the form put in the field, free of what the test types afterwards.
    QString loaded;
    // Starts false, so a form that never opened cannot pass the focus check.
    bool focusInLabel = false;
};
// Call it before the action that opens the form: the menu entry or double click does not return
// until the modal form is closed. modalAnswersUsed() afterwards confirms that the form did appear.
// Pass null for seen when the form's opening state does not matter.
void answerForm(FormAnswer* seen, const QString& keys, bool ok = true)
{
    // The lambda runs later and copies the pointer, not the FormAnswer, so the caller's object
    // must live until the form has been answered.
    answerFormWith<LocationDlg>(
        [=](LocationDlg* dlg) {
            if (seen) {
                seen->title = dlg->windowTitle();
                seen->loaded = dlg->LE_Label->toPlainText();
                seen->focusInLabel = dlg->focusWidget() == dlg->LE_Label;
            }
            // textCursor() returns a copy, so the moved cursor has to be set back. With it at the
            // end, keys are added to the loaded text: "Garage" and "!" give "Garage!".
            QTextCursor c = dlg->LE_Label->textCursor();
            c.movePosition(QTextCursor::End);
            dlg->LE_Label->setTextCursor(c);
            // Line breaks, tabs and backspaces go as real key presses, so the tests see how the
            // field itself treats Enter and Tab instead of just having text put in.
            for (QChar ch : keys) {
                if (ch == QLatin1Char('\n'))
                    QTest::keyClick(dlg->LE_Label, Qt::Key_Return);
                else if (ch == QLatin1Char('\t'))
                    QTest::keyClick(dlg->LE_Label, Qt::Key_Tab);
                else if (ch == QChar(0x8))
                    QTest::keyClick(dlg->LE_Label, Qt::Key_Backspace);
                else
                    QTest::keyClicks(dlg->LE_Label, QString(ch));
            }
        },
        ok);
}

// The IDs are set by hand, 1 to 3, and keysWritten() follows; the tests expect the next created
// location to get ID 4.
void seed(TestDb& db)
{
    QVERIFY(
        db.session().execute("insert into LOCATION(ID, LABEL) values (1, 'Shelf A'), (2, 'Box 3'), "
                             "(3, 'Garage')"));
    db.keysWritten();
}
} // namespace

class TestLocationsDlg : public QObject {
    Q_OBJECT
private slots:
    void windowAndMenu()
    {
        TestDb db;
        seed(db);
        LocationsDlg w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Locations list"));
        QCOMPARE(w.BTN_Close->text(), QStringLiteral("Close"));
        QCOMPARE(w.TAB_locations->column(0).header(), QStringLiteral("Label"));
        QCOMPARE(w.TAB_locations->columnCount(), 1);
        QCOMPARE(menuTexts(w.TAB_locations), QStringList({"Create", "Edit", "Remove"}));
        // The list keeps ID order and does not sort by label, so the seeded labels sit in rows 0,
        // 1 and 2.
        QCOMPARE(shownColumn(w.TAB_locations), QStringList({"Shelf A", "Box 3", "Garage"}));
        QCOMPARE(w.TAB_locations->cursor(), 0);
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // Queued before run(), which blocks until the window closes.
        QTimer::singleShot(0, &w, [&] { w.BTN_Close->click(); });
        QCOMPARE(w.run(), 999);
    }

    void create_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Attic" << "Attic";
        QTest::newRow("Enter starts a new line") << "Box 7\nleft side" << "Box 7\nleft side";
        // The field takes Tab as a character; the focus does not move on to the buttons.
        QTest::newRow("Tab is typed") << "A\tB" << "A\tB";
        // Labels need not be unique: a second 'Garage' is stored without a question.
        QTest::newRow("same label twice") << "Garage" << "Garage";
        // An empty field becomes NULL in the table, and the list shows it as an empty text.
        QTest::newRow("empty stored as NULL") << "" << "<null>";
        QTest::newRow("typed text stays data")
            << "x'); drop table LOCATION; --" << "x'); drop table LOCATION; --";
    }
    void create()
    {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        TestDb db;
        seed(db);
        LocationsDlg w;
        // Starts on a row other than the new one, so the later key check proves that the cursor
        // moved.
        w.TAB_locations->setCursor(1);
        db.startTrace();
        FormAnswer seen;
        answerForm(&seen, keys);
        menuEntry(w.TAB_locations, "Create");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(seen.title, QStringLiteral("Location"));
        QCOMPARE(seen.loaded, QString());
        QVERIFY(seen.focusInLabel);
        QCOMPARE(dbColumn(db, labelsSql),
                 QStringList({"Shelf A", "Box 3", "Garage"}) << stored);
        // The new key follows the highest seeded one, 3.
        QCOMPARE(db.value("select ID from LOCATION where ID > 3").toInt(), 4);
        // The new row is current, and the list shows the table.
        QCOMPARE(w.TAB_locations->key(w.TAB_locations->cursor()).toInt(), 4);
        QCOMPARE(w.TAB_locations->count(), 4);
        QCOMPARE(displayText(w.TAB_locations->shown(3, 0)), stored == "<null>" ? "" : stored);
        // The typed text must not appear in any statement, which shows that it was bound as a
        // value. Empty keys are let through, because every string contains the empty string and
        // the check would fail.
        for (const QString& s : db.trace())
            QVERIFY2(keys.isEmpty() || !s.contains(keys), qPrintable(s));
    }

    void cancelWritesNothingAndKeepsTheList()
    {
        TestDb db;
        seed(db);
        LocationsDlg w;
        w.TAB_locations->setCursor(2);
        db.startTrace();
        // The text is typed and then Cancel is pressed, so there is something in the form to throw
        // away.
        answerForm(nullptr, "Attic", false);
        menuEntry(w.TAB_locations, "Create");
        QVERIFY(modalAnswersUsed());
        // A cancelled create neither writes nor reads the list again, and the current row stays
        // where it was.
        QCOMPARE(db.trace(), QStringList());
        QCOMPARE(w.TAB_locations->cursor(), 2);

        // Cancel of an edit: the form was loaded, nothing else.
        answerForm(nullptr, "zzz", false);
        menuEntry(w.TAB_locations, "Edit");
        QVERIFY(modalAnswersUsed());
        // The trace still runs from before the create, so this one select is all that both
        // cancelled forms sent together.
        QCOMPARE(db.trace(), QStringList({"select LABEL from LOCATION where ID = ?"}));
        QCOMPARE(dbColumn(db, labelsSql), QStringList({"Shelf A", "Box 3", "Garage"}));
    }

    void editWritesTheLabelAndKeepsTheRow()
    {
        TestDb db;
        seed(db);
        // Changed before the window is built, so the list loads the two-line label.
        QVERIFY(db.session().execute("update LOCATION set LABEL = 'Box 3\nlower' where ID = 2"));
        LocationsDlg w;
        w.TAB_locations->setCursor(1);
        FormAnswer seen;
        answerForm(&seen, "\nback");
        menuEntry(w.TAB_locations, "Edit");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(seen.title, QStringLiteral("Edit location"));
        QCOMPARE(seen.loaded, QStringLiteral("Box 3\nlower"));
        QVERIFY(seen.focusInLabel);
        // "\nback" is typed at the end of the loaded text, so both line breaks, the stored one and
        // the typed one, must survive the save.
        QCOMPARE(dbColumn(db, labelsSql), QStringList({"Shelf A", "Box 3\nlower\nback", "Garage"}));
        QCOMPARE(w.TAB_locations->cursor(), 1);
        QCOMPARE(displayText(w.TAB_locations->shown(1, 0)), QStringLiteral("Box 3\nlower\nback"));
    }

    void doubleClickEdits()
    {
        TestDb db;
        seed(db);
        LocationsDlg w;
        showExposed(w);
        // Item views receive mouse events on their viewport, and row points are given in its
        // coordinates.
        QWidget* vp = w.TAB_locations->viewport();

        // On a row: that row becomes current and opens.
        FormAnswer seen;
        answerForm(&seen, "!");
        // The window opens with row 0 current, so a form loaded with 'Garage' shows that the
        // double click first moved the cursor to row 2.
        doubleClick(vp, rowPoint(w.TAB_locations, 2));
        QVERIFY(modalAnswersUsed());
        QCOMPARE(seen.loaded, QStringLiteral("Garage"));
        QCOMPARE(w.TAB_locations->cursor(), 2);

        // Below the last row: the current row opens.
        w.TAB_locations->setCursor(1);
        answerForm(&seen, "");
        // A point 5 pixels above the bottom edge, below the three rows. It hits no row, so row 1
        // stays current and its form opens.
        doubleClick(vp, QPoint(20, vp->height() - 5));
        QVERIFY(modalAnswersUsed());
        QCOMPARE(seen.loaded, QStringLiteral("Box 3"));
        // OK with nothing typed leaves 'Box 3' as it was; only the first double click changed a
        // label.
        QCOMPARE(dbColumn(db, labelsSql), QStringList({"Shelf A", "Box 3", "Garage!"}));
    }

    void editOfAVanishedRowShowsNoForm()
    {
        TestDb db;
        seed(db);
        LocationsDlg w;
        w.TAB_locations->setCursor(1);
        // The row goes from the table while the list still shows it. Edit finds nothing to load
        // under key 2 and must not open an empty form.
        QVERIFY(db.session().execute("delete from LOCATION where ID = 2"));
        QVERIFY(opensNoModal([&] { menuEntry(w.TAB_locations, "Edit"); }));
    }

    void remove()
    {
        TestDb db;
        seed(db);
        LocationsDlg w;
        w.TAB_locations->setCursor(1);
        QString asked;
        // Answering No must leave the table alone; the same row is then removed with Yes.
        removeAnswering(w.TAB_locations, QMessageBox::No, &asked);
        QCOMPARE(asked, QStringLiteral("Delete location ?"));
        QCOMPARE(db.count("LOCATION"), 3);

        removeAnswering(w.TAB_locations, QMessageBox::Yes);
        QCOMPARE(dbColumn(db, labelsSql), QStringList({"Shelf A", "Garage"}));
        QCOMPARE(shownColumn(w.TAB_locations), QStringList({"Shelf A", "Garage"}));
        // The deleted row was row 1, yet the first row is current afterwards.
        QCOMPARE(w.TAB_locations->cursor(), 0);
    }

    void removeRefusedWhileABoardNamesIt()
    {
        TestDb db;
        seed(db);
        // Board 1 names location 3, 'Garage', which stands in row 2.
        QVERIFY(db.session().execute("insert into PCB(ID, LOCATION_ID) values (1, 3)"));
        db.keysWritten();
        LocationsDlg w;
        w.TAB_locations->setCursor(2);
        removeRefusedInUse(db, w.TAB_locations, "LOCATION", 3);
        QString text;
        // The refusal leaves the cursor on the row, so the second attempt needs no new setCursor.
        QCOMPARE(w.TAB_locations->cursor(), 2);
        // A board with another location does not hold this one.
        QVERIFY(db.session().execute("update PCB set LOCATION_ID = 1"));
        // With the board moved to location 1, the same row now gets the ordinary question and can
        // be deleted.
        removeAnswering(w.TAB_locations, QMessageBox::Yes, &text);
        QCOMPARE(text, QStringLiteral("Delete location ?"));
        QCOMPARE(dbColumn(db, labelsSql), QStringList({"Shelf A", "Box 3"}));
    }

    void removeRefusedWhenTheCheckFails()
    {
        TestDb db;
        seed(db);
        // Without the PCB table the query for boards fails. The failure must count as a refusal:
        // if it were taken for "no board found", the location would be deleted.
        QVERIFY(db.session().execute("drop table PCB"));
        LocationsDlg w;
        removeRefusedByFailedCheck(w.TAB_locations, "PCB",
                                   "select * from PCB where LOCATION_ID = ?");
        // Gives queued work time to run, so that a late delete would be seen by the count.
        QTest::qWait(30);
        QCOMPARE(db.count("LOCATION"), 3);
    }

    void emptyList()
    {
        // No seed here: the list starts with no rows.
        TestDb db;
        LocationsDlg w;
        QCOMPARE(w.TAB_locations->count(), 0);
        db.startTrace();
        QVERIFY(opensNoModal([&] {
            menuEntry(w.TAB_locations, "Edit");
            menuEntry(w.TAB_locations, "Remove");
        }));
        // With no row to act on, Edit and Remove stop before they send any SQL.
        QCOMPARE(db.trace(), QStringList());
        answerForm(nullptr, "First");
        menuEntry(w.TAB_locations, "Create");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(shownColumn(w.TAB_locations), QStringList({"First"}));
        // The first location ever created becomes the current row.
        QCOMPARE(w.TAB_locations->cursor(), 0);
    }
};

TESK_TEST_MAIN_ON_BOTH(TestLocationsDlg)
#include "tst_locationsdlg.moc"
