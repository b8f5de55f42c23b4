// The timed sequences: panels falling, and runs vanishing in chained passes.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "driver/screen.hpp"
#include "rules/cell.hpp"
#include "rules/fall.hpp"

namespace tesmor {

inline constexpr std::chrono::microseconds fallFirstDelay{200000};
inline constexpr std::chrono::microseconds fallStepDelay{100000};
inline constexpr std::chrono::microseconds vanishDelay{300000};

// Every pass empties at least three of the board's cells and falling only
// moves panels down, so no chain has more passes than this.
inline constexpr std::size_t maxChainPasses = columnCount * cellsPerColumn / 3;

// Writes each board a step changes, pausing after each; returns the settled
// board. Writes nothing for a settled board.
Board settleBoard(Screen& screen, Board board);
// As settleBoard, but first shows the board it was given.
Board animateFall(Screen& screen, const Board& board);

// The points of a chain's passes, first pass first, held in place.
class ChainPoints {
 public:
  using value_type = std::int64_t;
  using const_iterator = const std::int64_t*;

  // Throws Failure past maxChainPasses, which no board reaches.
  void push_back(std::int64_t points);

  const_iterator begin() const { return points_.data(); }
  const_iterator end() const { return points_.data() + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  operator std::span<const std::int64_t>() const { return {begin(), end()}; }

 private:
  std::array<std::int64_t, maxChainPasses> points_{};
  std::size_t count_ = 0;
};

struct Chain {
  Board board;  // settled, without runs
  ChainPoints points;
};

// Passes until one finds no run: each announces its points, shows the
// emptied board, pauses, and lets the panels settle.
Chain resolveChain(Screen& screen, Board board);

}  // namespace tesmor
