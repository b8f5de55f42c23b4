// The fall step: each run of empty cells gives up one cell, the rest closes up.
#include "rules/fall.hpp"

#include <algorithm>
#include <cstddef>

namespace tesmor {

namespace {

// Fills a fallen column from the bottom, cell by cell; whatever room is left
// at the top stays empty.
class FallenColumn {
 public:
  explicit FallenColumn(std::span<Cell> cells) : cells_(cells) {}

  // Every group of empty cells gives up one of its cells (all of them are
  // alike, so its last); panels are all kept. Cells past the top are cut.
  void put(Cell cell, bool endsGroup) {
    if (cell.isNull() && endsGroup) return;
    if (filled_ < cells_.size()) cells_[filled_++] = cell;
  }
  void contribute(std::span<const Cell> group) {
    for (std::size_t i = 0; i < group.size(); ++i) {
      put(group[i], i + 1 == group.size());
    }
  }
  void fillTop() {
    std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(filled_),
              cells_.end(), Cell{Null{}});
  }

 private:
  std::span<Cell> cells_;
  std::size_t filled_ = 0;
};

Cells cellsOfHeight(std::int64_t n) {
  return Cells(n >= 1 ? static_cast<std::size_t>(n) : 0, Cell{Null{}});
}

}  // namespace

Cells emptyCells(std::int64_t n) {
  return Cells(n >= 2 ? static_cast<std::size_t>(n) : 1, Cell{Null{}});
}

Cells fallGroups(std::span<const Cells> groups, std::int64_t n) {
  Cells fallen = cellsOfHeight(n);
  FallenColumn column(fallen);
  for (const Cells& group : groups) column.contribute(group);
  column.fillTop();
  return fallen;
}

void fallStep(std::span<const Cell> column, std::span<Cell> fallen) {
  // The groups are the maximal runs of equal cells; each is read in place.
  FallenColumn out(fallen);
  for (std::size_t i = 0; i < column.size(); ++i) {
    out.put(column[i], i + 1 == column.size() || column[i + 1] != column[i]);
  }
  out.fillTop();
}

Board boardStep(const Board& board) {
  Board next;
  for (std::size_t x = 0; x < columnCount; ++x) fallStep(board[x], next[x]);
  return next;
}

Cells fallStep(std::int64_t n, std::span<const Cell> column) {
  Cells fallen = cellsOfHeight(n);
  fallStep(column, fallen);
  return fallen;
}

}  // namespace tesmor
