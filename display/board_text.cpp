// The plain text of cells, rows and boards.
#include "display/board_text.hpp"

#include <cstddef>
#include <variant>

namespace tesmor {

namespace {

constexpr std::size_t cellWidth = 3;

char panelSymbol(Panel panel) {
  switch (panel) {
    case Panel::PA:
      return '@';
    case Panel::PB:
      return '&';
    case Panel::PC:
      return '#';
    case Panel::PD:
      return 'O';  // the capital letter, not the digit
    case Panel::PE:
      return 'v';
  }
  return '?';  // unreachable: every panel kind is listed above
}

}  // namespace

char cellSymbol(const Cell& cell) {
  if (const Box* box = std::get_if<Box>(&cell)) return panelSymbol(box->panel);
  return '.';
}

std::string cellText(const Cell& cell) { return {' ', cellSymbol(cell), ' '}; }

std::string rowText(std::span<const Cell> row) {
  std::string text;
  text.reserve(cellWidth * row.size());
  for (const Cell& cell : row) {
    text += ' ';
    text += cellSymbol(cell);
    text += ' ';
  }
  return text;
}

std::string boardText(const Board& board) {
  const std::vector<std::vector<Cell>> rows = boardRows(board);
  std::string text;
  text.reserve(rows.size() * (cellWidth * board.size() + 1));
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    text += rowText(*row);
    text += '\n';
  }
  return text;
}

}  // namespace tesmor
