// Finding matched runs, scoring them, and emptying the cells they cover.
#include "rules/runs.hpp"

#include <algorithm>

namespace tesmor {

namespace {

// Lines are scanned with forEachMatchedStretch and each run goes to a callback, so scoring,
// listing and clearing share one notion of a matched run. For a board, forEachBoardRun feeds the
// score directly, while forEachRunCell expands the same runs into positions, kept as an ordered
// list or merged into a CellSet. Clearing takes such a set and empties a copy, so the board that
// was searched stays intact.
constexpr auto minimumRun = static_cast<std::int64_t>(minimumRunLength);

// Wrapping signed arithmetic: the sums are defined modulo 2^64.
std::int64_t wrapAdd(std::int64_t a, std::int64_t b) {
  // Unsigned addition wraps by definition, whereas signed overflow would be undefined behaviour.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) +
                                   static_cast<std::uint64_t>(b));
}
std::int64_t wrapMultiply(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) *
                                   static_cast<std::uint64_t>(b));
}

// Calls found(position of the run's first cell, length, vertical) for every
// matched run of the board: the columns left to right, each bottom up, then
// the rows bottom up, each left to right.
template <typename Found>
void forEachBoardRun(const Board& board, Found found) {
  for (std::size_t x = 0; x < columnCount; ++x) {
    forEachMatchedStretch(
        board[x], [&](Stretch run) { found(x, run.start, run.length, true); });
  }
  for (std::size_t h = 0; h < cellsPerColumn; ++h) {
    forEachMatchedStretch(
        columnCount, [&](std::size_t x) { return board[x][h]; },
        [&](Stretch run) { found(run.start, h, run.length, false); });
  }
}

// Calls found(position) for every cell of every matched run, run by run in the
// order above; a cell in two runs is found twice.
template <typename Found>
void forEachRunCell(const Board& board, Found found) {
  forEachBoardRun(board, [&](std::size_t x, std::size_t h, std::size_t length,
                             bool vertical) {
    for (std::size_t i = 0; i < length; ++i) {
      // Only one coordinate advances: from column 2, height 4, a vertical run of three covers
      // heights 4 to 6, a horizontal one columns 2 to 4.
      found(Position{static_cast<std::int64_t>(vertical ? x : x + i),
                     static_cast<std::int64_t>(vertical ? h + i : h)});
    }
  });
}

}  // namespace

bool sameCell(const IndexedCell& a, const IndexedCell& b) {
  return a.cell == b.cell;
}

bool isMatchRun(const Run& run) {
  // front() needs a first cell. Only that cell is examined, so the caller must already have
  // grouped equal cells.
  return formsRun(run.front().cell, run.size());
}

std::vector<Run> matchRuns(std::span<const Cell> line) {
  std::vector<Run> matched;
  forEachMatchedStretch(line, [&](Stretch stretch) {
    Run run;
    run.reserve(stretch.length);
    for (std::size_t i = stretch.start; i < stretch.start + stretch.length;
         ++i) {
      // The index counts from the start of the line, not of the run: a run starting at cell 2
      // holds 2, 3, 4.
      run.push_back({static_cast<std::int64_t>(i), line[i]});
    }
    matched.push_back(std::move(run));
  });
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
  // Each cell beyond the minimum adds two points: lengths 3, 4 and 5 give 1, 3 and 5.
  return wrapAdd(wrapMultiply(2, wrapAdd(length, -minimumRun)), 1);
}

std::vector<std::int64_t> runLengths(std::span<const Cells> lines) {
  std::vector<std::int64_t> lengths;
  for (const Cells& line : lines) {
    // Each line is searched alone, so equal cells at the end of one and the start of the next
    // never join.
    forEachMatchedStretch(line, [&](Stretch run) {
      lengths.push_back(static_cast<std::int64_t>(run.length));
    });
  }
  return lengths;
}

std::int64_t boardScore(const Board& board) {
  std::int64_t count = 0;
  std::int64_t sum = 0;
  forEachBoardRun(
      board, [&](std::size_t, std::size_t, std::size_t length, bool) {
        // A cell where a column run and a row run cross counts towards both lengths.
        ++count;
        sum = wrapAdd(sum, runPoints(static_cast<std::int64_t>(length)));
      });
  // Runs of 3 and 5 score 2 * (1 + 5) = 12; a board without runs scores 0.
  return wrapMultiply(count, sum);
}

std::int64_t chainScore(std::int64_t pass, std::int64_t points) {
  return wrapMultiply(pass, wrapMultiply(pass, points));
}

std::int64_t chainTotal(std::span<const std::int64_t> points) {
  std::int64_t total = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // The index starts at 0 but passes at 1: points 3 and 12 give 1 * 3 + 4 * 12 = 51.
    total =
        wrapAdd(total, chainScore(static_cast<std::int64_t>(k) + 1, points[k]));
  }
  return total;
}

std::vector<Position> rowMatchCells(std::span<const Cells> rows,
                                    std::span<const std::int64_t> heights) {
  std::vector<Position> positions;
  // Surplus rows or heights are ignored, which keeps heights[i] within bounds.
  const std::size_t count = std::min(rows.size(), heights.size());
  for (std::size_t i = 0; i < count; ++i) {
    forEachMatchedStretch(rows[i], [&](Stretch run) {
      for (std::size_t x = run.start; x < run.start + run.length; ++x) {
        positions.push_back({static_cast<std::int64_t>(x), heights[i]});
      }
    });
  }
  return positions;
}

std::vector<Position> columnMatchCells(const Board& board) {
  std::vector<Position> positions;
  forEachRunCell(board, [&](Position p) { positions.push_back(p); });
  return positions;
}

std::int64_t passPoints(const Board& board) { return boardScore(board); }

Board clearMatches(const Board& board, std::span<const Position> positions) {
  CellSet listed;
  // The set absorbs repeated positions, so a list from columnMatchCells can be passed as it is.
  for (const Position& p : positions) listed.add(p);
  return clearCells(board, listed);
}

CellSet matchedCells(const Board& board) {
  CellSet matched;
  // All runs are gathered before anything is emptied; clearing during the search could break up a
  // run that crosses an earlier one.
  forEachRunCell(board, [&](Position p) { matched.add(p); });
  return matched;
}

Board clearCells(const Board& board, CellSet cells) {
  Board cleared = board;
  for (std::size_t x = 0; x < columnCount; ++x) {
    for (std::size_t h = 0; h < cellsPerColumn; ++h) {
      // Emptied cells stay in place as Null; nothing above them moves down here.
      if (cells.contains(x, h)) cleared[x][h] = Null{};
    }
  }
  return cleared;
}

}  // namespace tesmor
