// The plain text of cells, rows and boards.
#include "display/board_text.hpp"

#include <array>
#include <cstddef>

namespace tesmor {

namespace {

// By cell number: empty, then PA to PE. The capital letter O, not the digit.
constexpr std::array<char, 6> cellSymbols{'.', '@', '&', '#', 'O', 'v'};
static_assert(cellSymbols.size() == Cell{Box{Panel::PE}}.number() + 1);

// Writes the texts of `count` cells from `next` on and returns the end; the
// string was grown once beforehand, so no character is appended on its own.
template <typename CellAt>
char* writeCells(char* next, std::size_t count, CellAt cellAt) {
  for (std::size_t i = 0; i < count; ++i) {
    next[0] = ' ';
    next[1] = cellSymbols[cellAt(i).number()];
    next[2] = ' ';
    next += cellWidth;
  }
  return next;
}

// Room for `length` more characters at the end of `out`, to be written there.
char* grow(std::string& out, std::size_t length) {
  const std::size_t at = out.size();
  out.resize(at + length);
  return out.data() + at;
}

}  // namespace

char cellSymbol(Cell cell) { return cellSymbols[cell.number()]; }

std::string cellText(Cell cell) { return {' ', cellSymbol(cell), ' '}; }

void rowText(std::string& out, std::span<const Cell> row) {
  writeCells(grow(out, cellWidth * row.size()), row.size(),
             [&](std::size_t x) { return row[x]; });
}

std::string rowText(std::span<const Cell> row) {
  std::string text;
  rowText(text, row);
  return text;
}

void boardText(std::string& out, const Board& board) {
  char* next = grow(out, boardTextLength);
  for (std::size_t h = cellsPerColumn; h-- > 0;) {
    next = writeCells(next, columnCount,
                      [&](std::size_t x) { return board[x][h]; });
    *next++ = '\n';
  }
}

std::string boardText(const Board& board) {
  std::string text;
  boardText(text, board);
  return text;
}

}  // namespace tesmor
