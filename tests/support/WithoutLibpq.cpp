/*
 * Starts this test program again with an empty libpq.so.5 first in the library path. An
 * environment variable set for the child alone tells the two apart, so the child runs its checks
 * instead of starting a child of its own.
 */
#include "WithoutLibpq.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
const char* const kChildVariable = "TESK_TEST_WITHOUT_LIBPQ";
} // namespace

bool runsWithoutLibpq()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

int runWithoutLibpq(const char* testFunction, QString* output)
{
    QTemporaryDir dir;
    QFile fake(dir.filePath(QStringLiteral("libpq.so.5")));
    if (!fake.open(QIODevice::WriteOnly)) {
        *output = fake.errorString();
        return -1;
    }
    fake.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The old search path stays behind the new folder, so the child still finds its other
    // libraries.
    const QString path = env.value(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"),
               path.isEmpty() ? dir.path() : dir.path() + ':' + path);
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(testFunction)});
    // A child that hangs is killed after a minute. Its output so far is still handed back, and the
    // result is -1, as for a crash.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    *output = QString::fromLocal8Bit(child.readAll());
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}
