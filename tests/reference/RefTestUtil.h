#pragma once
// Helpers shared by the reference editors' tests: the grid's context menu, what a grid shows and
// what a table holds, the answers to the windows' forms and boxes, and the texts they show.

#include "support/DatabaseErrorAnswer.h"
#include "support/DbLock.h"
#include "support/TestSupport.h"
#include "toolkit/ArrayCtrl.h"
#include "toolkit/AttrText.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <optional>

// The texts of the boxes the reference windows share.
inline const QString existsText =
    QStringLiteral("Entry can't be added as it already exists in the database.");
inline const QString inUseText =
    QStringLiteral("Entry can't be deleted, at least one record is using it.");
inline const QString deleteQuestion =
    QStringLiteral("Do you really want to delete the selected record ?");

// The context menu's entries, each marked when it has a shortcut or an icon or is disabled.
inline QStringList menuTexts(ArrayCtrl* grid)
{
    QMenu menu;
    grid->buildMenu(menu);
    QStringList out;
    for (QAction* a : menu.actions()) {
        QString t = a->text();
        if (!a->shortcut().isEmpty() || !a->icon().isNull() || !a->isEnabled())
            t += QStringLiteral(" [shortcut, icon or disabled]");
        out << t;
    }
    return out;
}

// The context menu's entries as they read.
inline QStringList menuEntryTexts(ArrayCtrl* grid)
{
    QMenu menu;
    grid->buildMenu(menu);
    QStringList out;
    for (QAction* a : menu.actions())
        out << a->text();
    return out;
}

// Runs the context menu's entry as a click on it would; with mustBeEnabled, a disabled entry
// fails the test.
inline void menuEntry(ArrayCtrl* grid, const QString& text, bool mustBeEnabled = false)
{
    QMenu menu;
    grid->buildMenu(menu);
    for (QAction* a : menu.actions())
        if (a->text() == text) {
            if (mustBeEnabled)
                QVERIFY(a->isEnabled());
            a->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

// The texts the grid shows in a visible column, row by row.
inline QStringList shownColumn(const ArrayCtrl* grid, int col = 0)
{
    QStringList out;
    for (int r = 0; r < grid->count(); ++r)
        out << displayText(grid->shown(r, col));
    return out;
}

// One text column of a query's rows; NULL shows as "<null>".
inline QStringList dbColumn(TestDb& db, const QString& sql)
{
    QStringList out;
    Sql q(&db.session());
    q.execute(sql);
    while (q.fetch())
        out << (q[0].isNull() ? QStringLiteral("<null>") : q[0].toString());
    return out;
}

// The widget's centre of a grid row, in viewport coordinates.
inline QPoint rowPoint(ArrayCtrl* grid, int row, int col = 0)
{
    return grid->visualRect(grid->model()->index(row, col)).center();
}

// A double click as the system delivers it: a click, then the second press as a double click.
inline void doubleClick(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
}

// Shows the window and waits until it is on screen.
inline void showExposed(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// The first row whose value in the column is the text; -1 when there is none.
inline int rowWith(const ArrayCtrl* grid, const SqlId& column, const QString& text)
{
    for (int r = 0; r < grid->count(); ++r)
        if (grid->get(r, column).toString() == text)
            return r;
    return -1;
}

// Runs the grid's "Remove" and answers the one box it opens with the button, keeping the box's
// text; fails when no box came.
inline void removeAnswering(ArrayCtrl* grid, QMessageBox::StandardButton button,
                            QString* text = nullptr)
{
    answerBox(button, text);
    menuEntry(grid, QStringLiteral("Remove"));
    QVERIFY(modalAnswersUsed());
}

// Runs the grid's "Remove" on a row that something uses: the box must say so, and the table
// must still hold its rows.
inline void removeRefusedInUse(TestDb& db, ArrayCtrl* grid, const QString& table, int rows)
{
    QString text;
    removeAnswering(grid, QMessageBox::Ok, &text);
    QCOMPARE(text, inUseText);
    QTest::qWait(30);
    QCOMPARE(db.count(table), rows);
}

// Runs the grid's "Remove" and closes the one window it opens, keeping that window's title; fails
// when no window came.
inline void removeNotingTitle(ArrayCtrl* grid, QString* title)
{
    whenModal([title](QWidget* m) {
        *title = m->windowTitle();
        m->close();
    });
    menuEntry(grid, QStringLiteral("Remove"));
    QVERIFY(modalAnswersUsed());
}

// Runs the action and tells whether it left every modal window unopened for a moment.
inline bool opensNoModal(const std::function<void()>& action)
{
    bool shown = false;
    whenModal([&](QWidget* m) {
        shown = true;
        m->close();
    });
    action();
    QTest::qWait(50);
    clearModalAnswers();
    return !shown;
}

// Presses Enter in an in-place editor; refused, the edit must bring the "already exists" box
// (answered with OK), else no box at all.
inline void enterInPlace(QWidget* editor, bool refused)
{
    QString text;
    if (refused)
        answerBox(QMessageBox::Ok, &text);
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(text, refused ? existsText : QString());
}

// Answers the next modal window, which must be a Form (with buttons ok and cancel): fill gets
// it first, then OK (or Cancel) is pressed.
template <class Form>
void answerFormWith(std::function<void(Form*)> fill, bool ok = true)
{
    whenModal([=](QWidget* w) {
        auto* dlg = qobject_cast<Form*>(w);
        if (!dlg) {
            qWarning("not a %s: %s", Form::staticMetaObject.className(),
                     w->metaObject()->className());
            w->close();
            return;
        }
        if (fill)
            fill(dlg);
        (ok ? dlg->ok : dlg->cancel)->click();
    });
}

// The rows of the tests in which the database refuses a write of a form-edited list: the
// trigger's event and the menu entry that writes.
inline void addRefusedWriteRows()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("entry");
    QTest::newRow("insert") << "insert" << "Create";
    QTest::newRow("update") << "update" << "Edit";
    QTest::newRow("delete") << "delete" << "Remove";
}

// The line under a failure box's message when the database itself refused a form's write
// (entry "Create" or "Edit", then OK) or a removal.
inline QString refusedAdvice(const QString& entry)
{
    return QStringLiteral("The database reported the error below. Correct its cause, then %1")
        .arg(entry == QLatin1String("Remove") ? QStringLiteral("try again.")
                                              : QStringLiteral("press OK again."));
}

// The line under the message when a form's OK met another program's lock.
inline const QString lockedSaveAdvice =
    QStringLiteral("Another program is using the database file. Close it, then press OK again.");

// Makes the database refuse every statement of the kind (insert, update, delete) on the table
// with the message.
inline bool refuseWrites(TestDb& db, const QString& table, const QString& event,
                         const QString& message)
{
    return db.session().execute(QStringLiteral("create trigger refuse before %1 on %2 begin "
                                               "select raise(abort, '%3'); end")
                                    .arg(event, table, message));
}

// Presses Enter in a grid's in-place editor while another connection holds a write lock: the
// grid's "Database error" window must come and name the lock. Tells whether all of that held.
inline bool enterUnderLock(TestDb& db, QWidget* editor)
{
    [&] {
        std::optional<DbLock> lock(std::in_place, db.path(), DbLock::Immediate);
        QVERIFY(lock->isHeld());
        DatabaseErrorSeen seen;
        answerDatabaseError(&seen);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(modalAnswersUsed());
        lock.reset();
        QCOMPARE(seen.title, QStringLiteral("Database error"));
        QVERIFY2(seen.details.contains(QStringLiteral("database is locked")),
                 qPrintable(seen.details));
    }();
    return !QTest::currentTestFailed();
}

// The rows of the tests in which a form's write meets a lock: the menu entry that opens the form
// and whether the form, shown again, is then confirmed (else cancelled).
inline void addLockedFormRows()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("retry");
    QTest::newRow("create, OK again") << "Create" << true;
    QTest::newRow("create, then Cancel") << "Create" << false;
    QTest::newRow("edit, OK again") << "Edit" << true;
    QTest::newRow("edit, then Cancel") << "Edit" << false;
}

// The rows a list holds after a form's save met a lock and the form, shown again, was confirmed
// (retry) or cancelled: unchanged after Cancel, else with the saved row added (create) or put in
// place of the edited one.
inline QStringList rowsAfterRetry(QStringList rows, bool retry, bool create, int edited,
                                  const QString& saved)
{
    if (retry) {
        if (create)
            rows << saved;
        else
            rows[edited] = saved;
    }
    return rows;
}

// Queues the answer to the "Database error" window a write under the lock brings: keeps its
// message, its advice and its details in *error (one per line), releases the lock and closes it.
inline void answerErrorReleasing(std::optional<DbLock>& lock, QString* error)
{
    whenModal([&lock, error](QWidget* m) {
        QCOMPARE(m->windowTitle(), QStringLiteral("Database error"));
        *error = databaseErrorText(m);
        lock.reset();
        m->close();
    });
}

// The rows of the tests in which a list's write meets another program's exclusive lock, and the
// list then cannot be read again: the menu entry, the message of the failed write and its advice.
inline void addUnreadableAfterWriteRows()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("advice");
    const QString locked = QStringLiteral("Another program is using the database file. Close it, ");
    QTest::newRow("create, then Cancel")
        << "Create" << "Can't insert record." << locked + "then press OK again.";
    QTest::newRow("edit, then Cancel")
        << "Edit" << "Can't update record." << locked + "then press OK again.";
    QTest::newRow("remove") << "Remove" << "Can't delete record." << locked + "then try again.";
}

// The line under "Can't read records." when another program keeps the list from being read.
inline const QString lockedReadAdvice = QStringLiteral(
    "Another program is using the database file. Close it, then open the window again.");

// Runs the list's menu entry; once the form is filled by fill (Create, Edit) or the removal's
// question has come (Remove), another program takes an exclusive lock and keeps it. OK in the
// form fails and the form, still open, is cancelled; the list then cannot be read again. Both
// failures must be shown: the write's with the message and advice, the reload's as a read.
template <class Form>
void entryUnderExclusiveLock(TestDb& db, ArrayCtrl* grid, const QString& entry,
                             std::function<void(Form*)> fill, const QString& message,
                             const QString& advice)
{
    std::optional<DbLock> lock;
    const auto takeLock = [&] {
        lock.emplace(db.path(), DbLock::Exclusive);
        QVERIFY(lock->isHeld());
    };
    if (entry == QLatin1String("Remove")) {
        whenModal([&](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            QVERIFY(box);
            takeLock();
            box->button(QMessageBox::Yes)->click();
        });
    } else {
        answerFormWith<Form>([&](Form* f) {
            fill(f);
            takeLock();
        });
    }
    DatabaseErrorSeen write, reload;
    answerDatabaseError(&write);
    if (entry != QLatin1String("Remove"))
        answerFormWith<Form>(nullptr, false);
    answerDatabaseError(&reload);
    menuEntry(grid, entry);
    QVERIFY(modalAnswersUsed());
    QVERIFY(lock && lock->isHeld());
    QCOMPARE(write.message, message);
    QCOMPARE(write.advice, advice);
    QVERIFY2(write.details.startsWith(QStringLiteral("database is locked")),
             qPrintable(write.details));
    QCOMPARE(reload.message, QStringLiteral("Can't read records."));
    QCOMPARE(reload.advice, lockedReadAdvice);
    QVERIFY2(reload.details.startsWith(QStringLiteral("database is locked")),
             qPrintable(reload.details));
}

// Opens the grid's in-place edit: "Add" for an empty name, else "Edit" on the first row whose
// column holds the name.
inline void openRow(ArrayCtrl* grid, const SqlId& column, const QString& name)
{
    if (name.isEmpty()) {
        menuEntry(grid, QStringLiteral("Add"));
    } else {
        grid->setCursor(rowWith(grid, column, name));
        menuEntry(grid, QStringLiteral("Edit"));
    }
}

// Presses the key in the grid's in-place editor, which must open no window, and gives the number
// of writes (insert, update) that it sent.
inline int writesOnKey(TestDb& db, QWidget* editor, Qt::Key key)
{
    db.startTrace();
    const bool noWindow = opensNoModal([&] { QTest::keyClick(editor, key); });
    [&] { QVERIFY2(noWindow, "the key opened a window"); }();
    return int(db.trace().filter(QRegularExpression(QStringLiteral("^(insert|update)"))).size());
}
