// Clamped cursor moves and the swap under the cursor.
#include "rules/cursor.hpp"

#include <cstddef>
#include <limits>
#include <utility>

#include "rules/failure.hpp"

namespace tesmor {

namespace {

// Decides on the exact sum: one beyond the 64-bit range lies beyond the
// border on that side, so a huge step stops there instead of wrapping.
std::int64_t clampedStep(std::int64_t value, std::int64_t step,
                         std::int64_t limit) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
  if (step < 0 && value < lowest - step) return 0;
  if (step > 0 && value > highest - step) return limit;
  const std::int64_t sum = value + step;
  if (sum < 0) return 0;
  if (sum >= limit) return limit;
  return sum;
}

}  // namespace

CursorPosition moveCursor(std::int64_t dx, std::int64_t dy, std::int64_t x,
                          std::int64_t y) {
  return {clampedStep(x, dx, cursorMaxX), clampedStep(y, dy, cursorMaxY)};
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
