// The analysis and action tree of the board editor and the analysis/action editor, through the
// real windows: what the tree shows, its menu, and each change written at once. Refused and
// locked writes, the date check and big keys are in tst_analysistreefailures.cpp.
#include "AnalysisTreeFixture.h"

// Drives the tree as a user does and checks both what it shows and what is stored. Each test
// starts from a new database with the same entries; inEditor() opens the board editor on a board
// and runs the test's steps inside it. Answers to the windows a menu entry opens are queued first,
// then treeMenu() picks the entry, and shape() gives the rebuilt tree as paths of comments with
// the kind of each node. The rows are mostly read after the editor has closed, PARENT_ID being the
// parent's 1-based place in date and ID order.
class TestAnalysisTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init();
    // Frees the database before the next init(): the assignment there builds the new TestDb before
    // it drops an old one, so two would otherwise be alive at once.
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

private:
    std::unique_ptr<TestDb> db;
};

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
        // a2 comes after A (1) and a1 (2). This number is what an action linked to a2 stores as
        // its PARENT_ID.
        QCOMPARE(PcbDlg::nodeNumber(itemNamed(w, "a2")), 3);
        // The table holds six rows, of which five are board 1's.
        QCOMPARE(PcbDlg::CountEntries(1), 5);
    });
}

// Rows whose PARENT_ID names no node of the board are shown once, under the root, and the
// build writes nothing.
void TestAnalysisTree::rowsNamingNoNode()
{
    // The dates number the rows 1 to 8 as listed. 99 is no node and "self" (3) names itself, so
    // both go under the root. loop1 (4) and loop2 (5) name each other: the first goes under the
    // root and the second stays below it. "early child" (6) names node 7, which is dated later but
    // is a real node, so that link holds.
    QVERIFY(db->session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
        "values (3, 0, '2012-01-01 10:00:00', 'root', '0', 0), "
        "(3, 99, '2012-01-02 10:00:00', 'far', '0', 1), "
        "(3, 3, '2012-01-03 10:00:00', 'self', '0', 1), "
        "(3, 5, '2012-01-04 10:00:00', 'loop1', '0', 1), "
        "(3, 4, '2012-01-05 10:00:00', 'loop2', '0', 1), "
        "(3, 7, '2012-01-06 10:00:00', 'early child', '0', 1), "
        "(3, 1, '2012-01-07 10:00:00', 'late parent', '0', 1), "
        "(3, NULL, '2012-01-08 10:00:00', 'null parent', '0', 1)"));
    // Started after the insert, so that the trace holds the editor's statements and not the test's
    // own write.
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
        // Queued before the menu is used, because treeMenu() comes back only when the entry editor
        // has closed and the tree is rebuilt.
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
    // The root is no entry itself, so there is nothing to link to, edit or remove.
    QTest::newRow("root") << "Analysis & Actions" << QStringList{"Add analysis", "", "Attachments…"};
    // Remove is not offered while other entries hang below the node.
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
        // No expected entry is called "-", so the menu is read and nothing in it is chosen.
        treeMenu(w, cursor.isEmpty() ? nullptr : itemNamed(w, cursor), "-", &got);
        QCOMPARE(got, enabled);
        if (!cursor.isEmpty())
            QCOMPARE(w->TC_AnalysisAction->currentItem()->text(0), cursor);
        // A right click below the nodes keeps the cursor where it was.
        if (!cursor.isEmpty()) {
            // Emptied so that the second menu is compared on its own.
            got.clear();
            treeMenu(w, nullptr, "-", &got);
            QCOMPARE(got, enabled);
        }
    });
}

void TestAnalysisTree::addAnalysis()
{
    // One second of slack: a time stored in whole seconds can lie before the moment the test
    // began, as 10:00:00 does for 10:00:00.900.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QString title;
    // Starts as true, so the check below also fails if the entry editor never opened.
    bool finishedShown = true;
    inEditor(1, [&](PcbDlg* w) {
        whenWindow<ActionDlg>([&](ActionDlg* a) {
            title = a->windowTitle();
            finishedShown = a->O_Finished->isVisible();
            QCOMPARE(a->focusWidget(), a->DE_Comment);
            QTest::keyClicks(a->DE_Comment, "Looked at it");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        // Chosen on a2, yet the new entry must land under the root: an analysis ignores the cursor
        // and stores parent 0.
        treeMenu(w, itemNamed(w, "a2"), "Add analysis");
        QCOMPARE(shape(w), fixtureShape + QStringList{"Looked at it=analysis"});
        QCOMPARE(w->TC_AnalysisAction->currentItem(), nullptr);
    });
    QCOMPARE(title, QStringLiteral("Analysis"));
    QVERIFY(!finishedShown);
    // The values are board, parent, comment, finished and type.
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
    // a2 is node 3, hence parent 3; the ticked box is stored as "1" and the kind as 1, an action.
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
        QVERIFY(db->session().execute("update PCB_ACTION set PARENT_ID = 0 where ID = 11"));
    QString title;
    inEditor(1, [&](PcbDlg* w) {
        whenWindow<ActionDlg>([&](ActionDlg* a) {
            title = a->windowTitle();
            QCOMPARE(a->E_Time->text(), item == "A" ? QStringLiteral("01/01/2012 10:00:00")
                                                    : QStringLiteral("02/01/2012 10:00:00"));
            QCOMPARE(a->DE_Comment->toPlainText(), item);
            QCOMPARE(a->O_Finished->isVisible(), item != "A");
            // Also holds for the analysis, whose box is hidden: its finished mark is loaded and
            // must come back as "1" when saved.
            QVERIFY(a->O_Finished->isChecked());
            // The caret starts before the loaded text, so without this " fixed" would be typed in
            // front of it.
            QTest::keyClick(a->DE_Comment, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(a->DE_Comment, " fixed");
            // Clears the mark, which is why the action's expected row has "0".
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
            // Selected first so that the typed date replaces the loaded one.
            a->E_Time->selectAll();
            QTest::keyClicks(a->E_Time, "1/1/2011 8:00");
            QTest::mouseClick(a->ok, Qt::LeftButton);
        });
        // B has an empty comment, so it is reached by its place: the root's second child, after A.
        treeMenu(w, w->rootNode()->child(1), "Edit");
        QCOMPARE(shape(w), (QStringList{"=analysis", "/c=actionDone", "A=analysis",
                                        "A/a1=actionDone", "A/a1/a2=action"}));
    });
    // The new order is B, A, a1, a2, c. A is now node 2 and a1 node 3, so a1 stores 2 and a2
    // stores 3, while c follows B from 4 to 1.
    QCOMPARE(db->rows("select PARENT_ID from PCB_ACTION where PCB_ID = 1 order by ACTION_DATE, ID"),
             (QStringList{"0", "0", "2", "3", "1"}));
    // Row 21 is not one of board 1's, and the renumbering must leave it alone.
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
    // Row 15 is c. With a2 (node 3) gone its parent B is node 3, so the stored 4 must become 3;
    // after No it stays 4.
    QCOMPARE(db->value("select PARENT_ID from PCB_ACTION where ID = 15").toInt(), yes ? 3 : 4);
    QCOMPARE(db->count("PCB_ACTION"), yes ? 5 : 6);
}

void TestAnalysisTree::editedRowGone()
{
    inEditor(1, [&](PcbDlg* w) {
        QVERIFY(db->session().execute("delete from PCB_ACTION where ID = 13"));
        // Must be alive while the menu is used: it notes windows other than the board editor, so
        // neither an entry editor nor an error box may open for the missing row.
        NoOtherWindow guard({"PcbDlg"});
        treeMenu(w, itemNamed(w, "a2"), "Edit");
        QCOMPARE(guard.seen, QStringList{});
        // Deleted behind the tree's back, so c's PARENT_ID 4 now names c itself: under the root.
        QCOMPARE(shape(w), (QStringList{"A=analysis", "A/a1=actionDone", "=analysis",
                                        "c=actionDone"}));
    });
}

TESK_TEST_MAIN_ON_BOTH(TestAnalysisTree)
#include "tst_analysistree.moc"
