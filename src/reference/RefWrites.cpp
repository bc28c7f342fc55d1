#include "reference/RefWrites.h"

#include "db/Ids.h"
#include "db/Rechecks.h"
#include "reference/RefGrid.h"
#include "widgets/Ctrls.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"
#include "widgets/SqlArray.h"
#include "widgets/TopWindow.h"

#include <QCoreApplication>

namespace {
// Runs the statement on the default session. On success of an insert, *newId gets the new row's
// ID; on failure *error holds what the database said.
bool writeOne(const SqlStatement& st, RecordId* newId, SqlError* error)
{
    Sql q;
    const SqlResult written = q.execute(st);
    if (written) {
        if (newId)
            *newId = q.lastInsertId();
        return true;
    }
    *error = written.error();
    if (error->text.isEmpty())
        error->text =
            QCoreApplication::translate("RefWrites", "The database did not accept the change.");
    return false;
}

// The write, with its failure told in the "Database error" window (what failed, what to do at
// this step and the database's text).
bool writeReported(const SqlStatement& st, DbStep step, RecordId* newId = nullptr)
{
    SqlError error;
    if (writeOne(st, newId, &error))
        return true;
    reportFailure(failedStatementMessage(st.text), step, error);
    return false;
}
} // namespace

void reloadKeepingPlace(SqlArray* grid, const QVariant& key)
{
    const QVariant keep = key.isValid() ? key : (grid->isCursor() ? grid->key(grid->cursor())
                                                                   : QVariant());
    const int scroll = grid->scrollPos();
    grid->query();
    grid->setScrollPos(scroll);
    const int row = keep.isValid() ? grid->find(keep) : -1;
    if (row >= 0)
        grid->setCursor(row);
    else if (grid->count() > 0)
        grid->setCursor(0);
}

namespace {
// How a form run with its write on OK ended.
struct FormRun {
    bool written = false; // OK, and the write succeeded
    bool failed = false;  // at least one OK whose write failed
};

FormRun runWriting(TopWindow& form, const std::function<bool()>& write)
{
    FormRun r;
    form.setSaveOnOk([&r, &write] {
        if (write())
            return r.written = true;
        r.failed = true;
        return false;
    });
    r.written = form.run() == TopWindow::IDOK && r.written;
    return r;
}
} // namespace

void createThroughForm(SqlArray* grid, const SqlId& table, TopWindow& form, Ctrls& ctrls)
{
    RecordId id = 0;
    const FormRun r =
        runWriting(form, [&] { return writeReported(ctrls.insert(table), DbStep::Save, &id); });
    if (r.written)
        reloadKeepingPlace(grid, id);
    else if (r.failed)
        reloadKeepingPlace(grid);
}

void editThroughForm(SqlArray* grid, const SqlId& table, TopWindow& form, Ctrls& ctrls)
{
    if (!grid->isCursor())
        return;
    const QVariant key = grid->key(grid->cursor());
    const SqlStatement select = ctrls.select(table, ID == key);
    ReadFailure failure;
    QVariantList before;
    const bool found = loadKept(ctrls, select,
                                QCoreApplication::translate("RefWrites", "Can't read the record."),
                                &failure, &before);
    if (failure.failed()) {
        reportFailure(failure.what, DbStep::Read, failure.error);
        return;
    }
    if (!found)
        return;
    // Written only while the row is stored as the form read it: another program may have changed
    // or deleted it meanwhile.
    auto write = [&] {
        QString refusal;
        SqlError error;
        const bool written = writeChecked(
            [&](Session* s, QString* refused) {
                return checkStored(select, before,
                                   {QCoreApplication::translate("RefWrites",
                                                                "This record no longer exists."),
                                    QCoreApplication::
                                        translate("RefWrites", "This record was changed by another "
                                                               "program since you opened it.")},
                                   refused, s);
            },
            {ctrls.update(table, ID, key)}, &refusal, &error);
        if (!written)
            reportRefusalOrFailure(refusal,
                                   QCoreApplication::translate("SqlArray", "Can't update record."),
                                   DbStep::Save, error);
        return written;
    };
    const FormRun r = runWriting(form, write);
    if (r.written || r.failed)
        reloadKeepingPlace(grid, key);
}

void removeAfterAsking(SqlArray* grid, const SqlId& table, const UseCheck& use,
                       const QString& question)
{
    if (!grid->isCursor())
        return;
    const QVariant key = grid->key(grid->cursor());
    if (!isRowUnused(*grid, grid->cursor(), use))
        return;
    if (!PromptYesNo(question))
        return;
    writeReported(SqlDelete(table).where(ID == key), DbStep::Change);
    reloadKeepingPlace(grid);
}
