#pragma once
// The statistics' reads where a PostgreSQL server needs other text than the file: there the
// entry dates are timestamps and the test dates dates, so months and the year-old bound are the
// server's date arithmetic; labels that are NULL stand first, as the file orders them.

#include <QString>

namespace StatisticsPgSql {
// The analyses and actions per month ("yyyy-MM") of the boards that exist, between two bounds.
extern const QString entriesPerMonth;
// The condition, after the listed boards' joins, for a board last tested before the bound.
extern const QString untested;
// The rows of a query, counted (a server names every query it reads from).
QString counted(const QString& query);
// What follows a label in an order so that NULLs come first.
QString labelOrder(const QString& column);
} // namespace StatisticsPgSql
