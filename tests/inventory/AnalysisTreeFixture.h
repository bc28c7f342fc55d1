#pragma once
// The analysis tree's suites share board 1's entries, the tree's shape as text, its menu
// reached by a right click, and the board editor run around a test.

#include "BigKeys.h"
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "Inventory.h"
#include "RefWindows.h"
#include "inventory/ActionDlg.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "widgets/EditDate.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <optional>

// Board 1: A (node 1), a1 under A (node 2, finished), a2 under a1 (node 3, open),
// B (node 4, no comment), c under B (node 5, FINISHED NULL). Board 2 has one analysis.
inline void addEntries(TestDb& db)
{
    QVERIFY(db.session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, "
        "ORIGIN_ID) values (1, 1, 1, 1, 0, 0), (2, 1, 1, 1, 0, 0), (3, 1, 1, 1, 0, 0)"));
    QVERIFY(db.session().execute(
        "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, "
        "FINISHED, ACTION_TYPE) "
        "values (11, 1, 0, '2012-01-01 10:00:00', 'A', '1', 0), "
        "(12, 1, 1, '2012-01-02 10:00:00', 'a1', '1', 1), "
        "(13, 1, 2, '2012-01-03 10:00:00', 'a2', '0', 1), "
        "(14, 1, 0, '2012-01-04 10:00:00', NULL, '0', 0), "
        "(15, 1, 4, '2012-01-05 10:00:00', 'c', NULL, 1), "
        "(21, 2, 0, '2012-01-01 09:00:00', 'other board', '0', 0)"));
    db.keysWritten();
}

inline QString iconName(const QTreeWidgetItem* item)
{
    const QImage img = item->icon(0).pixmap(16, 16).toImage();
    if (img.isNull())
        return QStringLiteral("none");
    for (auto [i, name] :
         {std::pair{MyImages::analysis, "analysis"}, std::pair{MyImages::action, "action"},
          std::pair{MyImages::actionDone, "actionDone"}})
        if (MyImages::icon(i).pixmap(16, 16).toImage() == img)
            return QString::fromLatin1(name);
    return QStringLiteral("?");
}

// "path=icon" for every node below the root, depth first.
inline void walk(const QTreeWidgetItem* item, const QString& path, bool top, QStringList& out)
{
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* c = item->child(i);
        const QString p = top ? c->text(0) : path + '/' + c->text(0);
        out << p + '=' + iconName(c);
        QVERIFY2(c->isExpanded() || c->childCount() == 0, qPrintable(p));
        walk(c, p, false, out);
    }
}

inline QStringList shape(PcbDlg* w)
{
    QStringList out;
    if (w->rootNode())
        walk(w->rootNode(), QString(), true, out);
    return out;
}

inline QTreeWidgetItem* itemNamed(PcbDlg* w, const QString& text)
{
    const auto found = w->TC_AnalysisAction->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Right click on the item (or below the last node for nullptr) and pick the menu entry.
inline void treeMenu(PcbDlg* w, QTreeWidgetItem* item, const QString& entry,
                     QStringList* enabled = nullptr)
{
    QWidget* v = w->TC_AnalysisAction->viewport();
    const QPoint p =
        item ? w->TC_AnalysisAction->visualItemRect(item).center() : QPoint(10, v->height() - 5);
    whenMenu(entry, enabled);
    rightClick(v, p);
}

// Runs the editor on board 1 with the handler inside it, then cancels the editor.
inline void inEditor(qint64 board, std::function<void(PcbDlg*)> body)
{
    PcbDlg dlg;
    whenWindow<PcbDlg>([body](PcbDlg* w) {
        body(w);
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    dlg.RunEdit(board);
    QVERIFY(modalAnswersUsed());
}

inline QVariantList entry(const QString& where)
{
    Sql q;
    if (!q.execute(
            "select PCB_ID, PARENT_ID, COMMENTARY, FINISHED, ACTION_TYPE from PCB_ACTION where " +
            where))
        return {};
    return q.fetch() ? q.row() : QVariantList{};
}

inline const QStringList fixtureShape{"A=analysis", "A/a1=actionDone", "A/a1/a2=action",
                                      "=analysis", "/c=actionDone"};
