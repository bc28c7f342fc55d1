#include "inventory/PcbDlg.h"

#include "db/Ids.h"
#include "inventory/ActionDlg.h"
#include "inventory/ActionTree.h"
#include "inventory/FaultBoxes.h"
#include "db/FaultText.h"
#include "layouts/MyImages.h"
#include "toolkit/Prompts.h"

#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {
enum { KeyRole = Qt::UserRole, NumberRole = Qt::UserRole + 1 };

bool isZero(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return false;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    return ok && n == 0;
}

// A right button press below the last node would clear the tree's selection before the menu
// opens; the menu is then to act on the node chosen before, so the press goes no further.
class KeepSelectionOnRightPress : public QObject {
public:
    explicit KeepSelectionOnRightPress(QTreeWidget* tree) : QObject(tree), tree_(tree) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        return m->button() == Qt::RightButton && !tree_->itemAt(m->position().toPoint());
    }

private:
    QTreeWidget* tree_;
};
} // namespace

PcbDlg::PcbDlg()
{
    applyLayout(480, 456);
    okCancel(ok, cancel);
    setTitle(tr("Pcb"));
    E_PcbId->hide();
    ES_Faults->hide();

    Sql q;
    q.execute(QStringLiteral("select GAME.ID, MAKER_NAME, GAME_NAME from MAKER,GAME where "
                             "GAME.MAKER_ID = MAKER.ID order by MAKER_NAME,GAME_NAME"));
    while (q.fetch())
        DL_Game->add(q[0], q[1].toString() + QStringLiteral(" - ") + q[2].toString());

    q.execute(QStringLiteral("select ID,LABEL from PCB_TYPE"));
    while (q.fetch())
        DL_Type->add(q[0], q[1].toString());

    q.execute(QStringLiteral("select ID,LABEL,PAPER,INK from PCB_STATE"));
    while (q.fetch()) {
        const QVariant ink = q[3], paper = q[2];
        DL_State->add(q[0], AttrText(q[1].toString(), ink.isNull() ? NoColor : ink.toInt(),
                                     paper.isNull() ? NoColor : paper.toInt()));
    }

    DL_Location->add(0, tr("Not selected"));
    q.execute(QStringLiteral("select ID,LABEL from LOCATION"));
    while (q.fetch())
        DL_Location->add(q[0], q[1].toString());
    DL_Location->setValue(0);
    DL_Location->setNotNull(true);

    DL_Origin->add(0, tr("Not selected"));
    q.execute(QStringLiteral("select ID,ORIGIN from ORIGIN"));
    while (q.fetch())
        DL_Origin->add(q[0], q[1].toString());
    DL_Origin->setValue(0);
    DL_Origin->setNotNull(true);

    // A board without game, type or state would never be listed: they are required too.
    DL_Game->setNotNull(true);
    DL_Type->setNotNull(true);
    DL_State->setNotNull(true);

    TC_AnalysisAction->setContextMenuPolicy(Qt::CustomContextMenu);
    TC_AnalysisAction->setHeaderHidden(true);
    TC_AnalysisAction->viewport()->installEventFilter(
        new KeepSelectionOnRightPress(TC_AnalysisAction));
    connect(TC_AnalysisAction, &QWidget::customContextMenuRequested, this,
            &PcbDlg::treeContextMenu);

    ctrls(ID, E_PcbId)(PCB_STATE_ID, DL_State)(ORIGIN_ID, DL_Origin)(LOCATION_ID, DL_Location)(
        PCB_TYPE_ID, DL_Type)(GAME_ID, DL_Game)(LAST_TEST_DATE, D_LastTestDate)(TAG, ES_Tag)(
        PCB_FAULT_OPTION, ES_Faults);
}

void PcbDlg::prepare(const QString& title)
{
    setTitle(title);
    BuildFaultOptions();
    // Down the left column, through the fault boxes, the tree, then the buttons.
    QList<QWidget*> order{DL_Game, DL_Type, DL_State, DL_Location, DL_Origin, ES_Tag,
                          D_LastTestDate};
    for (int i = 0; i < faultOptions_->count(); ++i)
        order << faultOptions_->box(i);
    order << TC_AnalysisAction << ok << cancel;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    DL_Game->setFocus();
}

bool PcbDlg::store(const SqlStatement& st)
{
    Sql q;
    if (q.execute(st))
        return true;
    Exclamation(q.errorText());
    return false;
}

bool PcbDlg::RunNew()
{
    newId_ = 0;
    hideRoot();
    TC_AnalysisAction->setEnabled(false);
    prepare(tr("New PCB"));
    // The insert runs on OK, before the window closes: when it fails the window stays open with
    // everything as typed, for another OK or a Cancel.
    save_ = [this] {
        StoreFaultOptions();
        Sql q;
        if (!q.execute(ctrls.insert(PCB))) {
            Exclamation(q.errorText());
            return false;
        }
        newId_ = int(q.lastInsertId());
        return true;
    };
    const bool stored = run() == IDOK;
    save_ = nullptr;
    return stored;
}

bool PcbDlg::RunEdit(int pcbId)
{
    editId_ = pcbId;
    setTitle(tr("Edit PCB"));
    if (!ctrls.load(PCB, ID, pcbId))
        return false;
    prepare(tr("Edit PCB"));
    BuildTree(pcbId);
    if (CountEntries(pcbId) == 0)
        hideRoot();
    save_ = [this, pcbId] {
        StoreFaultOptions();
        return store(ctrls.update(PCB, ID, pcbId));
    };
    const bool stored = run() == IDOK;
    save_ = nullptr;
    return stored;
}

bool PcbDlg::acceptCheck()
{
    if (!TopWindow::acceptCheck())
        return false;
    return !save_ || save_();
}

void PcbDlg::BuildFaultOptions()
{
    if (!faultOptions_)
        faultOptions_ = new FaultBoxes(L_Faults);
    Sql q;
    q.execute(QStringLiteral("select ID,LABEL from PCB_FAULT order by LABEL"));
    while (q.fetch()) {
        const int id = q[0].toInt();
        faultOptions_->add(id, q[1].toString())->setChecked(IsFaultChecked(id));
    }
}

void PcbDlg::StoreFaultOptions()
{
    QList<FaultOption> options;
    if (faultOptions_)
        for (int i = 0; i < faultOptions_->count(); ++i)
            options << FaultOption{faultOptions_->faultId(i), faultOptions_->box(i)->isChecked()};
    ES_Faults->setText(writeFaultText(options));
}

bool PcbDlg::IsFaultChecked(int faultId) const
{
    return isFaultChecked(ES_Faults->text(), faultId);
}

int PcbDlg::CountEntries(int pcbId)
{
    Sql q;
    if (!q.execute(QStringLiteral("select count(*) from PCB_ACTION where PCB_ID =%1").arg(pcbId)) ||
        !q.fetch())
        return 0;
    return q[0].toInt();
}

int PcbDlg::nodeNumber(const QTreeWidgetItem* item)
{
    return item ? item->data(0, NumberRole).toInt() : -1;
}

QTreeWidgetItem* PcbDlg::node(int number) const
{
    if (number == 0)
        return root_;
    return number >= 1 && number <= nodes_.size() ? nodes_[number - 1] : nullptr;
}

void PcbDlg::hideRoot()
{
    if (root_)
        root_->setHidden(true);
}

int PcbDlg::boardId() const
{
    return E_PcbId->value().toInt();
}

void PcbDlg::BuildTree(int pcbId)
{
    TC_AnalysisAction->clear();
    nodes_.clear();
    root_ = nullptr;

    struct Row {
        QVariant id, parent, comment, finished;
    };
    QList<Row> rows;
    Sql q;
    q.execute(actionTreeQuery(pcbId));
    while (q.fetch())
        rows << Row{q[0], q[1], q[2], q[3]};

    root_ = new QTreeWidgetItem(TC_AnalysisAction, {tr("Analysis & Actions")});
    root_->setData(0, KeyRole, 0);
    root_->setData(0, NumberRole, 0);

    QVariantList parents;
    for (const Row& r : rows) {
        auto* item = new QTreeWidgetItem({r.comment.toString()});
        item->setData(0, KeyRole, r.id);
        item->setData(0, NumberRole, int(nodes_.size()) + 1);
        MyImages::Index icon = MyImages::analysis;
        if (!isZero(r.parent))
            icon = r.finished.toString() == QLatin1String("0") ? MyImages::action
                                                                : MyImages::actionDone;
        item->setIcon(0, MyImages::icon(icon));
        nodes_ << item;
        parents << r.parent;
    }
    // Every row reaches the root through its placement, so every item ends up in the tree.
    const QList<int> placed = placeActionRows(parents);
    for (int i = 0; i < nodes_.size(); ++i)
        (placed[i] < 0 ? root_ : nodes_[placed[i]])->addChild(nodes_[i]);

    TC_AnalysisAction->expandAll();
    TC_AnalysisAction->clearSelection();
    TC_AnalysisAction->setCurrentItem(nullptr);
}

int PcbDlg::cursorNumber() const
{
    // The node drawn selected, not currentItem(): Qt makes a node current on focus-in without
    // drawing it, and no command acts on a node the user did not choose.
    const QList<QTreeWidgetItem*> chosen = TC_AnalysisAction->selectedItems();
    QTreeWidgetItem* item = chosen.isEmpty() ? nullptr : chosen.first();
    return item && !item->isHidden() ? nodeNumber(item) : -1;
}

void PcbDlg::treeContextMenu(const QPoint& pos)
{
    if (!TC_AnalysisAction->isEnabled())
        return;
    if (QTreeWidgetItem* item = TC_AnalysisAction->itemAt(pos))
        TC_AnalysisAction->setCurrentItem(item);
    QMenu menu(this);
    TreeMenu(&menu);
    menu.exec(TC_AnalysisAction->viewport()->mapToGlobal(pos));
}

void PcbDlg::TreeMenu(QMenu* menu)
{
    const int n = cursorNumber();
    canLink_ = canEdit_ = canRemove_ = false;
    if (n > 0) {
        canLink_ = canEdit_ = true;
        canRemove_ = node(n) && node(n)->childCount() == 0;
    }
    const int board = boardId();
    connect(menu->addAction(tr("Add analysis")), &QAction::triggered, this,
            [this, board] { AddAnalysis(board); });
    QAction* link = menu->addAction(tr("Link an action"));
    link->setEnabled(canLink_);
    connect(link, &QAction::triggered, this, [this, board] { LinkAction(board); });
    QAction* edit = menu->addAction(tr("Edit"));
    edit->setEnabled(canEdit_);
    connect(edit, &QAction::triggered, this, &PcbDlg::EditEntry);
    QAction* remove = menu->addAction(tr("Remove"));
    remove->setEnabled(canRemove_);
    connect(remove, &QAction::triggered, this, &PcbDlg::RemoveEntry);
}

bool PcbDlg::writeTreeChange(int pcbId, const SqlStatement& change)
{
    // The change and the renumbering it needs are written together; a failure is shown.
    QString error;
    if (changeActions(pcbId, {change}, &error))
        return true;
    Exclamation(error);
    return false;
}

void PcbDlg::applyTreeChange(int pcbId, const SqlStatement& change)
{
    // Success or not, the tree then shows what the table holds.
    writeTreeChange(pcbId, change);
    BuildTree(pcbId);
}

void PcbDlg::AddAnalysis(int pcbId)
{
    ActionDlg dlg(pcbId, 0, 0);
    // Written on the entry editor's OK: a failure keeps it open as typed.
    dlg.setSave([this, pcbId, &dlg] { return writeTreeChange(pcbId, dlg.insertStatement()); });
    if (dlg.run() != IDOK)
        return;
    BuildTree(pcbId);
}

void PcbDlg::LinkAction(int pcbId)
{
    const int parent = cursorNumber();
    if (parent < 1)
        return;
    ActionDlg dlg(pcbId, 1, parent);
    dlg.setSave([this, pcbId, &dlg] { return writeTreeChange(pcbId, dlg.insertStatement()); });
    if (dlg.run() != IDOK)
        return;
    BuildTree(pcbId);
}

void PcbDlg::EditEntry()
{
    const int n = cursorNumber();
    if (n < 1)
        return;
    const int key = node(n)->data(0, KeyRole).toInt();
    const int board = boardId();
    ActionDlg dlg(key);
    if (!dlg.isLoaded()) {
        // Gone since the tree was built: show what the table holds now.
        BuildTree(board);
        return;
    }
    dlg.setSave([this, board, &dlg] { return writeTreeChange(board, dlg.updateStatement()); });
    if (dlg.run() != IDOK)
        return;
    BuildTree(board);
}

void PcbDlg::RemoveEntry()
{
    const int n = cursorNumber();
    if (n < 1)
        return;
    const int key = node(n)->data(0, KeyRole).toInt();
    const int board = boardId();
    if (!PromptYesNo(tr("Delete entry ?")))
        return;
    applyTreeChange(board, SqlDelete(PCB_ACTION).where(ID == key));
}
