// What the two grids edited in place (manufacturers, games) do alike when Enter meets another
// program's write lock: the grid's "Database error" window tells it, and the edit stays open with
// what was chosen and typed instead of being dropped by a reload. Enter again once the lock is gone
// stores the row once; Escape stores nothing. The behaviour runs over both windows.
#include "InPlaceGrid.h"
#include "RefWindows.h"
#include "db/Ids.h"
#include "reference/GameDlg.h"
#include "reference/MakerDlg.h"

#include <QLineEdit>
#include <memory>

namespace {
enum class Window { Makers, Games };


// One of the two grids: its rows, its name editor and what the user puts into the open row.
struct InPlaceList {
    QString rowsSql; // one text per row, fields joined by '|', NULL as "<null>"
    QStringList seedSql;
    QStringList rows; // the seeded rows as rowsSql reads them
    SqlId nameColumn;
    std::function<QWidget*()> open;
    std::function<ArrayCtrl*(QWidget*)> grid;
    std::function<QLineEdit*(QWidget*)> nameEdit;
    // Fills the open row; the name field then has the focus and holds typedName.
    std::function<void(QWidget*)> fill;
    QString typedName;
    // Checks the row's other fields still hold what fill chose.
    std::function<void(QWidget*)> checkKept;
    int shownColumn;  // the grid's column of the name
    QString shownSql; // the names in the order the grid shows them
};

const InPlaceList& inPlaceList(Window w)
{
    static const InPlaceList
        makers{"select MAKER_NAME from MAKER order by ID",
               {"insert into MAKER(ID, MAKER_NAME) values (1, 'Sega'), (2, 'Irem'), (3, 'atari'), "
                "(4, 'Capcom')"},
               {"Sega", "Irem", "atari", "Capcom"},
               MAKER_NAME,
               [] { return new MakerDlg; },
               [](QWidget* d) { return static_cast<MakerDlg*>(d)->TAB_maker; },
               [](QWidget* d) { return &static_cast<MakerDlg*>(d)->nameEdit; },
               [](QWidget* d) {
                   QLineEdit& name = static_cast<MakerDlg*>(d)->nameEdit;
                   name.selectAll();
                   QTest::keyClicks(&name, "Taito");
               },
               "Taito",
               [](QWidget*) {},
               0,
               "select coalesce(MAKER_NAME, '') from MAKER order by coalesce(MAKER_NAME, '')"};
    static const InPlaceList
        games{"select coalesce(MAKER_ID, '<null>') || '|' || coalesce(GAME_NAME, '<null>') "
              "from GAME order by ID",
              {"insert into MAKER(ID, MAKER_NAME) values (1, 'Irem'), (2, 'Capcom'), (3, 'Sega')",
               "insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'R-Type'), (2, 2, '1942'), "
               "(3, NULL, 'Orphan'), (4, 3, 'Out Run')"},
              {"1|R-Type", "2|1942", "<null>|Orphan", "3|Out Run"},
              GAME_NAME,
              [] { return new GameDlg; },
              [](QWidget* d) { return static_cast<GameDlg*>(d)->TAB_game; },
              [](QWidget* d) { return &static_cast<GameDlg*>(d)->nameEdit; },
              [](QWidget* d) {
                  auto* g = static_cast<GameDlg*>(d);
                  pickMaker(*g, "Sega");
                  QTest::keyClick(&g->makerList, Qt::Key_Tab);
                  QVERIFY(g->nameEdit.hasFocus());
                  g->nameEdit.clear();
                  QTest::keyClicks(&g->nameEdit, "Shinobi");
              },
              "Shinobi",
              [](QWidget* d) { QCOMPARE(static_cast<GameDlg*>(d)->makerList.value().toInt(), 3); },
              1,
              "select coalesce(GAME_NAME, '') from GAME order by coalesce(GAME_NAME, '')"};
    return w == Window::Makers ? makers : games;
}
} // namespace

Q_DECLARE_METATYPE(Window)

class TestInPlaceLists : public QObject {
    Q_OBJECT
private slots:
    void lockedWriteKeepsTheEdit_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("edit"); // "" adds a row, else the name of the row to edit
        QTest::addColumn<bool>("retry");
        QTest::addColumn<QStringList>("stored"); // after the retry
        const QStringList makers = inPlaceList(Window::Makers).rows;
        QTest::newRow("manufacturers: add, Enter again")
            << Window::Makers << "" << true << (makers + QStringList{"Taito"});
        QTest::newRow("manufacturers: add, then Escape") << Window::Makers << "" << false << makers;
        QTest::newRow("manufacturers: rename, Enter again")
            << Window::Makers << "atari" << true
            << QStringList({"Sega", "Irem", "Taito", "Capcom"});
        QTest::newRow("manufacturers: rename, then Escape")
            << Window::Makers << "atari" << false << makers;
        const QStringList games = inPlaceList(Window::Games).rows;
        QTest::newRow("games: add, Enter again")
            << Window::Games << "" << true << (games + QStringList{"3|Shinobi"});
        QTest::newRow("games: add, then Escape") << Window::Games << "" << false << games;
        QTest::newRow("games: edit, Enter again")
            << Window::Games << "1942" << true
            << QStringList({"1|R-Type", "3|Shinobi", "<null>|Orphan", "3|Out Run"});
        QTest::newRow("games: edit, then Escape") << Window::Games << "1942" << false << games;
    }
    void lockedWriteKeepsTheEdit()
    {
        FILE_ONLY("a second connection locks the file");
        QFETCH(Window, window);
        QFETCH(QString, edit);
        QFETCH(bool, retry);
        QFETCH(QStringList, stored);
        const InPlaceList& list = inPlaceList(window);
        TestDb db;
        for (const QString& sql : list.seedSql)
            QVERIFY(db.session().execute(sql));
        db.keysWritten();
        const std::unique_ptr<QWidget> w(list.open());
        ArrayCtrl* grid = list.grid(w.get());
        QLineEdit* name = list.nameEdit(w.get());
        showExposed(*w);
        openRow(grid, list.nameColumn, edit);
        list.fill(w.get());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(enterUnderLock(db, name));
        QCOMPARE(dbColumn(db, list.rowsSql), list.rows);
        // The edit is still open on its row, with what was chosen and typed.
        QVERIFY(grid->isEdit());
        QCOMPARE(grid->isInsert(), edit.isEmpty());
        QVERIFY(name->isVisible());
        QCOMPARE(name->text(), list.typedName);
        // The window gives the focus back to the name field when it is active again.
        QCOMPARE(w->focusWidget(), name);
        list.checkKept(w.get());
        if (QTest::currentTestFailed())
            return;

        const int writes = writesOnKey(db, name, retry ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(!grid->isEdit());
        QCOMPARE(dbColumn(db, list.rowsSql), stored);
        QCOMPARE(writes, retry ? 1 : 0);
        QCOMPARE(shownColumn(grid, list.shownColumn), dbColumn(db, list.shownSql));
    }
};

TESK_TEST_MAIN_ON_BOTH(TestInPlaceLists)
#include "tst_inplacelists.moc"
