// Matched runs, base scores, chain weights, run positions and clearing.
#include "rules/runs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "board_picture.hpp"
#include "rules/cell.hpp"

namespace tesmor {
namespace {

// The cells of `letters` indexed from `first` on, as matchRuns hands them out.
Run run(std::int64_t first, std::string_view letters) {
  Run out;
  for (char letter : letters) out.push_back({first++, cellOf(letter)});
  return out;
}

TEST(SameCell, IgnoresIndices) {
  EXPECT_TRUE(sameCell({0, Box{Panel::PA}}, {5, Box{Panel::PA}}));
  EXPECT_TRUE(sameCell({2, Null{}}, {3, Null{}}));
  EXPECT_FALSE(sameCell({4, Box{Panel::PA}}, {4, Box{Panel::PB}}));
  EXPECT_FALSE(sameCell({4, Null{}}, {4, Box{Panel::PB}}));
}

TEST(IsMatchRun, NeedsThreePanels) {
  // A stretch of empty cells is never a run, however long.
  EXPECT_FALSE(isMatchRun(run(0, "...")));
  EXPECT_FALSE(isMatchRun(run(0, "..........")));
  EXPECT_FALSE(isMatchRun(run(3, "AA")));
  EXPECT_TRUE(isMatchRun(run(3, "AAA")));
  EXPECT_TRUE(isMatchRun(run(0, "EEEEEE")));
}

TEST(MatchRuns, FindsMaximalStretchesInLineOrder) {
  struct Row {
    const char* name;
    std::string_view line;
    std::vector<tesmor::Run> runs;
  } const rows[] = {
      {"empty line", "", {}},
      // Two equal panels are not yet a run.
      {"pair", "AA....", {}},
      {"three", "AAA...", {run(0, "AAA")}},
      // Five in a row are one run of five, not a run of three and more.
      {"five", "AAAAA.", {run(0, "AAAAA")}},
      // Empty cells between equal ones never count.
      {"empty cells", "..........", {}},
      // The run at the end of the line must still be closed and kept.
      {"run at the end", "BAAA", {run(1, "AAA")}},
      // A kind change ends a run just like a gap does.
      {"two kinds side by side", "AAABBB", {run(0, "AAA"), run(3, "BBB")}},
      {"broken by one other panel", "AAABAA", {run(0, "AAA")}},
      {"runs around gaps", "AAAA.BBB..", {run(0, "AAAA"), run(5, "BBB")}},
      // Equal kinds apart from each other form separate runs.
      {"same kind twice", "CCC.CCC", {run(0, "CCC"), run(4, "CCC")}},
      {"whole column", "DDDDDDDDDD", {run(0, "DDDDDDDDDD")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(matchRuns(cells(row.line)), row.runs);
  }
}

TEST(RunIndices, ListsRunsInOrder) {
  EXPECT_EQ(runIndices(matchRuns(cells("AAAA.BBB.."))),
            (std::vector<std::int64_t>{0, 1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(runIndices({}), std::vector<std::int64_t>{});
}

TEST(RunPoints, GrowsByTwoPerCellFromOneForThree) {
  struct Row {
    std::int64_t length;
    std::int64_t points;
  } const rows[] = {
      // Short runs are worth nothing, also when asked for a negative length.
      {-1, 0},
      {0, 0},
      {1, 0},
      {2, 0},
      // From one point for three, two more for every further cell.
      {3, 1},
      {4, 3},
      {5, 5},
      {6, 7},
      {7, 9},
      {8, 11},
      {9, 13},
      {10, 15},
      // Points wrap modulo 2^64 like every score: 2 * (largest - 3) + 1.
      {std::numeric_limits<std::int64_t>::max(), -7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    EXPECT_EQ(runPoints(row.length), row.points);
  }
}

TEST(RunLengths, FollowsLinesThenRuns) {
  const std::vector<Cells> lines = {cells("AAAA.BBB.."), cells("AAABAA"),
                                    cells(""), cells("AA")};
  EXPECT_EQ(runLengths(lines), (std::vector<std::int64_t>{4, 3, 3}));
}

TEST(BoardScore, IsRunCountTimesPointSum) {
  struct Row {
    const char* name;
    Board board;
    std::int64_t score;
  } const rows[] = {
      {"empty board", board({}), 0},
      {"only pairs",
       board({
           "A.....",
           "A.BB..",
       }),
       0},
      {"two equal and another", board({"AAB..."}), 0},
      {"one run of three",
       board({
           "A.....",
           "A.....",
           "A.....",
       }),
       1},
      {"one run of four",
       board({
           "B.....",
           "B.....",
           "B.....",
           "B.....",
       }),
       3},
      {"one run of five", board({".CCCCC"}), 5},
      // Count times sum: two runs of 3 are 4, not 2.
      {"two runs of three in two columns",
       board({
           "A.B...",
           "A.B...",
           "A.B...",
       }),
       4},
      {"runs of three and four in two columns",
       board({
           "..B...",
           "A.B...",
           "A.B...",
           "A.B...",
       }),
       8},
      {"bottom row of one kind", board({"DDDDDD"}), 7},
      {"column of one kind",
       board({
           "...E..",
           "...E..",
           "...E..",
           "...E..",
           "...E..",
           "...E..",
           "...E..",
           "...E..",
           "...E..",
           "...E..",
       }),
       15},
      // The corner cell counts in both runs.
      {"corner of three and three",
       board({
           "A.....",
           "A.....",
           "AAA...",
       }),
       4},
      // Runs of different kinds touching in one column are separate runs.
      {"three kinds stacked in a column",
       board({
           "C.....",
           "C.....",
           "C.....",
           "B.....",
           "B.....",
           "B.....",
           "A.....",
           "A.....",
           "A.....",
       }),
       9},
      {"three by three block",
       board({
           "CCC...",
           "CCC...",
           "CCC...",
       }),
       36},
      {"corner of three and six",
       board({
           "A.....",
           "A.....",
           "AAAAAA",
       }),
       16},
      {"two runs side by side in a row", board({"AAABBB"}), 4},
      {"row broken by one panel", board({"AAABAA"}), 1},
      // Rows above the bottom one and the rightmost columns count too.
      {"row run high up on the right",
       board({
           "...DDD",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
       }),
       1},
      {"every cell one kind",
       board({
           "AAAAAA",
           "AAAAAA",
           "AAAAAA",
           "AAAAAA",
           "AAAAAA",
           "AAAAAA",
           "AAAAAA",
           "AAAAAA",
           "AAAAAA",
           "AAAAAA",
       }),
       2560},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(boardScore(row.board), row.score);
    // A pass is worth the base score of the board it found its runs on.
    EXPECT_EQ(passPoints(row.board), row.score);
  }
}

TEST(ChainScore, WeighsPassBySquareOfItsNumber) {
  EXPECT_EQ(chainScore(1, 4), 4);
  EXPECT_EQ(chainScore(2, 4), 16);
  EXPECT_EQ(chainScore(3, 5), 45);
  EXPECT_EQ(chainScore(7, 0), 0);
  // Scores wrap modulo 2^64 rather than overflowing: (2^32)^2 is 2^64.
  EXPECT_EQ(chainScore(std::int64_t{1} << 32, 1), 0);
}

TEST(ChainTotal, NumbersPassesFromOne) {
  constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  struct Row {
    const char* name;
    std::vector<std::int64_t> points;
    std::int64_t total;
  } const rows[] = {
      {"no passes", {}, 0},
      // The first pass weighs 1, not 0.
      {"one pass", {4}, 4},
      {"two passes", {4, 4}, 20},
      {"three passes", {1, 3, 5}, 58},
      // Weights go with the pass number, not with the size of the points.
      {"falling points", {7, 1}, 11},
      // largest + 4 * largest wraps to largest - 4.
      {"wraps", {largest, largest}, largest - 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(chainTotal(row.points), row.total);
  }
}

TEST(ColumnMatchCells, ListsColumnsThenRows) {
  struct Row {
    const char* name;
    Board board;
    std::vector<Position> cells;
  } const rows[] = {
      {"one column run",
       board({
           "A.....",
           "A.....",
           "A.....",
       }),
       {{0, 0}, {0, 1}, {0, 2}}},
      // The corner is listed once by its column and once by its row.
      {"corner",
       board({
           "A.....",
           "A.....",
           "AAA...",
       }),
       {{0, 0}, {0, 1}, {0, 2}, {0, 0}, {1, 0}, {2, 0}}},
      {"bottom row",
       board({"BBBBBB"}),
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      // Vertical part by column then height; horizontal by height then column.
      {"three by three block",
       board({
           "CCC...",
           "CCC...",
           "CCC...",
       }),
       {{0, 0},
        {0, 1},
        {0, 2},
        {1, 0},
        {1, 1},
        {1, 2},
        {2, 0},
        {2, 1},
        {2, 2},
        {0, 0},
        {1, 0},
        {2, 0},
        {0, 1},
        {1, 1},
        {2, 1},
        {0, 2},
        {1, 2},
        {2, 2}}},
      {"no run",
       board({
           "AB....",
           "BA....",
       }),
       {}},
      // Heights and columns are the cells' own, not counted within the run.
      {"runs away from the corner",
       board({
           ".....E",
           ".....E",
           "..DDDE",
           "......",
       }),
       {{5, 1}, {5, 2}, {5, 3}, {2, 1}, {3, 1}, {4, 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(columnMatchCells(row.board), row.cells);
  }
}

TEST(RowMatchCells, PairsRowsWithHeightsAsFarAsBothGo) {
  const std::vector<Cells> rows = {cells("AAA..."), cells("BBBB.."),
                                   cells("..CCC.")};
  const std::vector<std::int64_t> two = {0, 1};
  // The third row has no height and is left out.
  EXPECT_EQ(rowMatchCells(rows, two),
            (std::vector<Position>{
                {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  // The heights given are the ones used, whatever they are.
  const std::vector<std::int64_t> odd = {7, 3, 5, 9, 11};
  EXPECT_EQ(rowMatchCells(rows, odd), (std::vector<Position>{{0, 7},
                                                             {1, 7},
                                                             {2, 7},
                                                             {0, 3},
                                                             {1, 3},
                                                             {2, 3},
                                                             {3, 3},
                                                             {2, 5},
                                                             {3, 5},
                                                             {4, 5}}));
  EXPECT_EQ(rowMatchCells(rows, {}), std::vector<Position>{});
}

TEST(ClearMatches, EmptiesListedCellsOnly) {
  const Board corner = board({
      "B.....",
      "A.....",
      "A.....",
      "AAAC..",
  });
  struct Row {
    const char* name;
    std::vector<Position> positions;
    Board cleared;
  } const rows[] = {
      {"nothing listed", {}, corner},
      // Nothing falls: the B stays hanging above the emptied cells.
      {"corner listed twice",
       {{0, 0}, {0, 1}, {0, 2}, {0, 0}, {1, 0}, {2, 0}},
       board({
           "B.....",
           "......",
           "......",
           "...C..",
       })},
      // The order of the entries makes no difference.
      {"listed backwards",
       {{2, 0}, {1, 0}, {0, 0}, {0, 2}, {0, 1}, {0, 0}},
       board({
           "B.....",
           "......",
           "......",
           "...C..",
       })},
      {"already empty cell", {{4, 0}, {5, 9}}, corner},
      // Entries naming no cell must not wrap onto a real one.
      {"outside the board",
       {{6, 0},
        {0, 10},
        {-1, 3},
        {0, -1},
        {std::numeric_limits<std::int64_t>::min(), 0},
        {0, std::numeric_limits<std::int64_t>::max()}},
       corner},
      {"top and right edges",
       {{0, 3}, {3, 0}},
       board({
           "......",
           "A.....",
           "A.....",
           "AAA...",
       })},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(picture(clearMatches(corner, row.positions)),
              picture(row.cleared));
  }
}

TEST(ClearMatches, EmptiesEveryRunCellOfItsOwnList) {
  const Board block = board({
      "CCCA..",
      "CCCAB.",
      "CCCABB",
  });
  const Board cleared = clearMatches(block, columnMatchCells(block));
  EXPECT_EQ(picture(cleared), picture(board({
                                  "......",
                                  "....B.",
                                  "....BB",
                              })));
  // Nothing is left to match.
  EXPECT_EQ(columnMatchCells(cleared), std::vector<Position>{});
  EXPECT_EQ(passPoints(cleared), 0);
}

TEST(MatchedCells, MarksAndClearsTheListedRunCells) {
  const Board boards[] = {
      board({}),
      board({
          "AB....",
          "BA....",
      }),
      board({
          "A.....",
          "A.....",
          "AAA...",
      }),
      board({
          "CCCA..",
          "CCCAB.",
          "CCCABB",
      }),
      // Runs in the top row and the rightmost column reach the last bits.
      board({
          "...DDD",
          ".....E",
          ".....E",
          ".....E",
          "......",
          "......",
          "......",
          "......",
          "......",
          "......",
      }),
      board({
          "AAAAAA",
          "AAAAAA",
          "AAAAAA",
          "AAAAAA",
          "AAAAAA",
          "AAAAAA",
          "AAAAAA",
          "AAAAAA",
          "AAAAAA",
          "AAAAAA",
      }),
  };
  for (const Board& shown : boards) {
    SCOPED_TRACE(picture(shown));
    const CellSet matched = matchedCells(shown);
    const std::vector<Position> listed = columnMatchCells(shown);
    for (std::int64_t x = 0; x < boardWidth; ++x) {
      for (std::int64_t h = 0; h < boardHeight; ++h) {
        EXPECT_EQ(matched.contains(static_cast<std::size_t>(x),
                                   static_cast<std::size_t>(h)),
                  std::ranges::find(listed, Position{x, h}) != listed.end())
            << "at (" << x << ',' << h << ')';
      }
    }
    EXPECT_EQ(matched.empty(), listed.empty());
    EXPECT_EQ(picture(clearCells(shown, matched)),
              picture(clearMatches(shown, listed)));
  }
}

}  // namespace
}  // namespace tesmor
