// The display tests' worked board, and a block of text cut into its lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board_picture.hpp"

namespace tesmor {

// Three PA upwards in column 0 make its one run.
inline Board workedBoard() {
  return board({
      "A.E...",
      "ACD..B",
      "ABC.DE",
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
