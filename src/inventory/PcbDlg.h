#pragma once
// The editor of one board (a row of PCB) with its fault check boxes and its tree of analyses
// and actions.
//
// The fault text stored in PCB.PCB_FAULT_OPTION is described in FaultText.h. The tree shows the
// board's PCB_ACTION rows under the root "Analysis & Actions"; every change made through its
// menu is written at once, whatever becomes of the editor's OK or Cancel.

#include "db/Rechecks.h"
#include "inventory/ActionTree.h"
#include "inventory/PcbLayout.h"
#include "widgets/Ctrls.h"

class ActionDlg;
class FaultBoxes;
class QMenu;
class QTreeWidgetItem;

class BusyCursor;

class PcbDlg : public WithPcbLayout<TopWindow> {
    Q_OBJECT
public:
    PcbDlg();

    // New mode: runs the window as "New PCB"; OK inserts the board before the window closes.
    // A failed insert is shown and the window stays open as typed, for another OK or a Cancel.
    // Returns true when the board was stored; NewId() then gives its ID. The object stays
    // usable after its window has closed (AddAnalysis for the new board).
    bool RunNew();
    RecordId NewId() const { return newId_; }

    // Edit mode: loads the board and runs the window as "Edit PCB"; OK updates the board before
    // the window closes (a failure is shown and the window stays open). Returns false when the
    // row cannot be loaded (the window is not shown) or on Cancel, true once the update is stored.
    bool RunEdit(RecordId pcbId);

    // The fault check boxes, built from PCB_FAULT in label order and ticked as ES_Faults says.
    void BuildFaultOptions();
    // Writes the fault text of the check boxes into ES_Faults.
    void StoreFaultOptions();
    bool IsFaultChecked(RecordId faultId) const;
    // Rows of PCB_ACTION of the board; 0 when the count cannot be read, which *outcome (when
    // given) then tells.
    static int CountEntries(RecordId pcbId, SqlResult* outcome = nullptr);

    // The tree, read again from the board's rows. A read that fails is shown in the "Database
    // error" window and leaves the tree as it was; the result tells whether it was read.
    bool BuildTree(RecordId pcbId);
    void TreeMenu(QMenu* menu);
    void AddAnalysis(RecordId pcbId);
    void LinkAction(RecordId pcbId);
    void EditEntry();
    void RemoveEntry();
    // The "Attachments" window on the chosen entry's files (the root: the board's own).
    void ShowAttachments();

    FaultBoxes* faultOptions() const { return faultOptions_; }
    QTreeWidgetItem* rootNode() const { return root_; }
    // The node number of a tree item (0 for the root), and the item of a number.
    static int nodeNumber(const QTreeWidgetItem* item);
    QTreeWidgetItem* node(int number) const;

    Ctrls ctrls;

private:
    // The data of a tree node's item: its row's key and its node number.
    enum { KeyRole = Qt::UserRole, NumberRole = Qt::UserRole + 1 };
    // failedText: the "Can't ..." line that a failure of the change is told with.
    bool writeTreeChange(RecordId pcbId, const ActionChange& change, const char* failedText);
    void runEntryEditor(ActionDlg& dlg, RecordId pcbId);
    void prepare(const QString& title);
    // Adds the key and the text of each row of the select (KeyedColumn) to the list.
    void fillKeyed(DropList* list, const QString& select, const QString& what);
    // The saves re-check, in their transaction, what the window read (see Rechecks.h).
    bool saveNew();
    bool saveEdit(RecordId pcbId);
    bool loadBoard(RecordId pcbId, ReadFailure* failure);
    void offerReload(RecordId pcbId, const QString& text);
    QList<Reference> references() const;
    void hideRoot();
    void markAttachments(RecordId pcbId); // the clip marks, read again from the companion file
    void treeContextMenu(const QPoint& pos);
    int cursorNumber() const; // -1 without a cursor node
    RecordId boardId() const;

    FaultBoxes* faultOptions_ = nullptr;
    QTreeWidgetItem* root_ = nullptr;
    QList<QTreeWidgetItem*> nodes_; // node number - 1 -> item
    ReadFailure readFailure_; // the first of the window's reads that failed
    BusyCursor* busy_ = nullptr; // while RunEdit reads the board
    bool editReady(RecordId pcbId);
    void tellReadFailure(const QString& what, const SqlError& error);
    QVariantList loadedRow_;  // the board's columns as read, in binding order (edit mode)
    RecordId newId_ = 0;
    bool treeStale_ = false; // a tree change was refused or failed while an entry editor ran
};
