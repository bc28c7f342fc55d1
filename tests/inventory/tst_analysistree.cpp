// The analysis and action tree of the board editor and the analysis/action editor, through the
// real windows: what the tree shows, its menu, and each change written at once.
#include "BigKeys.h"
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "Inventory.h"
#include "RefWindows.h"
#include "inventory/ActionDlg.h"
#include "inventory/PcbDlg.h"
#include "layouts/MyImages.h"
#include "toolkit/EditDate.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <optional>

class TestAnalysisTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init();
    void cleanup() { db.reset(); }

    void treeShowsEntries();
    void rowsNamingNoNode();
    void emptyBoardHidesRoot();
    void menuEntries_data();
    void menuEntries();
    void addAnalysis();
    void linkAction();
    void editEntries_data();
    void editEntries();
    void editKeepsLinksWhenDateMoves();
    void removeEntry_data();
    void removeEntry();
    void editedRowGone();
    void failuresAreShown_data();
    void failuresAreShown();
    void staleErrorIsNotShown();
    void lockedSaveKeepsTheEditor_data();
    void lockedSaveKeepsTheEditor();
    void actionEditorChecksTheDate_data();
    void actionEditorChecksTheDate();
    void bigKeys_data();
    void bigKeys();

private:
    std::unique_ptr<TestDb> db;
};

namespace {
// Board 1: A (node 1), a1 under A (node 2, finished), a2 under a1 (node 3, open),
// B (node 4, no comment), c under B (node 5, FINISHED NULL). Board 2 has one analysis.
void addEntries(TestDb& db)
{
    db.session().execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, "
                         "ORIGIN_ID) values (1, 1, 1, 1, 0, 0), (2, 1, 1, 1, 0, 0), (3, 1, 1, 1, 0, 0)");
    db.session().execute(
        "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
        "values (11, 1, 0, '2012-01-01 10:00:00', 'A', '1', 0), "
        "(12, 1, 1, '2012-01-02 10:00:00', 'a1', '1', 1), "
        "(13, 1, 2, '2012-01-03 10:00:00', 'a2', '0', 1), "
        "(14, 1, 0, '2012-01-04 10:00:00', NULL, '0', 0), "
        "(15, 1, 4, '2012-01-05 10:00:00', 'c', NULL, 1), "
        "(21, 2, 0, '2012-01-01 09:00:00', 'other board', '0', 0)");
    db.keysWritten();
}

QString iconName(const QTreeWidgetItem* item)
{
    const QImage img = item->icon(0).pixmap(16, 16).toImage();
    if (img.isNull())
        return QStringLiteral("none");
    for (auto [i, name] : {std::pair{MyImages::analysis, "analysis"},
                           std::pair{MyImages::action, "action"},
                           std::pair{MyImages::actionDone, "actionDone"}})
        if (MyImages::icon(i).pixmap(16, 16).toImage() == img)
            return QString::fromLatin1(name);
    return QStringLiteral("?");
}

// "path=icon" for every node below the root, depth first.
void walk(const QTreeWidgetItem* item, const QString& path, bool top, QStringList& out)
{
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* c = item->child(i);
        const QString p = top ? c->text(0) : path + '/' + c->text(0);
        out << p + '=' + iconName(c);
        QVERIFY2(c->isExpanded() || c->childCount() == 0, qPrintable(p));
        walk(c, p, false, out);
    }
}

QStringList shape(PcbDlg* w)
{
    QStringList out;
    if (w->rootNode())
        walk(w->rootNode(), QString(), true, out);
    return out;
}

QTreeWidgetItem* itemNamed(PcbDlg* w, const QString& text)
{
    const auto found = w->TC_AnalysisAction->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Right click on the item (or below the last node for nullptr) and pick the menu entry.
void treeMenu(PcbDlg* w, QTreeWidgetItem* item, const QString& entry,
              QStringList* enabled = nullptr)
{
    QWidget* v = w->TC_AnalysisAction->viewport();
    const QPoint p = item ? w->TC_AnalysisAction->visualItemRect(item).center()
                          : QPoint(10, v->height() - 5);
    whenMenu(entry, enabled);
    rightClick(v, p);
}

// Runs the editor on board 1 with the handler inside it, then cancels the editor.
void inEditor(qint64 board, std::function<void(PcbDlg*)> body)
{
    PcbDlg dlg;
    whenWindow<PcbDlg>([body](PcbDlg* w) {
        body(w);
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    dlg.RunEdit(board);
    QVERIFY(modalAnswersUsed());
}

QVariantList entry(const QString& where)
{
    Sql q;
    q.execute("select PCB_ID, PARENT_ID, COMMENTARY, FINISHED, ACTION_TYPE from PCB_ACTION where " +
              where);
    return q.fetch() ? q.row() : QVariantList{};
}

const QStringList fixtureShape{"A=analysis", "A/a1=actionDone", "A/a1/a2=action", "=analysis",
                               "/c=actionDone"};
} // namespace

void TestAnalysisTree::init()
{
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
    addEntries(*db);
}

void TestAnalysisTree::treeShowsEntries()
{
    inEditor(1, [](PcbDlg* w) {
        QCOMPARE(w->TC_AnalysisAction->topLevelItemCount(), 1);
        QCOMPARE(w->rootNode()->text(0), QStringLiteral("Analysis & Actions"));
        QVERIFY(!w->rootNode()->isHidden());
        QVERIFY(w->rootNode()->isExpanded());
        QCOMPARE(iconName(w->rootNode()), QStringLiteral("none"));
        QCOMPARE(shape(w), fixtureShape);
        QCOMPARE(w->TC_AnalysisAction->currentItem(), nullptr);
        QCOMPARE(PcbDlg::nodeNumber(itemNamed(w, "a2")), 3);
        QCOMPARE(PcbDlg::CountEntries(1), 5);
    });
}

// Rows whose PARENT_ID names no node of the board are shown once, under the root, and the
// build writes nothing.
void TestAnalysisTree::rowsNamingNoNode()
{
    db->session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
        "values (3, 0, '2012-01-01 10:00:00', 'root', '0', 0), "
        "(3, 99, '2012-01-02 10:00:00', 'far', '0', 1), "
        "(3, 3, '2012-01-03 10:00:00', 'self', '0', 1), "
        "(3, 5, '2012-01-04 10:00:00', 'loop1', '0', 1), "
        "(3, 4, '2012-01-05 10:00:00', 'loop2', '0', 1), "
        "(3, 7, '2012-01-06 10:00:00', 'early child', '0', 1), "
        "(3, 1, '2012-01-07 10:00:00', 'late parent', '0', 1), "
        "(3, NULL, '2012-01-08 10:00:00', 'null parent', '0', 1)");
    db->startTrace();
    inEditor(3, [](PcbDlg* w) {
        QCOMPARE(shape(w), (QStringList{"root=analysis", "root/late parent=action",
                                        "root/late parent/early child=action", "far=action",
                                        "self=action", "loop1=action", "loop1/loop2=action",
                                        "null parent=action"}));
    });
    for (const QString& s : db->trace())
        QVERIFY2(s.startsWith("select"), qPrintable(s));
}

void TestAnalysisTree::emptyBoardHidesRoot()
{
    inEditor(3, [](PcbDlg* w) {
        QVERIFY(w->rootNode()->isHidden());
        QStringList enabled;
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QTest::keyClicks(a->DE_Comment, "first");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, nullptr, "Add analysis", &enabled);
        QCOMPARE(enabled, (QStringList{"Add analysis", ""}));
        QVERIFY(!w->rootNode()->isHidden());
        QCOMPARE(shape(w), QStringList{"first=analysis"});
    });
}

void TestAnalysisTree::menuEntries_data()
{
    QTest::addColumn<QString>("cursor"); // the item right-clicked, "" for below the nodes
    QTest::addColumn<QStringList>("enabled");
    // A separator counts as enabled, with no text.
    QTest::newRow("no cursor") << "" << QStringList{"Add analysis", ""};
    QTest::newRow("root") << "Analysis & Actions" << QStringList{"Add analysis", "", "Attachments…"};
    QTest::newRow("entry with children")
        << "a1" << QStringList{"Add analysis", "Link an action", "Edit", "", "Attachments…"};
    QTest::newRow("leaf") << "a2"
                          << QStringList{"Add analysis", "Link an action", "Edit", "Remove", "",
                                         "Attachments…"};
}

void TestAnalysisTree::menuEntries()
{
    QFETCH(QString, cursor);
    QFETCH(QStringList, enabled);
    inEditor(1, [&](PcbDlg* w) {
        QStringList got;
        treeMenu(w, cursor.isEmpty() ? nullptr : itemNamed(w, cursor), "-", &got);
        QCOMPARE(got, enabled);
        if (!cursor.isEmpty())
            QCOMPARE(w->TC_AnalysisAction->currentItem()->text(0), cursor);
        // A right click below the nodes keeps the cursor where it was.
        if (!cursor.isEmpty()) {
            got.clear();
            treeMenu(w, nullptr, "-", &got);
            QCOMPARE(got, enabled);
        }
    });
}

void TestAnalysisTree::addAnalysis()
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QString title;
    bool finishedShown = true;
    inEditor(1, [&](PcbDlg* w) {
        whenWindow<ActionDlg>([&](ActionDlg* a) {
            title = a->windowTitle();
            finishedShown = a->O_Finished->isVisible();
            QCOMPARE(a->focusWidget(), a->DE_Comment);
            QTest::keyClicks(a->DE_Comment, "Looked at it");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, "a2"), "Add analysis");
        QCOMPARE(shape(w), fixtureShape + QStringList{"Looked at it=analysis"});
        QCOMPARE(w->TC_AnalysisAction->currentItem(), nullptr);
    });
    QCOMPARE(title, QStringLiteral("Analysis"));
    QVERIFY(!finishedShown);
    QCOMPARE(entry("COMMENTARY = 'Looked at it'"), (QVariantList{1, 0, "Looked at it", "0", 0}));
    const QDateTime at =
        db->value("select ACTION_DATE from PCB_ACTION where COMMENTARY = 'Looked at it'").toDateTime();
    QVERIFY(at >= before && at <= QDateTime::currentDateTime());
    // Nothing else was touched.
    QCOMPARE(db->rows("select PARENT_ID from PCB_ACTION where PCB_ID = 1 and ID < 20 order by ID"),
             (QStringList{"0", "1", "2", "0", "4"}));
}

void TestAnalysisTree::linkAction()
{
    inEditor(1, [](PcbDlg* w) {
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QCOMPARE(a->windowTitle(), QStringLiteral("Action"));
            QVERIFY(a->O_Finished->isVisible());
            QVERIFY(!a->O_Finished->isChecked());
            QTest::keyClicks(a->DE_Comment, "Swapped chip");
            clickBox(a->O_Finished);
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, "a2"), "Link an action");
        QCOMPARE(shape(w), (QStringList{"A=analysis", "A/a1=actionDone", "A/a1/a2=action",
                                        "A/a1/a2/Swapped chip=actionDone", "=analysis",
                                        "/c=actionDone"}));
    });
    QCOMPARE(entry("COMMENTARY = 'Swapped chip'"), (QVariantList{1, 3, "Swapped chip", "1", 1}));
}

void TestAnalysisTree::editEntries_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QVariantList>("stored");
    // Editing an action keeps its parent and kind; an analysis is rewritten with parent 0.
    QTest::newRow("action") << "a1" << QVariantList{1, 1, "a1 fixed", "0", 1};
    QTest::newRow("analysis") << "A" << QVariantList{1, 0, "A fixed", "1", 0};
}

void TestAnalysisTree::editEntries()
{
    QFETCH(QString, item);
    QFETCH(QVariantList, stored);
    if (item == "A") // a hand-written analysis with a stray parent
        db->session().execute("update PCB_ACTION set PARENT_ID = 0 where ID = 11");
    QString title;
    inEditor(1, [&](PcbDlg* w) {
        whenWindow<ActionDlg>([&](ActionDlg* a) {
            title = a->windowTitle();
            QCOMPARE(a->E_Time->text(), item == "A" ? QStringLiteral("01/01/2012 10:00:00")
                                                    : QStringLiteral("02/01/2012 10:00:00"));
            QCOMPARE(a->DE_Comment->toPlainText(), item);
            QCOMPARE(a->O_Finished->isVisible(), item != "A");
            QVERIFY(a->O_Finished->isChecked());
            QTest::keyClick(a->DE_Comment, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(a->DE_Comment, " fixed");
            if (item != "A")
                clickBox(a->O_Finished);
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, item), "Edit");
        QVERIFY(itemNamed(w, item + " fixed"));
    });
    QCOMPARE(title, item == "A" ? QStringLiteral("Analysis") : QStringLiteral("Action"));
    QCOMPARE(entry("COMMENTARY = '" + item + " fixed'"), stored);
}

// Moving B before A renumbers: the actions stay under the entries they were linked to.
void TestAnalysisTree::editKeepsLinksWhenDateMoves()
{
    inEditor(1, [](PcbDlg* w) {
        whenWindow<ActionDlg>([](ActionDlg* a) {
            a->E_Time->selectAll();
            QTest::keyClicks(a->E_Time, "1/1/2011 8:00");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, w->rootNode()->child(1), "Edit");
        QCOMPARE(shape(w), (QStringList{"=analysis", "/c=actionDone", "A=analysis",
                                        "A/a1=actionDone", "A/a1/a2=action"}));
    });
    QCOMPARE(db->rows("select PARENT_ID from PCB_ACTION where PCB_ID = 1 order by ACTION_DATE, ID"),
             (QStringList{"0", "0", "2", "3", "1"}));
    QCOMPARE(db->value("select PARENT_ID from PCB_ACTION where ID = 21").toInt(), 0);
}

void TestAnalysisTree::removeEntry_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestAnalysisTree::removeEntry()
{
    QFETCH(bool, yes);
    QString question;
    inEditor(1, [&](PcbDlg* w) {
        answerBox(yes ? QMessageBox::Yes : QMessageBox::No, &question);
        treeMenu(w, itemNamed(w, "a2"), "Remove");
        // B moved from node 4 to node 3; c stays under it.
        QCOMPARE(shape(w), yes ? (QStringList{"A=analysis", "A/a1=actionDone", "=analysis",
                                              "/c=actionDone"})
                               : fixtureShape);
    });
    QCOMPARE(question, QStringLiteral("Delete entry ?"));
    QCOMPARE(db->value("select count(*) from PCB_ACTION where ID = 13").toInt(), yes ? 0 : 1);
    QCOMPARE(db->value("select PARENT_ID from PCB_ACTION where ID = 15").toInt(), yes ? 3 : 4);
    QCOMPARE(db->count("PCB_ACTION"), yes ? 5 : 6);
}

void TestAnalysisTree::editedRowGone()
{
    inEditor(1, [&](PcbDlg* w) {
        db->session().execute("delete from PCB_ACTION where ID = 13");
        NoOtherWindow guard({"PcbDlg"});
        treeMenu(w, itemNamed(w, "a2"), "Edit");
        QCOMPARE(guard.seen, QStringList{});
        // Deleted behind the tree's back, so c's PARENT_ID 4 now names c itself: under the root.
        QCOMPARE(shape(w), (QStringList{"A=analysis", "A/a1=actionDone", "=analysis",
                                        "c=actionDone"}));
    });
}

void TestAnalysisTree::failuresAreShown_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("insert") << "insert";
    QTest::newRow("update") << "update";
    QTest::newRow("delete") << "delete";
}

void TestAnalysisTree::failuresAreShown()
{
    QFETCH(QString, operation);
    QVERIFY(refuseWrites(*db, "PCB_ACTION", operation, "entries are read-only"));
    DatabaseErrorSeen seen;
    inEditor(1, [&](PcbDlg* w) {
        if (operation == "delete") {
            answerBox(QMessageBox::Yes);
        } else {
            whenWindow<ActionDlg>([](ActionDlg* a) {
                QTest::keyClicks(a->DE_Comment, "x");
                QTest::mouseClick(a->ok, Qt::LeftButton);
            });
        }
        answerDatabaseError(&seen);
        if (operation != "delete") // the entry editor stays open after the error: Cancel
            whenWindow<ActionDlg>([](ActionDlg* a) { QTest::mouseClick(a->cancel, Qt::LeftButton); });
        treeMenu(w, itemNamed(w, "a2"),
                 operation == "insert" ? "Add analysis" : operation == "update" ? "Edit" : "Remove");
        QCOMPARE(shape(w), fixtureShape);
    });
    QCOMPARE(seen.message, QStringLiteral("Can't %1 record.").arg(operation));
    QVERIFY2(seen.details.startsWith(QStringLiteral("entries are read-only")),
             qPrintable(seen.details));
    QCOMPARE(db->count("PCB_ACTION"), 6);
    QCOMPARE(db->value("select COMMENTARY from PCB_ACTION where ID = 13").toString(),
             QStringLiteral("a2"));
}

// An error left by an earlier, unrelated statement is not taken for the insert's.
void TestAnalysisTree::staleErrorIsNotShown()
{
    QVERIFY(!db->session().execute("select * from NO_SUCH_TABLE"));
    QVERIFY(db->session().wasError());
    inEditor(1, [](PcbDlg* w) {
        whenWindow<ActionDlg>([](ActionDlg* a) { QTest::mouseClick(a->ok, Qt::LeftButton); });
        NoOtherWindow guard({"PcbDlg", "ActionDlg"});
        treeMenu(w, nullptr, "Add analysis");
        QCOMPARE(guard.seen, QStringList{});
        QCOMPARE(shape(w).size(), 6);
    });
}

void TestAnalysisTree::lockedSaveKeepsTheEditor_data()
{
    QTest::addColumn<QString>("entry"); // the tree's menu entry, used on "a2"
    QTest::addColumn<bool>("again");    // OK once more after the lock is gone, or Cancel
    QTest::addColumn<QStringList>("stored"); // the tree once OK went through
    const QStringList added = fixtureShape + QStringList{"Locked once=analysis"};
    const QStringList linked{"A=analysis", "A/a1=actionDone", "A/a1/a2=action",
                             "A/a1/a2/Locked once=actionDone", "=analysis", "/c=actionDone"};
    const QStringList edited{"A=analysis", "A/a1=actionDone", "A/a1/Locked once=actionDone",
                             "=analysis", "/c=actionDone"};
    for (bool again : {true, false}) {
        const char* how = again ? "OK again" : "cancel";
        QTest::addRow("add, %s", how) << "Add analysis" << again << added;
        QTest::addRow("link, %s", how) << "Link an action" << again << linked;
        QTest::addRow("edit, %s", how) << "Edit" << again << edited;
    }
}

// Another program holds a write lock when the entry editor's OK is pressed: the error is shown,
// the editor stays open as typed over the unchanged tree, and the next OK (the lock gone) writes
// the entry once and rebuilds the tree; Cancel writes nothing and leaves the tree as it was.
void TestAnalysisTree::lockedSaveKeepsTheEditor()
{
    FILE_ONLY("another connection's lock on the file (a server's row locks: tst_serverusers)");
    QFETCH(QString, entry);
    QFETCH(bool, again);
    QFETCH(QStringList, stored);
    const bool action = entry != "Add analysis";
    std::optional<DbLock> lock;
    QString error;
    QStringList shownAgain, treeMeanwhile;
    inEditor(1, [&](PcbDlg* w) {
        whenWindow<ActionDlg>([&](ActionDlg* a) {
            a->DE_Comment->setPlainText("Locked once");
            if (action)
                a->O_Finished->setChecked(true);
            lock.emplace(db->path(), DbLock::Immediate);
            QVERIFY(lock->isHeld());
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        answerErrorReleasing(lock, &error);
        whenWindow<ActionDlg>([&](ActionDlg* a) {
            treeMeanwhile = shape(w);
            shownAgain << a->DE_Comment->toPlainText()
                       << (a->O_Finished->isChecked() ? "finished" : "open");
            QTest::mouseClick(again ? a->ok : a->cancel, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, "a2"), entry);
        QVERIFY(modalAnswersUsed());
        QCOMPARE(shape(w), again ? stored : fixtureShape);
    });
    QVERIFY(!lock);
    QVERIFY2(error.contains("database is locked"), qPrintable(error));
    QCOMPARE(treeMeanwhile, fixtureShape);
    QCOMPARE(shownAgain, (QStringList{"Locked once", action ? "finished" : "open"}));
    QCOMPARE(db->value("select count(*) from PCB_ACTION where COMMENTARY = 'Locked once'").toInt(),
             again ? 1 : 0);
    QCOMPARE(db->count("PCB_ACTION"), entry == "Edit" || !again ? 6 : 7);
    QCOMPARE(db->value("select COMMENTARY from PCB_ACTION where ID = 13").toString(),
             again && entry == "Edit" ? QStringLiteral("Locked once") : QStringLiteral("a2"));
}

void TestAnalysisTree::actionEditorChecksTheDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "Null value not allowed.";
    QTest::newRow("no such day") << "31/2/2012" << "Invalid date !";
    QTest::newRow("bad time") << "5/3/2012 25:00" << "Invalid time !";
}

void TestAnalysisTree::actionEditorChecksTheDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ActionDlg dlg(1, 0, 0);
    QString shown;
    whenWindow<ActionDlg>([&](ActionDlg* a) {
        a->E_Time->selectAll();
        QTest::keyClick(a->E_Time, Qt::Key_Delete);
        QTest::keyClicks(a->E_Time, typed);
        answerBox(QMessageBox::Ok, &shown);
        QTest::mouseClick(a->ok, Qt::LeftButton);
        QVERIFY(a->isVisible());
        QCOMPARE(a->focusWidget(), a->E_Time);
        QTest::mouseClick(a->cancel, Qt::LeftButton);
    });
    QCOMPARE(dlg.run(), int(TopWindow::IDCANCEL));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(shown, message);
}

void TestAnalysisTree::bigKeys_data()
{
    addBigKeyRows();
}

// A board and its analysis under a big key, beside board 1's entries and an entry at the key's
// 32-bit cut: every change through the tree is stored under the big board and touches only
// the entry chosen. (A server's key generator gives no entry key past 2^63-1, so there the
// analysis is stored two keys below, which leaves the two keys the entries added take.)
void TestAnalysisTree::bigKeys()
{
    QFETCH(qint64, key);
    const qint64 entryKey = keyLeftAfter(key) ? key : key - 2;
    Session& s = db->session();
    QVERIFY(s.execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, "
                      "ORIGIN_ID) values (?, 1, 1, 1, 0, 0)",
                      {key}));
    QVERIFY(s.execute("insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, "
                      "COMMENTARY, FINISHED, ACTION_TYPE) values "
                      "(?, ?, 0, '2012-01-01 08:00:00', 'Big', '0', 0), "
                      "(?, 2, 0, '2012-01-01 08:00:00', 'Cut', '0', 0) on conflict do nothing",
                      {entryKey, key, cutKey(entryKey)}));
    db->keysWritten();
    const QString others = QStringLiteral("select ID, PCB_ID, PARENT_ID, COMMENTARY from "
                                          "PCB_ACTION where PCB_ID <> ? order by ID");
    const QStringList before = db->rows(others, {key});
    inEditor(key, [&](PcbDlg* w) {
        QCOMPARE(shape(w), QStringList{"Big=analysis"});
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QTest::keyClicks(a->DE_Comment, "Added");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, nullptr, "Add analysis");
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QTest::keyClicks(a->DE_Comment, "Linked");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, "Big"), "Link an action");
        whenWindow<ActionDlg>([](ActionDlg* a) {
            QCOMPARE(a->DE_Comment->toPlainText(), QStringLiteral("Big"));
            QTest::keyClicks(a->DE_Comment, "!"); // typed before the loaded text
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        treeMenu(w, itemNamed(w, "Big"), "Edit");
        QCOMPARE(shape(w), (QStringList{"!Big=analysis", "!Big/Linked=action", "Added=analysis"}));
        answerBox(QMessageBox::Yes);
        treeMenu(w, itemNamed(w, "Linked"), "Remove");
        answerBox(QMessageBox::Yes);
        treeMenu(w, itemNamed(w, "!Big"), "Remove");
        QCOMPARE(shape(w), QStringList{"Added=analysis"});
    });
    QCOMPARE(db->rows("select PCB_ID, PARENT_ID, COMMENTARY from PCB_ACTION where PCB_ID = ?",
                      {key}),
             QStringList{QString::number(key) + "|0|Added"});
    QCOMPARE(db->value("select count(*) from PCB_ACTION where ID = ?", {entryKey}).toInt(), 0);
    QCOMPARE(db->rows(others, {key}), before);
}

TESK_TEST_MAIN_ON_BOTH(TestAnalysisTree)
#include "tst_analysistree.moc"
