#include "inventory/PcbDlg.h"

#include "db/BoardNotify.h"
#include "db/FaultText.h"
#include "db/Ids.h"
#include "db/Rechecks.h"
#include "inventory/ActionDlg.h"
#include "inventory/ActionTree.h"
#include "inventory/AttachmentLinks.h"
#include "inventory/ClipMark.h"
#include "inventory/FaultBoxes.h"
#include "inventory/InventorySql.h"
#include "inventory/ListFills.h"
#include "inventory/MyImages.h"
#include "widgets/BusyCursor.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>
#include <algorithm>

namespace {
QString treeReadFailed()
{
    return QCoreApplication::translate("PcbDlg", "Can't read the analyses and actions.");
}

bool isNonNullZero(const QVariant& v)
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

    // A list that cannot be read would leave the board's value unshown, and OK would then write
    // over it: the failure is kept, and the editor does not open (RunNew, RunEdit).
    const SqlDialect d = Session::dialectOf(nullptr);
    readRows({EditorLists::games(d), {}}, tr("Can't read the games."), &readFailure_,
             [this](const Sql& q) {
                 DL_Game->add(q[GameColumn::Id], q[GameColumn::MakerName].toString() +
                                                     QStringLiteral(" - ") +
                                                     q[GameColumn::GameName].toString());
             });
    fillKeyed(DL_Type, EditorLists::types(d), tr("Can't read the types."));
    fillStateList(DL_State, {EditorLists::states(d), {}}, tr("Can't read the states."),
                  &readFailure_);

    DL_Location->add(0, tr("Not selected"));
    fillKeyed(DL_Location, EditorLists::locations(d), tr("Can't read the locations."));
    DL_Location->setValue(0);
    DL_Location->setNotNull(true);

    DL_Origin->add(0, tr("Not selected"));
    fillKeyed(DL_Origin, EditorLists::origins(d), tr("Can't read the origins."));
    DL_Origin->setValue(0);
    DL_Origin->setNotNull(true);

    // A board without game, type or state would never be listed: they are required too.
    DL_Game->setNotNull(true);
    DL_Type->setNotNull(true);
    DL_State->setNotNull(true);

    TC_AnalysisAction->setContextMenuPolicy(Qt::CustomContextMenu);
    TC_AnalysisAction->setHeaderHidden(true);
    // The tree has no label of its own: a screen reader names it by its root.
    TC_AnalysisAction->setAccessibleName(tr("Analysis & Actions"));
    TC_AnalysisAction->viewport()->installEventFilter(
        new KeepSelectionOnRightPress(TC_AnalysisAction));
    connect(TC_AnalysisAction, &QWidget::customContextMenuRequested, this,
            &PcbDlg::treeContextMenu);
    TC_AnalysisAction->setItemDelegate(new ClipMarkDelegate(TC_AnalysisAction));

    ctrls(ID, E_PcbId)(PCB_STATE_ID, DL_State)(ORIGIN_ID, DL_Origin)(LOCATION_ID, DL_Location)(
        PCB_TYPE_ID, DL_Type)(GAME_ID, DL_Game)(LAST_TEST_DATE, D_LastTestDate)(TAG, ES_Tag)(
        PCB_FAULT_OPTION, ES_Faults);
}

void PcbDlg::fillKeyed(DropList* list, const QString& select, const QString& what)
{
    readRows({select, {}}, what, &readFailure_, [list](const Sql& q) {
        list->add(q[KeyedColumn::Key], q[KeyedColumn::Shown].toString());
    });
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

QList<Reference> PcbDlg::references() const
{
    const QVariantList values = ctrls.values();
    // Positions of the binding: 1 state, 2 origin, 3 location, 4 type, 5 game.
    const QList<Reference> all{
        {values.value(5), GAME, tr("This game no longer exists.")},
        {values.value(4), PCB_TYPE, tr("This type no longer exists.")},
        {values.value(1), PCB_STATE, tr("This state no longer exists.")},
        {values.value(3), LOCATION, tr("This location no longer exists.")},
        {values.value(2), ORIGIN, tr("This origin no longer exists.")},
    };
    // An edited board keeps a reference to a row deleted meanwhile unless the user picks another:
    // only the values chosen in this window are checked.
    QList<Reference> out;
    const int at[] = {5, 4, 1, 3, 2};
    for (int i = 0; i < all.size(); ++i)
        if (loadedRow_.isEmpty() || !sameStored(loadedRow_.value(at[i]), values.value(at[i])))
            out << all[i];
    return out;
}

bool PcbDlg::saveNew()
{
    StoreFaultOptions();
    QString refusal;
    SqlError error;
    RecordId id = 0;
    const QList<Reference> refs = references();
    if (writeChecked(
            [&refs](Session* s, QString* gone) {
                const SqlResult checked = referencesExist(refs, gone, s);
                return checked && gone->isEmpty() ? notifyBoardsChanged(s) : checked;
            },
            {ctrls.insert(PCB)}, &refusal, &error, &id)) {
        newId_ = id;
        // The key may be one a removed board had: what was linked to that board is not this one's.
        dropBoardLinks(id);
        return true;
    }
    reportRefusalOrFailure(refusal, tr("Can't insert record."), DbStep::Save, error);
    return false;
}

bool PcbDlg::loadBoard(RecordId pcbId, ReadFailure* failure)
{
    return loadKept(ctrls, ctrls.select(PCB, ID == pcbId), tr("Can't read the board."), failure,
                    &loadedRow_);
}

bool PcbDlg::saveEdit(RecordId pcbId)
{
    StoreFaultOptions();
    const SqlStatement select = ctrls.select(PCB, ID == pcbId);
    const QList<Reference> refs = references();
    Stored stored = Stored::Same;
    QString refusal;
    SqlError error;
    const bool written = writeChecked(
        [&](Session* s, QString* refused) {
            SqlResult checked =
                checkStored(select, loadedRow_,
                            {tr("This board no longer exists."),
                             tr("This board was changed by another program since you opened it.")},
                            refused, s, &stored);
            if (checked && refused->isEmpty())
                checked = referencesExist(refs, refused, s);
            return checked && refused->isEmpty() ? notifyBoardsChanged(s) : checked;
        },
        {ctrls.update(PCB, ID, pcbId)}, &refusal, &error);
    if (written)
        return true;
    if (stored == Stored::Changed && !refusal.isEmpty()) {
        offerReload(pcbId, refusal);
        return false;
    }
    reportRefusalOrFailure(refusal, tr("Can't update record."), DbStep::Save, error);
    return false;
}

void PcbDlg::offerReload(RecordId pcbId, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                    QMessageBox::NoButton, this);
    QPushButton* reload = box.addButton(tr("Reload"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(reload);
    box.exec();
    if (box.clickedButton() != reload)
        return; // the window stays as typed
    ReadFailure failure;
    if (!loadBoard(pcbId, &failure)) {
        if (failure.failed())
            reportFailure(failure.what, DbStep::Read, failure.error);
        else
            Exclamation(tr("This board no longer exists."));
        return;
    }
    for (int i = 0; i < faultOptions_->count(); ++i)
        faultOptions_->box(i)->setChecked(IsFaultChecked(faultOptions_->faultId(i)));
}

bool PcbDlg::RunNew()
{
    newId_ = 0;
    loadedRow_.clear();
    hideRoot();
    TC_AnalysisAction->setEnabled(false);
    prepare(tr("New PCB"));
    if (readFailure_.failed()) {
        reportFailure(readFailure_.what, DbStep::Read, readFailure_.error);
        return false;
    }
    // The insert runs on OK, before the window closes: when it fails the window stays open with
    // everything as typed, for another OK or a Cancel.
    setSaveOnOk([this] { return saveNew(); });
    return run() == IDOK;
}

bool PcbDlg::RunEdit(RecordId pcbId)
{
    setTitle(tr("Edit PCB"));
    if (readFailure_.failed()) {
        reportFailure(readFailure_.what, DbStep::Read, readFailure_.error);
        return false;
    }
    // A board of many entries takes a while to read: busy until the window is on the screen,
    // and not while a failure is told.
    BusyCursor busy;
    busy_ = &busy;
    const bool ready = editReady(pcbId);
    busy_ = nullptr;
    if (!ready)
        return false;
    busy.untilPainted(this);
    setSaveOnOk([this, pcbId] { return saveEdit(pcbId); });
    return run() == IDOK;
}

bool PcbDlg::editReady(RecordId pcbId)
{
    ReadFailure failure;
    if (!loadBoard(pcbId, &failure)) {
        if (failure.failed())
            tellReadFailure(failure.what, failure.error);
        return false;
    }
    prepare(tr("Edit PCB"));
    if (readFailure_.failed()) {
        tellReadFailure(readFailure_.what, readFailure_.error);
        return false;
    }
    // A tree that cannot be read must not look like a board without entries.
    if (!BuildTree(pcbId))
        return false;
    SqlResult counted;
    const int entries = CountEntries(pcbId, &counted);
    if (!counted) {
        tellReadFailure(treeReadFailed(), counted.error());
        return false;
    }
    if (entries == 0)
        hideRoot();
    return true;
}

void PcbDlg::tellReadFailure(const QString& what, const SqlError& error)
{
    if (busy_)
        busy_->end();
    reportFailure(what, DbStep::Read, error);
}

void PcbDlg::BuildFaultOptions()
{
    if (!faultOptions_)
        faultOptions_ = new FaultBoxes(L_Faults);
    // Without the fault kinds the stored fault text cannot be shown, nor written whole.
    const int before = faultOptions_->count();
    fillFaultBoxes(faultOptions_, {EditorLists::faultKinds(Session::dialectOf(nullptr)), {}},
                   tr("Can't read the fault kinds."), &readFailure_);
    for (int i = before; i < faultOptions_->count(); ++i)
        faultOptions_->box(i)->setChecked(IsFaultChecked(faultOptions_->faultId(i)));
    // More kinds than the frame holds: before it scrolls, the fault area takes the room below
    // the frame down to the buttons, and the tree gives up the part beside it.
    const int gap = scaled(8);
    if (faultOptions_->growTo(std::min(ok->y(), cancel->y()) - gap)) {
        const QRect t = TC_AnalysisAction->geometry();
        if (L_Faults->geometry().bottom() >= t.top())
            TC_AnalysisAction->setGeometry(t.x(), t.y(), L_Faults->x() - gap - t.x(), t.height());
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

bool PcbDlg::IsFaultChecked(RecordId faultId) const
{
    return isFaultChecked(ES_Faults->text(), faultId);
}

int PcbDlg::CountEntries(RecordId pcbId, SqlResult* outcome)
{
    Sql q;
    SqlResult counted = q.execute(actionCountQuery(pcbId));
    const bool found = counted && q.fetch();
    if (counted && q.failed())
        counted = q.error();
    if (outcome)
        *outcome = counted;
    return found ? q[0].toInt() : 0;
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

RecordId PcbDlg::boardId() const
{
    return E_PcbId->value().toLongLong();
}

bool PcbDlg::BuildTree(RecordId pcbId)
{
    struct Row {
        QVariant id, parent, comment, finished;
    };
    QList<Row> rows;
    Sql q;
    if (q.execute(actionTreeQuery(pcbId, q.dialect())))
        while (q.fetch())
            rows << Row{q[ActionTreeColumn::Id], q[ActionTreeColumn::ParentId],
                        q[ActionTreeColumn::Commentary], q[ActionTreeColumn::Finished]};
    if (q.failed()) {
        tellReadFailure(treeReadFailed(), q.error());
        return false;
    }

    TC_AnalysisAction->clear();
    nodes_.clear();
    root_ = nullptr;

    root_ = new QTreeWidgetItem(TC_AnalysisAction, {tr("Analysis & Actions")});
    root_->setData(0, KeyRole, 0);
    root_->setData(0, NumberRole, 0);

    QVariantList parents;
    for (const Row& r : rows) {
        auto* item = new QTreeWidgetItem({r.comment.toString()});
        item->setData(0, KeyRole, r.id);
        item->setData(0, NumberRole, int(nodes_.size()) + 1);
        MyImages::Index icon = MyImages::analysis;
        if (!isNonNullZero(r.parent))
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
    markAttachments(pcbId);
    return true;
}

void PcbDlg::markAttachments(RecordId pcbId)
{
    if (!root_)
        return;
    bool boardHasFiles = false;
    const QSet<RecordId> marked = entriesWithFiles(pcbId, &boardHasFiles);
    root_->setData(0, ClipMarkRole, boardHasFiles);
    for (QTreeWidgetItem* item : std::as_const(nodes_))
        item->setData(0, ClipMarkRole, marked.contains(item->data(0, KeyRole).toLongLong()));
}

void PcbDlg::ShowAttachments()
{
    const int n = cursorNumber();
    if (n < 0 || !node(n))
        return;
    const RecordId board = boardId();
    AttachmentOwner owner{board, std::nullopt};
    QString title = DL_Game->currentText();
    if (n > 0) {
        owner.entry = node(n)->data(0, KeyRole).toLongLong();
        title = node(n)->text(0);
    }
    showAttachments(owner, title, this);
    markAttachments(board);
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
    const bool onEntry = n > 0;
    const bool canRemove = onEntry && node(n) && node(n)->childCount() == 0;
    const RecordId board = boardId();
    connect(menu->addAction(tr("Add analysis")), &QAction::triggered, this,
            [this, board] { AddAnalysis(board); });
    QAction* link = menu->addAction(tr("Link an action"));
    link->setEnabled(onEntry);
    connect(link, &QAction::triggered, this, [this, board] { LinkAction(board); });
    QAction* edit = menu->addAction(tr("Edit"));
    edit->setEnabled(onEntry);
    connect(edit, &QAction::triggered, this, &PcbDlg::EditEntry);
    QAction* remove = menu->addAction(tr("Remove"));
    remove->setEnabled(canRemove);
    connect(remove, &QAction::triggered, this, &PcbDlg::RemoveEntry);
    menu->addSeparator();
    QAction* files = menu->addAction(tr("Attachments…"));
    files->setEnabled(n >= 0);
    connect(files, &QAction::triggered, this, &PcbDlg::ShowAttachments);
}
