// One fall step of a column: every gap below a panel closes by one cell.
#pragma once

#include <cstdint>
#include <span>

#include "rules/cell.hpp"

namespace tesmor {

// n Null cells for n of 2 or more; exactly one for any n of 1 or less.
Cells emptyCells(std::int64_t n);
// `groups` are the maximal runs of equal cells, bottom first; n >= 1.
Cells fallGroups(std::span<const Cells> groups, std::int64_t n);
// The step written into `fallen`, which takes its length from there: longer
// than the column it is filled up with Null, shorter it is cut at the top.
// Never allocates, so the board falls through this one as well.
void fallStep(std::span<const Cell> column, std::span<Cell> fallen);
// Exactly n cells for n >= 1; no cells for n <= 0.
Cells fallStep(std::int64_t n, std::span<const Cell> column);
// Every column's fall step at once; the columns do not affect one another.
Board boardStep(const Board& board);

}  // namespace tesmor
