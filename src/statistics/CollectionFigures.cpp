#include "statistics/CollectionFigures.h"

#include "inventory/InventorySql.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The texts of this file, under the context their translations are found in.
struct CollectionFiguresText {
    Q_DECLARE_TR_FUNCTIONS(CollectionFigures)
};

// The boards the board list shows with no filter: the same inner joins as its query.
const QString listedBoards = QStringLiteral("from PCB, GAME, MAKER, PCB_TYPE, PCB_STATE "
                                            "where pcb.game_id = game.id "
                                            "and game.maker_id = maker.id "
                                            "and pcb.pcb_type_id = pcb_type.id "
                                            "and pcb.pcb_state_id = pcb_state.id ");

// An entry is an analysis when its parent is the root (0), else an action; an action is open
// while FINISHED is the text "0".
QString entriesPerMonth(SqlDialect d)
{
    return QStringLiteral("select %1, "
                          "sum(case when PARENT_ID = 0 then 1 else 0 end), "
                          "sum(case when PARENT_ID = 0 then 0 else 1 end) "
                          "from PCB_ACTION "
                          "where PCB_ID in (select ID from PCB) and ACTION_DATE >= ? and "
                          "ACTION_DATE < ? "
                          "group by 1")
        .arg(d.yearMonthOf(QStringLiteral("ACTION_DATE")));
}

} // namespace

SqlStatement boardsByStateQuery(const QDate& today, SqlDialect d)
{
    // More than a year old: before the same day a year ago. A text that is no date counts as
    // never tested.
    const QString testDate = d.dateOf(QStringLiteral("pcb.last_test_date"));
    return {QStringLiteral("select pcb_state.id, count(*), "
                           "sum(case when %1 is null or %1 < ? then 1 else 0 end) ")
                    .arg(testDate) +
                listedBoards + QStringLiteral("group by pcb_state.id"),
            {today.addYears(-1)}};
}

namespace {

const QString openActions =
    QStringLiteral("select count(*) from PCB_ACTION "
                   "where PCB_ID in (select ID from PCB) and PARENT_ID <> 0 and FINISHED = '0'");

// Where a failed read tells what it was reading, and the outcome it got.
struct Failure {
    QString* what;
    SqlResult* outcome;
};

// A read of rows, each handed to `row`; false on failure, with the failure told in *failed.
template <class Row>
bool readRows(const QString& sql, const QVariantList& params, const QString& what, Failure* failed,
              Row row)
{
    Sql q;
    if (q.execute(sql, params))
        while (q.fetch())
            row(q);
    if (!q.failed())
        return true;
    if (failed->what)
        *failed->what = what;
    if (failed->outcome)
        *failed->outcome = q.error();
    return false;
}

bool readCount(const QString& sql, const QVariantList& params, const QString& what, Failure* failed,
               qint64& out)
{
    out = 0;
    return readRows(sql, params, what, failed, [&](Sql& q) { out = q[0].toLongLong(); });
}

bool readLabelCounts(const QString& sql, const QVariantList& params, const QString& what,
                     Failure* failed, QList<LabelCount>& out)
{
    out.clear();
    return readRows(sql, params, what, failed, [&](Sql& q) {
        out.append({q[0].toString(), q[1].toLongLong()});
    });
}

} // namespace

QList<QDate> monthSpan(const QDate& today)
{
    QList<QDate> months;
    // Counting back from the first of the month keeps a day such as the 31st from being shortened
    // in a shorter month. For 15 March 2024 the list runs from 1 April 2022 (i = 23) to 1 March
    // 2024 (i = 0).
    const QDate first(today.year(), today.month(), 1);
    for (int i = CollectionFigures::MonthSpan - 1; i >= 0; --i)
        months.append(first.addMonths(-i));
    return months;
}

CollectionQueries collectionQueries(const QDate& today, SqlDialect d)
{
    CollectionQueries q;
    q.states = listStatesSelect(d);
    q.byState = boardsByStateQuery(today, d);
    // Labels that are NULL stand first, as the file orders them.
    q.types = {QStringLiteral("select PCB_TYPE.LABEL, count(*) ") + listedBoards +
                   QStringLiteral("group by PCB_TYPE.ID order by 2 desc, PCB_TYPE.LABEL%1, "
                                  "PCB_TYPE.ID")
                       .arg(d.nulls()),
               {}};
    q.makers = {QStringLiteral("select MAKER.MAKER_NAME, count(*) ") + listedBoards +
                    QStringLiteral("group by MAKER.ID order by 2 desc, MAKER.MAKER_NAME%1, "
                                   "MAKER.ID limit ?")
                        .arg(d.nulls()),
                {CollectionFigures::MakerCount}};
    q.openActions = {openActions, {}};
    // The bounds are date-times as the column holds them, so that the comparison is the text's.
    const QList<QDate> months = monthSpan(today);
    q.months = {entriesPerMonth(d),
                {months.first().toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
                 months.last().addMonths(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))}};
    return q;
}

bool readCollectionFigures(const QDate& today, CollectionFigures& out, QString* failedWhat,
                           SqlResult* outcome)
{
    out = CollectionFigures();
    Failure failure{failedWhat, outcome};
    Failure* failed = &failure;

    // Every read below runs on the default session, so in its dialect.
    const CollectionQueries queries = collectionQueries(today, Session::dialectOf(nullptr));
    const SqlStatement& states = queries.states;
    bool ok = readRows(states.text, states.params, CollectionFiguresText::tr("the states"), failed, [&](Sql& q) {
        StateCount s;
        s.id = q[StateColumn::Id].toLongLong();
        s.label = q[StateColumn::Label].toString();
        const QVariant ink = q[StateColumn::Ink], paper = q[StateColumn::Paper];
        s.ink = ink.isNull() ? -1 : int(ink.toLongLong());
        s.paper = paper.isNull() ? -1 : int(paper.toLongLong());
        out.states.append(s);
    });
    // The boards of each state, all of them and the untested ones, in one grouped scan over
    // the list's joins: the list of a state adds only "pcb.pcb_state_id = <id>" to them.
    QHash<RecordId, qint64> perState;
    const SqlStatement& byState = queries.byState;
    ok = ok && readRows(byState.text, byState.params, CollectionFiguresText::tr("the boards of a state"), failed,
                        [&](Sql& q) {
                            const qint64 boards = q[1].toLongLong();
                            perState[q[0].toLongLong()] += boards;
                            out.boards += boards;
                            out.untested += q[2].toLongLong();
                        });
    for (StateCount& s : out.states)
        // A state whose ID is 0 is the list's "All": no board can be shown under it.
        s.boards = s.id == 0 ? 0 : perState.value(s.id);

    ok = ok && readLabelCounts(queries.types.text, queries.types.params, CollectionFiguresText::tr("the boards per type"),
                               failed, out.types);
    ok = ok && readLabelCounts(queries.makers.text, queries.makers.params,
                               CollectionFiguresText::tr("the boards per manufacturer"), failed, out.makers);
    ok = ok && readCount(queries.openActions.text, {}, CollectionFiguresText::tr("the open actions"), failed,
                         out.openActions);

    const QList<QDate> months = monthSpan(today);
    QHash<QString, int> index;
    for (const QDate& m : months) {
        index.insert(m.toString(QStringLiteral("yyyy-MM")), int(out.months.size()));
        out.months.append({m, 0, 0});
    }
    ok = ok && readRows(queries.months.text, queries.months.params, CollectionFiguresText::tr("the entries per month"),
                        failed,
                        [&](Sql& q) {
                            const auto it = index.constFind(q[0].toString());
                            if (it == index.constEnd())
                                return;
                            out.months[*it].analyses = q[1].toLongLong();
                            out.months[*it].actions = q[2].toLongLong();
                        });
    return ok;
}
