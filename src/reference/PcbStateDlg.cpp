#include "reference/PcbStateDlg.h"

#include "db/Ids.h"
#include "reference/ReferenceSql.h"
#include "sql/Session.h"
#include "widgets/AttrText.h"
#include "widgets/ColorPusher.h"
#include "widgets/DatabaseErrorDlg.h"

#include <QPainter>

void CellDisplay::paint(QPainter& p, const QRect& r, const QVariant& value, const QColor&,
                        const QColor&) const
{
    bool ok = false;
    const int v = value.toInt(&ok);
    const QColor c = ok && !value.isNull() ? colorFromValue(v) : QColor();
    if (c.isValid())
        p.fillRect(r, c);
}

const CellDisplay& CellDisplay::instance()
{
    static const CellDisplay display;
    return display;
}

namespace {
int colorValueOf(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && !v.isNull() ? n : NoColor;
}
} // namespace

PcbStateDlg::PcbStateDlg()
{
    applyLayout(424, 200);
    setTitle(tr("PCB State"));
    closeButton(BTN_Close);

    ArrayCtrl& grid = *TAB_pcbStateArray;
    grid.addIndex(ID);
    grid.addColumn(LABEL, tr("Label")).edit(&labelEdit);
    grid.addIndex();
    grid.addColumn(PAPER, tr("Background")).noMargin().ctrls([this](int row) {
        return MakeColorPusher(row, COL_BACKGROUND);
    });
    grid.addColumn(INK, tr("Text")).noMargin().ctrls([this](int row) {
        return MakeColorPusher(row, COL_TEXT);
    });
    grid.setColumnWidths(QStringLiteral("189 80 82"));
    // No appending: the set of states is fixed, and a row appended here could never be stored.
    grid.appending(false);
    grid.setRowName(tr("row"));

    grid.setWhenDoubleClick([this] { StartLabelEdit(); });
    grid.setWhenAcceptRow([this] { return LabelAccepted(); });

    Sql q;
    using namespace ReferenceSql::StatesListColumn;
    if (q.execute(ReferenceSql::statesList(q.dialect()))) {
        while (q.fetch()) {
            const QString label = q[Label].toString();
            const int ink = colorValueOf(q[Ink]);
            const int paper = colorValueOf(q[Paper]);
            stored_.push_back({label, ink, paper});
            grid.add({q[Id], QVariant::fromValue(AttrText(label, ink, paper)), label, paper, ink});
        }
    }
    // A table that cannot be read is not shown as an empty one without a word.
    if (q.failed())
        reportFailure(tr("Can't read records."), DbStep::Read, q.error());
}

QWidget* PcbStateDlg::MakeColorPusher(int row, int col)
{
    auto* pusher = new ColorPusher;
    // A colour the database refused is taken back: the row shows what the database holds.
    pusher->whenAction = [this, row] {
        if (!SaveState(row))
            showStored(row);
    };
    TAB_pcbStateArray->setCellDisplay(row, col, &CellDisplay::instance());
    return pusher;
}

void PcbStateDlg::StartLabelEdit()
{
    ArrayCtrl& grid = *TAB_pcbStateArray;
    if (!grid.isCursor())
        return;
    // The label editor gets the plain label: the grid hands an editor the text of a coloured
    // value, whichever way the edit was started.
    grid.startEdit(grid.cursor());
}

bool PcbStateDlg::LabelAccepted()
{
    ArrayCtrl& grid = *TAB_pcbStateArray;
    const int row = grid.isEdit() ? grid.editRow() : grid.cursor();
    if (row < 0)
        return true;
    grid.set(row, POS_PLAIN_LABEL, displayText(grid.get(row, POS_LABEL)));
    // A label the database refused keeps the edit open with what was typed, so that Enter stores
    // it once the cause is gone (Escape takes it back).
    return SaveState(row);
}

void PcbStateDlg::showRow(int row, const QString& label, int ink, int paper)
{
    ArrayCtrl& grid = *TAB_pcbStateArray;
    grid.set(row, POS_PLAIN_LABEL, label);
    grid.set(row, POS_PAPER, paper);
    grid.set(row, POS_INK, ink);
    grid.set(row, POS_LABEL, QVariant::fromValue(AttrText(label, ink, paper)));
}

bool PcbStateDlg::SaveState(int row)
{
    ArrayCtrl& grid = *TAB_pcbStateArray;
    if (row < 0 || row >= grid.count() || row >= int(stored_.size()))
        return false;
    const QString label = grid.get(row, POS_PLAIN_LABEL).toString();
    const int paper = colorValueOf(grid.get(row, POS_PAPER));
    const int ink = colorValueOf(grid.get(row, POS_INK));
    const QVariant id = grid.get(row, POS_ID);

    grid.set(row, POS_LABEL, QVariant::fromValue(AttrText(label, ink, paper)));

    const SqlResult updated =
        SqlExecute(SqlUpdate(PCB_STATE)(LABEL, label)(INK, ink)(PAPER, paper).where(ID == id));
    if (updated) {
        stored_[row] = {label, ink, paper};
        return true;
    }
    reportFailure(tr("Can't update record."), DbStep::Change, updated.error());
    return false;
}

void PcbStateDlg::showStored(int row)
{
    // Read the row again, or, when the database cannot be read either, show what it held after
    // the last load or save (a failed update changes nothing).
    ArrayCtrl& grid = *TAB_pcbStateArray;
    Stored now = stored_[row];
    Sql q;
    if (q.execute(SqlSelect({LABEL, INK, PAPER}).from(PCB_STATE).where(ID == grid.get(row, POS_ID)))
        && q.fetch()) {
        now = {q[0].toString(), colorValueOf(q[1]), colorValueOf(q[2])};
        stored_[row] = now;
    }
    showRow(row, now.label, now.ink, now.paper);
}
