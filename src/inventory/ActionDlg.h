#pragma once
// The editor of one analysis or action of a board (a row of PCB_ACTION).
//
// A row means: PCB_ID the board; PARENT_ID 0 for an analysis, for an action the node number of
// its parent in the board's tree (see ActionTree.h); ACTION_DATE its date and time; COMMENTARY
// its comment; FINISHED "1" when a finished action, "0" otherwise (always "0" for an analysis);
// ACTION_TYPE 0 for an analysis, 1 for an action.
//
// The window loads a row and collects the values; the caller builds the write from
// insertStatement() or updateStatement() and hands it over with setSaveOnOk(), so it runs on OK
// before the window closes (a failed save keeps the window open as typed).

#include "db/Rechecks.h"
#include "inventory/ActionLayout.h"
#include "widgets/Ctrls.h"

class ActionDlg : public WithActionLayout<TopWindow> {
    Q_OBJECT
public:
    // A new entry of the board: kind 0 an analysis (parent 0), 1 an action under the node
    // number `parent`.
    ActionDlg(RecordId pcbId, int kind, int parent);
    // The existing entry with this ID. When the row is not found, or cannot be read
    // (readFailure()), isLoaded() is false and the window must not be run.
    explicit ActionDlg(RecordId id);

    bool isLoaded() const { return loaded_; }
    const ReadFailure& readFailure() const { return readFailure_; }
    // The select of the existing entry, and its columns as it read them (binding order).
    SqlStatement loadStatement() const;
    const QVariantList& loadedRow() const { return loadedRow_; }

    // The insert of a new entry and the update of the existing one, from the controls.
    SqlStatement insertStatement() const;
    SqlStatement updateStatement() const;

    Ctrls ctrls;

private:
    void setUp();
    void applyKind(int kind);
    bool loaded_ = true;
    ReadFailure readFailure_;
    QVariantList loadedRow_;
    RecordId id_ = 0;
};
