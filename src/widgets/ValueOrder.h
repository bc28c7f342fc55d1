#pragma once
// The order of a list of values under the standard comparison (stdValueCompare), found with one
// key per value instead of a comparison that reads each value again for every pair.

#include <QVariant>
#include <vector>

// The positions of the values in sorted order, equal values in the order they came; descending
// reverses the comparison (nulls then come last). The order is the one a stable sort by
// stdValueCompare gives.
std::vector<int> stdValueOrder(const std::vector<QVariant>& values, bool descending);
