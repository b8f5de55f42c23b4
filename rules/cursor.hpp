// Cursor moves and the swap of the two cells under the cursor.
#pragma once

#include <cstdint>

#include "rules/cell.hpp"

namespace tesmor {

inline constexpr std::int64_t cursorMaxX = boardWidth - 2;
inline constexpr std::int64_t cursorMaxY = boardHeight - 1;

struct CursorPosition {
  std::int64_t x;  // left cell's column, 0..4
  std::int64_t y;  // row, 0..9
  friend bool operator==(const CursorPosition&,
                         const CursorPosition&) = default;
};

// Clamps each coordinate on its own; never fails.
CursorPosition moveCursor(std::int64_t dx, std::int64_t dy, std::int64_t x,
                          std::int64_t y);
// Exchanges cells (x, y) and (x + 1, y). Throws Failure unless both lie on
// the board.
Board swapCells(const Board& board, std::int64_t x, std::int64_t y);

}  // namespace tesmor
