#pragma once
// The order of a list of values under the standard comparison (stdValueCompare), found with one
// key per value instead of a comparison that reads each value again for every pair.

#include <QVariant>
#include <functional>
#include <string_view>
#include <vector>

// The positions of the values in sorted order, equal values in the order they came; descending
// reverses the comparison (nulls then come last). The order is the one a stable sort by
// stdValueCompare gives.
std::vector<int> stdValueOrder(const std::vector<QVariant>& values, bool descending);

// A row's text as UTF-8; false for NULL.
using Utf8Text = std::function<bool(int row, std::string_view& text)>;

// The same order for a column of n texts read as UTF-8 (an empty text counts as NULL), found
// without a string per row: true with the order when every text is printable ASCII and the
// collation orders such texts by their characters' weights; false otherwise, and then the
// caller sorts the values themselves.
bool stdTextOrder(int n, const Utf8Text& textOf, bool descending, std::vector<int>& order);
