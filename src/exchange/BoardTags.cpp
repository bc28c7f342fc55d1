/*
 * Makes tags from a pattern such as "PCB-{n:5}", gives them to boards that have none, and finds
 * tags that several boards hold. A pattern works in both directions: tag() writes a number between
 * its two texts and numberOf() reads it back, which is how giveTags learns where the counting goes
 * on. Giving tags runs in one transaction, and a failure after its start rolls back and empties
 * the result, so no part of a batch is reported. The search for shared tags only reads.
 */
#include "exchange/BoardTags.h"

#include "db/BoardNotify.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("BoardTags", text);
}
} // namespace

bool TagPattern::parse(const QString& text, TagPattern* pattern, QString* error)
{
    // The width is optional, so {n} and {n:5} both match, while {n:} or {n:x} is no number place
    // and stays ordinary text.
    static const QRegularExpression place(QStringLiteral("\\{n(?::(\\d+))?\\}"));
    QRegularExpressionMatchIterator it = place.globalMatch(text);
    if (!it.hasNext()) {
        *error = tr("The pattern needs a place for the number, such as {n} or {n:5}.");
        return false;
    }
    const QRegularExpressionMatch m = it.next();
    if (it.hasNext()) {
        *error = tr("The pattern may hold only one place for the number.");
        return false;
    }
    int width = 1;
    if (m.hasCaptured(1)) {
        bool ok = false;
        width = m.captured(1).toInt(&ok);
        // toInt clears ok for a run of digits too long for an int, so such a width is refused like
        // 0 or 19.
        if (!ok || width < 1 || width > 18) {
            *error = tr("The number's width must lie between 1 and 18.");
            return false;
        }
    }
    // Nothing is stored before all checks have passed, so a refused text leaves *pattern as it
    // was.
    pattern->before = text.left(m.capturedStart());
    pattern->after = text.mid(m.capturedEnd());
    pattern->width = width;
    return true;
}

QString TagPattern::tag(qint64 number) const
{
    // The width is a minimum: at width 5, 42 becomes 00042 and 123456 keeps its six digits. The
    // texts are joined outside arg(), so a "%1" typed in the pattern is not taken for a
    // placeholder.
    return before + QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')) + after;
}

qint64 TagPattern::numberOf(const QString& tag) const
{
    // The size test demands at least one character for the number and keeps the two texts from
    // overlapping: with "A-" before and "-A" after, the tag "A-A" passes both text tests but holds
    // no number.
    if (tag.size() <= before.size() + after.size() || !tag.startsWith(before) || !tag.endsWith(after))
        return -1;
    const QString digits = tag.mid(before.size(), tag.size() - before.size() - after.size());
    // Eighteen digits fit in a qint64, so neither the conversion nor the caller's highest + 1 can
    // overflow.
    if (digits.size() > 18)
        return -1;
    // Checked by hand because toLongLong would also accept a sign or surrounding blanks.
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return digits.toLongLong();
}

bool giveTags(const QList<RecordId>& ids, const TagPattern& pattern, TagsGiven* given,
              SqlResult* error, Session* session)
{
    Session* s = session ? session : Session::defaultSession();
    *given = TagsGiven();
    *error = SqlResult();
    if (!s)
        return false;
    auto fail = [&](const SqlResult& outcome) {
        *error = outcome;
        (void)s->rollback(); // the failure told is the one before it
        *given = TagsGiven();
        return false;
    };
    if (const SqlResult begun = s->begin(); !begun)
        return fail(begun);

    // Every stored tag that could equal one the pattern makes begins with the pattern's start.
    QSet<QString> stored;
    qint64 highest = 0;
    {
        Sql q(s);
        const SqlResult read =
            pattern.before.isEmpty()
                ? q.execute(QStringLiteral("select TAG from PCB where TAG is not null"))
                : q.execute(QStringLiteral("select TAG from PCB where substr(TAG, 1, %1) = ?")
                                .arg(pattern.before.size()),
                            {pattern.before});
        if (!read)
            return fail(read);
        while (q.fetch()) {
            const QString tag = q[0].toString();
            stored.insert(tag);
            // A tag that does not match gives -1 and loses to the starting 0, so without any match
            // the numbers begin at 1. With PCB-00007 and PCB-12 stored, the next number is 13.
            highest = std::max(highest, pattern.numberOf(tag));
        }
        if (q.failed())
            return fail(q.error());
    }

    qint64 next = highest + 1;
    for (RecordId id : ids) {
        // The board's re-check: still there, and still without a tag.
        Sql check(s);
        if (const SqlResult read = check.execute(QStringLiteral("select TAG from PCB where ID = ?"),
                                                 {qlonglong(id)});
            !read)
            return fail(read);
        const bool found = check.fetch();
        if (check.failed())
            return fail(check.error());
        // A null and an empty TAG both count as untagged. An ID listed twice is left out the
        // second time, since the check already sees the tag written in this transaction. A board
        // left out uses up no number.
        if (!found || !check[0].toString().isEmpty()) {
            given->leftOut << id;
            continue;
        }
        QString tag = pattern.tag(next++);
        while (stored.contains(tag))
            tag = pattern.tag(next++);
        Sql write(s);
        if (const SqlResult written = write.execute(
                QStringLiteral("update PCB set TAG = ? where ID = ?"), {tag, qlonglong(id)});
            !written)
            return fail(written);
        stored.insert(tag);
        given->tagged << std::pair{id, tag};
    }
    // Told before the commit, so that a failure here can still undo the updates; when no board got
    // a tag there is nothing to tell.
    if (!given->tagged.isEmpty())
        if (const SqlResult told = notifyBoardsChanged(s); !told)
            return fail(told);
    if (const SqlResult committed = s->commit(); !committed)
        return fail(committed);
    return true;
}

bool sharedTags(const QStringList& tags, QList<SharedTag>* shared, QString* error, Session* session)
{
    shared->clear();
    QSet<QString> wanted;
    for (const QString& t : tags)
        if (!t.isEmpty())
            wanted.insert(t);
    if (wanted.isEmpty())
        return true;
    Sql q(session);
    // The inner select finds tags held more than once in the whole table, the outer one every
    // board holding them. The order by TAG matters: the loop starts a new entry whenever the tag
    // differs from the last one.
    if (!q.execute(QStringLiteral("select P.TAG, P.ID from PCB P where P.TAG in (select TAG from "
                                  "PCB where TAG is not null group by TAG having count(*) > 1) "
                                  "order by P.TAG, P.ID"))) {
        *error = tr("Can't read the tags: %1").arg(q.error().text);
        return false;
    }
    while (q.fetch()) {
        const QString tag = q[0].toString();
        if (!wanted.contains(tag))
            continue;
        if (shared->isEmpty() || shared->constLast().tag != tag)
            shared->append({tag, {}});
        shared->last().ids << q[1].toLongLong();
    }
    // fetch() ends the loop on a failure as well as after the last row; only failed() tells them
    // apart.
    if (q.failed()) {
        *error = tr("Can't read the tags: %1").arg(q.error().text);
        return false;
    }
    return true;
}
