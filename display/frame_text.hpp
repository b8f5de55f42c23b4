// The frame written before every key: score, base score and the board with the
// cursor.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "rules/cell.hpp"

namespace tesmor {

// `fromCursor` starts at the cursor's left cell and must hold at least two
// cells; throws Failure otherwise.
std::string cursorRowText(std::span<const Cell> beforeCursor,
                          std::span<const Cell> fromCursor);
// Throws Failure when the cursor does not fit on the board.
std::string cursorBoardText(const Board& board, std::int64_t x, std::int64_t y);
std::string scoreLine(std::int64_t score);
std::string boardScoreLine(const Board& board);

}  // namespace tesmor
