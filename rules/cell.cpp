// Numbering, rows and text forms of the board values.
#include "rules/cell.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/failure.hpp"

namespace tesmor {

namespace {

constexpr std::int64_t lastPanelNumber = 4;
constexpr std::array<std::string_view, 5> panelNames{"PA", "PB", "PC", "PD",
                                                     "PE"};

template <typename T>
std::string showSequence(const std::vector<T>& items) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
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

std::vector<std::vector<Cell>> boardRows(const Board& board) {
  std::size_t height = 0;
  for (const Column& column : board) height = std::max(height, column.size());
  std::vector<std::vector<Cell>> rows(height);
  for (std::size_t h = 0; h < height; ++h) {
    rows[h].reserve(board.size());
    for (const Column& column : board) {
      if (h < column.size()) rows[h].push_back(column[h]);
    }
  }
  return rows;
}

std::string show(Panel panel, int /*precedence*/) {
  return std::string(panelNames[static_cast<std::size_t>(panel)]);
}

std::string show(const Cell& cell, int precedence) {
  if (std::holds_alternative<Null>(cell)) return "Null";
  std::string box = "Box " + show(std::get<Box>(cell).panel);
  return precedence >= 11 ? "(" + box + ")" : box;
}

std::string show(const std::vector<Panel>& panels) {
  return showSequence(panels);
}

std::string show(const std::vector<Cell>& cells) { return showSequence(cells); }

}  // namespace tesmor
