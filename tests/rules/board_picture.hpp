// Boards and columns from text pictures, and readable printing of values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "rules/cell.hpp"
#include "rules/cursor.hpp"
#include "rules/generator.hpp"
#include "rules/runs.hpp"

namespace tesmor {

// One character per cell: '.' is empty, 'A' to 'E' hold PA to PE.
inline Cell cellOf(char letter) {
  if (letter == '.') return Null{};
  if (letter < 'A' || letter > 'E') {
    throw std::invalid_argument(std::string("no cell is drawn as '") + letter +
                                "'");
  }
  return Box{static_cast<Panel>(letter - 'A')};
}

inline char letterOf(const Cell& cell) {
  if (const Box* box = std::get_if<Box>(&cell)) {
    return static_cast<char>('A' + static_cast<int>(box->panel));
  }
  return '.';
}

// A column or a row spelled cell by cell: a column bottom cell first, a row
// leftmost cell first.
inline Column cells(std::string_view letters) {
  Column out;
  for (char letter : letters) out.push_back(cellOf(letter));
  return out;
}

inline std::string spell(const std::vector<Cell>& line) {
  std::string out;
  for (const Cell& cell : line) out += letterOf(cell);
  return out;
}

// Rows as the game draws them, top row first; the picture stands on the bottom
// of the board and empty rows fill it up to `height`.
inline Board board(std::initializer_list<std::string_view> rowsTopFirst,
                   std::int64_t height = boardHeight) {
  const auto drawn = static_cast<std::int64_t>(rowsTopFirst.size());
  if (drawn > height) throw std::invalid_argument("picture taller than board");
  const std::size_t width = drawn == 0 ? static_cast<std::size_t>(boardWidth)
                                       : rowsTopFirst.begin()->size();
  Board out(width, Column(static_cast<std::size_t>(height), Null{}));
  std::int64_t h = drawn - 1;
  for (std::string_view row : rowsTopFirst) {
    if (row.size() != width) {
      throw std::invalid_argument("picture rows differ in width");
    }
    for (std::size_t x = 0; x < width; ++x) {
      out[x][static_cast<std::size_t>(h)] = cellOf(row[x]);
    }
    --h;
  }
  return out;
}

// The board drawn top row first, one line per row; a blank marks a cell that
// a short column lacks, so a shape fault shows in the picture too.
inline std::string picture(const Board& board) {
  std::size_t height = 0;
  for (const Column& column : board) height = std::max(height, column.size());
  std::string out;
  for (std::size_t h = height; h-- > 0;) {
    for (const Column& column : board) {
      out += h < column.size() ? letterOf(column[h]) : ' ';
    }
    out += '\n';
  }
  return out;
}

// Printers that googletest finds by argument-dependent lookup.
inline void PrintTo(Panel panel, std::ostream* os) {
  *os << 'P' << static_cast<char>('A' + static_cast<int>(panel));
}
inline void PrintTo(Null, std::ostream* os) { *os << '.'; }
inline void PrintTo(const Box& box, std::ostream* os) {
  *os << letterOf(Cell{box});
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
