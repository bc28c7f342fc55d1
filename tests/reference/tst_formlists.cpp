// What the two lists edited through a form (locations, origins) do alike when a write fails: a
// write the database refuses, a write that meets another program's write lock (the same form comes
// back with what was typed) and one that meets an exclusive lock, after which the list cannot be
// read again. Each behaviour runs over both windows.
#include "RefWindows.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"
#include "support/DbLock.h"

#include <QTextCursor>
#include <memory>
#include <optional>

namespace {
enum class Window { Locations, Origins };

void type(OriginDlg* dlg, QWidget* field, const QString& keys)
{
    typeFollowingFocus(dlg, field, keys);
}

// Types at the end of a location's label.
void typeAtEnd(LocationDlg* dlg, const QString& keys)
{
    QTextCursor c = dlg->LE_Label->textCursor();
    c.movePosition(QTextCursor::End);
    dlg->LE_Label->setTextCursor(c);
    QTest::keyClicks(dlg->LE_Label, keys);
}

// One of the two lists, with its rows, its form and what is typed into that form.
struct FormList {
    QString table;
    QString rowsSql; // one text per row, fields joined by '|', NULL as "<null>"
    QString seedSql;
    QStringList rows; // the seeded rows as rowsSql reads them
    std::function<QWidget*()> open;
    std::function<ArrayCtrl*(QWidget*)> grid;
    FormAnswerer answer;
    // Fills the form for a write the database refuses, and for one that meets an exclusive lock.
    std::function<void(QWidget*)> typeRefused;
    std::function<void(QWidget*)> typeUnreadable;
    // Replaces what the form holds with the lock case's text, which the form's fields then hold,
    // and which is stored as savedRow.
    std::function<void(QWidget*)> typeLocked;
    std::function<QStringList(QWidget*)> fields;
    QStringList lockedFields;
    QString savedRow;
    int lockedCursor; // the row the lock case starts on
};

const FormList& formList(Window w)
{
    static const FormList locations{
        "LOCATION",
        "select LABEL from LOCATION order by ID",
        "insert into LOCATION(ID, LABEL) values (1, 'Shelf A'), (2, 'Box 3'), (3, 'Garage')",
        {"Shelf A", "Box 3", "Garage"},
        [] { return new LocationsDlg; },
        [](QWidget* d) { return static_cast<LocationsDlg*>(d)->TAB_locations; },
        formAnswerer<LocationDlg>(),
        [](QWidget* d) { typeAtEnd(static_cast<LocationDlg*>(d), "X"); },
        [](QWidget* d) { QTest::keyClicks(static_cast<LocationDlg*>(d)->LE_Label, "Attic"); },
        [](QWidget* d) {
            auto* l = static_cast<LocationDlg*>(d);
            l->LE_Label->selectAll();
            QTest::keyClicks(l->LE_Label, "Attic");
            QTest::keyClick(l->LE_Label, Qt::Key_Return);
            QTest::keyClicks(l->LE_Label, "left");
        },
        [](QWidget* d) {
            return QStringList{static_cast<LocationDlg*>(d)->LE_Label->toPlainText()};
        },
        {"Attic\nleft"},
        "Attic\nleft",
        1};
    static const FormList
        origins{"ORIGIN",
                "select coalesce(NAME, '<null>') || '|' || coalesce(ORIGIN, '<null>') || '|' "
                "|| coalesce(COMMENTARY, '<null>') from ORIGIN order by ID",
                "insert into ORIGIN(ID, NAME, ORIGIN, COMMENTARY) values "
                "(1, 'John', 'eBay', 'two boards'), (2, 'Shop', 'Paris', NULL)",
                {"John|eBay|two boards", "Shop|Paris|<null>"},
                [] { return new OriginsDlg; },
                [](QWidget* d) { return static_cast<OriginsDlg*>(d)->TAB_origins; },
                formAnswerer<OriginDlg>(),
                [](QWidget* d) {
                    auto* o = static_cast<OriginDlg*>(d);
                    type(o, o->LE_Name, "X");
                },
                [](QWidget* d) {
                    auto* o = static_cast<OriginDlg*>(d);
                    type(o, o->LE_Name, "Fair");
                },
                [](QWidget* d) {
                    auto* o = static_cast<OriginDlg*>(d);
                    o->LE_Name->clear();
                    o->LE_Origin->clear();
                    o->DE_Comment->clear();
                    type(o, o->LE_Name, "Flea\tmarket\tsunday\nearly");
                },
                [](QWidget* d) {
                    auto* o = static_cast<OriginDlg*>(d);
                    return QStringList{o->LE_Name->toPlainText(), o->LE_Origin->toPlainText(),
                                       o->DE_Comment->toPlainText()};
                },
                {"Flea", "market", "sunday\nearly"},
                "Flea|market|sunday\nearly",
                0};
    return w == Window::Locations ? locations : origins;
}

// The list's first column for rows as rowsSql reads them.
QStringList firstColumn(const QStringList& rows)
{
    QStringList first;
    for (const QString& r : rows)
        first << r.section(u'|', 0, 0);
    return first;
}

// The rows of one behaviour, once for each window (the data's first column): the tag is the
// window's name, then the case's.
void addWindowRows(const std::function<void(Window, const QString&)>& addRows)
{
    addRows(Window::Locations, QStringLiteral("locations: "));
    addRows(Window::Origins, QStringLiteral("origins: "));
}

// An open list of the window, seeded, with the given row current.
struct OpenList {
    OpenList(TestDb& db, Window w, int cursor) : list(formList(w))
    {
        QVERIFY(db.session().execute(list.seedSql));
        db.keysWritten();
        window.reset(list.open());
        grid = list.grid(window.get());
        grid->setCursor(cursor);
    }
    const FormList& list;
    std::unique_ptr<QWidget> window;
    ArrayCtrl* grid = nullptr;
};
} // namespace

Q_DECLARE_METATYPE(Window)

class TestFormLists : public QObject {
    Q_OBJECT
private slots:
    // A write the database refuses is reported with its own text, and the list shows what the
    // table holds afterwards.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("entry");
        addWindowRows([](Window w, const QString& tag) {
            QTest::newRow(qPrintable(tag + "insert")) << w << "insert"
                                                      << "Create";
            QTest::newRow(qPrintable(tag + "update")) << w << "update"
                                                      << "Edit";
            QTest::newRow(qPrintable(tag + "delete")) << w << "delete"
                                                      << "Remove";
        });
    }
    void failedWriteIsReported()
    {
        QFETCH(Window, window);
        QFETCH(QString, event);
        QFETCH(QString, entry);
        TestDb db;
        OpenList l(db, window, 1);
        const QString frozen = QStringLiteral("%1 is frozen").arg(l.list.table);
        QVERIFY(refuseWrites(db, l.list.table, event, frozen));
        if (entry == QLatin1String("Remove"))
            answerBox(QMessageBox::Yes);
        else
            l.list.answer(l.list.typeRefused, true);
        DatabaseErrorSeen seen;
        answerDatabaseError(&seen);
        if (entry != QLatin1String("Remove"))
            l.list.answer(nullptr, false); // the form is still open: Cancel
        menuEntry(l.grid, entry);
        QVERIFY(modalAnswersUsed());
        QCOMPARE(seen.title, QStringLiteral("Database error"));
        QCOMPARE(seen.message, QStringLiteral("Can't %1 record.").arg(event));
        QCOMPARE(seen.advice, refusedAdvice(entry));
        QVERIFY2(seen.details.contains(frozen), qPrintable(seen.details));
        QCOMPARE(dbColumn(db, l.list.rowsSql), l.list.rows);
        QCOMPARE(shownColumn(l.grid), firstColumn(l.list.rows));
        QCOMPARE(l.grid->cursor(), 1);
    }

    // Another program holds a write lock when OK is pressed: the error is shown and the same form
    // is back with what was typed. OK once the lock is gone stores the row once; Cancel stores
    // nothing.
    void lockedWriteKeepsTheForm_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("retry");
        addWindowRows([](Window w, const QString& tag) {
            QTest::newRow(qPrintable(tag + "create, OK again")) << w << "Create" << true;
            QTest::newRow(qPrintable(tag + "create, then Cancel")) << w << "Create" << false;
            QTest::newRow(qPrintable(tag + "edit, OK again")) << w << "Edit" << true;
            QTest::newRow(qPrintable(tag + "edit, then Cancel")) << w << "Edit" << false;
        });
    }
    void lockedWriteKeepsTheForm()
    {
        FILE_ONLY("a second connection locks the file");
        QFETCH(Window, window);
        QFETCH(QString, entry);
        QFETCH(bool, retry);
        const bool create = entry == QLatin1String("Create");
        TestDb db;
        const int start = formList(window).lockedCursor;
        OpenList l(db, window, start);
        std::optional<DbLock> lock;
        QWidget* first = nullptr;
        l.list.answer(
            [&](QWidget* d) {
                first = d;
                l.list.typeLocked(d);
                lock.emplace(db.path(), DbLock::Immediate);
                QVERIFY(lock->isHeld());
            },
            true);
        QString error;
        answerErrorReleasing(lock, &error);
        QWidget* again = nullptr;
        QStringList shown;
        l.list.answer(
            [&](QWidget* d) {
                again = d;
                shown = l.list.fields(d);
            },
            retry);
        menuEntry(l.grid, entry);
        QVERIFY(modalAnswersUsed());
        QVERIFY(!lock);
        QVERIFY2(error.contains(QStringLiteral("database is locked")), qPrintable(error));
        QVERIFY2(error.contains(lockedSaveAdvice), qPrintable(error));
        QVERIFY(again && again == first);
        QCOMPARE(shown, l.list.lockedFields);

        const QStringList rows = rowsAfterRetry(l.list.rows, retry, create, start, l.list.savedRow);
        QCOMPARE(dbColumn(db, l.list.rowsSql), rows);
        QCOMPARE(l.grid->count(), rows.size());
        QCOMPARE(shownColumn(l.grid), firstColumn(rows));
        // The new or edited row is current; after Cancel the list keeps its place.
        QCOMPARE(l.grid->cursor(), retry && create ? int(l.list.rows.size()) : start);
    }

    // A write that meets another program's exclusive lock, then a list that cannot be read again:
    // both failures are shown, and the list keeps the rows it had, in place.
    void listKeepsItsRowsWhenItCannotBeRead_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("advice");
        addWindowRows([](Window w, const QString& tag) {
            const QString locked =
                QStringLiteral("Another program is using the database file. Close it, ");
            QTest::newRow(qPrintable(tag + "create, then Cancel"))
                << w << "Create"
                << "Can't insert record." << locked + "then press OK again.";
            QTest::newRow(qPrintable(tag + "edit, then Cancel"))
                << w << "Edit"
                << "Can't update record." << locked + "then press OK again.";
            QTest::newRow(qPrintable(tag + "remove"))
                << w << "Remove"
                << "Can't delete record." << locked + "then try again.";
        });
    }
    void listKeepsItsRowsWhenItCannotBeRead()
    {
        FILE_ONLY("a second connection locks the file");
        QFETCH(Window, window);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(QString, advice);
        TestDb db;
        OpenList l(db, window, 1);
        showExposed(*l.window);
        l.grid->setCursor(1);
        entryUnderExclusiveLock(db, l.grid, entry, l.list.answer, l.list.typeUnreadable, message,
                                advice);
        QCOMPARE(shownColumn(l.grid), firstColumn(l.list.rows));
        QCOMPARE(l.grid->cursor(), 1);
    }
};

TESK_TEST_MAIN_ON_BOTH(TestFormLists)
#include "tst_formlists.moc"
