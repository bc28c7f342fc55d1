#pragma once
// The set-up the random tests share: the seed and the length of a run, both taken from the
// environment so that a run can be replayed (TESK_SEED=<n>) or made longer (TESK_RANDOM_COUNT=<n>),
// and the seed printed with the test's output.

#include <QDebug>
#include <QString>
#include <QtGlobal>

// TESK_SEED when it holds a number, otherwise the test's own fallback.
inline quint32 seedFromEnv(quint32 fallback)
{
    bool ok = false;
    const quint32 s = qEnvironmentVariable("TESK_SEED").toUInt(&ok);
    return ok ? s : fallback;
}

// TESK_RANDOM_COUNT when it holds a positive number, otherwise the test's own fallback.
inline int countFromEnv(int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TESK_RANDOM_COUNT", &ok);
    return ok && n > 0 ? n : fallback;
}

// The seed (see seedFromEnv), printed with how to replay the run; `more` ends the printed line.
inline quint32 announcedSeed(quint32 fallback, const QString& more = {})
{
    const quint32 seed = seedFromEnv(fallback);
    qInfo("seed %u (TESK_SEED=%u replays this run)%s", seed, seed, qPrintable(more));
    return seed;
}
