/*
 * Starts the running test executable again without arguments, its task given by environment
 * variables, and kills it some time after its first output.
 */
#include "KilledChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

KilledChild runKilledChild(const QList<QPair<QString, QString>>& env, int killAfterMs)
{
    KilledChild out;
    QProcess child;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : env)
        e.insert(name, value);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(e);
    // Standard output stays a pipe because its first bytes are the ready signal; errors appear
    // among the test's own.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted(10000))
        return out;
    out.ready = child.waitForReadyRead(20000);
    if (out.ready && killAfterMs >= 0) {
        QTest::qWait(killAfterMs);
        child.kill();
    }
    // A child that was not killed (or that finished before the kill) ends by itself.
    if (!child.waitForFinished(30000)) {
        // Returning here leaves crashed false, so ending a hung child does not pass for the
        // planned kill.
        child.kill();
        child.waitForFinished(5000);
        return out;
    }
    out.crashed = child.exitStatus() == QProcess::CrashExit;
    return out;
}
