#pragma once

#include "reference/MakersLayout.h"

#include <QLineEdit>

class QMenu;

// The manufacturers list ("File" / "Manufacturers"), edited in place. Enter in the name field
// refuses a name already in the table; a manufacturer that a game names is not removed. Any
// other way of leaving an edited row lets the grid write it as it is.
class MakerDlg : public WithMakersLayout<TopWindow> {
    Q_OBJECT
public:
    MakerDlg();

    void MakerMenu(QMenu& menu);
    void AcceptMaker();
    void RemoveMaker();
    // Reads the table again; the first row becomes current.
    void Load();

    QLineEdit nameEdit; // the name column's in-place editor
};
