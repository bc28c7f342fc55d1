#include "exchange/ProgressWindow.h"

#include <QCoreApplication>
#include <QProgressDialog>

std::function<bool(qint64, qint64)> progressWindow(QProgressDialog& dlg)
{
    dlg.setWindowModality(Qt::WindowModal);
    dlg.setMinimumDuration(500);
    dlg.setAutoReset(false);
    return [&dlg](qint64 done, qint64 total) {
        dlg.setMaximum(1000);
        dlg.setValue(total > 0 ? int(done * 1000 / total) : 0);
        QCoreApplication::processEvents();
        return !dlg.wasCanceled();
    };
}

QString databaseFileFilter()
{
    return QCoreApplication::translate("BackupCommands", "Database files (*.db);;All files (*)");
}
