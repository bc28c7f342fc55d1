// The statistics window through its real widgets: the charts it draws, "No boards yet" on an
// empty inventory, a click on a state's bar opening the board list on that state, saving a
// chart as PNG, and a failed read told with the database's text.
#include "inventory/PcbsDlg.h"
#include "statistics/StatisticsDlg.h"
#include "statistics/StatisticsFixture.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/AttrText.h"
#include "widgets/DropList.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

class TestStatisticsDlg : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { db.reset(); }

    void emptyInventory();
    void stateBarsInListOrderAndColours();
    void clickOnStateBar_data();
    void clickOnStateBar();
    void clickBesideTheBarsOpensNothing();
    void saveAsPng_data();
    void saveAsPng();
    void failedReadIsTold();
    void busyUntilPainted_data();
    void busyUntilPainted();

private:
    std::unique_ptr<TestDb> db;
};

namespace {
const QDate today = statisticsToday;

// The boards, with an analysis and an open action on board 1.
void addBoards(TestDb& db)
{
    addStatisticsBoards(db);
    // A QVERIFY that fails here leaves only this helper: the failure is recorded, but the calling
    // test runs on. Both rows have FINISHED '0', yet only the one with a PARENT_ID other than 0 is
    // an open action.
    QVERIFY(db.session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, FINISHED, ACTION_TYPE) values "
        "(1, 0, '2025-12-01 10:00:00', '0', 0), (1, 1, '2025-12-02 10:00:00', '0', 1)"));
}

QList<QChartView*> views(StatisticsDlg& w)
{
    return {w.CH_States, w.CH_Types, w.CH_Makers, w.CH_Months};
}

// The index found here is also the state's place on the chart's horizontal axis, which is why it
// can be passed to barPoint(). It is -1 for a state that is not in the figures.
int stateIndex(const StatisticsDlg& w, RecordId id)
{
    for (int i = 0; i < w.figures().states.size(); ++i)
        if (w.figures().states[i].id == id)
            return i;
    return -1;
}

// The point in the states chart's viewport at the given height of a state's bar.
QPoint barPoint(StatisticsDlg& w, int index, double value)
{
    QChart* chart = w.CH_States->chart();
    QAbstractSeries* series = chart->series().first();
    // A category is centred on its whole-number index, so (index, value) lies on the middle line
    // of the bar. The point then goes from the chart to the scene and on to the viewport, whose
    // coordinates the mouse events use.
    const QPointF p = chart->mapToPosition(QPointF(index, value), series);
    return w.CH_States->mapFromScene(chart->mapToScene(p));
}
} // namespace

void TestStatisticsDlg::init()
{
    db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
}

void TestStatisticsDlg::emptyInventory()
{
    StatisticsDlg w(today);
    QCOMPARE(w.title(), QStringLiteral("Statistics"));
    for (QChartView* v : views(w)) {
        QCOMPARE(v->chart()->title(), QStringLiteral("No boards yet"));
        QVERIFY(v->chart()->series().isEmpty());
        QVERIFY(v->chart()->axes().isEmpty());
    }
    QVERIFY(w.L_Figures->text().startsWith(QStringLiteral("Boards: 0 ")));
}

void TestStatisticsDlg::stateBarsInListOrderAndColours()
{
    addBoards(*db);
    StatisticsDlg w(today);
    QCOMPARE(w.L_Figures->text(),
             QStringLiteral("Boards: 4     Open actions: 1     "
                            "Not tested for more than a year, or never: 2"));
    QChart* chart = w.CH_States->chart();
    // The chart has one bar set per state, each with a value for every category, and so each bar
    // can have a colour of its own.
    auto* series = qobject_cast<QAbstractBarSeries*>(chart->series().first());
    QVERIFY(series);
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
    QStringList expected;
    PcbsDlg list;
    // Entry 0 of the filter is no state; entry i belongs to bar set i - 1 and to category i - 1.
    for (int i = 1; i < list.DL_State->count(); ++i) {
        const RecordId id = list.DL_State->key(i).toLongLong();
        const QString label = db->value("select LABEL from PCB_STATE where ID = ?", {id}).toString();
        const int boards = id == 1 ? 2 : id == 4 || id == 6 ? 1 : 0;
        expected << QStringLiteral("%1 (%2)").arg(label).arg(boards);
        // Each bar in its state's background colour, and only its own bar has a height.
        QBarSet* set = series->barSets().at(i - 1);
        const int paper = db->value("select PAPER from PCB_STATE where ID = ?", {id}).toInt();
        QCOMPARE(set->color(), colorFromValue(paper));
        // The set's sum equals its value at its own place, so what it holds at the other places
        // adds up to nothing. For state 1 that is 2 at place 0.
        QCOMPARE(set->sum(), double(boards));
        QCOMPARE(set->at(i - 1), double(boards));
    }
    QCOMPARE(axis->categories(), expected);
}

void TestStatisticsDlg::clickOnStateBar_data()
{
    QTest::addColumn<RecordId>("state");
    QTest::addColumn<int>("boards");
    QTest::newRow("two boards") << RecordId(1) << 2;
    // State 6 also has a board that the list does not show; neither the bar nor the list may count
    // it.
    QTest::newRow("one board, another one not listed") << RecordId(6) << 1;
}

void TestStatisticsDlg::clickOnStateBar()
{
    QFETCH(RecordId, state);
    QFETCH(int, boards);
    addBoards(*db);
    StatisticsDlg w(today);
    showExposed(w);
    const int index = stateIndex(w, state);
    QVERIFY(index >= 0);
    RecordId filter = -1;
    QVariant shown;
    int rows = -1;
    whenWindow<PcbsDlg>([&](PcbsDlg* list) {
        filter = list->stateFilter;
        shown = list->DL_State->value();
        rows = list->TAB_pcbs->count();
        // Meanwhile a board of the state goes: the figures are read again afterwards.
        QVERIFY(db->session().execute("delete from PCB where PCB_STATE_ID = ?", {state}));
        QTest::mouseClick(list->BTN_Close, Qt::LeftButton);
    });
    QTest::mouseClick(w.CH_States->viewport(), Qt::LeftButton, {}, barPoint(w, index, boards / 2.0));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(filter, state);
    QCOMPARE(shown.toLongLong(), state);
    QCOMPARE(rows, boards);
    QCOMPARE(w.figures().states[index].boards, 0);
}

void TestStatisticsDlg::clickBesideTheBarsOpensNothing()
{
    addBoards(*db);
    StatisticsDlg w(today);
    showExposed(w);
    // State 2 has no board: its place holds no bar.
    const QPoint empty = barPoint(w, stateIndex(w, 2), 1);
    QVERIFY(opensNoModal([&] {
        QTest::mouseClick(w.CH_States->viewport(), Qt::LeftButton, {}, empty);
    }));
}

void TestStatisticsDlg::saveAsPng_data()
{
    QTest::addColumn<QString>("typed");   // relative to a temporary folder
    QTest::addColumn<QString>("written"); // empty when nothing may be written
    QTest::newRow("named .png") << "states.png" << "states.png";
    QTest::newRow("suffix added") << "states" << "states.png";
    QTest::newRow("folder that does not exist") << "nowhere/states.png" << "";
}

void TestStatisticsDlg::saveAsPng()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    addBoards(*db);
    QTemporaryDir dir;
    StatisticsDlg w(today);
    showExposed(w);
    whenWindow<QFileDialog>([&](QFileDialog* d) {
        typeIntoFileDialog(d, dir.filePath(typed));
        QMetaObject::invokeMethod(d, "accept");
    });
    QString message;
    if (written.isEmpty())
        answerBox(QMessageBox::Ok, &message);
    QTest::mouseClick(w.BTN_SaveStates, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    if (written.isEmpty()) {
        QVERIFY2(message.startsWith(QStringLiteral("Can't save the chart as ")) &&
                     message.endsWith(QStringLiteral("nowhere/states.png.")),
                 qPrintable(message));
        QVERIFY(QDir(dir.path()).isEmpty());
        return;
    }
    const QImage image(dir.filePath(written), "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), w.CH_States->size() * w.CH_States->devicePixelRatio());
}

void TestStatisticsDlg::failedReadIsTold()
{
    addBoards(*db);
    QVERIFY(db->session().execute("drop table PCB_ACTION"));
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    StatisticsDlg w(today);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't read the open actions."));
    // The engine's own words for the missing table.
    const QString missing = onFile() ? QStringLiteral("no such table: PCB_ACTION")
                                     : QStringLiteral("relation \"pcb_action\" does not exist");
    QVERIFY2(seen.details.contains(missing), qPrintable(seen.details));
    // One failed read is enough to blank all four charts, although the boards themselves could
    // still be read.
    for (QChartView* v : views(w))
        QCOMPARE(v->chart()->title(), QStringLiteral("Can't read the figures."));
}

// The figures are read while the window is built: the busy cursor stays until the window is on
// the screen, and goes with a window that is never shown.
void TestStatisticsDlg::busyUntilPainted_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("closed before it was shown") << false;
}

void TestStatisticsDlg::busyUntilPainted()
{
    QFETCH(bool, shown);
    addBoards(*db);
    {
        StatisticsDlg w(today);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        if (shown) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTRY_COMPARE(QApplication::overrideCursor(), nullptr);
        }
    }
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

TESK_TEST_MAIN_ON_BOTH(TestStatisticsDlg)
#include "tst_statisticsdlg.moc"
