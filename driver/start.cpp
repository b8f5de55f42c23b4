// Building the initial board from the seed.
#include "driver/start.hpp"

#include <algorithm>

namespace tesmor {

// Builds the first GameState from a seed. initialBoard draws the panels into pieces, which
// takeColumns and padColumn turn into full-height columns, and the lifts get a separate generator
// made from the next seed.
Cell panelCell(std::int64_t draw) { return Box{toEnum(draw)}; }

void padColumn(std::span<const Cell> cells, std::span<Cell> column) {
  // The smaller length bounds the copy both ways: seven cells in a column of ten leave three to
  // fill, and surplus cells are dropped.
  const std::size_t kept = std::min(cells.size(), column.size());
  std::copy_n(cells.begin(), kept, column.begin());
  std::fill(column.begin() + static_cast<std::ptrdiff_t>(kept), column.end(),
            Cell{Null{}});
}

Cells padColumn(std::span<const Cell> cells, std::int64_t n) {
  Cells column(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
  padColumn(cells, column);
  return column;
}

std::vector<Column> takeColumns(std::span<const Cells> pieces, std::int64_t n) {
  std::vector<Column> columns;
  for (const Cells& piece : pieces) {
    if (static_cast<std::int64_t>(columns.size()) >= n) break;
    padColumn(piece, columns.emplace_back());
  }
  return columns;
}

Column emptyColumn() { return Column{}; }

Board initialBoard(std::int64_t seed) {
  std::vector<Cells> pieces(columnCount);
  auto draw = drawStream(0, 4, seedGenerator(seed)).begin();
  for (Cells& piece : pieces) {
    for (std::int64_t i = 0; i < startColumnFill; ++i, ++draw) {
      piece.push_back(panelCell(*draw));
    }
  }
  const std::vector<Column> columns = takeColumns(pieces, boardWidth);
  Board board;
  std::copy(columns.begin(), columns.end(), board.begin());
  // Emptied only after all the draws, so the columns to its right keep theirs: column 4 holds
  // draws 28 to 34.
  board[emptyColumnIndex] = emptyColumn();
  return board;
}

Generator liftGenerator(std::int64_t seed) {
  return seedGenerator(
      static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) + 1));
}

GameState startState(std::int64_t seed) {
  return {liftGenerator(seed), 0, 0, 0, initialBoard(seed)};
}

}  // namespace tesmor
