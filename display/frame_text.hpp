// The frame written before every key: score, base score and the board with the
// cursor.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "rules/cell.hpp"

namespace tesmor {

// Each text comes appended to `out` or as a value, as in board_text.hpp.

// `fromCursor` starts at the cursor's left cell and must hold at least two
// cells; throws Failure otherwise.
void cursorRowText(std::string& out, std::span<const Cell> beforeCursor,
                   std::span<const Cell> fromCursor);
std::string cursorRowText(std::span<const Cell> beforeCursor,
                          std::span<const Cell> fromCursor);
// Throws Failure when the cursor does not fit on the board; a negative x or y
// draws it at the left or bottom edge.
void cursorBoardText(std::string& out, const Board& board, std::int64_t x,
                     std::int64_t y);
std::string cursorBoardText(const Board& board, std::int64_t x, std::int64_t y);
void scoreLine(std::string& out, std::int64_t score);
std::string scoreLine(std::int64_t score);
void boardScoreLine(std::string& out, const Board& board);
std::string boardScoreLine(const Board& board);

}  // namespace tesmor
