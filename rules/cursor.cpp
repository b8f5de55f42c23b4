// Clamped cursor moves and the swap under the cursor.
#include "rules/cursor.hpp"

#include <utility>

#include "rules/failure.hpp"

namespace tesmor {

namespace {

std::int64_t clamp(std::int64_t value, std::int64_t limit) {
  if (value < 0) return 0;
  if (value >= limit) return limit;
  return value;
}

}  // namespace

CursorPosition moveCursor(std::int64_t dx, std::int64_t dy, std::int64_t x,
                          std::int64_t y) {
  return {clamp(x + dx, cursorMaxX), clamp(y + dy, cursorMaxY)};
}

Board swapCells(const Board& board, std::int64_t x, std::int64_t y) {
  const auto fits = [&](std::int64_t column) {
    return static_cast<std::size_t>(column) < board.size() &&
           static_cast<std::size_t>(y) <
               board[static_cast<std::size_t>(column)].size();
  };
  if (x < 0 || y < 0 || !fits(x) || !fits(x + 1)) {
    throw Failure("swapCells: no two cells at column " + std::to_string(x) +
                  ", row " + std::to_string(y));
  }
  Board swapped = board;
  const auto left = static_cast<std::size_t>(x);
  const auto row = static_cast<std::size_t>(y);
  std::swap(swapped[left][row], swapped[left + 1][row]);
  return swapped;
}

}  // namespace tesmor
