// Random use of a board's analysis and action tree in the board editor: add an analysis, link an
// action under any entry, edit the text and the date (which moves the entry in the numbering the
// stored parents rely on), finish an action, remove an entry (only one nothing hangs under: the
// menu offers no other), each through the tree's menu and the entry editor, sometimes cancelled.
// After every step the table and the tree are compared with a model of the entries; the tree's
// item model runs under QAbstractItemModelTester.
//
// The seed is printed; TESK_SEED=<n> replays a run, TESK_RANDOM_COUNT=<n> changes its length.
#include "RandomRun.h"
#include "TestSupport.h"
#include "inventory/ActionDlg.h"
#include "inventory/PcbDlg.h"
#include "widgets/EditDate.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTreeWidget>
#include <map>

namespace {

// Answers the next modal window as soon as it is shown (no polling, so that thousands of steps
// stay quick).
class FastAnswer : public QObject {
public:
    // Serves one window only: the filter empties it when it hands it over, so a handler still set
    // after a command means that no window took it.
    std::function<void(QWidget*)> handler;
    FastAnswer() { qApp->installEventFilter(this); }
    ~FastAnswer() override { qApp->removeEventFilter(this); }

protected:
    // Sees the events of the whole application, since the filter sits on qApp. It only picks out
    // the Show event of a modal top-level window and passes every event on unchanged. The board
    // editor is modal as well and is left out, so it can never use up an answer.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && handler) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow() && w->isModal() && !qobject_cast<PcbDlg*>(w)) {
                // Taken out and cleared before it is called, so a second window shown meanwhile
                // does not get the same answer. The explicit nullptr is needed because a
                // moved-from std::function may still hold something.
                auto h = std::move(handler);
                handler = nullptr;
                // Queued, because the window is still being shown at this point; the answer runs
                // when the event loop next turns. With w as the context object, the call is
                // dropped if the window is destroyed first.
                QMetaObject::invokeMethod(
                    w, [w, h] { h(w); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(o, e);
    }
};

// What the test expects of one PCB_ACTION row; the row's ID is the key in the model map.
struct Entry {
    QDateTime date;
    QString comment;
    bool finished = false;
    int type = 0;         // 0 analysis, 1 action
    // Holds the parent's ID, which stays the same for life. The table's PARENT_ID holds the
    // parent's position by date instead, so check() converts one into the other.
    qint64 parentRow = 0; // the entry it hangs under (0: the root)
};

} // namespace

class TestRandomTree : public QObject {
    Q_OBJECT
private slots:
    void randomUse();
};

// The whole run takes place inside the open board editor. Each step draws a command, prepares the
// answer to its window, triggers it through the menu, changes the model only if it was not
// cancelled, and then compares table and tree with the model.
void TestRandomTree::randomUse()
{
    const int steps = countFromEnv(1500);
    const quint32 seed = announcedSeed(31337, QStringLiteral(", %1 steps").arg(steps));
    QRandomGenerator rng(seed);
    // Gives 0 to n - 1, so n must be at least 1; callers check for an empty list first.
    const auto below = [&rng](int n) { return int(rng.bounded(n)); };
    const auto chance = [&rng](int percent) { return int(rng.bounded(100)) < percent; };

    TestDb db;
    Session& s = db.session();
    QVERIFY(s.execute("insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom')"));
    QVERIFY(s.execute("insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'Strider')"));
    QVERIFY(s.execute("insert into LOCATION(ID, LABEL) values (1, 'Shelf')"));
    QVERIFY(s.execute("insert into ORIGIN(ID, NAME, ORIGIN) values (1, 'Bought', 'eBay')"));
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID) "
                      "values (1, 1, 1, 1, 1, 1)"));
    // Another board's entries, which no step may touch.
    QVERIFY(s.execute("insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
                      "values (2, 0, '2020-01-01 00:00:00', 'other board', '0', 0), "
                      "(2, 1, '2020-01-02 00:00:00', 'other action', '1', 1)"));

    static const QStringList comments = {
        QStringLiteral("Looked at it"), QStringLiteral("O'Neil \"said\"; --"),
        QStringLiteral("50% done_"), QStringLiteral("back\\slash"), QStringLiteral("two\nlines"),
        QStringLiteral("tab\there"), QStringLiteral("😀 ok"), QStringLiteral("שלום"),
        QStringLiteral("")};
    // Few distinct dates, so that entries share a date and the ID decides their order.
    const auto date = [&] {
        // 6 days, 3 hours and 2 second values make 36 possible dates. Draws of 2, 1 and 1 give 3
        // March 2021, 08:00:30.
        return QDateTime(QDate(2021, 3, 1).addDays(below(6)), QTime(below(3) * 8, 0, below(2) * 30));
    };

    std::map<qint64, Entry> model;
    int added = 0, linked = 0, edited = 0, finished = 0, removed = 0, cancelled = 0, refused = 0;

    PcbDlg dlg;
    FastAnswer answer;
    bool ran = false;
    // Registered before RunEdit, which opens the window this handler waits for.
    whenModal([&](QWidget* w) {
        auto* board = qobject_cast<PcbDlg*>(w);
        QVERIFY(board);
        ran = true;
        QTreeWidget* tree = board->TC_AnalysisAction;
        // Lives as long as the handler, so it checks the item model at every change that the steps
        // cause.
        QAbstractItemModelTester tester(tree->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        // The tree's node numbering: entries by date, then ID.
        const auto numbering = [&] {
            // The map yields the IDs in ascending order and the stable sort keeps that order among
            // equal dates. If IDs 2 and 3 share 1 March and ID 1 has 2 March, the result is 2, 3,
            // 1.
            QList<qint64> ids;
            for (const auto& [id, e] : model)
                ids << id;
            std::stable_sort(ids.begin(), ids.end(), [&](qint64 a, qint64 b) {
                return model.at(a).date < model.at(b).date;
            });
            return ids;
        };
        const auto itemOf = [&](qint64 id) -> QTreeWidgetItem* {
            const QList<qint64> order = numbering();
            // Nodes are numbered from 1 and the list from 0. The ID must be in the model, as
            // indexOf gives -1 for an unknown one.
            return board->node(int(order.indexOf(id)) + 1);
        };
        const auto check = [&](int step) -> QString {
            // The table.
            const QList<qint64> order = numbering();
            Sql q(&s);
            if (!q.execute(
                    "select ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE from "
                    "PCB_ACTION where PCB_ID = 1 order by ACTION_DATE, ID"))
                return {};
            int n = 0;
            while (q.fetch()) {
                const qint64 id = q[0].toLongLong();
                // Stops at a surplus or misplaced row. Past this line the ID is known to come from
                // the model, so model.at(id) cannot throw.
                if (n >= order.size() || order[n] != id)
                    return QStringLiteral("row %1 is ID %2 in the table").arg(n).arg(id);
                const Entry& e = model.at(id);
                // If the parent is third by date, its children must hold 3; once an edit makes it
                // the earliest, they must all hold 1.
                const qint64 parent = e.parentRow ? order.indexOf(e.parentRow) + 1 : 0;
                if (q[1].toLongLong() != parent)
                    return QStringLiteral("ID %1 has PARENT_ID %2, not %3").arg(id).arg(q[1].toLongLong()).arg(parent);
                if (q[2].toDateTime() != e.date || q[3].toString() != e.comment ||
                    q[4].toString() != (e.finished ? u"1" : u"0") || q[5].toInt() != e.type)
                    return QStringLiteral("ID %1 holds other values").arg(id);
                ++n;
            }
            // The loop cannot notice rows missing at the end of the table, so the totals are
            // compared too.
            if (n != order.size())
                return QStringLiteral("%1 rows in the table, %2 in the model").arg(n).arg(order.size());
            if (db.value("select count(*) from PCB_ACTION where PCB_ID = 2").toInt() != 2)
                return QStringLiteral("the other board's entries changed");
            // The tree: every entry under the item of its parent, with its comment.
            const auto itemAt = [&](qint64 id) { return board->node(int(order.indexOf(id)) + 1); };
            for (const auto& [id, e] : model) {
                QTreeWidgetItem* item = itemAt(id);
                if (!item || item->data(0, Qt::UserRole).toLongLong() != id)
                    return QStringLiteral("no item for ID %1").arg(id);
                // Entries without a parent hang under the root node, which is an item itself, so
                // their parent() is not null.
                QTreeWidgetItem* under = e.parentRow ? itemAt(e.parentRow) : board->rootNode();
                if (item->parent() != under)
                    return QStringLiteral("ID %1 is shown under another item").arg(id);
                if (item->text(0) != e.comment)
                    return QStringLiteral("ID %1 shows \"%2\"").arg(id).arg(item->text(0));
            }
            Q_UNUSED(step);
            return {};
        };

        // Runs a menu entry on the item (nullptr: no entry chosen); false when it is disabled.
        const auto menu = [&](QTreeWidgetItem* item, const QString& text) {
            // TreeMenu is given no item, so the choice has to be made in the tree before the menu
            // is filled.
            tree->setCurrentItem(item);
            QMenu m;
            board->TreeMenu(&m);
            for (QAction* a : m.actions())
                if (a->text() == text) {
                    if (!a->isEnabled())
                        return false;
                    // The command's window opens from here, so its answer must be set before
                    // menu() is called.
                    a->trigger();
                    return true;
                }
            return false;
        };

        for (int step = 0; step < steps; ++step) {
            // Removals win once the tree is large, which keeps a step's cost bounded.
            const int op = model.size() > 30 ? 40 + below(60) : below(100);
            const bool cancel = chance(8);
            const QString comment = comments.at(below(int(comments.size())));
            const QDateTime when = date();
            QList<qint64> ids;
            for (const auto& [id, e] : model)
                ids << id;
            // Stays 0 only while there are no entries, and then the step always adds an analysis
            // and never looks the pick up.
            qint64 pick = ids.isEmpty() ? 0 : ids.at(below(int(ids.size())));
            // The remaining 30% keep the random pick, so Remove is still tried on entries that
            // have others under them.
            if (op >= 72 && model.size() > 30 && chance(70)) {
                // Mostly a leaf, so that the tree shrinks again.
                QList<qint64> leaves;
                for (const qint64 id : ids) {
                    bool leaf = true;
                    for (const auto& [other, e] : model)
                        leaf = leaf && e.parentRow != id;
                    if (leaf)
                        leaves << id;
                }
                if (!leaves.isEmpty())
                    pick = leaves.at(below(int(leaves.size())));
            }
            const char* what = "";

            // Answers the entry editor with the comment, the date and, where it is offered, the
            // finished box.
            const auto fill = [&](bool finish, const QDateTime& date) {
                // Copies everything it needs, because it runs after fill() has returned and its
                // parameters are gone.
                answer.handler = [=](QWidget* w) {
                    auto* a = qobject_cast<ActionDlg*>(w);
                    if (!a) {
                        w->close();
                        return;
                    }
                    a->DE_Comment->setPlainText(comment);
                    a->E_Time->setDateTime(date);
                    if (a->O_Finished->isVisibleTo(a))
                        a->O_Finished->setChecked(finish);
                    // Cancel is clicked with the fields already changed, so the check also proves
                    // that the typed values were dropped.
                    QTest::mouseClick(cancel ? a->cancel : a->ok, Qt::LeftButton);
                };
            };

            // Up to 30 entries the shares are 25% add, 25% link, 22% edit and 28% remove. Above
            // that op starts at 40: nothing is added, and of 60 values 10 link, 22 edit and 28
            // remove.
            if (op < 25 || ids.isEmpty()) {
                what = "add analysis";
                fill(false, when);
                // An analysis goes under the root even when an entry is chosen, hence parent 0 in
                // the model below.
                QVERIFY(menu(chance(50) || ids.isEmpty() ? nullptr : itemOf(pick), QStringLiteral("Add analysis")));
                if (!cancel) {
                    // The new row is found as the one with the highest ID.
                    model[db.value("select max(ID) from PCB_ACTION").toLongLong()] = {when, comment, false, 0, 0};
                    ++added;
                }
            } else if (op < 50) {
                what = "link";
                const bool finish = chance(30);
                fill(finish, when);
                QVERIFY(menu(itemOf(pick), QStringLiteral("Link an action")));
                if (!cancel) {
                    model[db.value("select max(ID) from PCB_ACTION").toLongLong()] = {when, comment, finish, 1, pick};
                    ++linked;
                }
            } else if (op < 72) {
                what = "edit";
                // The model is changed only after the menu call, because itemOf() must find the
                // item by the numbering the tree still has.
                Entry& e = model.at(pick);
                const bool finish = e.type == 1 && chance(50);
                const bool keepDate = chance(40);
                const QDateTime newDate = keepDate ? e.date : when;
                fill(finish, newDate);
                QVERIFY(menu(itemOf(pick), QStringLiteral("Edit")));
                if (!cancel) {
                    e.comment = comment;
                    e.date = newDate;
                    if (e.type == 1) {
                        // Counts only the change from open to finished; an edit may also reopen an
                        // action.
                        finished += finish && !e.finished;
                        e.finished = finish;
                    }
                    ++edited;
                }
            } else {
                what = "remove";
                bool leaf = true;
                for (const auto& [id, e] : model)
                    leaf = leaf && e.parentRow != pick;
                const bool yes = !cancel;
                answer.handler = [yes](QWidget* w) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    if (!box) {
                        w->close();
                        return;
                    }
                    box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
                };
                const bool offered = menu(itemOf(pick), QStringLiteral("Remove"));
                QVERIFY2(offered == leaf, "Remove is offered exactly for an entry nothing hangs under");
                if (!offered) {
                    // No window opened, so the answer is withdrawn; otherwise the check below
                    // would fail.
                    answer.handler = nullptr;
                    ++refused;
                } else if (yes) {
                    // Every later entry moves up by one: with the second entry gone, a stored
                    // parent 4 must become 3.
                    model.erase(pick);
                    ++removed;
                }
            }
            cancelled += cancel;
            QVERIFY2(!answer.handler, "the expected window did not open");
            // Runs after cancelled and refused commands too, which must leave everything as it
            // was.
            const QString problem = check(step);
            if (!problem.isEmpty())
                QFAIL(qPrintable(QStringLiteral("step %1 (%2): %3; seed %4")
                                     .arg(step).arg(QLatin1String(what)).arg(problem).arg(seed)));
        }
        // Closes the board editor, so that RunEdit can return.
        QTest::mouseClick(board->cancel, Qt::LeftButton);
    });
    dlg.RunEdit(1);
    // A failed check inside the handler leaves only the handler; this one catches the case that it
    // never got hold of the board editor.
    QVERIFY(ran);
    qInfo("%d added, %d linked, %d edited (%d finished), %d removed, %d Remove refused, %d "
          "cancelled; %d entries at the end",
          added, linked, edited, finished, removed, refused, cancelled, int(model.size()));
}

QTEST_MAIN(TestRandomTree)
#include "tst_randomtree.moc"
