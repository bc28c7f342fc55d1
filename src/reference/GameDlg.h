#pragma once

#include "db/Rechecks.h"
#include "reference/GamesLayout.h"
#include "widgets/DropList.h"

#include <QLineEdit>

class QMenu;

// The games list ("File" / "Games"), edited in place: the manufacturer (shown by name through
// LookupMAKERIDMAKER_NAME, chosen from makerList) and the game's name. Enter in the name field
// refuses a game already present under the same manufacturer; a game that a board names is not
// removed. Header clicks sort the rows in memory.
class GameDlg : public WithGamesLayout<TopWindow> {
    Q_OBJECT
public:
    GameDlg();

    void GameMenu(QMenu& menu);
    void AcceptGame();
    void RemoveGame();
    void SortGames(int col);
    // Reads the table again and sorts it by the current sort column; no row is current.
    void Load();

    // When the manufacturers cannot be read, a row could not show nor keep its manufacturer: the
    // window does not open, and "Database error" says what failed.
    int exec() override;

    DropList makerList; // the manufacturer column's in-place editor: MAKER.ID - MAKER_NAME
    QLineEdit nameEdit; // the name column's in-place editor

private:
    ReadFailure readFailure_;
};
