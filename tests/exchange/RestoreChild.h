#pragma once
// A restore of an inventory and its attachments in a child process, for the suites that kill it
// on its way: the pair it starts from, and the child's side. The child is the test program
// started again with TESK_RESTORE_CHILD=<folder> (and TESK_KILL_AT=<step> to die at that step of
// the restore); it restores <folder>/copy.db into <folder>/TESK.db.

#include "KilledChild.h"
#include "attachments/AttachmentFiles.h"
#include "attachments/AttachmentStore.h"
#include "db/Schema.h"
#include "exchange/BackupPair.h"
#include "exchange/Restore.h"

#include <QDir>
#include <QTest>
#include <csignal>
#include <cstdio>

// An inventory whose one maker and one attachment both carry `name`, and `boards` boards.
inline void makePair(const QString& path, const QString& name, int boards)
{
    {
        Session s;
        QVERIFY(s.open(path));
        QVERIFY(upgradeSchema(&s));
        QVERIFY(s.execute(QStringLiteral("insert into MAKER (ID, MAKER_NAME) values (1, ?)"), {name}));
        QVERIFY(s.begin());
        for (int i = 1; i <= boards; ++i)
            QVERIFY(s.execute(QStringLiteral("insert into PCB (ID, TAG) values (?, ?)"),
                              {i, name + QString(100, u'x')}));
        QVERIFY(s.commit());
    }
    AttachmentStore store(AttachmentStore::companionPath(path));
    AttachmentError error;
    const QString file = attachmentFiles::write(QFileInfo(path).absolutePath(), name + ".png",
                                                attachmentFiles::picture("PNG", 8, 8));
    QVERIFY2(store.add({1, std::nullopt}, file, &error), qPrintable(error.message));
    QFile::remove(file);
}

// The child's side: writes "ready", then restores, raising SIGKILL at the step `killAt`.
inline int runRestoreChild(const QString& folder, const QString& killAt)
{
    Session s;
    if (!s.open(QDir(folder).filePath(QStringLiteral("TESK.db"))))
        return 2;
    Session::setDefault(&s);
    if (!killAt.isEmpty())
        setRestoreStepHook([killAt](const char* step) {
            if (killAt == QLatin1String(step))
                std::raise(SIGKILL);
        });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    const BackupOutcome out = restorePair(s, QDir(folder).filePath(QStringLiteral("copy.db")), false);
    return out.ok() ? 0 : 3;
}

// Runs the child on the folder and kills it at the step (or `afterMs` after it started).
inline void restoreAndKill(const QString& folder, const QString& step, int afterMs)
{
    const KilledChild c = runKilledChild(
        {{QStringLiteral("TESK_RESTORE_CHILD"), folder}, {QStringLiteral("TESK_KILL_AT"), step}},
        step.isEmpty() ? afterMs : -1);
    QVERIFY2(c.ready, "the child did not start");
    // A restore done before the kill has ended by itself.
    if (!step.isEmpty())
        QVERIFY2(c.crashed, "the child did not die at its step");
}
