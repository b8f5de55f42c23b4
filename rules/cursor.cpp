// Clamped cursor moves and the swap under the cursor.
#include "rules/cursor.hpp"

#include <cstddef>
#include <utility>

#include "rules/failure.hpp"

namespace tesmor {

namespace {

// A move bounds each coordinate separately, with the limit itself still allowed, so its result
// always passes the check in swapCells. The swap tests the same bounds and then works on a copy,
// leaving the given board as it was.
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
  if (x < 0 || x > cursorMaxX || y < 0 || y > cursorMaxY) {
    throw Failure("swapCells: no two cells at column " + std::to_string(x) +
                  ", row " + std::to_string(y));
  }
  Board swapped = board;
  const auto left = static_cast<std::size_t>(x);
  const auto row = static_cast<std::size_t>(y);
  // The column is at most boardWidth - 2, so left + 1 still names a column.
  std::swap(swapped[left][row], swapped[left + 1][row]);
  return swapped;
}

}  // namespace tesmor
