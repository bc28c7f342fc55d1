/*
 * Ties a QProgressDialog to the callback that a long copy calls, and lets the user pick a backup
 * file, which checkDatabaseFile must accept before its path is handed back. The callback holds a
 * reference to the dialog, so the dialog must outlive it.
 */
#include "exchange/ProgressWindow.h"

#include "exchange/Backup.h"
#include "widgets/Prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>

std::function<bool(qint64, qint64)> progressWindow(QProgressDialog& dlg)
{
    dlg.setWindowModality(Qt::WindowModal);
    dlg.setMinimumDuration(500);
    dlg.setAutoReset(false);
    return [&dlg](qint64 done, qint64 total) {
        dlg.setMaximum(1000);
        // Multiplied before dividing, so that 3 of 8 gives 375; a total of 0 shows an empty bar.
        dlg.setValue(total > 0 ? int(done * 1000 / total) : 0);
        QCoreApplication::processEvents();
        return !dlg.wasCanceled();
    };
}

QString databaseFileFilter()
{
    return QCoreApplication::translate("BackupCommands", "Database files (*.db);;All files (*)");
}

QString chooseBackupToRestore(QWidget* parent, const QString& folder)
{
    const QString from = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("BackupCommands", "Restore from backup"), folder,
        databaseFileFilter());
    if (from.isEmpty())
        return QString();
    const QString problem = checkDatabaseFile(from);
    if (!problem.isEmpty()) {
        Exclamation(
            QCoreApplication::translate("BackupCommands", "Nothing was restored.\n%1").arg(problem));
        return QString();
    }
    return from;
}
