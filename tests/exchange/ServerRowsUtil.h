#pragma once
// The rows of an inventory as the copies between a file and a server must keep them: a dump of
// every table with each value's type, and a small inventory that touches every column; the
// answers to the file window that names a copy and to the message box that ends a copy with a
// progress window.

#include "TestSupport.h"
#include "db/Schema.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>

// Every row of every table of the session, "TABLE:type=value|…" by ID, with each value's
// storage type, so that a text "1" and an integer 1 differ.
inline QStringList dump(Session& s)
{
    QStringList out;
    const bool onServer = s.kind() == SessionKind::Postgres;
    for (const TableDecl& t : schemaDeclaration()) {
        QStringList cols;
        for (const ColumnDecl& c : t.columns)
            cols
                << (onServer
                        ? c.name->toString() + QStringLiteral("::text")
                        : QStringLiteral("typeof(%1) || '=' || quote(%1)").arg(c.name->toString()));
        Sql q(&s);
        if (const SqlResult r =
                q.execute(QStringLiteral("select %1 from %2 order by ID")
                              .arg(cols.join(QStringLiteral(", ")), t.name->toString()));
            !r) {
            out << QStringLiteral("failed: ") + r.text();
            continue;
        }
        while (q.fetch()) {
            QStringList cells;
            for (int i = 0; i < q.columns(); ++i)
                cells << (q[i].isNull() ? QStringLiteral("<null>") : q[i].toString());
            out << t.name->toString() + u':' + cells.join(u'|');
        }
    }
    return out;
}

// The rows of the nine tables together.
inline int allRows(Session& s)
{
    int n = 0;
    for (const TableDecl& t : schemaDeclaration()) {
        Sql q(&s);
        if (q.execute(QStringLiteral("select count(*) from ") + t.name->toString()) && q.fetch())
            n += int(q[0].toLongLong());
        else
            return -1;
    }
    return n;
}

// One row in each of the nine tables keyed `key` (and key + 1 for the second entry of a
// board), with text that needs care (quotes, a non-Latin name), NULLs, a date and a date-time.
inline void fillInventory(Session& s, RecordId key)
{
    const QVariantList k{key};
    const QStringList rows = {
        QStringLiteral("insert into MAKER (ID, MAKER_NAME) values (?, 'Ta''ito – タイトー')"),
        QStringLiteral(
            "insert into GAME (ID, MAKER_ID, GAME_NAME) values (?, 1, 'Bubble \"Bobble\"')"),
        QStringLiteral("insert into PCB_TYPE (ID, LABEL) values (?, 'Repro')"),
        QStringLiteral("insert into PCB_STATE (ID, LABEL, INK, PAPER) values (?, 'Odd', -1, null)"),
        QStringLiteral("insert into PCB_FAULT (ID, LABEL) values (?, 'Sparks')"),
        QStringLiteral("insert into PCB (ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, "
                       "PCB_FAULT_OPTION, TAG, LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE) "
                       "values (?, 1, 2, 3, '1;3', 'A-1', null, 4, '2023-11-05')"),
        QStringLiteral("insert into PCB_ACTION (ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, "
                       "FINISHED, ACTION_TYPE) values (?, 1, 0, '2023-11-05 09:08:07', "
                       "'line one\nline two', '1', 2)"),
        QStringLiteral("insert into LOCATION (ID, LABEL) values (?, 'Shelf')"),
        QStringLiteral("insert into ORIGIN (ID, NAME, ORIGIN, COMMENTARY) values (?, 'Bob', "
                       "null, 'swap meet')"),
    };
    for (const QString& sql : rows) {
        const SqlResult r = s.execute(sql, k);
        QVERIFY2(r, qPrintable(r.text()));
    }
}

inline void addBoards(Session& s, int n)
{
    QVERIFY(s.begin());
    for (int i = 1; i <= n; ++i)
        QVERIFY(s.execute(QStringLiteral("insert into PCB (GAME_ID, TAG) values (1, ?)"),
                          {QStringLiteral("T%1").arg(i)}));
    QVERIFY(s.commit());
}

// Presses the button of the next message box; a progress window that comes before it is left
// to run its course.
inline void answerBoxAfterProgress(QMessageBox::StandardButton button, QString* text)
{
    whenModal([button, text](QWidget* w) {
        if (qobject_cast<QProgressDialog*>(w)) {
            answerBoxAfterProgress(button, text);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box, w->metaObject()->className());
        *text = box->text();
        box->button(button)->click();
    });
}
