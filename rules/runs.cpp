// Finding matched runs, scoring them, and emptying the cells they cover.
#include "rules/runs.hpp"

#include <algorithm>

namespace tesmor {

namespace {

constexpr std::int64_t minimumRun = 3;

// Wrapping signed arithmetic: the sums are defined modulo 2^64.
std::int64_t wrapAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) +
                                   static_cast<std::uint64_t>(b));
}
std::int64_t wrapMultiply(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) *
                                   static_cast<std::uint64_t>(b));
}

// A stretch of `length` equal cells like `cell` is a matched run.
bool matches(const Cell& cell, std::size_t length) {
  return std::holds_alternative<Box>(cell) &&
         static_cast<std::int64_t>(length) >= minimumRun;
}

}  // namespace

bool sameCell(const IndexedCell& a, const IndexedCell& b) {
  return a.cell == b.cell;
}

bool isMatchRun(const Run& run) {
  return matches(run.front().cell, run.size());
}

std::vector<Run> matchRuns(std::span<const Cell> line) {
  std::vector<Run> matched;
  // Only the stretches that match are built as runs; the rest are skipped.
  for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
    const IndexedCell first{static_cast<std::int64_t>(start), line[start]};
    end = start + 1;
    while (end < line.size() &&
           sameCell(first, {static_cast<std::int64_t>(end), line[end]})) {
      ++end;
    }
    if (!matches(first.cell, end - start)) continue;
    Run run;
    run.reserve(end - start);
    for (std::size_t i = start; i < end; ++i) {
      run.push_back({static_cast<std::int64_t>(i), line[i]});
    }
    matched.push_back(std::move(run));
  }
  return matched;
}

std::vector<std::int64_t> runIndices(const std::vector<Run>& runs) {
  std::vector<std::int64_t> indices;
  for (const Run& run : runs) {
    for (const IndexedCell& pair : run) indices.push_back(pair.index);
  }
  return indices;
}

std::int64_t runPoints(std::int64_t length) {
  if (length < minimumRun) return 0;
  return wrapAdd(wrapMultiply(2, wrapAdd(length, -minimumRun)), 1);
}

std::vector<std::int64_t> runLengths(const std::vector<Line>& lines) {
  std::vector<std::int64_t> lengths;
  for (const Line& line : lines) {
    for (const Run& run : matchRuns(line)) {
      lengths.push_back(static_cast<std::int64_t>(run.size()));
    }
  }
  return lengths;
}

std::int64_t boardScore(const Board& board) {
  // A board is already its columns read bottom up.
  std::vector<std::int64_t> lengths = runLengths(board);
  std::vector<std::int64_t> rowLengths = runLengths(boardRows(board));
  lengths.insert(lengths.end(), rowLengths.begin(), rowLengths.end());
  std::int64_t sum = 0;
  for (std::int64_t length : lengths) sum = wrapAdd(sum, runPoints(length));
  return wrapMultiply(static_cast<std::int64_t>(lengths.size()), sum);
}

std::int64_t chainScore(std::int64_t pass, std::int64_t points) {
  return wrapMultiply(pass, wrapMultiply(pass, points));
}

std::int64_t chainTotal(std::span<const std::int64_t> points) {
  std::int64_t total = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    total =
        wrapAdd(total, chainScore(static_cast<std::int64_t>(k) + 1, points[k]));
  }
  return total;
}

std::vector<Position> rowMatchCells(const std::vector<Line>& rows,
                                    std::span<const std::int64_t> heights) {
  std::vector<Position> positions;
  const std::size_t count = std::min(rows.size(), heights.size());
  for (std::size_t i = 0; i < count; ++i) {
    for (std::int64_t x : runIndices(matchRuns(rows[i]))) {
      positions.push_back({x, heights[i]});
    }
  }
  return positions;
}

std::vector<Position> columnMatchCells(const Board& board) {
  std::vector<Position> positions;
  for (std::size_t i = 0; i < board.size(); ++i) {
    for (std::int64_t h : runIndices(matchRuns(board[i]))) {
      positions.push_back({static_cast<std::int64_t>(i), h});
    }
  }
  const std::vector<Line> rows = boardRows(board);
  std::vector<std::int64_t> heights(rows.size());
  for (std::size_t h = 0; h < heights.size(); ++h) {
    heights[h] = static_cast<std::int64_t>(h);
  }
  std::vector<Position> across = rowMatchCells(rows, heights);
  positions.insert(positions.end(), across.begin(), across.end());
  return positions;
}

std::int64_t passPoints(const Board& board) { return boardScore(board); }

Board clearMatches(const Board& board, std::span<const Position> positions) {
  Board cleared = board;
  for (const Position& p : positions) {
    if (p.column < 0 || p.height < 0) continue;
    const auto column = static_cast<std::size_t>(p.column);
    const auto height = static_cast<std::size_t>(p.height);
    if (column < cleared.size() && height < cleared[column].size()) {
      cleared[column][height] = Null{};
    }
  }
  return cleared;
}

}  // namespace tesmor
