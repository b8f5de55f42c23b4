// A lift: one new panel under every column, the top cell pushed off.
#include "rules/lift.hpp"

namespace tesmor {

Lifted liftBoard(Generator generator, const Board& board) {
  Board lifted;
  lifted.reserve(board.size());
  for (const Column& column : board) {
    const Draw draw = drawRange(0, 4, generator);
    generator = draw.next;
    Column raised;
    raised.reserve(column.size());
    raised.push_back(Box{toEnum(draw.value)});
    raised.insert(raised.end(), column.begin(), column.end() - 1);
    lifted.push_back(std::move(raised));
  }
  return {std::move(lifted), generator};
}

bool topOccupied(const Column& column) { return column.back() != Cell{Null{}}; }

}  // namespace tesmor
