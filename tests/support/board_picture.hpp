// Boards and lines from small text pictures, and readable printing of values,
// for the tests, benchmarks and fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/cell.hpp"
#include "rules/cursor.hpp"
#include "rules/generator.hpp"
#include "rules/runs.hpp"

namespace tesmor {

// One character per cell: '.' is empty, 'A' to 'E' hold PA to PE. Pictures
// use these letters rather than the game's own symbols, so that a test of the
// board text does not read its expectation through the code it tests.
inline Cell cellOf(char letter) {
  if (letter == '.') return Null{};
  if (letter < 'A' || letter > 'E') {
    throw std::invalid_argument(std::string("no cell is drawn as '") + letter +
                                "'");
  }
  return Box{static_cast<Panel>(letter - 'A')};
}

inline char letterOf(Cell cell) {
  const std::optional<Panel> panel = cell.panel();
  return panel ? static_cast<char>('A' + static_cast<int>(*panel)) : '.';
}

// A column or a row spelled cell by cell: a column bottom cell first, a row
// leftmost cell first.
inline Cells cells(std::string_view letters) {
  Cells out;
  for (char letter : letters) out.push_back(cellOf(letter));
  return out;
}

// A column of the board spelled bottom cell first; the cells above the
// spelled ones are empty.
inline Column columnOf(std::string_view lettersBottomFirst) {
  if (lettersBottomFirst.size() > cellsPerColumn) {
    throw std::invalid_argument("column taller than the board");
  }
  Column out{};
  for (std::size_t h = 0; h < lettersBottomFirst.size(); ++h) {
    out[h] = cellOf(lettersBottomFirst[h]);
  }
  return out;
}

inline std::string spell(std::span<const Cell> line) {
  std::string out;
  for (const Cell cell : line) out += letterOf(cell);
  return out;
}

// Rows of six cells as the game draws them, top row first and bottom row
// last; the picture stands on the bottom of the board and empty rows fill it
// up to the full height.
inline Board board(std::initializer_list<std::string_view> rowsTopFirst) {
  if (rowsTopFirst.size() > cellsPerColumn) {
    throw std::invalid_argument("picture taller than the board");
  }
  Board out{};
  std::size_t h = rowsTopFirst.size();
  for (const std::string_view row : rowsTopFirst) {
    --h;
    if (row.size() != columnCount) {
      throw std::invalid_argument("picture row \"" + std::string(row) +
                                  "\" is not six cells");
    }
    for (std::size_t x = 0; x < columnCount; ++x) out[x][h] = cellOf(row[x]);
  }
  return out;
}

// The board drawn top row first, one line per row.
inline std::string picture(const Board& board) {
  std::string out;
  for (std::size_t h = cellsPerColumn; h-- > 0;) {
    out += spell(boardRow(board, h));
    out += '\n';
  }
  return out;
}

// Printers that googletest finds by argument-dependent lookup.
inline void PrintTo(Panel panel, std::ostream* os) {
  *os << 'P' << static_cast<char>('A' + static_cast<int>(panel));
}
inline void PrintTo(Cell cell, std::ostream* os) { *os << letterOf(cell); }
inline void PrintTo(const Board& shown, std::ostream* os) {
  *os << '\n' << picture(shown);
}
inline void PrintTo(const Position& position, std::ostream* os) {
  *os << '(' << position.column << ',' << position.height << ')';
}
inline void PrintTo(const IndexedCell& indexed, std::ostream* os) {
  *os << indexed.index << ':' << letterOf(indexed.cell);
}
inline void PrintTo(const CursorPosition& cursor, std::ostream* os) {
  *os << "cursor(" << cursor.x << ',' << cursor.y << ')';
}
inline void PrintTo(const Generator& generator, std::ostream* os) {
  *os << "Generator(" << generator.s1 << ',' << generator.s2 << ')';
}
inline void PrintTo(const Draw& draw, std::ostream* os) {
  *os << draw.value << " then ";
  PrintTo(draw.next, os);
}

}  // namespace tesmor
