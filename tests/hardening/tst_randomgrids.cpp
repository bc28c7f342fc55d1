// Random use of the SQL-bound grids of the reference editors, checked after every step against a
// model of what the table and the grid must hold. The grid's item model runs under
// QAbstractItemModelTester the whole time.
//
// Steps: insert (accepted with Enter or by moving to another row, or dropped with Escape), edit
// (the same three ends), delete (confirmed, declined, or refused for a row boards use), boards
// starting to use a row, reopening the window, and any of the writes while another connection
// holds a lock (the "Database error" window, nothing changed, then the same write once the lock
// is gone).
//
// The seed is printed; TESK_SEED=<n> replays a run, TESK_RANDOM_COUNT=<n> changes its length.
#include "DbLock.h"
#include "InPlaceGrid.h"
#include "RandomRun.h"
#include "TestSupport.h"
#include "reference/MakerDlg.h"
#include "widgets/SqlArray.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QTest>
#include <map>
#include <memory>
#include <set>

namespace {

// One reference editor whose grid edits a table of labels.
struct GridWindow : InPlaceGrid {
    // As a member of the derived struct it is destroyed before the InPlaceGrid part, so the tester
    // is gone before the window whose model it watches is torn down.
    std::unique_ptr<QAbstractItemModelTester> tester;

    explicit GridWindow(const QString& kind) : InPlaceGrid(kind)
    {
        // In QtTest mode a broken model rule counts as a failure of the running test. The tester
        // is attached before the window is shown, so it also sees what showing does to the model.
        tester = std::make_unique<QAbstractItemModelTester>(
            grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dlg->show();
    }
};

// What the table holds, and the rows the grid shows, in order.
struct Model {
    std::map<qint64, QString> table; // ID -> LABEL ("" for NULL)
    // The index in this list is the grid row and the value is the ID. The order is kept apart from
    // the table because new rows go to the end and edited rows keep their place until the window
    // is reopened.
    QList<qint64> grid;
    std::set<qint64> used; // rows that boards use

    // One past the highest ID present, so the ID of a deleted last row is given out again: with
    // rows 1, 2 and 5 the next is 6, but once 5 is deleted it is 3. The table has to number its
    // rows the same way, or the comparison after an insert fails.
    qint64 nextId() const { return table.empty() ? 1 : table.rbegin()->first + 1; }
};

// Answers the next modal window, which must be the "Database error" window, keeping its message.
void answerDatabaseError(QString* message)
{
    // The answer has to be set up before the key press that opens the window, because the modal
    // window runs inside that key press. The message pointer is written only then, so the caller's
    // string must still be alive.
    whenModal([message](QWidget* w) {
        if (w->windowTitle() == u"Database error") {
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("message")))
                *message = l->text();
        } else {
            *message = QStringLiteral("unexpected window: ") + w->windowTitle();
        }
        // Closed whichever window it was, so a wrong one does not block the run. Its title is left
        // in the message and shows up in the caller's comparison.
        w->close();
    });
}

// Runs an entry of the grid's context menu.
void menuCommand(SqlArray& grid, const QString& text)
{
    // A menu built anew for each call, so the enabled state of its entries is that of the grid's
    // present row.
    QMenu menu;
    grid.buildMenu(menu);
    for (QAction* a : menu.actions())
        if (a->text() == text && a->isEnabled()) {
            a->trigger();
            return;
        }
    QFAIL(qPrintable("no enabled menu entry " + text));
}

} // namespace

// Both tests work the same way: draw a step at random, do it through the window, do the same to a
// model in memory, then compare the grid and the table with that model.
class TestRandomGrids : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomUse_data();
    void randomUse();
    void randomMakers();

private:
    // Set in initTestCase, which Qt Test runs before the test functions. Both tests derive their
    // generators from it, so one number replays the whole run.
    quint32 seed_ = 0;
};

void TestRandomGrids::initTestCase()
{
    seed_ = announcedSeed(777);
}

void TestRandomGrids::randomUse_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("board types") << "PCB_TYPE";
    QTest::newRow("fault kinds") << "PCB_FAULT";
}

// Runs once for each table name. Every step leaves no edit open and changes the model only if the
// program is expected to have changed the table, so refused, declined and dropped steps are
// checked as well as the successful ones.
void TestRandomGrids::randomUse()
{
    QFETCH(QString, table);
    const int steps = countFromEnv(1000);
    // Mixing in the table name gives the two tables different sequences from the same seed.
    QRandomGenerator rng(seed_ ^ qHash(table));
    // Gives 0 to n - 1, so n has to be at least 1.
    const auto below = [&rng](int n) { return int(rng.bounded(n)); };
    // True for the draws 0 to percent - 1: chance(15) holds for 0 to 14 out of 100.
    const auto chance = [&rng](int percent) { return int(rng.bounded(100)) < percent; };

    TestDb db;
    Model m;
    {
        // The block ends this query before the window is opened. Rows that a new database already
        // holds become part of the model here; a NULL label is read as an empty string.
        Sql q(&db.session());
        QVERIFY(q.execute("select ID, LABEL from " + table));
        while (q.fetch())
            m.table[q[0].toLongLong()] = q[1].toString();
    }
    auto w = std::make_unique<GridWindow>(table);
    // The first order is taken from the grid as it stands. The order by label is tested only in
    // the reopen step.
    for (int r = 0; r < w->grid->count(); ++r)
        m.grid.append(w->grid->key(r).toLongLong());

    // Texts that are easily mishandled: pairs that differ only in case, wildcards, quotes,
    // separators, a tab, a character outside the 16-bit range, right-to-left text, and SQL that
    // must be stored as plain text. The empty string is the model's form of NULL.
    static const QStringList pool = {
        QStringLiteral("Original"), QStringLiteral("Bootleg"), QStringLiteral("a"),
        QStringLiteral("A"), QStringLiteral("Ä"), QStringLiteral(""), QStringLiteral("x y"),
        QStringLiteral("100%"), QStringLiteral("_"), QStringLiteral("O'Neil \"x\""),
        QStringLiteral("semi;colon"), QStringLiteral("back\\slash"), QStringLiteral("tab\tx"),
        QStringLiteral("😀"), QStringLiteral("שלום"), QStringLiteral("' or 1=1 --")};
    const auto label = [&]() -> QString {
        if (chance(70))
            return pool.at(below(int(pool.size())));
        // The other 30 percent are words of one to eight lower-case letters. The length is drawn
        // once, when the loop starts.
        QString s;
        for (int k = 0, n = 1 + below(8); k < n; ++k)
            s += QChar(u'a' + below(26));
        return s;
    };

    // The two tables are referred to in different ways: a board type by its ID in a column, a
    // fault by an entry inside a text. For ID 3 that text is "1003:0;3:1;", so a different number
    // that ends in the same digits stands in front of the real entry.
    const auto usedBy = [&](qint64 id) {
        if (table == u"PCB_TYPE")
            return db.session().execute("insert into PCB (PCB_TYPE_ID) values (?)", {id});
        return db.session().execute("insert into PCB (PCB_FAULT_OPTION) values (?)",
                                    {QStringLiteral("%1:0;%2:1;").arg(id + 1000).arg(id)});
    };

    // Compares the grid and the table with the model.
    const auto check = [&](int step, const char* what) -> bool {
        const QByteArray where = QByteArray("step ") + QByteArray::number(step) + ' ' + what;
        // Every step has to end its edit. With one still open, the grid could show text that the
        // table does not hold yet.
        if (w->grid->isEdit()) {
            qWarning("%s: an edit is still open", where.constData());
            return false;
        }
        QList<qint64> shown;
        for (int r = 0; r < w->grid->count(); ++r) {
            shown.append(w->grid->key(r).toLongLong());
            const QString l = w->grid->get(r, 1).toString();
            // The count comes first because at() throws for an ID the model does not know.
            if (!m.table.count(shown.last()) || m.table.at(shown.last()) != l) {
                qWarning("%s: row %d shows %lld \"%s\"", where.constData(), r, shown.last(),
                         qPrintable(l));
                return false;
            }
        }
        // The sizes are compared first, since std::equal takes as many elements from the model's
        // list as the grid shows and would otherwise read past its end.
        if (shown.size() != m.grid.size() || !std::equal(shown.begin(), shown.end(), m.grid.begin())) {
            qWarning("%s: the grid's rows differ from the model's", where.constData());
            return false;
        }
        // The table is read back independently of the grid, so a write that the grid shows but the
        // database did not get, or the reverse, is found. The map comparison covers both IDs and
        // labels.
        std::map<qint64, QString> held;
        Sql q(&db.session());
        if (!q.execute("select ID, LABEL from " + table))
            return false;
        while (q.fetch())
            held[q[0].toLongLong()] = q[1].toString();
        if (held != m.table) {
            qWarning("%s: the table differs from the model", where.constData());
            return false;
        }
        return true;
    };

    // The -1 is not reached in the steps below, because an empty grid always leads to an insert.
    const auto pickRow = [&]() { return m.grid.isEmpty() ? -1 : below(int(m.grid.size())); };

    // Ends an open edit the way the step chose: accepted (Enter or moving to another row) or
    // dropped; returns whether it was accepted.
    const auto finishEdit = [&](int how) {
        // With fewer than two rows there is no other row to move to, so Enter is used whatever was
        // drawn. An Escape draw then counts as accepted too, which is why callers go by the
        // returned value and not by the number they passed.
        if (how == 0 || w->grid->count() < 2) {
            QTest::keyClick(w->edit, Qt::Key_Return);
            return true;
        }
        if (how == 1) {
            // Any row but the edited one will do: row 0, or row 1 if row 0 is being edited.
            const int other = w->grid->editRow() == 0 ? 1 : 0;
            w->grid->setCursor(other);
            return true;
        }
        QTest::keyClick(w->edit, Qt::Key_Escape);
        return false;
    };

    int inserted = 0, edited = 0, deleted = 0, refused = 0, locked = 0, reopened = 0;
    for (int step = 0; step < steps; ++step) {
        // Out of 100 draws, 30 insert, 25 edit, 25 delete, 10 make boards use a row and 10 reopen
        // the window.
        const int op = below(100);
        const char* what = "";
        // Drawn for every step, but it has an effect only on inserts, on edits that change the
        // text, and on deletes of rows not in use.
        const bool lockIt = chance(6);
        // An empty grid forces an insert, so all other branches can rely on having a row to pick.
        if (op < 30 || m.grid.isEmpty()) { // insert
            what = "insert";
            const QString l = label();
            if (chance(50))
                QTest::keyClick(w->grid, Qt::Key_Insert);
            else
                QVERIFY(w->grid->startInsert());
            QVERIFY(w->grid->isInsert());
            w->edit->setText(l);
            if (lockIt) {
                what = "locked insert";
                QString message;
                {
                    // The lock lives only in this block. It has to be released at the closing
                    // brace, or the second try below would fail like the first.
                    DbLock lock(db.path(), chance(50) ? DbLock::Immediate : DbLock::Exclusive);
                    QVERIFY(lock.isHeld());
                    answerDatabaseError(&message);
                    QTest::keyClick(w->edit, Qt::Key_Return);
                    QVERIFY(modalAnswersUsed());
                }
                // Also fails if another window came up, as the message then holds that window's
                // title.
                QCOMPARE(message, QStringLiteral("Can't insert record."));
                QVERIFY(w->grid->isInsert()); // still open, to be tried again
                ++locked;
            }
            // After a failed try under the lock this ends the same open edit. It can still be an
            // Escape, and then the model gains no row.
            const int how = below(3);
            if (finishEdit(how)) {
                // nextId() is evaluated before the new entry exists. The new ID is the highest
                // one, so rbegin() on the next line is the row just added, and the grid shows it
                // last whatever its label.
                m.table[m.nextId()] = l;
                m.grid.append(m.table.rbegin()->first);
                ++inserted;
            }
        } else if (op < 55) { // edit
            what = "edit";
            const int row = pickRow();
            const qint64 id = m.grid.at(row);
            // In 15 percent of the edits the present text is entered again, so accepting without a
            // change is tried too.
            const QString l = chance(15) ? m.table.at(id) : label();
            QVERIFY(w->grid->setCursor(row));
            if (chance(50))
                QVERIFY(w->grid->doEdit());
            else
                menuCommand(*w->grid, QStringLiteral("Edit record"));
            QVERIFY(w->grid->isEdit() && w->grid->editRow() == row);
            w->edit->setText(l);
            // Compared by text, because label() can also happen to draw the present label. The
            // error window is expected only when there is something to write.
            const bool changes = l != m.table.at(id);
            if (lockIt && changes) {
                what = "locked edit";
                QString message;
                {
                    DbLock lock(db.path(), chance(50) ? DbLock::Immediate : DbLock::Exclusive);
                    answerDatabaseError(&message);
                    QTest::keyClick(w->edit, Qt::Key_Return);
                    QVERIFY(modalAnswersUsed());
                }
                QCOMPARE(message, QStringLiteral("Can't update record."));
                QVERIFY(w->grid->isEdit());
                // The row still shows what the table holds.
                QCOMPARE(w->grid->get(row, 1).toString(), m.table.at(id));
                ++locked;
            }
            // Only the label changes in the model. The row keeps its place in the grid, even if
            // the new label would sort elsewhere, until the window is reopened.
            if (finishEdit(below(3))) {
                m.table[id] = l;
                ++edited;
            }
        } else if (op < 80) { // delete
            what = "delete";
            const int row = pickRow();
            const qint64 id = m.grid.at(row);
            QVERIFY(w->grid->setCursor(row));
            // A used row gets a single box with the refusal and no question, and the model stays
            // as it is. A drawn lock is ignored here.
            if (m.used.count(id)) {
                QString message;
                answerBox(QMessageBox::Ok, &message);
                QTest::keyClick(w->grid, Qt::Key_Delete);
                QVERIFY(modalAnswersUsed());
                QCOMPARE(message,
                         QStringLiteral("Entry can't be deleted, at least one record is using it."));
                ++refused;
            } else {
                if (lockIt) {
                    what = "locked delete";
                    // Kept in a variable because the windows to answer depend on it. An immediate
                    // lock still lets others read, so the question comes up and the delete itself
                    // fails. An exclusive lock leads straight to the error window.
                    const DbLock::Mode mode = chance(50) ? DbLock::Immediate : DbLock::Exclusive;
                    QString message;
                    {
                        DbLock lock(db.path(), mode);
                        if (mode == DbLock::Immediate)
                            answerBox(QMessageBox::Ok); // the question; the delete then fails
                        answerDatabaseError(&message);
                        QTest::keyClick(w->grid, Qt::Key_Delete);
                        QVERIFY(modalAnswersUsed());
                    }
                    QCOMPARE(message, QStringLiteral("Can't delete record."));
                    // The failed delete must leave both the rows and the cursor alone; the second
                    // Delete key below acts on the row under the cursor.
                    QCOMPARE(w->grid->count(), int(m.grid.size()));
                    QCOMPARE(w->grid->cursor(), row);
                    ++locked;
                }
                // A quarter of the questions are answered with Cancel, after which the row must
                // still be there.
                const bool ok = chance(75);
                QString question;
                answerBox(ok ? QMessageBox::Ok : QMessageBox::Cancel, &question);
                QTest::keyClick(w->grid, Qt::Key_Delete);
                QVERIFY(modalAnswersUsed());
                QCOMPARE(question, QStringLiteral("Do you really want to delete the selected record ?"));
                if (ok) {
                    m.table.erase(id);
                    m.grid.removeAt(row);
                    ++deleted;
                    // The cursor stays at the same index, or moves to the new last row if the last
                    // one was deleted: deleting row 4 of rows 0 to 4 gives min(4, 3) = 3. With no
                    // rows left there is no position to check.
                    if (!m.grid.isEmpty())
                        QCOMPARE(w->grid->cursor(), std::min(row, int(m.grid.size()) - 1));
                }
            }
        } else if (op < 90) { // boards start using a row
            what = "use";
            const int row = pickRow();
            // Written straight to the database and not through the window. The grid has to find
            // out about the use when a delete is tried.
            QVERIFY(usedBy(m.grid.at(row)));
            m.used.insert(m.grid.at(row));
        } else { // reopen: the grid shows the table by label
            what = "reopen";
            // The old window is destroyed first. Assigning the new one directly would build it
            // while the old one still existed.
            w.reset();
            w = std::make_unique<GridWindow>(table);
            m.grid.clear();
            // The model takes over the order the new grid shows, and the labels are then tested
            // for being in order. Equal labels may stand in either order, as the comparison allows
            // equality.
            QStringList labels;
            for (int r = 0; r < w->grid->count(); ++r) {
                m.grid.append(w->grid->key(r).toLongLong());
                labels.append(w->grid->get(r, 1).toString());
            }
            // In the database's own order of texts (bytes of UTF-8, NULL first).
            for (int k = 1; k < labels.size(); ++k)
                QVERIFY2(labels[k - 1].toUtf8() <= labels[k].toUtf8(),
                         qPrintable(labels[k - 1] + " before " + labels[k]));
            ++reopened;
        }
        // The check returns a bool because QFAIL only leaves the function it stands in; it has to
        // be raised here to end the test.
        if (!check(step, what))
            QFAIL(qPrintable(QStringLiteral("the model and the program part at step %1 (%2); seed %3")
                                 .arg(step)
                                 .arg(QString::fromLatin1(what))
                                 .arg(seed_)));
        // Deleted rows that boards used come back as "not used" only through a new ID; keep the
        // model's set to rows that exist.
        for (auto it = m.used.begin(); it != m.used.end();)
            it = m.table.count(*it) ? std::next(it) : m.used.erase(it);
    }
    // The counts tell whether a run really reached each kind of step, which a short run may not.
    qInfo("%d steps: %d inserted, %d edited, %d deleted, %d refused in use, %d under a lock, %d "
          "reopened; %d rows at the end",
          steps, inserted, edited, deleted, refused, locked, reopened, int(m.table.size()));
}

// The manufacturers grid: Enter refuses a name already in the table, and every Enter reads the
// table again (sorted by name); a manufacturer that a game names is not removed.
void TestRandomGrids::randomMakers()
{
    const int steps = countFromEnv(1000) / 2;
    // The constant gives this test a different sequence from the other one under the same seed.
    QRandomGenerator rng(seed_ ^ 0x4d414b45);
    const auto below = [&rng](int n) { return int(rng.bounded(n)); };
    const auto chance = [&rng](int percent) { return int(rng.bounded(100)) < percent; };

    TestDb db;
    // Starts empty, so the new database must hold no manufacturers; the comparison at the end of
    // the first step would show any.
    std::map<qint64, QString> table;
    std::set<qint64> used;
    auto dlg = std::make_unique<MakerDlg>();
    // Declared after the dialog, so it is destroyed before it when the function ends.
    auto tester = std::make_unique<QAbstractItemModelTester>(
        dlg->TAB_maker->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    dlg->show();
    QList<qint64> grid; // the rows shown, in order

    // The table by name as SQLite orders texts (NULL first, then by UTF-8 bytes), then by ID.
    const auto sorted = [&] {
        // The map yields the IDs in ascending order and the stable sort keeps that order for equal
        // names. With 1 "Zeta", 2 "", 3 "SNK" and 4 "" the result is 2, 4, 3, 1.
        QList<qint64> ids;
        for (const auto& [id, name] : table)
            ids << id;
        std::stable_sort(ids.begin(), ids.end(), [&](qint64 a, qint64 b) {
            const QString& x = table.at(a);
            const QString& y = table.at(b);
            if (x.isEmpty() != y.isEmpty())
                return x.isEmpty();
            // By bytes, capitals come before small letters and non-ASCII letters after both:
            // "Capcom", "a", "capcom", "Ätari".
            return x.toUtf8() < y.toUtf8();
        });
        return ids;
    };
    // An exact comparison, so "Capcom" and "capcom" can both exist. Empty names can occur several
    // times.
    const auto taken = [&](const QString& name) {
        if (name.isEmpty())
            return false; // "= NULL" matches nothing
        for (const auto& [id, n] : table)
            if (n == name)
                return true;
        return false;
    };
    static const QStringList pool = {QStringLiteral("Capcom"), QStringLiteral("capcom"),
                                     QStringLiteral("SNK"), QStringLiteral("Ätari"),
                                     QStringLiteral(""), QStringLiteral("O'Neil; 100%_"),
                                     QStringLiteral("back\\slash"), QStringLiteral("😀"),
                                     QStringLiteral("Zeta"), QStringLiteral("a")};
    const auto name = [&] {
        // The generated names are only m0 to m49, so that they repeat too and the refusal is not
        // limited to the fixed names.
        return chance(70) ? pool.at(below(int(pool.size())))
                          : QStringLiteral("m%1").arg(below(50));
    };
    // Points into the dialog and has to be fetched again whenever the dialog is replaced.
    SqlArray* g = dlg->TAB_maker;
    int inserted = 0, renamed = 0, refusedName = 0, deleted = 0, refusedUse = 0;
    for (int step = 0; step < steps; ++step) {
        const int op = below(100);
        const char* what = "";
        if (op < 35 || grid.isEmpty()) {
            what = "insert";
            const QString n = name();
            QVERIFY(g->startInsert());
            dlg->nameEdit.setText(n);
            // Escape drops the new row before the name is looked at, so no box is expected even
            // for a name already taken.
            if (chance(15)) {
                QTest::keyClick(&dlg->nameEdit, Qt::Key_Escape);
            } else if (taken(n)) {
                QString message;
                answerBox(QMessageBox::Ok, &message);
                QTest::keyClick(&dlg->nameEdit, Qt::Key_Return);
                QVERIFY(modalAnswersUsed());
                QCOMPARE(message, QStringLiteral("Entry can't be added as it already exists in the database."));
                grid = sorted();
                ++refusedName;
            } else {
                QTest::keyClick(&dlg->nameEdit, Qt::Key_Return);
                // The same numbering as in the other test: one past the highest ID, or 1 for an
                // empty table.
                table[table.empty() ? 1 : table.rbegin()->first + 1] = n;
                grid = sorted();
                ++inserted;
            }
        } else if (op < 60) {
            what = "rename";
            const int row = below(int(grid.size()));
            const qint64 id = grid[row];
            const QString n = name();
            QVERIFY(g->setCursor(row));
            QVERIFY(g->doEdit());
            dlg->nameEdit.setText(n);
            if (chance(15)) {
                // Nothing is written, so neither the table nor the expected order changes.
                QTest::keyClick(&dlg->nameEdit, Qt::Key_Escape);
            } else if (taken(n)) {
                // The row's own name counts as taken as well, so entering a non-empty name
                // unchanged is expected to be refused like any duplicate.
                answerBox(QMessageBox::Ok);
                QTest::keyClick(&dlg->nameEdit, Qt::Key_Return);
                QVERIFY(modalAnswersUsed());
                grid = sorted();
                ++refusedName;
            } else {
                QTest::keyClick(&dlg->nameEdit, Qt::Key_Return);
                // The ID stays the same while the row may move, which is why the expected rows are
                // worked out again from the names.
                table[id] = n;
                grid = sorted();
                ++renamed;
            }
        } else if (op < 85) {
            what = "remove";
            const int row = below(int(grid.size()));
            const qint64 id = grid[row];
            QVERIFY(g->setCursor(row));
            if (used.count(id)) {
                QString message;
                answerBox(QMessageBox::Ok, &message);
                dlg->RemoveMaker();
                QVERIFY(modalAnswersUsed());
                QCOMPARE(message, QStringLiteral("Entry can't be deleted, at least one record is using it."));
                ++refusedUse;
            } else {
                const bool ok = chance(80);
                answerBox(ok ? QMessageBox::Ok : QMessageBox::Cancel);
                dlg->RemoveMaker();
                QVERIFY(modalAnswersUsed());
                if (ok) {
                    table.erase(id);
                    // Taking a row out leaves the others in order, so no new sort is needed.
                    grid.removeAt(row);
                    ++deleted;
                }
            }
        } else if (op < 93) {
            what = "a game names it";
            const qint64 id = grid[below(int(grid.size()))];
            // After this the manufacturer can no longer be removed. No step deletes games, so an
            // ID never leaves the used set.
            QVERIFY(db.session().execute("insert into GAME(MAKER_ID, GAME_NAME) values (?, 'g')", {id}));
            used.insert(id);
        } else {
            what = "reopen";
            // The tester watches the old dialog's model and has to go before the assignment below
            // destroys that dialog.
            tester.reset();
            dlg = std::make_unique<MakerDlg>();
            g = dlg->TAB_maker;
            tester = std::make_unique<QAbstractItemModelTester>(
                g->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            dlg->show();
            // The expected order is computed from the model and not read from the new dialog, so
            // the comparison below tests both which rows the dialog loads and how it sorts them.
            grid = sorted();
        }
        // Compare.
        QVERIFY2(!g->isEdit(), what);
        QList<qint64> shown;
        for (int r = 0; r < g->count(); ++r) {
            shown << g->key(r).toLongLong();
            // The count guards at(), which throws for an unknown ID. The message carries the step
            // and the seed needed to replay the run.
            QVERIFY2(table.count(shown.last()) && table.at(shown.last()) == g->get(r, 1).toString(),
                     qPrintable(QStringLiteral("step %1 (%2): row %3; seed %4").arg(step).arg(what).arg(r).arg(seed_)));
        }
        // (QList's operator== hands memcmp a null pointer for two empty lists in Qt 6.4.)
        const bool same = shown.size() == grid.size() && std::equal(shown.begin(), shown.end(), grid.begin());
        QVERIFY2(same, qPrintable(QStringLiteral("step %1 (%2): rows differ; seed %3").arg(step).arg(what).arg(seed_)));
        std::map<qint64, QString> held;
        Sql q(&db.session());
        QVERIFY(q.execute("select ID, MAKER_NAME from MAKER"));
        while (q.fetch())
            held[q[0].toLongLong()] = q[1].toString();
        // Finds rows that the grid and the expected list agree on but that were not written, or
        // were written with another name.
        QVERIFY2(held == table, qPrintable(QStringLiteral("step %1 (%2): table differs; seed %3").arg(step).arg(what).arg(seed_)));
    }
    tester.reset();
    qInfo("%d steps: %d inserted, %d renamed, %d names refused, %d deleted, %d refused in use; "
          "%d rows at the end",
          steps, inserted, renamed, refusedName, deleted, refusedUse, int(table.size()));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRandomGrids)
#include "tst_randomgrids.moc"
