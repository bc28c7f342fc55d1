#pragma once

#include "reference/PcbStatesLayout.h"
#include "widgets/ArrayCtrl.h"

#include <QLineEdit>

// Paints a colour cell in the colour its value holds and nothing else; "no colour" paints nothing.
class CellDisplay : public GridDisplay {
public:
    void paint(QPainter& p, const QRect& r, const QVariant& value, const QColor& ink,
               const QColor& paper) const override;
    // The one instance every colour cell uses.
    static const CellDisplay& instance();
};

// The board states editor: renames the states in place and sets their text and background
// colours through a colour chooser per cell. Every change is stored at once.
class PcbStateDlg : public WithPcbStatesLayout<TopWindow> {
    Q_OBJECT
public:
    PcbStateDlg();

    // Positions of a grid row.
    enum { POS_ID, POS_LABEL, POS_PLAIN_LABEL, POS_PAPER, POS_INK };
    // Visible columns.
    enum { COL_LABEL, COL_BACKGROUND, COL_TEXT };

    QLineEdit labelEdit;

    // Runs on a double click: starts editing the label of the selected row.
    void StartLabelEdit();

private:
    QWidget* MakeColorPusher(int row, int col);
    bool LabelAccepted();
    // Stores the row's label and colours and shows the label in them. When the update fails,
    // says why and returns false; the row still shows what was chosen.
    bool SaveState(int row);
    // Shows the row as the database holds it.
    void showStored(int row);
    void showRow(int row, const QString& label, int ink, int paper);

    struct Stored {
        QString label;
        int ink = -1;
        int paper = -1;
    };
    std::vector<Stored> stored_; // by row: what the database held at the last load or save
};
