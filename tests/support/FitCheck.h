#pragma once
// Whether a window's texts fit their controls and its controls have names of their own: the
// checks behind the fit suite, run on a window that is shown.

#include <QString>
#include <QStringList>

class QWidget;

// One line per text wider than the control that shows it (label, button, check box, group
// title, grid header section, menu bar entry), with the width the text needs (the style's
// margins included) and the width it has; one per text a chart shortened with "..."; one per two
// controls of the same container that overlap (a group box may frame controls that lie wholly
// inside it), and one per control that reaches out of its container.
QStringList fitFailures(QWidget* window);

// The name a screen reader announces for the control: the caption of the label whose buddy it is
// (a buddy relation comes first), else its accessible name as its accessible interface gives it.
QString announcedName(QWidget* control);

// One line per control of the window that a screen reader announces without a name, by its
// value, a button by a name that does not begin with its caption, and per two controls announced
// by the same name.
// Controls inside a grid's cells (one per row, doing the same thing) are not counted.
QStringList nameFailures(QWidget* window);
