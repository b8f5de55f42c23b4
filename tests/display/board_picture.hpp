// Boards and rows for the display tests, drawn as text pictures like the game
// shows them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/cell.hpp"

namespace tesmor {

// One character a cell, left to right: '.' empty, '@' PA, '&' PB, '#' PC,
// 'O' PD, 'v' PE.
inline std::vector<Cell> rowPicture(std::string_view picture) {
  std::vector<Cell> row;
  row.reserve(picture.size());
  for (const char symbol : picture) {
    switch (symbol) {
      case '.':
        row.emplace_back(Null{});
        break;
      case '@':
        row.emplace_back(Box{Panel::PA});
        break;
      case '&':
        row.emplace_back(Box{Panel::PB});
        break;
      case '#':
        row.emplace_back(Box{Panel::PC});
        break;
      case 'O':
        row.emplace_back(Box{Panel::PD});
        break;
      case 'v':
        row.emplace_back(Box{Panel::PE});
        break;
      default:
        throw std::invalid_argument("no cell is drawn as '" +
                                    std::string(1, symbol) + "'");
    }
  }
  return row;
}

// Rows of a full-width board, top row first and bottom row last. The picture
// gives the bottom rows; the rows above it up to the full height are empty,
// so a picture shows only what matters.
inline Board boardPicture(std::initializer_list<std::string_view> rows) {
  const auto width = static_cast<std::size_t>(boardWidth);
  const auto height = static_cast<std::size_t>(boardHeight);
  if (rows.size() > height) throw std::invalid_argument("picture too tall");
  Board board(width, Column(height, Null{}));
  std::size_t h = rows.size();
  for (const std::string_view picture : rows) {
    --h;
    const std::vector<Cell> row = rowPicture(picture);
    if (row.size() != width) {
      throw std::invalid_argument("picture row \"" + std::string(picture) +
                                  "\" is not a board row");
    }
    for (std::size_t c = 0; c < width; ++c) board[c][h] = row[c];
  }
  return board;
}

// Three PA upwards in column 0 make its one run.
inline Board workedBoard() {
  return boardPicture({
      "@.v...",
      "@#O..&",
      "@&#.Ov",
  });
}

// The lines of a block, each ended by a line feed; the element after the
// last line feed is kept, so a block ending in one gives a last "".
inline std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != text.npos;
       start = end + 1) {
    lines.emplace_back(text.substr(start, end - start));
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace tesmor
