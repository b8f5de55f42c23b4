// The frame texts: score lines and the board with the cursor in its row.
#include "display/frame_text.hpp"

#include <algorithm>
#include <cstddef>

#include "display/board_text.hpp"
#include "display/decimal.hpp"
#include "rules/failure.hpp"
#include "rules/runs.hpp"

namespace tesmor {

namespace {

// The cursor takes over the blanks around and between the symbols of its two
// cells, so every symbol keeps its column: " @  # " becomes "[@..#]".
void drawCursor(char* leftCell) {
  leftCell[0] = '[';
  leftCell[2] = '.';
  leftCell[3] = '.';
  leftCell[5] = ']';
}

}  // namespace

void cursorRowText(std::string& out, std::span<const Cell> beforeCursor,
                   std::span<const Cell> fromCursor) {
  if (fromCursor.size() < 2) {
    throw Failure("cursorRowText: the cursor needs two cells, got " +
                  std::to_string(fromCursor.size()));
  }
  rowText(out, beforeCursor);
  const std::size_t cursorAt = out.size();
  rowText(out, fromCursor);
  drawCursor(out.data() + cursorAt);
}

std::string cursorRowText(std::span<const Cell> beforeCursor,
                          std::span<const Cell> fromCursor) {
  std::string text;
  cursorRowText(text, beforeCursor, fromCursor);
  return text;
}

void cursorBoardText(std::string& out, const Board& board, std::int64_t x,
                     std::int64_t y) {
  // Below the board counts as its bottom row and left of it as its first
  // column; only the far sides are out of reach.
  const std::int64_t cursorY = std::max<std::int64_t>(y, 0);
  if (cursorY >= boardHeight) {
    throw Failure("cursorBoardText: no row " + std::to_string(y) +
                  " on a board of " + std::to_string(boardHeight) + " rows");
  }
  const std::int64_t cursorX = std::max<std::int64_t>(x, 0);
  if (cursorX > boardWidth - 2) {
    throw Failure("cursorBoardText: column " + std::to_string(x) +
                  " leaves the cursor fewer than two cells in a row of " +
                  std::to_string(boardWidth));
  }
  const std::size_t at = out.size();
  boardText(out, board);
  // The top row is the first line.
  const auto line = static_cast<std::size_t>(boardHeight - 1 - cursorY);
  drawCursor(out.data() + at + line * boardLineLength +
             cellWidth * static_cast<std::size_t>(cursorX));
}

std::string cursorBoardText(const Board& board, std::int64_t x,
                            std::int64_t y) {
  std::string text;
  cursorBoardText(text, board, x, y);
  return text;
}

void scoreLine(std::string& out, std::int64_t score) {
  out += "score ";
  appendDecimal(out, score);
}

std::string scoreLine(std::int64_t score) {
  std::string text;
  scoreLine(text, score);
  return text;
}

void boardScoreLine(std::string& out, const Board& board) {
  appendDecimal(out, boardScore(board));
}

std::string boardScoreLine(const Board& board) {
  std::string text;
  boardScoreLine(text, board);
  return text;
}

}  // namespace tesmor
