// The frame texts: score lines and the board with the cursor in its row.
#include "display/frame_text.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "display/board_text.hpp"
#include "rules/failure.hpp"
#include "rules/runs.hpp"

namespace tesmor {

std::string cursorRowText(std::span<const Cell> beforeCursor,
                          std::span<const Cell> fromCursor) {
  if (fromCursor.size() < 2) {
    throw Failure("cursorRowText: the cursor needs two cells, got " +
                  std::to_string(fromCursor.size()));
  }
  std::string text;
  text.reserve(3 * (beforeCursor.size() + fromCursor.size()));
  text += rowText(beforeCursor);
  // The cursor takes over the blanks around and between its two symbols, so
  // every symbol keeps its column.
  text += '[';
  text += cellSymbol(fromCursor[0]);
  text += "..";
  text += cellSymbol(fromCursor[1]);
  text += ']';
  text += rowText(fromCursor.subspan(2));
  return text;
}

std::string cursorBoardText(const Board& board, std::int64_t x,
                            std::int64_t y) {
  const std::vector<std::vector<Cell>> rows = boardRows(board);
  const auto rowCount = static_cast<std::int64_t>(rows.size());
  // Below the board counts as its bottom row and left of it as its first
  // column; only the far sides are out of reach.
  const std::int64_t cursorY = std::max<std::int64_t>(y, 0);
  if (cursorY >= rowCount) {
    throw Failure("cursorBoardText: no row " + std::to_string(y) +
                  " on a board of " + std::to_string(rowCount) + " rows");
  }
  const std::vector<Cell>& cursorRow = rows[static_cast<std::size_t>(cursorY)];
  const std::int64_t cursorX = std::max<std::int64_t>(x, 0);
  if (cursorX > static_cast<std::int64_t>(cursorRow.size()) - 2) {
    throw Failure("cursorBoardText: column " + std::to_string(x) +
                  " leaves the cursor fewer than two cells in a row of " +
                  std::to_string(cursorRow.size()));
  }

  std::string text;
  text.reserve(rows.size() * (3 * board.size() + 1));
  for (std::int64_t h = rowCount - 1; h >= 0; --h) {
    const std::span<const Cell> row = rows[static_cast<std::size_t>(h)];
    if (h == cursorY) {
      const auto split = static_cast<std::size_t>(cursorX);
      text += cursorRowText(row.first(split), row.subspan(split));
    } else {
      text += rowText(row);
    }
    text += '\n';
  }
  return text;
}

std::string scoreLine(std::int64_t score) {
  std::string text = "score ";
  text += std::to_string(score);
  return text;
}

std::string boardScoreLine(const Board& board) {
  return std::to_string(boardScore(board));
}

}  // namespace tesmor
