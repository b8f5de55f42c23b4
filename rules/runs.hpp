// Runs of equal panels, the scores built on them, and the cells they cover.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/cell.hpp"

namespace tesmor {

struct IndexedCell {
  std::int64_t index;  // place in its line, from 0
  Cell cell;
  friend bool operator==(const IndexedCell&, const IndexedCell&) = default;
};
using Run = std::vector<IndexedCell>;
// A column read bottom up, or a row read left to right.
using Line = std::vector<Cell>;

// Compares the cells only; the indices play no part.
bool sameCell(const IndexedCell& a, const IndexedCell& b);
// `run` must not be empty.
bool isMatchRun(const Run& run);
// The maximal stretches of at least 3 equal panels, in line order.
std::vector<Run> matchRuns(std::span<const Cell> line);
std::vector<std::int64_t> runIndices(const std::vector<Run>& runs);
std::int64_t runPoints(std::int64_t length);
std::vector<std::int64_t> runLengths(const std::vector<Line>& lines);
// Number of matched runs times the sum of their points, columns and rows alike.
std::int64_t boardScore(const Board& board);
std::int64_t chainScore(std::int64_t pass, std::int64_t points);
// Pass k weighs k * k times its points; passes count from 1.
std::int64_t chainTotal(std::span<const std::int64_t> points);

// Positions (x, heights[i]) of the matched cells of each row, as far as both
// sequences reach.
std::vector<Position> rowMatchCells(const std::vector<Line>& rows,
                                    std::span<const std::int64_t> heights);
// Vertical matched cells by column, then horizontal ones by row; a cell in
// both kinds of run is listed twice.
std::vector<Position> columnMatchCells(const Board& board);
std::int64_t passPoints(const Board& board);
// Positions that name no cell match nothing.
Board clearMatches(const Board& board, std::span<const Position> positions);

}  // namespace tesmor
