#pragma once
// The board editor's suites share the ways to reach its fault boxes, a board and fault kinds
// written as another program would, a tag longer than a line field holds, and the answers to a
// save the database refuses.

#include "BigKeys.h"
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "FocusRound.h"
#include "Inventory.h"
#include "RefWindows.h"
#include "inventory/FaultBoxes.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "widgets/DropList.h"
#include "widgets/EditDate.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <optional>

inline QStringList boxLabels(const FaultBoxes* f)
{
    QStringList l;
    for (int i = 0; i < f->count(); ++i)
        l << f->box(i)->text();
    return l;
}

inline QCheckBox* boxLabelled(const FaultBoxes* f, const QString& label)
{
    for (int i = 0; i < f->count(); ++i)
        if (f->box(i)->text() == label)
            return f->box(i);
    return nullptr;
}

inline int addBoard(TestDb& db, const QString& faults, const QVariant& location = 1)
{
    Sql q;
    if (!q.execute("insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
                   "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE) values (3, 2, 4, ?, 'T-1', ?, 2, "
                   "'2012-03-05')",
                   {faults, location}))
        return {};
    Q_UNUSED(db);
    return int(q.lastInsertId());
}

inline void addFaultKinds(TestDb& db, int n)
{
    for (int i = 0; i < n; ++i)
        QVERIFY(db.session().execute("insert into PCB_FAULT(LABEL) values (?)",
                                     {QString::asprintf("Kind %02d", i)}));
}

// Queues the answers to an OK the database refuses: the "Database error" window (what it showed
// into *seen), then Cancel in the editor, still open, noting the tag it still holds.
inline void answerRefusedSave(DatabaseErrorSeen* seen, QString* tagAgain)
{
    answerDatabaseError(seen);
    whenWindow<PcbDlg>([tagAgain](PcbDlg* w) {
        *tagAgain = w->ES_Tag->text();
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
}

// A text far beyond a line field's default limit, different all along, so that a cut shows.
inline QString megabyteTag()
{
    QString s;
    s.reserve((1 << 20) + 16);
    while (s.size() < (1 << 20))
        s += QStringLiteral("Tag-%1 ").arg(s.size());
    return s;
}
