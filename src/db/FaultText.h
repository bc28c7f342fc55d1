#pragma once
// The fault text of a board (PCB.PCB_FAULT_OPTION): one entry "<fault ID>:<0 or 1>;" per fault
// kind, in the order of the editor's check boxes (by label), with nothing between the entries.
// A text without entries is empty.

#include "sql/RecordId.h"

#include <QList>
#include <QString>

struct FaultOption {
    RecordId id = 0; // a PCB_FAULT.ID
    bool checked = false;
};

// The text of the given boxes, in their order.
QString writeFaultText(const QList<FaultOption>& options);

// Whether the text marks the fault kind as shown: the first entry naming the ID counts; text
// after the last ";" is not an entry.
bool isFaultChecked(const QString& text, RecordId faultId);
