#pragma once
// What the "Statistics" window shows, read in one go: the boards per state, per type and per
// manufacturer, the entries per month and three figures. The boards counted are those the board
// list shows (game, manufacturer, type and state all exist); the entries counted are those of a
// board that exists. Analyses and actions are told apart as the board's tree tells them.

#include "sql/Session.h"

#include <QDate>
#include <QList>
#include <QString>

struct StateCount {
    RecordId id = 0;
    QString label;
    int ink = -1;   // colour values, as the state holds them
    int paper = -1;
    qint64 boards = 0;
};

struct LabelCount {
    QString label;
    qint64 boards = 0;
};

struct MonthCount {
    QDate month; // the first day of the month
    qint64 analyses = 0;
    qint64 actions = 0;
};

struct CollectionFigures {
    // Every state, in the order of the board list's state filter, with its boards (0 too).
    QList<StateCount> states;
    // The types that have boards, most boards first, then by label.
    QList<LabelCount> types;
    // The manufacturers with most boards (at most MakerCount), most first, then by name.
    QList<LabelCount> makers;
    // The months from 23 months before today's month to today's month, oldest first.
    QList<MonthCount> months;
    qint64 boards = 0;
    qint64 openActions = 0;
    // Boards whose last test is more than a year before today, or that were never tested.
    qint64 untested = 0;

    static constexpr int MakerCount = 15;
    static constexpr int MonthSpan = 24;
};

// Reads the figures as of `today`. Returns false when a read failed; then *failed names what
// could not be read and *outcome (when given) tells why.
bool readCollectionFigures(const QDate& today, CollectionFigures& out, QString* failed = nullptr,
                           SqlResult* outcome = nullptr);

// The statements the figures are read with, in the order they run (each of the grouped ones is
// one scan).
struct CollectionQueries {
    SqlStatement states, byState, types, makers, openActions, months;
};
CollectionQueries collectionQueries(const QDate& today, SqlDialect d = {});

// The boards the list shows, per state: its key, its boards, those of them untested as of
// `today`.
SqlStatement boardsByStateQuery(const QDate& today, SqlDialect d = {});

// The first day of each month of the span that ends with today's month, oldest first.
QList<QDate> monthSpan(const QDate& today);
