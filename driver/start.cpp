// Building the initial board from the seed.
#include "driver/start.hpp"

#include <algorithm>

namespace tesmor {

Cell panelCell(std::int64_t draw) { return Box{toEnum(draw)}; }

Column padColumn(const std::vector<Cell>& cells, std::int64_t n) {
  const auto height = static_cast<std::size_t>(n);
  Column column(cells.begin(),
                cells.begin() + static_cast<std::ptrdiff_t>(
                                    std::min(height, cells.size())));
  column.resize(height, Null{});
  return column;
}

std::vector<Column> takeColumns(const std::vector<std::vector<Cell>>& pieces,
                                std::int64_t n) {
  std::vector<Column> columns;
  for (const std::vector<Cell>& piece : pieces) {
    if (static_cast<std::int64_t>(columns.size()) >= n) break;
    columns.push_back(padColumn(piece, boardHeight));
  }
  return columns;
}

Column emptyColumn() { return Column(boardHeight, Null{}); }

Board initialBoard(std::int64_t seed) {
  std::vector<std::vector<Cell>> pieces(boardWidth);
  auto draw = drawStream(0, 4, seedGenerator(seed)).begin();
  for (std::vector<Cell>& piece : pieces) {
    for (std::int64_t i = 0; i < startColumnFill; ++i, ++draw) {
      piece.push_back(panelCell(*draw));
    }
  }
  Board board = takeColumns(pieces, boardWidth);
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
