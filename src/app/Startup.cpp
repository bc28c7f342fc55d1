#include "app/Startup.h"

#include "app/ServerConfig.h"
#include "app/SharedInventoryDlg.h"
#include "app/SingleInstance.h"
#include "app/TESK.h"
#include "db/Schema.h"
#include "exchange/Backup.h"
#include "exchange/Restore.h"
#include "inventory/MyImages.h"
#include "sql/Session.h"
#include "widgets/AppStyle.h"
#include "widgets/FileWatch.h"
#include "widgets/Prompts.h"
#include "widgets/ServerWait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <unistd.h>

QString defaultDatabasePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TESK.db"));
}

namespace {
QString g_startIni; // the TESK.ini the running start read
std::function<void(const QString&)> g_trace;
QString g_restartProgram;
} // namespace

void setStartupTrace(std::function<void(const QString&)> trace)
{
    g_trace = std::move(trace);
}

void setRestartProgram(const QString& program)
{
    g_restartProgram = program;
}

QString currentIniPath()
{
    if (!g_startIni.isEmpty())
        return g_startIni;
    const Session* s = Session::defaultSession();
    return iniPathBeside(s && s->kind() == SessionKind::Sqlite && !s->path().isEmpty()
                             ? s->path()
                             : defaultDatabasePath());
}

namespace {
bool exists(const QString& path)
{
    const QFileInfo f(path);
    return f.exists() || f.isSymLink();
}

void report(const QString& text)
{
    const QByteArray msg = text.toUtf8();
    std::fwrite(msg.constData(), 1, size_t(msg.size()), stdout);
    std::fflush(stdout);
}

// The start-up message, and on a line of its own the reason when one is known.
void reportUnusableFile(const QString& reason)
{
    report(QCoreApplication::translate("TESK", "Can't create or open database file\n"));
    if (!reason.isEmpty())
        report(reason.trimmed() + u'\n');
}

// Whether a message can be shown in a box: there is a screen, and standard output is no
// terminal where the user would read it (the program was started from a menu, say).
bool boxCanBeSeen()
{
    const QString platform = QGuiApplication::platformName();
    return !::isatty(STDOUT_FILENO) && platform != QLatin1String("offscreen") &&
           !platform.startsWith(QLatin1String("minimal"));
}

// Opens the file (creating it when absent), installs the session as the default one and brings
// the schema up to date. A file whose tables cannot be made (a full disk, say) is as unusable as
// one that cannot be opened; a file that this start created for it is removed again, a file
// that was there before is never touched. False with what failed in `reason` when known.
// A restore that was cut short is finished or undone first. What the user is to be told of the
// start (that restore, another program's file given the tables) goes to `told`.
bool openDatabase(Session& session, const QString& path, QString* reason, QStringList* told)
{
    if (const QString settled = settlePendingRestore(path); !settled.isEmpty())
        *told << settled;
    const QString journal = path + QStringLiteral("-journal");
    const bool hadFile = exists(path);
    const bool hadJournal = exists(journal);
    // An older file that the upgrade is about to complete is first copied beside itself, on a
    // connection of its own; without that copy the file is not completed at all.
    QString copyError;
    bool foreign = false;
    const QString copy = copyBeforeUpgrade(path, &copyError, &foreign);
    if (!copyError.isEmpty()) {
        *reason = copyError;
        return false;
    }
    if (foreign)
        *told << QCoreApplication::translate(
                     "TESK", "%1 held another program's tables and no TESK inventory. TESK added "
                             "its own tables to it and left the others as they were; the file as "
                             "it was is kept in %2.")
                     .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copy));
    // The start tells only that the file cannot be used: the reasons the open and the upgrade
    // hand back are the database's words, which the one start-up message leaves out.
    if (session.open(path)) {
        Session::setDefault(&session);
        if (upgradeSchema(&session))
            return true;
        session.close();
    }
    if (!hadFile)
        QFile::remove(path);
    if (!hadJournal)
        QFile::remove(journal);
    return false;
}
} // namespace

namespace {
// Runs the main window on the open default session. `instance` is the one-per-file lock and
// socket (none on a server); `whenShown` is given the window before it runs. When the window
// asked for a restart on another database, the session, the socket and the lock are let go of
// before the new copy starts.
void runMainWindow(Session& session, SingleInstance* instance, void (*beforeRun)(TESK&),
                   const std::function<void(TESK&)>& whenShown)
{
    installAppStyle();
    registerImages();
    {
        TESK tesk;
        if (instance)
            instance->setWindow(&tesk);
        if (beforeRun)
            beforeRun(tesk);

        whenShown(tesk);

        tesk.run();
        if (instance)
            instance->close();
    }
    if (takeRestartRequest()) {
        session.close();
        // The new copy takes the file's lock itself: it is let go of first.
        if (instance)
            instance->releaseLock();
        QProcess::startDetached(g_restartProgram.isEmpty() ? QCoreApplication::applicationFilePath()
                                                           : g_restartProgram,
                                QCoreApplication::arguments().mid(1));
    }
}

// The start on the server that TESK.ini names: many copies on many machines share it, so there
// is neither the one-per-file lock and socket nor the background check of a file. When the server
// cannot be opened, says why and offers the form that chooses another one (or the file); `*again`
// tells whether the start is to be tried once more with what the form wrote.
bool runOnServer(const QString& ini, const QString& server, void (*beforeRun)(TESK&), bool* again)
{
    Session session;
    if (g_trace)
        session.setTrace(g_trace);
    installServerWait(); // a silent server leaves the windows usable, with a Cancel
    SqlResult opened = session.openServer(server);
    if (opened) {
        Session::setDefault(&session);
        opened = upgradeSchema(&session);
    }
    if (!opened) {
        // The reason comes from the server or the library; the password is kept out of it all
        // the same, and the server is named without it.
        QString reason = opened.text();
        ServerFields f;
        if (parseConninfo(server, &f) && !f.password.isEmpty())
            reason.replace(f.password, QStringLiteral("***"));
        session.close();
        const QString failure =
            QCoreApplication::translate("TESK", "Can't open the database on the server %1: %2")
                .arg(conninfoWithoutPassword(server), reason.trimmed());
        report(failure + QCoreApplication::translate("TESK",
                                                     "\nTo use this computer's file instead, take "
                                                     "the \"server\" line out of %1.\n")
                             .arg(QDir::toNativeSeparators(ini)));
        const QString question =
            QCoreApplication::translate("TESK",
                                        "\n\nChoose another server, or this computer's file?");
        installAppStyle(); // the question and the form look as the program's windows do
        registerImages();
        if (PromptYesNo(failure + question)) {
            SharedInventoryDlg form(ini);
            *again = form.run() == TopWindow::IDOK;
        }
        return false;
    }
    const bool warn = conninfoHasPassword(server) && firstPasswordWarning(ini);
    runMainWindow(session, nullptr, beforeRun, [warn, ini](TESK& tesk) {
        if (warn)
            QTimer::singleShot(0, &tesk, [ini] { Exclamation(passwordWarningText(ini)); });
    });
    return true;
}
} // namespace

bool runTesk(const QString& databasePath, void (*beforeRun)(TESK&))
{
    const QString ini = iniPathBeside(databasePath);
    std::optional<QString> server;
    QString iniError;
    if (!readServerSetting(ini, &server, &iniError)) {
        report(QCoreApplication::translate("TESK", "Can't read %1\n").arg(iniError));
        return false;
    }
    g_startIni = ini;
    if (server) {
        bool again = false;
        const bool ran = runOnServer(ini, *server, beforeRun, &again);
        return again ? runTesk(databasePath, beforeRun) : ran;
    }

    SingleInstance instance(databasePath);
    if (instance.otherIsRunning()) {
        // Either the copy that runs on this file came to the front, or it runs where it cannot
        // be reached (another user, another login), and the start says so.
        if (const QString refusal = instance.refusal(); !refusal.isEmpty()) {
            report(refusal + u'\n');
            if (boxCanBeSeen()) {
                installAppStyle();
                Exclamation(refusal);
            }
        }
        return false;
    }
    Session session;
    if (g_trace)
        session.setTrace(g_trace);
    QString reason;
    QStringList told;
    if (!openDatabase(session, databasePath, &reason, &told)) {
        for (const QString& t : told)
            report(t + u'\n');
        reportUnusableFile(reason);
        return false;
    }
    runMainWindow(session, &instance, beforeRun, [&databasePath, told](TESK& tesk) {
        checkFileWhenShown(&tesk, databasePath); // in the background, once the window is shown
        for (const QString& t : told)
            QTimer::singleShot(0, &tesk, [t] { Exclamation(t); });
    });
    return true; // the session closes and uninstalls itself here
}
