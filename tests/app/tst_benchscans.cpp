// The bench's scanner: tags typed at scanner speed (100 characters a second) into "Find board…"
// and "Stocktake…", through whichever widget has the focus, as a USB scanner types them.

#include "Inventory.h"
#include "app/TESK.h"
#include "inventory/FindBoardDlg.h"
#include "inventory/PcbDlg.h"
#include "inventory/StocktakeDlg.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/DropList.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Types the text into the focused widget, a key every `delay` ms: '\n' is Enter, '\t' Tab. Right
// after a window closed, the keys go where the focus is once the window beneath is active again.
void scanIn(const QString& text, int delay = 10)
{
    for (QChar c : text) {
        QVERIFY2(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 3000),
                 "nothing has the focus");
        QWidget* target = QApplication::focusWidget();
        if (c == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return, {}, delay);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(target, Qt::Key_Tab, {}, delay);
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), {}, delay);
    }
}

QAction* menuAction(TESK& w, const QString& menu, const QString& entry)
{
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == menu && top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->text() == entry)
                    return a;
    return nullptr;
}

// Boards 101 to 100 + n, tagged B101 ..., of Capcom - Strider, at the location.
void addTagged(TestDb& db, int n, int location, int from = 101)
{
    for (int id = from; id < from + n; ++id)
        QVERIFY(db.session().execute(
            "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID) "
            "values (?, 1, 1, 1, ?, ?, 0)",
            {id, QStringLiteral("B%1").arg(id), location}));
    db.keysWritten();
}

// Waits until the window that just opened is the active one (the offscreen platform activates
// it a moment after it is shown).
bool activated(QWidget* w)
{
    return QTest::qWaitFor([w] { return w->isActiveWindow() && QApplication::focusWidget() &&
                                        QApplication::focusWidget()->window() == w; },
                           5000);
}

// Queues the answer of the editor the next scan opens: records its board, then `change`, then
// Enter (the editor's OK) where its focus is.
void whenEditor(QList<qlonglong>* opened, const std::function<void(PcbDlg*)>& change = {})
{
    whenWindow<PcbDlg>([opened, change](PcbDlg* e) {
        QCOMPARE(e->windowTitle(), QStringLiteral("Edit PCB"));
        *opened << e->E_PcbId->value().toLongLong();
        QVERIFY(activated(e));
        if (change)
            change(e);
        keyOnFocus(e, Qt::Key_Return);
    });
}

// After an editor: the find window is back with an empty field that has the focus.
bool readyForNextScan(FindBoardDlg* f)
{
    return QTest::qWaitFor([f] { return QApplication::focusWidget() == f->field(); }, 3000) &&
           f->field()->text().isEmpty();
}
} // namespace

class TestBenchScans : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        db = std::make_unique<TestDb>();
        addInventoryFixture(*db);
    }
    void cleanup() { db.reset(); }

    void twentyScansOpenTwentyBoards();
    void scansTypedWhileTheEditorOpens();
    void scanEndings_data();
    void scanEndings();
    void unknownTagStaysSelected();
    void sharedTagOffersTheBoards();
    void stocktakeOfFiftyScans();
    void undoLastPutsTheBoardBack();
    void undoRefusedWhenChangedMeanwhile_data();
    void undoRefusedWhenChangedMeanwhile();

private:
    // Opens "Find board…" with Ctrl+F in the main window and runs `inside` in it.
    void inFindBoard(const std::function<void(FindBoardDlg*)>& inside);
    void inStocktake(const std::function<void(StocktakeDlg*)>& inside);
    std::unique_ptr<TestDb> db;
};

void TestBenchScans::inFindBoard(const std::function<void(FindBoardDlg*)>& inside)
{
    TESK w;
    showExposed(w);
    whenWindow<FindBoardDlg>([inside](FindBoardDlg* f) {
        QVERIFY(QTest::qWaitFor([f] { return QApplication::focusWidget() == f->field(); }, 3000));
        inside(f);
        keyOnFocus(f, Qt::Key_Escape);
    });
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(modalAnswersUsed(20000));
}

void TestBenchScans::inStocktake(const std::function<void(StocktakeDlg*)>& inside)
{
    TESK w;
    showExposed(w);
    QAction* entry = menuAction(w, QStringLiteral("PCB"), QStringLiteral("Stocktake…"));
    QVERIFY(entry);
    whenWindow<StocktakeDlg>([inside](StocktakeDlg* s) {
        // The scan field waits for a location.
        QVERIFY(QTest::qWaitFor([s] { return QApplication::focusWidget() == s->location(); }, 3000));
        QVERIFY(!s->field()->isEnabled());
        inside(s);
        QTest::mouseClick(s->closeButton(), Qt::LeftButton);
    });
    entry->trigger();
    QVERIFY(modalAnswersUsed(20000));
}

// Twenty scans, each with the editor's OK, open the twenty boards in order; the state changed by
// keys in one of them is stored.
void TestBenchScans::twentyScansOpenTwentyBoards()
{
    addTagged(*db, 20, 1);
    QList<qlonglong> opened;
    bool readyEachTime = true;
    inFindBoard([&](FindBoardDlg* f) {
        for (int id = 101; id <= 120; ++id) {
            if (id == 105)
                whenEditor(&opened, [](PcbDlg* e) { QVERIFY(pickEntry(e->DL_State, "Untested")); });
            else
                whenEditor(&opened);
            scanIn(QStringLiteral("B%1\n").arg(id));
            QVERIFY(modalAnswersUsed());
            readyEachTime = readyEachTime && readyForNextScan(f);
        }
    });
    QList<qlonglong> expected;
    for (int id = 101; id <= 120; ++id)
        expected << id;
    QCOMPARE(opened, expected);
    QVERIFY(readyEachTime);
    QCOMPARE(db->value("select LABEL from PCB_STATE where ID = (select PCB_STATE_ID from PCB where ID = 105)")
                 .toString(),
             QStringLiteral("Untested"));
}

// A second scan typed before the first board's editor is up is neither lost nor doubled.
void TestBenchScans::scansTypedWhileTheEditorOpens()
{
    addTagged(*db, 3, 1);
    QList<qlonglong> opened;
    inFindBoard([&](FindBoardDlg* f) {
        whenEditor(&opened);
        whenEditor(&opened);
        whenEditor(&opened);
        scanIn(QStringLiteral("B101\nB103\nB102\n"), 0); // all before the event loop runs
        QVERIFY(modalAnswersUsed());
        QVERIFY(readyForNextScan(f));
    });
    QCOMPARE(opened, (QList<qlonglong>{101, 103, 102}));
}

void TestBenchScans::scanEndings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qlonglong>("board");
    QTest::newRow("Enter") << "B102\n" << 102LL;
    QTest::newRow("scanner's tab") << "B102\t" << 102LL;
    QTest::newRow("spaces around") << "  B102  \n" << 102LL;
    QTest::newRow("carriage return and line feed") << "B102\n\n" << 102LL;
    QTest::newRow("inner space kept") << "B 102\n" << 7LL;
    QTest::newRow("letters and case exact") << "Ωμέγα/\"x\"\n" << 8LL;
}

// The scan's end and the spaces around it are not part of the tag; everything else is.
void TestBenchScans::scanEndings()
{
    QFETCH(QString, typed);
    QFETCH(qlonglong, board);
    addTagged(*db, 3, 1);
    QVERIFY(db->session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID) values "
        "(7, 1, 1, 1, 'B 102', 1, 0), (8, 1, 1, 1, 'Ωμέγα/\"x\"', 1, 0), (9, 1, 1, 1, 'ωμέγα/\"x\"', 1, 0)"));
    db->keysWritten();
    QList<qlonglong> opened;
    inFindBoard([&](FindBoardDlg* f) {
        whenEditor(&opened);
        scanIn(typed);
        QVERIFY(modalAnswersUsed());
        QVERIFY(readyForNextScan(f));
        QTest::qWait(50); // a second editor would open now
    });
    QCOMPARE(opened, QList<qlonglong>{board});
}

// A tag no board has is said so and stays selected, so that the next scan replaces it.
void TestBenchScans::unknownTagStaysSelected()
{
    addTagged(*db, 2, 1);
    QList<qlonglong> opened;
    QString status, selected;
    inFindBoard([&](FindBoardDlg* f) {
        {
            NoOtherWindow guard({"FindBoardDlg"});
            scanIn(QStringLiteral("B999\n"));
            QVERIFY(QTest::qWaitFor([f] { return !f->status()->text().isEmpty(); }, 3000));
            status = f->status()->text();
            selected = f->field()->selectedText();
            QCOMPARE(guard.seen, QStringList{});
        }
        whenEditor(&opened);
        scanIn(QStringLiteral("B102\n"));
        QVERIFY(modalAnswersUsed());
    });
    QCOMPARE(status, QStringLiteral("No board has the tag B999."));
    QCOMPARE(selected, QStringLiteral("B999"));
    QCOMPARE(opened, QList<qlonglong>{102});
}

// Several boards with the scanned tag: a list of them, and the one chosen by keys opens.
void TestBenchScans::sharedTagOffersTheBoards()
{
    addTagged(*db, 3, 1);
    QVERIFY(db->session().execute("update PCB set TAG = 'B101', GAME_ID = 4 where ID = 103"));
    QList<qlonglong> opened;
    QStringList offered;
    inFindBoard([&](FindBoardDlg*) {
        whenWindow<ChooseBoardDlg>([&](ChooseBoardDlg* c) {
            for (int i = 0; i < c->list()->count(); ++i)
                offered << c->list()->item(i)->text();
            whenEditor(&opened);
            QVERIFY(activated(c));
            keyOnFocus(c, Qt::Key_Down);
            keyOnFocus(c, Qt::Key_Return);
        });
        scanIn(QStringLiteral("B101\n"));
        QVERIFY(modalAnswersUsed());
    });
    QCOMPARE(offered, (QStringList{"Capcom - Strider, Shelf", "SNK - Metal Slug, Shelf"}));
    QCOMPARE(opened, QList<qlonglong>{103});
}

// Fifty scans into the shelf: the boards elsewhere move, those there stay, an unknown tag writes
// nothing; "Finish" lists the shelf's boards not scanned and exports them.
void TestBenchScans::stocktakeOfFiftyScans()
{
    addTagged(*db, 10, 1);      // 101-110 on the shelf
    addTagged(*db, 40, 2, 111); // 111-150 in the attic
    addTagged(*db, 10, 0, 151); // 151-160 nowhere
    addTagged(*db, 5, 1, 161);  // 161-165 on the shelf, not scanned
    const QString csv = QDir(db->dir()).filePath(QStringLiteral("missing.csv"));
    QStringList results, oldPlaces, unscanned;
    inStocktake([&](StocktakeDlg* s) {
        QVERIFY(pickEntry(s->location(), QStringLiteral("Shelf")));
        keyOnFocus(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s->field());
        for (int id = 101; id <= 149; ++id)
            scanIn(QStringLiteral("B%1\n").arg(id));
        scanIn(QStringLiteral("NOPE\n"));
        for (int i = 0; i < s->scans()->topLevelItemCount(); ++i) {
            results << s->scans()->topLevelItem(i)->text(3);
            oldPlaces << s->scans()->topLevelItem(i)->text(2);
        }
        whenWindow<UnscannedDlg>([&](UnscannedDlg* u) {
            unscanned = shownColumn(u->list(), 1);
            QVERIFY(activated(u));
            whenWindow<QFileDialog>([&](QFileDialog* fd) {
                typeIntoFileDialog(fd, csv);
                QMetaObject::invokeMethod(fd, "accept");
            });
            QTest::mouseClick(u->exportButton(), Qt::LeftButton);
            keyOnFocus(u, Qt::Key_Escape);
        });
        QTest::mouseClick(s->finishButton(), Qt::LeftButton);
        QVERIFY(modalAnswersUsed());
    });
    QStringList expected;
    for (int id = 101; id <= 149; ++id)
        expected << (id <= 110 ? QStringLiteral("already here") : QStringLiteral("moved"));
    expected << QStringLiteral("no board has this tag");
    QCOMPARE(results, expected);
    QCOMPARE(oldPlaces.mid(10, 2), (QStringList{"Attic", "Attic"}));
    QCOMPARE(db->value("select count(*) from PCB where LOCATION_ID = 1 and ID between 101 and 149").toInt(), 49);
    QCOMPARE(db->value("select LOCATION_ID from PCB where ID = 150").toInt(), 2);
    QCOMPARE(db->value("select count(*) from PCB where LOCATION_ID = 0 and ID between 151 and 160").toInt(), 10);
    QCOMPARE(unscanned, (QStringList{"B161", "B162", "B163", "B164", "B165"}));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    QVERIFY2(written.contains("B161") && written.contains("B165") && !written.contains("B101"),
             written.constData());
}

// "Undo last" puts the last moved board back, then the one before; scans that moved nothing
// are passed over.
void TestBenchScans::undoLastPutsTheBoardBack()
{
    addTagged(*db, 1, 2);      // 101 in the attic
    addTagged(*db, 1, 0, 102); // 102 nowhere
    addTagged(*db, 1, 1, 103); // 103 on the shelf
    QStringList results;
    bool undoLeft = true;
    inStocktake([&](StocktakeDlg* s) {
        QVERIFY(pickEntry(s->location(), QStringLiteral("Shelf")));
        keyOnFocus(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s->field());
        scanIn(QStringLiteral("B101\nB102\nB103\nNOPE\n"));
        QTest::mouseClick(s->undoButton(), Qt::LeftButton);
        QTest::mouseClick(s->undoButton(), Qt::LeftButton);
        for (int i = 0; i < s->scans()->topLevelItemCount(); ++i)
            results << s->scans()->topLevelItem(i)->text(3);
        undoLeft = s->undoButton()->isEnabled();
    });
    QCOMPARE(results, (QStringList{"put back", "put back", "already here", "no board has this tag"}));
    QVERIFY(!undoLeft);
    QCOMPARE(db->value("select LOCATION_ID from PCB where ID = 101").toInt(), 2);
    QCOMPARE(db->value("select LOCATION_ID from PCB where ID = 102").toInt(), 0);
    QCOMPARE(db->value("select LOCATION_ID from PCB where ID = 103").toInt(), 1);
}

void TestBenchScans::undoRefusedWhenChangedMeanwhile_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QVariant>("location"); // where the board then is
    QTest::newRow("moved") << "update PCB set LOCATION_ID = 0 where ID = 101"
                           << "This board was changed by another program since you scanned it."
                           << QVariant(0);
    QTest::newRow("removed") << "delete from PCB where ID = 101" << "This board no longer exists."
                             << QVariant();
}

// Another program moved or removed the scanned board: "Undo last" is refused and writes nothing.
void TestBenchScans::undoRefusedWhenChangedMeanwhile()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QVariant, location);
    addTagged(*db, 1, 2);
    Session other;
    QVERIFY(db->openAnother(other));
    QString told;
    inStocktake([&](StocktakeDlg* s) {
        QVERIFY(pickEntry(s->location(), QStringLiteral("Shelf")));
        keyOnFocus(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s->field());
        scanIn(QStringLiteral("B101\n"));
        QVERIFY(other.execute(meanwhile));
        answerBox(QMessageBox::Ok, &told);
        QTest::mouseClick(s->undoButton(), Qt::LeftButton);
        QVERIFY(modalAnswersUsed());
    });
    QCOMPARE(told, refusal);
    const QVariant now = db->value("select LOCATION_ID from PCB where ID = 101");
    QCOMPARE(now.isNull(), location.isNull());
    if (!location.isNull())
        QCOMPARE(now.toInt(), location.toInt());
}

QTEST_MAIN(TestBenchScans)
#include "tst_benchscans.moc"
