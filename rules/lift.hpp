// Lifting a new random row in from below.
#pragma once

#include <span>

#include "rules/cell.hpp"
#include "rules/generator.hpp"

namespace tesmor {

struct Lifted {
  Board board;
  Generator generator;
};

// One draw in 0..4 per column, leftmost first; each column drops its top cell.
Lifted liftBoard(Generator generator, const Board& board);
// The column (at least one cell) holds a panel in its top cell.
bool topOccupied(std::span<const Cell> column);

}  // namespace tesmor
