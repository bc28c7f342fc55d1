#pragma once
// The reads that fill the board list's filters and the board editor's boxes: the states (in
// their colours) into a drop-list, the fault kinds into fault boxes. Both windows fill them the
// same way, each with its own select of the same columns.

#include "db/Rechecks.h"

class DropList;
class FaultBoxes;

// Adds one entry per state (StateColumn), its label in the state's colours. Returns false when
// the read failed (named in *failure with `what`, when given).
bool fillStateList(DropList* list, const SqlStatement& select, const QString& what,
                   ReadFailure* failure);

// Adds one unticked box per fault kind (FaultKindColumn), in the order read. Returns false when
// the read failed (named in *failure with `what`, when given).
bool fillFaultBoxes(FaultBoxes* boxes, const SqlStatement& select, const QString& what,
                    ReadFailure* failure);
