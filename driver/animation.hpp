// The timed sequences: panels falling, and runs vanishing in chained passes.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "driver/console.hpp"
#include "rules/cell.hpp"

namespace tesmor {

inline constexpr std::chrono::microseconds fallFirstDelay{200000};
inline constexpr std::chrono::microseconds fallStepDelay{100000};
inline constexpr std::chrono::microseconds vanishDelay{300000};

// Every column's fall step at once.
Board boardStep(std::int64_t height, const Board& board);

// Writes each board a step changes, pausing after each; returns the settled
// board. Writes nothing for a settled board.
Board settleBoard(Console& console, std::int64_t height, Board board);
// As settleBoard, but first shows the board it was given.
Board animateFall(Console& console, std::int64_t height, const Board& board);

struct Chain {
  Board board;                       // settled, without runs
  std::vector<std::int64_t> points;  // one entry per pass, first pass first
};

// Passes until one finds no run: each announces its points, shows the
// emptied board, pauses, and lets the panels settle.
Chain resolveChain(Console& console, std::int64_t height, Board board);

}  // namespace tesmor
