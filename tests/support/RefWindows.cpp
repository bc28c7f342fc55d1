/*
 * Drives the grids of the reference windows as a user would and checks the boxes and database
 * errors that follow. A modal window blocks the call that opens it, so a helper queues its answers
 * first, then sends the key or menu entry, then asks modalAnswersUsed() whether they were all
 * needed. The QVERIFY and QCOMPARE macros return only from the function or lambda they stand in,
 * so a caller carries on after a helper has failed.
 */
#include "RefWindows.h"

#include <QRegularExpression>

QStringList dbColumn(TestDb& db, const QString& sql)
{
    QStringList out;
    Sql q(&db.session());
    // A failed query gives a row of its own, so it cannot pass for an empty result.
    if (!q.execute(sql))
        return {QStringLiteral("<failed>")};
    while (q.fetch())
        out << (q[0].isNull() ? QStringLiteral("<null>") : q[0].toString());
    return out;
}

void removeAnswering(ArrayCtrl* grid, QMessageBox::StandardButton button, QString* text)
{
    answerBox(button, text);
    menuEntry(grid, QStringLiteral("Remove"));
    QVERIFY(modalAnswersUsed());
}

void removeRefusedInUse(TestDb& db, ArrayCtrl* grid, const QString& table, int rows)
{
    QString text;
    removeAnswering(grid, QMessageBox::Ok, &text);
    QCOMPARE(text, inUseText);
    // Lets pending events run, so that a removal carried out late would still show in the count.
    QTest::qWait(30);
    QCOMPARE(db.count(table), rows);
}

void removeRefusedByFailedCheck(ArrayCtrl* grid, const QString& table, QString statement)
{
    // Every "?" becomes "$1", so the statement may have only one parameter: "id=?" turns into
    // "id=$1".
    if (!onFile())
        statement.replace(u'?', QStringLiteral("$1"));
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    menuEntry(grid, QStringLiteral("Remove"));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't delete record."));
    // What failed is the check's own statement, not an older error nor an empty one.
    const QString words = seen.details.section(u'\n', 0, 0);
    // Only the first line is searched, since the statement at the end of the details could name
    // the table as well.
    QVERIFY2(words.contains(table, Qt::CaseInsensitive), qPrintable(seen.details));
    QVERIFY2(seen.details.endsWith(statement), qPrintable(seen.details));
}

void enterInPlace(QWidget* editor, bool refused)
{
    QString text;
    if (refused)
        answerBox(QMessageBox::Ok, &text);
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(modalAnswersUsed());
    // text stays empty unless a box was answered, which is what an accepted edit expects.
    QCOMPARE(text, refused ? existsText : QString());
}

void openRow(ArrayCtrl* grid, const SqlId& column, const QString& name)
{
    if (name.isEmpty()) {
        menuEntry(grid, QStringLiteral("Add"));
    } else {
        // The menu entry names no row, so the cursor has to be on the right one first.
        grid->setCursor(rowWith(grid, column, name));
        menuEntry(grid, QStringLiteral("Edit"));
    }
}

int writesOnKey(TestDb& db, QWidget* editor, Qt::Key key)
{
    // Started right before the key, so that earlier statements are not counted.
    db.startTrace();
    const bool noWindow = opensNoModal([&] { QTest::keyClick(editor, key); });
    // QVERIFY2 holds a plain return, which a function returning int cannot contain; the lambda
    // takes it, and the count is still returned.
    [&] { QVERIFY2(noWindow, "the key opened a window"); }();
    // The pattern is anchored and case-sensitive: a "select" followed by an "update" counts as 1,
    // and a delete is not counted.
    return int(db.trace().filter(QRegularExpression(QStringLiteral("^(insert|update)"))).size());
}

QString refusedAdvice(const QString& entry)
{
    return QStringLiteral("The database reported the error below. Correct its cause, then %1")
        .arg(entry == QLatin1String("Remove") ? QStringLiteral("try again.")
                                              : QStringLiteral("press OK again."));
}

// The message is put between single quotes as it is, so it must contain none. Both kinds of
// trigger fire per row, so a statement that touches no row is not refused.
bool refuseWrites(TestDb& db, const QString& table, const QString& event, const QString& message)
{
    // The trigger's name is fixed, so a file can hold one such refusal at a time; on a server the
    // name includes table and event.
    if (!db.onServer())
        return db.session()
            .execute(QStringLiteral("create trigger refuse before %1 on %2 begin "
                                    "select raise(abort, '%3'); end")
                         .arg(event, table, message))
            .ok();
    // The server's trigger runs a function; both are the test's own (the program keeps none).
    const QString name = QStringLiteral("refuse_%1_%2").arg(table, event).toLower();
    SqlResult made =
        db.session().execute(QStringLiteral("create function %1() returns trigger language "
                                            "plpgsql as $$ begin raise exception '%2'; end $$")
                                 .arg(name, message));
    // The function must exist before the trigger that names it.
    if (made)
        made = db.session().execute(QStringLiteral("create trigger %1 before %2 on %3 for each "
                                                   "row execute function %1()")
                                        .arg(name, event, table));
    if (!made)
        qWarning("no refusal: %s", qPrintable(made.text()));
    return made.ok();
}

bool enterUnderLock(TestDb& db, QWidget* editor)
{
    [&] {
        // An immediate lock keeps other writers out but still lets them read, so it is the edit's
        // write that fails.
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
    // Also false when the same test function had failed before this call.
    return !QTest::currentTestFailed();
}

void entryUnderExclusiveLock(TestDb& db, ArrayCtrl* grid, const QString& entry,
                             const FormAnswerer& answerForm,
                             const std::function<void(QWidget*)>& fill, const QString& message,
                             const QString& advice)
{
    // Declared outside the callbacks, so the lock taken in one of them lasts until this function
    // returns and also blocks the reload.
    std::optional<DbLock> lock;
    // Called only once the window is open: an exclusive lock taken sooner could stop the program
    // from reading what it needs to open it.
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
        answerForm(
            [&](QWidget* f) {
                fill(f);
                takeLock();
            },
            true);
    }
    // Queued in the order the windows appear: the failed write, the form's cancel (a removal has
    // no form), then the failed reload.
    DatabaseErrorSeen write, reload;
    answerDatabaseError(&write);
    if (entry != QLatin1String("Remove"))
        answerForm(nullptr, false);
    answerDatabaseError(&reload);
    menuEntry(grid, entry);
    QVERIFY(modalAnswersUsed());
    // Tests the optional first, as it is empty when the callback never got as far as the lock.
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

// `edited` is an index into rows, used only for a confirmed edit. With rows A, B and saved C, a
// create gives A, B, C and an edit of row 1 gives A, C; nothing is sorted.
QStringList rowsAfterRetry(QStringList rows, bool retry, bool create, int edited,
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
