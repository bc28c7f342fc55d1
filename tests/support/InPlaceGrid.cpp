/*
 * Builds one of four reference windows and gives tests its grid and text editor under common
 * types. The window belongs to dlg, and edit points at a member of it, so neither pointer may be
 * used once dlg is gone.
 */
#include "InPlaceGrid.h"

#include "reference/GameDlg.h"
#include "reference/MakerDlg.h"
#include "reference/PcbFaultDlg.h"
#include "reference/PcbTypeDlg.h"

InPlaceGrid::InPlaceGrid(const QString& table)
{
    if (table == u"PCB_TYPE") {
        auto* d = new PcbTypeDlg;
        grid = d->TAB_pcbType;
        edit = &d->labelEdit;
        dlg.reset(d);
    } else if (table == u"MAKER") {
        auto* d = new MakerDlg;
        grid = d->TAB_maker;
        edit = &d->nameEdit;
        dlg.reset(d);
    } else if (table == u"GAME") {
        auto* d = new GameDlg;
        grid = d->TAB_game;
        edit = &d->nameEdit;
        dlg.reset(d);
    } else {
        auto* d = new PcbFaultDlg;
        grid = d->TAB_pcbFault;
        edit = &d->labelEdit;
        dlg.reset(d);
    }
}

InPlaceGrid::~InPlaceGrid() = default;
// A move copies the two plain pointers, so the source keeps them although its dlg is then null.
InPlaceGrid::InPlaceGrid(InPlaceGrid&&) noexcept = default;
InPlaceGrid& InPlaceGrid::operator=(InPlaceGrid&&) noexcept = default;

void pickMaker(GameDlg& w, const QString& maker)
{
    // The first entry whose whole text matches wins, and its key, not its position, becomes the
    // value.
    for (int i = 0; i < w.makerList.count(); ++i)
        if (w.makerList.text(i) == maker) {
            w.makerList.setValue(w.makerList.key(i));
            return;
        }
    w.makerList.setValue(QVariant());
}
