// Numbering, rows and text forms of the board values.
#include "rules/cell.hpp"

#include <algorithm>
#include <string_view>

#include "rules/failure.hpp"

namespace tesmor {

namespace {

// Converts board values to panel numbers, rows and diagnostic text. toEnum checks a number before
// it becomes a Panel, and show uses the panel's number as an index into the names, so the
// enumeration's order, the last number and the name table must change together. The sequence forms
// of show are built from the single-item ones.
constexpr std::int64_t lastPanelNumber = 4;
constexpr std::array<std::string_view, 5> panelNames{"PA", "PB", "PC", "PD",
                                                     "PE"};

template <typename T>
std::string showSequence(std::span<const T> items) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
    // Precedence 0 keeps boxes bare inside the brackets, as in [Box PA,Null].
    text += show(items[i], 0);
  }
  text += ']';
  return text;
}

}  // namespace

Panel toEnum(std::int64_t n) {
  if (n < 0 || n > lastPanelNumber) {
    throw Failure("toEnum{Panel}: tag (" + std::to_string(n) +
                  ") is outside of enumeration's range (0," +
                  std::to_string(lastPanelNumber) + ")");
  }
  return static_cast<Panel>(n);
}

std::int64_t fromEnum(Panel panel) { return static_cast<std::int64_t>(panel); }

std::vector<Cells> boardRows(std::span<const std::span<const Cell>> columns) {
  std::size_t height = 0;
  for (const std::span<const Cell> column : columns) {
    height = std::max(height, column.size());
  }
  std::vector<Cells> rows(height);
  for (std::size_t h = 0; h < height; ++h) {
    rows[h].reserve(columns.size());
    for (const std::span<const Cell> column : columns) {
      // A short column leaves no gap: with heights 1 and 2, row 1 holds one cell, at index 0,
      // though it comes from column 1.
      if (h < column.size()) rows[h].push_back(column[h]);
    }
  }
  return rows;
}

std::vector<Cells> boardRows(const Board& board) {
  // The spans only view the board, and the rows returned hold copies of its cells.
  std::array<std::span<const Cell>, columnCount> columns;
  std::copy(board.begin(), board.end(), columns.begin());
  return boardRows(columns);
}

std::string show(Panel panel, int /*precedence*/) {
  return std::string(panelNames[static_cast<std::size_t>(panel)]);
}

std::string show(Cell cell, int precedence) {
  const std::optional<Panel> panel = cell.panel();
  if (!panel) return "Null";
  std::string box = "Box " + show(*panel);
  // At precedence 11 a box reads (Box PA); Null has returned above and never gets parentheses.
  return precedence >= 11 ? "(" + box + ")" : box;
}

std::string show(std::span<const Panel> panels) { return showSequence(panels); }

std::string show(std::span<const Cell> cells) { return showSequence(cells); }

}  // namespace tesmor
