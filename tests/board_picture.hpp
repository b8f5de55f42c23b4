// Boards drawn as small text pictures in the game's own symbols, and readable
// printing of boards and generators, for the display and driver tests.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/board_text.hpp"
#include "rules/cell.hpp"
#include "rules/generator.hpp"

namespace tesmor {

// The game's own symbols: '.' empty, '@' PA, '&' PB, '#' PC, 'O' PD, 'v' PE.
inline Cell pictureCell(char symbol) {
  switch (symbol) {
    case '.':
      return Null{};
    case '@':
      return Box{Panel::PA};
    case '&':
      return Box{Panel::PB};
    case '#':
      return Box{Panel::PC};
    case 'O':
      return Box{Panel::PD};
    case 'v':
      return Box{Panel::PE};
    default:
      throw std::invalid_argument("no cell is drawn as '" +
                                  std::string(1, symbol) + "'");
  }
}

// One cell a character, left to right.
inline std::vector<Cell> rowPicture(std::string_view picture) {
  std::vector<Cell> row;
  row.reserve(picture.size());
  for (const char symbol : picture) row.push_back(pictureCell(symbol));
  return row;
}

// Rows of six cells, top row first and bottom row last; the picture stands on
// the bottom of the board and empty rows fill it up to the full height.
inline Board boardPicture(
    std::initializer_list<std::string_view> rowsTopFirst) {
  const auto width = static_cast<std::size_t>(boardWidth);
  const auto height = static_cast<std::size_t>(boardHeight);
  if (rowsTopFirst.size() > height) {
    throw std::invalid_argument("picture taller than the board");
  }
  Board out(width, Column(height, Null{}));
  std::size_t h = rowsTopFirst.size();
  for (const std::string_view row : rowsTopFirst) {
    --h;
    if (row.size() != width) {
      throw std::invalid_argument("picture row \"" + std::string(row) +
                                  "\" is not six cells");
    }
    for (std::size_t x = 0; x < width; ++x) out[x][h] = pictureCell(row[x]);
  }
  return out;
}

// Googletest finds these by argument-dependent lookup; a board prints as the
// game draws it.
inline void PrintTo(const Board& shown, std::ostream* os) {
  *os << '\n' << boardText(shown);
}
inline void PrintTo(const Generator& generator, std::ostream* os) {
  *os << "Generator(" << generator.s1 << ',' << generator.s2 << ')';
}

}  // namespace tesmor
