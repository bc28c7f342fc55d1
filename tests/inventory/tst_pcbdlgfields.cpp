// The board editor's fields and layout through its real window: the fault boxes and the text
// stored for them, a tag longer than a line field holds, the room the boxes take, and Tab.
#include "PcbDlgFixture.h"

class TestPcbDlgFields : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerImages(); }
    void init()
    {
        db = std::make_unique<TestDb>();
        addInventoryFixture(*db);
    }
    void cleanup() { db.reset(); }

    void faultBoxesInLabelOrder();
    void noFaultKindsStoresNull();
    void manyFaultKindsAllReachable();
    void tabGoesRound_data();
    void tabGoesRound();
    void faultAreaUsesTheRoom_data();
    void faultAreaUsesTheRoom();
    void longTagKeptWhole_data();
    void longTagKeptWhole();

private:
    std::unique_ptr<TestDb> db;
};

void TestPcbDlgFields::faultBoxesInLabelOrder()
{
    // ID 10 "Audio" comes before ID 2 (now "Video"): label order, on screen and in the text.
    QVERIFY(db->session().execute("update PCB_FAULT set LABEL = 'Video' where ID = 2"));
    QVERIFY(db->session().execute("insert into PCB_FAULT(ID, LABEL) values (10, 'Audio')"));
    PcbDlg dlg;
    dlg.BuildFaultOptions();
    QCOMPARE(boxLabels(dlg.faultOptions()), (QStringList{"Audio", "Doesn't boot", "Graphics",
                                                         "Logical", "Other", "Sound", "Video"}));
    dlg.faultOptions()->boxOf(10)->setChecked(true);
    dlg.StoreFaultOptions();
    QCOMPARE(dlg.ES_Faults->text(), QStringLiteral("10:1;5:0;3:0;4:0;1:0;6:0;2:0;"));
    QVERIFY(dlg.IsFaultChecked(10));
    QVERIFY(!dlg.IsFaultChecked(2));
}

void TestPcbDlgFields::noFaultKindsStoresNull()
{
    QVERIFY(db->session().execute("delete from PCB_FAULT"));
    PcbDlg dlg;
    whenWindow<PcbDlg>([](PcbDlg* w) {
        QCOMPARE(w->faultOptions()->count(), 0);
        pickEntry(w->DL_Game, "SNK - Metal Slug");
        pickEntry(w->DL_Type, "Original");
        pickEntry(w->DL_State, "Untested");
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(dlg.RunNew());
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db->value("select count(*) from PCB where PCB_FAULT_OPTION is null").toInt(), 1);
    QCOMPARE(db->value("select count(*) from PCB where TAG is null").toInt(), 1);
}

void TestPcbDlgFields::manyFaultKindsAllReachable()
{
    for (int i = 0; i < 40; ++i)
        QVERIFY(db->session().execute("insert into PCB_FAULT(LABEL) values (?)",
                                      {QString::asprintf("Kind %02d", i)}));
    PcbDlg dlg;
    dlg.BuildFaultOptions();
    dlg.show();
    FaultBoxes* f = dlg.faultOptions();
    QCOMPARE(f->count(), 46);
    QVERIFY(f->verticalScrollBar()->maximum() > 0);
    const QStringList labels = boxLabels(f);
    QStringList sorted = labels;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(labels, sorted);
    for (int i = 0; i < f->count(); ++i) {
        QCheckBox* b = f->box(i);
        QCOMPARE(b->height(), FaultBoxes::rowHeight());
        if (i > 0)
            QCOMPARE(b->y(), f->box(i - 1)->y() + FaultBoxes::rowHeight());
        f->ensureWidgetVisible(b, 0, 0);
        QVERIFY(f->viewport()->rect().contains(
            QRect(b->mapTo(f->viewport(), QPoint(0, 0)), b->size())));
    }
}

void TestPcbDlgFields::tabGoesRound_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("extraKinds");
    QTest::newRow("new, seeded kinds") << false << 0;
    QTest::newRow("edit, seeded kinds") << true << 0;
    QTest::newRow("edit, kinds that scroll") << true << 40;
}

// Tab from the first control goes through every visible control and back, each stop showing
// where the focus is: never the fault boxes' scrolling area, and a box scrolled into view.
void TestPcbDlgFields::tabGoesRound()
{
    QFETCH(bool, edit);
    QFETCH(int, extraKinds);
    addFaultKinds(*db, extraKinds);
    const int id = edit ? addBoard(*db, "") : 0;
    PcbDlg dlg;
    QStringList problems;
    int boxesReached = -1;
    bool treeReached = false;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->DL_Game);
        const QList<QWidget*> stops = tabRound(w, &problems);
        QCOMPARE(QApplication::focusWidget(), w->DL_Game);
        boxesReached = 0;
        for (QWidget* s : stops) {
            if (qobject_cast<QCheckBox*>(s) && w->faultOptions()->isAncestorOf(s))
                ++boxesReached;
            treeReached |= s == w->TC_AnalysisAction;
        }
        QVERIFY(stops.contains(w->ok) && stops.contains(w->cancel) && stops.contains(w->ES_Tag));
        // Backwards from the tree, with the boxes scrolled back to the top: the last box comes
        // into view.
        if (edit) {
            w->faultOptions()->verticalScrollBar()->setValue(0);
            QTest::mouseClick(w->TC_AnalysisAction->viewport(), Qt::LeftButton, {},
                              w->TC_AnalysisAction->viewport()->rect().bottomLeft() +
                                  QPoint(4, -4));
            QCOMPARE(QApplication::focusWidget(), w->TC_AnalysisAction);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(),
                     w->faultOptions()->box(w->faultOptions()->count() - 1));
            const QString bad = badTabStop(w, QApplication::focusWidget());
            if (!bad.isEmpty())
                problems << QStringLiteral("backwards: ") + bad;
        }
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    edit ? dlg.RunEdit(id) : dlg.RunNew();
    QVERIFY(modalAnswersUsed());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QCOMPARE(boxesReached, 6 + extraKinds);
    // A new board's tree is disabled and is no stop.
    QCOMPARE(treeReached, edit);
}

void TestPcbDlgFields::faultAreaUsesTheRoom_data()
{
    QTest::addColumn<int>("extraKinds");
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("seeded kinds fit the frame") << 0 << false << false;
    QTest::newRow("a few more fit below it") << 6 << true << false;
    QTest::newRow("many more scroll") << 40 << true << true;
}

// More fault kinds than the frame holds: the area grows down to the buttons beside the tree
// before it scrolls; the boxes stay one row of the standard font plus 4 pixels, in label order.
void TestPcbDlgFields::faultAreaUsesTheRoom()
{
    QFETCH(int, extraKinds);
    QFETCH(bool, grows);
    QFETCH(bool, scrolls);
    addFaultKinds(*db, extraKinds);
    PcbDlg dlg;
    const QRect frameBefore = dlg.L_Faults->geometry();
    const QRect treeBefore = dlg.TC_AnalysisAction->geometry();
    dlg.BuildFaultOptions();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    FaultBoxes* f = dlg.faultOptions();
    const QRect frame = dlg.L_Faults->geometry();
    const QRect tree = dlg.TC_AnalysisAction->geometry();
    const int bottom = std::min(dlg.ok->y(), dlg.cancel->y()) - TopWindow::scaled(8);

    QCOMPARE(frame.topLeft(), frameBefore.topLeft());
    QCOMPARE(frame.width(), frameBefore.width());
    QCOMPARE(frame.height() > frameBefore.height(), grows);
    QVERIFY(frame.y() + frame.height() <= bottom);
    if (scrolls)
        QCOMPARE(frame.y() + frame.height(), bottom);
    QCOMPARE(f->verticalScrollBar()->maximum() > 0, scrolls);
    // The area lies inside the frame, and nothing else covers it.
    QVERIFY(frame.contains(f->geometry()));
    QVERIFY(!tree.intersects(frame));
    QCOMPARE(tree.topLeft(), treeBefore.topLeft());
    QCOMPARE(tree.height(), treeBefore.height());
    if (!grows)
        QCOMPARE(tree.width(), treeBefore.width());

    QStringList labels = boxLabels(f), sorted = labels;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(labels, sorted);
    for (int i = 0; i < f->count(); ++i) {
        QCOMPARE(f->box(i)->height(), FaultBoxes::rowHeight());
        QCOMPARE(f->box(i)->y(), i * FaultBoxes::rowHeight());
        if (!scrolls)
            QVERIFY(f->viewport()->rect().contains(
                QRect(f->box(i)->mapTo(f->viewport(), QPoint()), f->box(i)->size())));
    }
}

void TestPcbDlgFields::longTagKeptWhole_data()
{
    QTest::addColumn<bool>("pasted"); // pasted into a new board, or loaded and saved again
    QTest::newRow("pasted") << true;
    QTest::newRow("loaded") << false;
}

// A tag longer than a line field's default limit is stored whole, never cut without a word.
void TestPcbDlgFields::longTagKeptWhole()
{
    QFETCH(bool, pasted);
    const QString tag = megabyteTag();
    int id = 0;
    if (!pasted) {
        id = addBoard(*db, "");
        QVERIFY(db->session().execute("update PCB set TAG = ? where ID = ?", {tag, id}));
    }
    PcbDlg dlg;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        if (pasted) {
            QVERIFY(pickEntry(w->DL_Game, "SNK - Metal Slug"));
            QVERIFY(pickEntry(w->DL_Type, "Original"));
            QVERIFY(pickEntry(w->DL_State, "Untested"));
            QApplication::clipboard()->setText(tag);
            QTest::mouseClick(w->ES_Tag, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), w->ES_Tag);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        }
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
    QVERIFY(pasted ? dlg.RunNew() : dlg.RunEdit(id));
    QVERIFY(modalAnswersUsed());
    const QString stored = db->value("select TAG from PCB").toString();
    QCOMPARE(stored.size(), tag.size());
    QVERIFY(stored == tag);
}

TESK_TEST_MAIN_ON_BOTH(TestPcbDlgFields)
#include "tst_pcbdlgfields.moc"
