/*
 * Fills a grid from a database table and writes the user's changes to single rows back. query()
 * selects the positions that have a column name, and acceptRow() and removeRowData() turn an edit
 * or a deletion into one statement run in its own transaction. The key position ties a grid row to
 * its table row, so it has to be set with setTable() before rows are changed. Database work starts
 * by clearing the session's error, because a failure is afterwards read from there and shown in a
 * window.
 */
#include "toolkit/SqlArray.h"

#include "toolkit/AttrText.h"
#include "toolkit/TopWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// An empty string counts as null because bindValue() stores it as NULL: emptying a field that was
// NULL is no change.
bool isNullish(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

// Bool is among them because the database gives a stored flag back as an integer, so true has to
// equal 1.
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Whether writing b where a is stored would store the same thing.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool na = isNullish(a), nb = isNullish(b);
    if (na || nb)
        return na == nb;
    // An editor may return another type than the database did: 5 as an int equals 5 as a qlonglong
    // or 5.0. A number against a text is compared as text by the last line, so 12 equals "12".
    if (isNumeric(a) && isNumeric(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() == b.typeId())
        return a == b;
    return a.toString() == b.toString();
}

// bindValue() has no case for AttrText, so its plain text is taken out before it goes into a
// statement.
QVariant storable(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<AttrText>())
        return v.value<AttrText>().text;
    return v;
}

class DatabaseErrorWindow : public TopWindow {
public:
    DatabaseErrorWindow(const QString& message, const QString& advice, const QString& errorText,
                        const QString& statement)
    {
        setTitle(tr("Database error"));
        auto* msg = new QLabel(message, this);
        msg->setObjectName(QStringLiteral("message"));
        msg->setGeometry(8, 8, 384, 20);
        auto* what = new QLabel(advice, this);
        what->setObjectName(QStringLiteral("advice"));
        what->setWordWrap(true);
        what->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        what->setGeometry(8, 30, 384, 50); // room for three lines
        auto* details = new QPlainTextEdit(this);
        details->setObjectName(QStringLiteral("details"));
        details->setReadOnly(true);
        details->setPlainText(errorText + QStringLiteral("\n\n") + statement);
        details->setGeometry(8, 84, 384, 120);
        auto* close = new QPushButton(tr("Close"), this);
        close->setObjectName(QStringLiteral("close"));
        close->setGeometry(320, 212, 72, 24);
        close->setDefault(true);
        close->setFocus();
        closeButton(close, IDOK);
        // The size follows from the fixed positions above plus a margin of 8: 8 + 384 + 8 = 400
        // wide, and 212 + 24 + 8 = 244 high. A control that is moved or made larger changes these
        // numbers too.
        applyLayout(400, 244);
    }
};
} // namespace

// The advice is worked out from the session, so this has to be called while the session still
// holds the error, before another clearError() or statement.
void showDatabaseError(const QString& message, const QString& errorText,
                       const QString& statement, DbStep step, const Session* session)
{
    const Session* s = session ? session : Session::defaultSession();
    // The focus goes back where it was (an edit left open, a form's field), so that the user can
    // save again at once.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    DatabaseErrorWindow w(message, dbFailureAdvice(dbFailureKind(s), step), errorText, statement);
    w.run();
    // The QPointer is null when the widget was deleted while the window was open, and a widget
    // hidden meanwhile does not get the focus back.
    if (focus && focus->isVisible()) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
}

SqlArray::SqlArray(QWidget* parent) : ArrayCtrl(parent)
{
    setRowName(tr("record"));
}

QString SqlArray::appendText() const
{
    return tr("Insert %s");
}

// Looked up at each call, so a grid without a session of its own follows a change of the default
// one. May be null, which the callers test for.
Session* SqlArray::session() const
{
    return session_ ? session_ : Session::defaultSession();
}

// The key is added only when no position has it yet, so a key column already in the grid is not
// doubled.
void SqlArray::setTable(const SqlId& table, const SqlId& key)
{
    table_ = table;
    if (findPosition(key) < 0)
        addKey(key);
}

void SqlArray::setOrderBy(const SqlId& col, bool descending)
{
    orderBy_ = col;
    orderDesc_ = descending;
}

// The column names in grid order, without the positions that have none and, on request, without
// the key.
QList<SqlId> SqlArray::boundIds(bool withKey) const
{
    QList<SqlId> ids;
    for (int p = 0; p < positions(); ++p) {
        const SqlId id = positionId(p);
        if (id.isEmpty() || (!withKey && p == keyPosition()))
            continue;
        ids.append(id);
    }
    return ids;
}

bool SqlArray::query()
{
    // `pos` remembers which grid position each selected column belongs to, since positions without
    // a column name are left out of the select.
    QList<int> pos;
    QList<SqlId> ids;
    for (int p = 0; p < positions(); ++p)
        if (!positionId(p).isEmpty()) {
            pos.append(p);
            ids.append(positionId(p));
        }
    // With no columns or no table there is nothing to ask for: the grid is emptied and false
    // returned without an error window.
    if (ids.isEmpty() || table_.isEmpty()) {
        clear();
        return false;
    }
    SqlSelect select(ids);
    select.from(table_);
    if (!where_.text.isEmpty())
        select.where(where_);
    if (!orderBy_.isEmpty())
        select.orderBy(orderBy_, orderDesc_);
    Session* s = session();
    if (s)
        s->clearError();
    Sql q(s);
    // The rows are gathered here first, so that the grid is not touched before the outcome of the
    // whole read is known.
    std::vector<QVariantList> rows;
    const int n = positions();
    if (q.execute(select)) {
        while (q.fetch()) {
            QVariantList r;
            r.reserve(n);
            for (int p = 0; p < n; ++p)
                r.append(QVariant());
            // With the positions id, one without a name, and name, `pos` is {0, 2}: column 1 of
            // the result goes to position 2, and position 1 stays null.
            for (int i = 0; i < pos.size(); ++i)
                r[pos[i]] = q[i];
            rows.push_back(std::move(r));
        }
    }
    // A table that cannot be read (locked by another program, or damaged) is not shown as an
    // empty one without a word, and a reload that fails does not take away the rows the grid
    // showed: they stay (on a first load, the rows read so far are shown), and the error is.
    const bool failed = !s || s->wasError();
    if (!failed || count() == 0) {
        clear();
        addRows(std::move(rows));
    }
    if (failed) {
        showDatabaseError(tr("Can't read records."), s ? s->errorText() : QString(),
                          s ? s->errorStatement() : select.statement().text, DbStep::Read, s);
        return false;
    }
    return true;
}

// The database is written first, and the base class accepts the row only when that has worked or
// there was nothing to write. After a failure the error is shown and false returned.
bool SqlArray::acceptRow(int row)
{
    Session* s = session();
    const int keyPos = keyPosition();
    if (isInsert()) {
        SqlInsert ins(table_);
        bool any = false;
        for (int p = 0; p < positions(); ++p) {
            // The key is left out so that SQLite assigns it. The other bound columns are all
            // named, so an empty field is stored as NULL and the table's default for that column
            // does not apply.
            if (p == keyPos || positionId(p).isEmpty())
                continue;
            ins(positionId(p), storable(get(row, p)));
            any = true;
        }
        if (!any)
            return ArrayCtrl::acceptRow(row);
        if (s)
            s->clearError();
        // The new key is read back after the commit as the last row id, so the key column has to
        // be the table's integer primary key. Without it in the grid, a later update or delete
        // could not find the row.
        if (!s || !SqlTransaction({ins.statement()}, s)) {
            showDatabaseError(tr("Can't insert record."), s ? s->errorText() : QString(),
                              s ? s->errorStatement() : ins.statement().text,
                              DbStep::Change, s);
            return false;
        }
        set(row, keyPos, s->lastInsertId());
        return ArrayCtrl::acceptRow(row);
    }

    // Only the bound columns that differ from the row as it was when the edit started.
    SqlUpdate upd(table_);
    bool changed = false;
    for (int p = 0; p < positions(); ++p) {
        if (positionId(p).isEmpty() || p == keyPos)
            continue;
        // Leaving unchanged columns out keeps what another program may have written to them since
        // the rows were read.
        if (sameValue(editValueBefore(p), get(row, p)))
            continue;
        upd(positionId(p), storable(get(row, p)));
        changed = true;
    }
    // An update without columns would be no valid SQL, and an edit that changes nothing needs no
    // write to the file.
    if (!changed)
        return ArrayCtrl::acceptRow(row);
    upd.where(SqlId(positionId(keyPos)) == key(row));
    if (s)
        s->clearError();
    if (!s || !SqlTransaction({upd.statement()}, s)) {
        showDatabaseError(tr("Can't update record."), s ? s->errorText() : QString(),
                          s ? s->errorStatement() : upd.statement().text,
                              DbStep::Change, s);
        return false;
    }
    return ArrayCtrl::acceptRow(row);
}

// Deletes the table's row by its key. On failure the transaction is rolled back, the error shown
// and false returned.
bool SqlArray::removeRowData(int row)
{
    Session* s = session();
    // Built before the session is tested, so that the error window has a statement to show even
    // without a session.
    const SqlStatement del =
        SqlDelete(table_).where(SqlId(positionId(keyPosition())) == key(row)).statement();
    if (s)
        s->clearError();
    if (!s || !SqlTransaction({del}, s)) {
        showDatabaseError(tr("Can't delete record."), s ? s->errorText() : QString(),
                          s ? s->errorStatement() : del.text,
                              DbStep::Change, s);
        return false;
    }
    return true;
}
