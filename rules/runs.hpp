// Runs of equal panels, the scores built on them, and the cells they cover.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/cell.hpp"

namespace tesmor {

struct IndexedCell {
  std::int64_t index;  // place in its line, from 0
  Cell cell;
  friend bool operator==(const IndexedCell&, const IndexedCell&) = default;
};
using Run = std::vector<IndexedCell>;

// The fewest equal panels side by side that make a matched run.
inline constexpr std::size_t minimumRunLength = 3;

// A stretch of `length` equal cells like `first` is a matched run: the
// kind of cell decides before the length does.
inline bool formsRun(Cell first, std::size_t length) {
  return !first.isNull() && length >= minimumRunLength;
}

// A matched run told by where it starts in its line and how many cells it has.
struct Stretch {
  std::size_t start;
  std::size_t length;
  friend bool operator==(const Stretch&, const Stretch&) = default;
};

// Calls found(Stretch) for each matched run of a line (a column read bottom
// up, or a row read left to right), in line order; cellAt(i) is the line's
// cell i, so that a row is read across the columns where it stands. Nothing is
// copied, and every rule below finds its runs through this one.
template <typename CellAt, typename Found>
void forEachMatchedStretch(std::size_t length, CellAt cellAt, Found found) {
  for (std::size_t start = 0, end = 0; start < length; start = end) {
    const Cell first = cellAt(start);
    end = start + 1;
    while (end < length && cellAt(end) == first) ++end;
    if (formsRun(first, end - start)) found(Stretch{start, end - start});
  }
}

template <typename Found>
void forEachMatchedStretch(std::span<const Cell> line, Found found) {
  forEachMatchedStretch(
      line.size(), [&](std::size_t i) { return line[i]; }, found);
}

// Compares the cells only; the indices play no part.
bool sameCell(const IndexedCell& a, const IndexedCell& b);
// `run` must not be empty.
bool isMatchRun(const Run& run);
// The maximal stretches of at least 3 equal panels, in line order.
std::vector<Run> matchRuns(std::span<const Cell> line);
std::vector<std::int64_t> runIndices(const std::vector<Run>& runs);
std::int64_t runPoints(std::int64_t length);
std::vector<std::int64_t> runLengths(std::span<const Cells> lines);
// Number of matched runs times the sum of their points, columns and rows alike.
std::int64_t boardScore(const Board& board);
std::int64_t chainScore(std::int64_t pass, std::int64_t points);
// Pass k weighs k * k times its points; passes count from 1.
std::int64_t chainTotal(std::span<const std::int64_t> points);

// Positions (x, heights[i]) of the matched cells of each row, as far as both
// sequences reach.
std::vector<Position> rowMatchCells(std::span<const Cells> rows,
                                    std::span<const std::int64_t> heights);
// Vertical matched cells by column, then horizontal ones by row; a cell in
// both kinds of run is listed twice.
std::vector<Position> columnMatchCells(const Board& board);
std::int64_t passPoints(const Board& board);
// Positions that name no cell match nothing.
Board clearMatches(const Board& board, std::span<const Position> positions);

// A set of the board's cells, one bit each.
class CellSet {
 public:
  // Positions that name no cell of the board are left out.
  void add(Position position) {
    if (position.column >= 0 && position.column < boardWidth &&
        position.height >= 0 && position.height < boardHeight) {
      bits_ |= std::uint64_t{1}
               << bit(static_cast<std::size_t>(position.column),
                      static_cast<std::size_t>(position.height));
    }
  }
  // The column lies in 0..5 and the height in 0..9.
  bool contains(std::size_t column, std::size_t height) const {
    return (bits_ >> bit(column, height) & 1) != 0;
  }
  bool empty() const { return bits_ == 0; }

 private:
  static std::size_t bit(std::size_t column, std::size_t height) {
    return column * cellsPerColumn + height;
  }
  static_assert(columnCount * cellsPerColumn <= 64);

  std::uint64_t bits_ = 0;
};

// Every cell in a matched run, each once: what a chain pass empties.
CellSet matchedCells(const Board& board);
Board clearCells(const Board& board, CellSet cells);

}  // namespace tesmor
