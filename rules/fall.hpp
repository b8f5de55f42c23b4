// One fall step of a column: every gap below a panel closes by one cell.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/cell.hpp"

namespace tesmor {

// n Null cells for n of 2 or more; exactly one for any n of 1 or less.
Column emptyCells(std::int64_t n);
// `groups` are the maximal runs of equal cells, bottom first; n >= 1.
Column fallGroups(const std::vector<Column>& groups, std::int64_t n);
// Exactly n cells for n >= 1; no cells for n <= 0.
Column fallStep(std::int64_t n, const Column& column);

}  // namespace tesmor
