// The plain text of cells, rows and boards: three characters a cell.
#pragma once

#include <span>
#include <string>

#include "rules/cell.hpp"

namespace tesmor {

char cellSymbol(const Cell& cell);
// A blank, the symbol, a blank.
std::string cellText(const Cell& cell);
std::string rowText(std::span<const Cell> row);
// The rows from the top down, each ended by a line feed; trailing blanks kept.
std::string boardText(const Board& board);

}  // namespace tesmor
