// A lift: one new panel under every column, the top cell pushed off.
#include "rules/lift.hpp"

#include <algorithm>

namespace tesmor {

Lifted liftBoard(Generator generator, const Board& board) {
  Board lifted;
  for (std::size_t x = 0; x < columnCount; ++x) {
    const Draw draw = drawRange(0, 4, generator);
    generator = draw.next;
    lifted[x][0] = Box{toEnum(draw.value)};
    std::copy(board[x].begin(), board[x].end() - 1, lifted[x].begin() + 1);
  }
  return {lifted, generator};
}

bool topOccupied(std::span<const Cell> column) {
  return column.back() != Cell{Null{}};
}

}  // namespace tesmor
