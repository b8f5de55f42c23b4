// The plain text of cells, rows and boards.
#include "display/board_text.hpp"

#include <array>
#include <cstddef>

namespace tesmor {

namespace {

constexpr std::size_t cellWidth = 3;

// By cell number: empty, then PA to PE. The capital letter O, not the digit.
constexpr std::array<char, 6> cellSymbols{'.', '@', '&', '#', 'O', 'v'};
static_assert(cellSymbols.size() == Cell{Box{Panel::PE}}.number() + 1);

}  // namespace

char cellSymbol(Cell cell) {
  return cellSymbols[cell.number()];
}

std::string cellText(Cell cell) { return {' ', cellSymbol(cell), ' '}; }

void rowText(std::string& out, std::span<const Cell> row) {
  // Grown once and then written in place, rather than a character at a time.
  const std::size_t at = out.size();
  out.resize(at + cellWidth * row.size());
  char* next = out.data() + at;
  for (const Cell cell : row) {
    next[0] = ' ';
    next[1] = cellSymbol(cell);
    next[2] = ' ';
    next += cellWidth;
  }
}

std::string rowText(std::span<const Cell> row) {
  std::string text;
  rowText(text, row);
  return text;
}

void boardText(std::string& out, const Board& board) {
  for (std::size_t h = cellsPerColumn; h-- > 0;) {
    rowText(out, boardRow(board, h));
    out += '\n';
  }
}

std::string boardText(const Board& board) {
  std::string text;
  boardText(text, board);
  return text;
}

}  // namespace tesmor
