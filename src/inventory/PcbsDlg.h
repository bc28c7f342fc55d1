#pragma once
// The board list: every board whose game, manufacturer, type and state exist, with the
// manufacturer and game in the colours of the board's state, filtered by state and by fault
// kinds and ordered by manufacturer and game in either direction. Boards are created, edited
// and removed from its context menu.

#include "inventory/PcbsLayout.h"

#include <QList>
#include <memory>

class BoardWatch;
class FaultBoxes;
class QMenu;
class ReloadBar;

class PcbsDlg : public WithPcbsLayout<TopWindow> {
    Q_OBJECT
public:
    // Opens on the boards of one state when given a PCB_STATE.ID, else on "All".
    explicit PcbsDlg(RecordId startState = 0);
    ~PcbsDlg() override;

    void BuildFaultFilters();
    // Fills the list from the query of the current filters in the given direction.
    void LoadPcbs(bool up);
    void FilterChanged();
    void HeaderClicked(int col);
    // The board with the ID, or the selected one for 0.
    void EditPcb(RecordId id);
    void NewPcb();
    void RemovePcb();
    void ListMenu(QMenu& menu);
    // "Find board…" (also Ctrl+F); the list is read again when a board was changed through it.
    void findBoard();

    FaultBoxes* faultFilters() const { return faultFilters_; }
    // Shown when another session of the server changed boards; null on a file.
    ReloadBar* reloadBar() const { return reloadBar_; }

    // The remembered direction of the order by manufacturer and game; it always matches the
    // order shown after a reload.
    bool ascending = true;
    RecordId stateFilter = 0;
    QList<RecordId> faultIds;

private:
    // Reloads with the filters, the order and the selected board kept.
    void reloadKeeping();
    FaultBoxes* faultFilters_ = nullptr;
    std::unique_ptr<BoardWatch> boardWatch_;
    ReloadBar* reloadBar_ = nullptr;
};
