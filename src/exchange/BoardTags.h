#pragma once
// Tags for boards that have none, from a pattern with a number ("PCB-{n:5}": PCB-00001, ...),
// and the tags that more than one board holds.

#include "sql/RecordId.h"
#include "sql/Session.h"

#include <QList>
#include <QString>
#include <QStringList>

// A pattern: the text before and after "{n}" or "{n:<width>}" (width 1 to 18, zero-padded).
struct TagPattern {
    QString before, after;
    int width = 1;

    // False with the reason when the text has no single number place.
    static bool parse(const QString& text, TagPattern* pattern, QString* error);
    QString tag(qint64 number) const;
    // The number of a tag made by the pattern (any count of digits), or -1.
    qint64 numberOf(const QString& tag) const;
};

// The tags given: which board got which tag, and the boards left out because they were changed
// (given a tag meanwhile) or removed since they were read.
struct TagsGiven {
    QList<std::pair<RecordId, QString>> tagged;
    QList<RecordId> leftOut;
};

// Gives each board of the IDs that still has no tag the pattern's next number, counted on from
// the highest number among the stored tags that match the pattern, skipping numbers whose tag is
// stored already, all in one transaction. False on a failure (nothing is written; *error holds
// the outcome).
bool giveTags(const QList<RecordId>& ids, const TagPattern& pattern, TagsGiven* given,
              SqlResult* error, Session* session = nullptr);

// The boards that share a tag with another stored board, for the tags of the given boards: one
// entry per tag, with the IDs of every board that holds it (in ID order).
struct SharedTag {
    QString tag;
    QList<RecordId> ids;
};
bool sharedTags(const QStringList& tags, QList<SharedTag>* shared, QString* error,
                Session* session = nullptr);
