// The origins list and its form: three fields, Tab moving between them, create, edit, cancel,
// remove, the refusal to remove an origin that a board names and failed writes (the form stays
// open with what was typed).
#include "RefWindows.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"

#include <QPushButton>
#include <QTimer>

namespace {
// Each row becomes one string, so a test can compare the whole table at once. In SQL, joining NULL
// with || gives NULL, so without coalesce one empty column would blank the entire row. The marker
// also tells a stored NULL from an empty text: (2, 'Shop', 'Paris', NULL) reads as
// "Shop|Paris|<null>".
const char* rowsSql = "select coalesce(NAME, '<null>') || '|' || coalesce(ORIGIN, '<null>') || '|' "
                      "|| coalesce(COMMENTARY, '<null>') from ORIGIN order by ID";

// Origin 1 has all three fields and origin 2 has no comment, so tests can tell NULL from text. A
// failed QVERIFY here leaves only this function; the calling test goes on.
void seed(TestDb& db)
{
    QVERIFY(db.session().execute("insert into ORIGIN(ID, NAME, ORIGIN, COMMENTARY) values "
                                 "(1, 'John', 'eBay', 'two boards'), (2, 'Shop', 'Paris', NULL)"));
    // Follows inserts that choose their own IDs, here as in remove(). createWithTabBetweenFields()
    // relies on the next generated key being 3.
    db.keysWritten();
}

// A tab in the keys moves on to the next field, while a newline typed in the comment stays there
// as text. One string can therefore fill the whole form, starting at the given field.
void type(OriginDlg* dlg, QWidget* field, const QString& keys)
{
    typeFollowingFocus(dlg, field, keys);
}

// What the form showed before the test touched it; loaded holds name, origin and comment, in that
// order.
struct Seen {
    QString title;
    QStringList loaded;
};
// Call this before the menu entry that opens the form, because that call does not return until the
// form has closed. With ok false the form is cancelled. Follow it with modalAnswersUsed(), which
// shows that the form really appeared.
void answerForm(Seen* seen, std::function<void(OriginDlg*)> fill, bool ok = true)
{
    // The lambda runs after answerForm() has returned, so it captures by value. Only the pointer
    // seen is copied: the Seen object must live until the form has been answered.
    answerFormWith<OriginDlg>(
        [=](OriginDlg* dlg) {
            // Read before fill types anything, so these are the values the form loaded.
            if (seen) {
                seen->title = dlg->windowTitle();
                seen->loaded = QStringList({dlg->LE_Name->toPlainText(),
                                            dlg->LE_Origin->toPlainText(),
                                            dlg->DE_Comment->toPlainText()});
            }
            if (fill)
                fill(dlg);
        },
        ok);
}
} // namespace

class TestOriginsDlg : public QObject {
    Q_OBJECT
private slots:
    void windowAndForm()
    {
        TestDb db;
        seed(db);
        QVERIFY(
            db.session().execute("update ORIGIN set COMMENTARY = 'line 1\nline 2' where ID = 2"));
        OriginsDlg w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Origins list"));
        QCOMPARE(w.BTN_Close->text(), QStringLiteral("Close"));
        QStringList headers;
        for (int c = 0; c < w.TAB_origins->columnCount(); ++c)
            headers << w.TAB_origins->column(c).header();
        QCOMPARE(headers, QStringList({"Name", "Origin", "Comment"}));
        QCOMPARE(menuTexts(w.TAB_origins), QStringList({"Create", "Edit", "Remove"}));
        QCOMPARE(shownColumn(w.TAB_origins, 2), QStringList({"two boards", "line 1\nline 2"}));
        QCOMPARE(w.TAB_origins->cursor(), 0);

        OriginDlg form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Origin"));
        QCOMPARE(QStringList({form.L_Name->text(), form.L_Origin->text(), form.L_Comment->text(),
                              form.ok->text(), form.cancel->text()}),
                 QStringList({"Name", "Origin", "Comment", "OK", "Cancel"}));
        QVERIFY(form.ok->isDefault());
        // run() blocks until the window closes, so the click is queued first and delivered by the
        // window's own event loop. The 999 is the result that the Close button gives.
        QTimer::singleShot(0, &w, [&] { w.BTN_Close->click(); });
        QCOMPARE(w.run(), 999);
    }

    void createWithTabBetweenFields()
    {
        TestDb db;
        seed(db);
        OriginsDlg w;
        // Started once the window is built, so the list's first load is not in the trace.
        db.startTrace();
        Seen seen;
        QWidget* focusAfterTwoTabs = nullptr;
        answerForm(&seen, [&](OriginDlg* d) {
            type(d, d->LE_Name, "Mike's\tswap meet\tfirst line\nsecond line");
            focusAfterTwoTabs = d->focusWidget();
            // A failure here is recorded but leaves only the lambda; the form is still answered
            // and the test goes on.
            QVERIFY(focusAfterTwoTabs == d->DE_Comment);
        });
        menuEntry(w.TAB_origins, "Create");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(seen.title, QStringLiteral("New origin"));
        QCOMPARE(seen.loaded, QStringList({"", "", ""}));
        QCOMPARE(dbColumn(db, rowsSql),
                 QStringList({"John|eBay|two boards", "Shop|Paris|<null>",
                              "Mike's|swap meet|first line\nsecond line"}));
        // The seeded origins have keys 1 and 2, so key 3 under the cursor means that the list
        // selected the new row.
        QCOMPARE(w.TAB_origins->key(w.TAB_origins->cursor()).toInt(), 3);
        QVERIFY(db.trace().contains("insert into ORIGIN(NAME, ORIGIN, COMMENTARY) values (?, ?, ?)"));
        // Typed values must reach the database as bound parameters, so no statement text may
        // contain them. The apostrophe in "Mike's" would also break a statement put together from
        // text.
        for (const QString& s : db.trace())
            QVERIFY2(!s.contains("Mike"), qPrintable(s));
    }

    // Fields left blank are stored as NULL, not as empty text.
    void onlyANameStoresNulls()
    {
        TestDb db;
        OriginsDlg w;
        answerForm(nullptr, [](OriginDlg* d) { type(d, d->LE_Name, "Auction"); });
        menuEntry(w.TAB_origins, "Create");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(dbColumn(db, rowsSql), QStringList({"Auction|<null>|<null>"}));
        QCOMPARE(w.TAB_origins->cursor(), 0);
        // The same name and origin text again are allowed.
        answerForm(nullptr, [](OriginDlg* d) { type(d, d->LE_Name, "Auction"); });
        menuEntry(w.TAB_origins, "Create");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(db.count("ORIGIN"), 2);
        QCOMPARE(w.TAB_origins->cursor(), 1);
    }

    void editWritesAllThreeColumns()
    {
        TestDb db;
        seed(db);
        OriginsDlg w;
        w.TAB_origins->setCursor(1);
        db.startTrace();
        Seen seen;
        // No fill function: OK is pressed on an unchanged form, and the update naming all three
        // columns is still expected.
        answerForm(&seen, {});
        menuEntry(w.TAB_origins, "Edit");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(seen.title, QStringLiteral("Edit origin"));
        // The NULL comment of origin 2 loads as an empty text.
        QCOMPARE(seen.loaded, QStringList({"Shop", "Paris", ""}));
        QVERIFY(db.trace().contains(
            "update ORIGIN set NAME = ?, ORIGIN = ?, COMMENTARY = ? where ID = ?"));
        QCOMPARE(w.TAB_origins->cursor(), 1);

        answerForm(nullptr, [](OriginDlg* d) { type(d, d->DE_Comment, "bought 2012\nworks"); });
        menuEntry(w.TAB_origins, "Edit");
        QVERIFY(modalAnswersUsed());
        QCOMPARE(dbColumn(db, rowsSql),
                 QStringList({"John|eBay|two boards", "Shop|Paris|bought 2012\nworks"}));
        QCOMPARE(w.TAB_origins->cursor(), 1);
        QCOMPARE(displayText(w.TAB_origins->shown(1, 2)), QStringLiteral("bought 2012\nworks"));

        // Cancel writes nothing.
        db.clearTrace();
        answerForm(nullptr, [](OriginDlg* d) { type(d, d->LE_Name, "zzz"); }, false);
        menuEntry(w.TAB_origins, "Edit");
        QVERIFY(modalAnswersUsed());
        // The one statement is the form loading its row. An update, or a reload of the list after
        // Cancel, would add another.
        QCOMPARE(db.trace(), QStringList({"select NAME, ORIGIN, COMMENTARY from ORIGIN where ID = ?"}));
    }

    void doubleClickEdits()
    {
        TestDb db;
        seed(db);
        OriginsDlg w;
        // Row positions exist only once the window is on screen, and the mouse event needs one.
        showExposed(w);
        Seen seen;
        answerForm(&seen, {}, false);
        doubleClick(w.TAB_origins->viewport(), rowPoint(w.TAB_origins, 1, 1));
        QVERIFY(modalAnswersUsed());
        // value(0) gives an empty string when nothing was loaded, so the comparison fails instead
        // of reading past the end of the list.
        QCOMPARE(seen.loaded.value(0), QStringLiteral("Shop"));
    }

    void remove()
    {
        TestDb db;
        seed(db);
        // Board 1 names origin 1, the row under the cursor when the window opens, so removing it
        // must be refused.
        QVERIFY(db.session().execute("insert into PCB(ID, ORIGIN_ID) values (1, 1)"));
        db.keysWritten();
        OriginsDlg w;
        removeRefusedInUse(db, w.TAB_origins, "ORIGIN", 2);
        QString text;

        // No board names origin 2, so this time the question appears. No keeps both rows, Yes
        // deletes one.
        w.TAB_origins->setCursor(1);
        removeAnswering(w.TAB_origins, QMessageBox::No, &text);
        QCOMPARE(text, QStringLiteral("Delete origin ?"));
        QCOMPARE(db.count("ORIGIN"), 2);
        removeAnswering(w.TAB_origins, QMessageBox::Yes);
        QCOMPARE(dbColumn(db, rowsSql), QStringList({"John|eBay|two boards"}));
        // The removed row was the last one, so the cursor moves up from 1 to 0.
        QCOMPARE(w.TAB_origins->cursor(), 0);
    }

    void emptyList()
    {
        TestDb db;
        OriginsDlg w;
        // With no row under the cursor, Edit and Remove must do nothing; a form or message box
        // opened here would fail the test.
        QVERIFY(opensNoModal([&] {
            menuEntry(w.TAB_origins, "Edit");
            menuEntry(w.TAB_origins, "Remove");
        }));
        answerForm(nullptr, [](OriginDlg* d) { type(d, d->LE_Origin, "flea market"); });
        menuEntry(w.TAB_origins, "Create");
        QVERIFY(modalAnswersUsed());
        // A name is not required: an origin text alone makes a valid row.
        QCOMPARE(dbColumn(db, rowsSql), QStringList({"<null>|flea market|<null>"}));
    }
};

TESK_TEST_MAIN_ON_BOTH(TestOriginsDlg)
#include "tst_originsdlg.moc"
