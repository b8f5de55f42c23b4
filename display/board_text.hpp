// The plain text of cells, rows and boards: three characters a cell.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "rules/cell.hpp"

namespace tesmor {

// Each text comes in two forms: one appended to `out`, so that the game builds
// every line in one reused buffer, and one that returns it.

inline constexpr std::size_t cellWidth = 3;
// Ten lines of six cells, each ended by a line feed.
inline constexpr std::size_t boardLineLength = cellWidth * columnCount + 1;
inline constexpr std::size_t boardTextLength = boardLineLength * cellsPerColumn;

char cellSymbol(Cell cell);
// A blank, the symbol, a blank.
std::string cellText(Cell cell);
void rowText(std::string& out, std::span<const Cell> row);
std::string rowText(std::span<const Cell> row);
// The rows from the top down, each ended by a line feed; trailing blanks kept.
void boardText(std::string& out, const Board& board);
std::string boardText(const Board& board);

}  // namespace tesmor
