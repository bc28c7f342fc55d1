#pragma once
// A window usable with the keyboard alone and by a screen reader.

class QWidget;

// Gives each control under root that has no accessible name one: a button's or check box's
// caption, a group box's title, else the caption of the label beside it (on its left, on the
// same line) or just above it (a label that names the control on its own line names no other),
// which then has the control as its buddy, else the words of its name after the kind prefix
// ("E_PcbId": "Pcb Id"). Names set before are kept.
void nameControls(QWidget* root);

// In the text boxes under root where Tab types a tab character, Ctrl+Tab moves the focus on to
// the next control and Ctrl+Shift+Tab back, as Tab and Shift+Tab do elsewhere.
void letCtrlTabLeaveTextBoxes(QWidget* root);
