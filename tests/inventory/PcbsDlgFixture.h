#pragma once
// The board list's suites share a small inventory of listed and unlisted boards and the ways a
// user reaches the list: its rows' keys, a header click, a row click, the context menu, and a
// new board typed into the editor.

#include "Inventory.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/DropList.h"

#include <QHeaderView>
#include <QLineEdit>
#include <memory>

// Query order (ascending): Gauntlet (2), Forgotten Worlds (3), Strider (1), Metal Slug (4).
// Boards 5 to 8 lack a manufacturer, a game, a type or a state and are never listed.
inline void addBoards(TestDb& db)
{
    QVERIFY(db.session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
        "LOCATION_ID, ORIGIN_ID) values "
        "(1, 1, 1, 1, '2:1;6:1;', 'S1', 1, 0), (2, 3, 2, 6, '2:1;6:0;', 'G1', 0, 0), "
        "(3, 2, 3, 1, '6:1;', 'F1', 9, 0), (4, 4, 1, 4, NULL, 'M1', 2, 0), "
        "(5, 5, 1, 1, '2:1;6:1;', 'X5', 1, 0), (6, NULL, 1, 1, NULL, 'X6', 1, 0), "
        "(7, 1, 9, 1, NULL, 'X7', 1, 0), (8, 1, 1, NULL, NULL, 'X8', 1, 0)"));
    QVERIFY(db.session().execute(
        "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
        "values (1, 0, '2012-01-01 10:00:00', 'a', '0', 0), (1, 1, '2012-01-02 10:00:00', 'b', "
        "'0', 1),"
        "(2, 0, '2012-01-01 10:00:00', 'c', '0', 0)"));
    db.keysWritten();
}

inline QList<int> keys(PcbsDlg& dlg)
{
    QList<int> k;
    for (int i = 0; i < dlg.TAB_pcbs->count(); ++i)
        k << dlg.TAB_pcbs->key(i).toInt();
    return k;
}

inline QString lastStatement(TestDb& db)
{
    return db.trace().isEmpty() ? QString() : db.trace().constLast();
}

inline void clickHeader(ArrayCtrl* grid, int col)
{
    QHeaderView* h = grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
}

inline void selectRow(ArrayCtrl* grid, int row)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, row, 1));
}

// Opens the list's context menu on a row (or below the rows for -1) and picks the entry.
inline void listMenu(PcbsDlg& dlg, int row, const QString& entry)
{
    QWidget* v = dlg.TAB_pcbs->viewport();
    const QPoint p = row >= 0 ? rowPoint(dlg.TAB_pcbs, row, 1) : QPoint(20, v->height() - 5);
    whenMenu(entry);
    rightClick(v, p);
}

// Fills a new board in the editor and presses OK.
inline void fillNewBoard(PcbDlg* w, const QString& game, const QString& state)
{
    QVERIFY(pickEntry(w->DL_Game, game));
    QVERIFY(pickEntry(w->DL_Type, "Original"));
    QVERIFY(pickEntry(w->DL_State, state));
    QTest::keyClicks(w->ES_Tag, "NEW");
    QTest::mouseClick(w->ok, Qt::LeftButton);
}

// The list's statement on the file (a server's has a text of its own; there the rows tell).
inline const QString fixedQuery = QStringLiteral(
    "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, PCB_STATE.PAPER, "
    "PCB_TYPE.LABEL, TAG, LOCATION.LABEL from PCB,\tGAME, MAKER, PCB_TYPE, PCB_STATE left outer "
    "join LOCATION on pcb.location_id = location.id where pcb.game_id = game.id and "
    "game.maker_id = maker.id and pcb.pcb_type_id = pcb_type.id and pcb.pcb_state_id = "
    "pcb_state.id ");

// A fresh database with the inventory and the boards above, as each test of the list starts.
inline std::unique_ptr<TestDb> boardsFixture()
{
    auto db = std::make_unique<TestDb>();
    addInventoryFixture(*db);
    addBoards(*db);
    return db;
}
