// Cursor moves within the board and the swap of the two cells under it.
#include "rules/cursor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "board_picture.hpp"
#include "rules/cell.hpp"
#include "rules/failure.hpp"

namespace tesmor {
namespace {

TEST(MoveCursor, ClampsEachCoordinateOnItsOwn) {
  constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  struct Row {
    const char* name;
    std::int64_t dx, dy, x, y;
    CursorPosition moved;
  } const rows[] = {
      {"left inside", -1, 0, 2, 5, {1, 5}},
      {"right inside", 1, 0, 2, 5, {3, 5}},
      {"up inside", 0, 1, 2, 5, {2, 6}},
      {"down inside", 0, -1, 2, 5, {2, 4}},
      // The cursor's right cell must stay on the board: 4 is the last column.
      {"right onto the last column", 1, 0, 3, 7, {4, 7}},
      {"right at the right border", 1, 0, 4, 7, {4, 7}},
      // Nothing wraps round to the other side.
      {"left at the left border", -1, 0, 0, 7, {0, 7}},
      {"up onto the top row", 0, 1, 3, 8, {3, 9}},
      {"up at the top", 0, 1, 3, 9, {3, 9}},
      {"down at the bottom", 0, -1, 3, 0, {3, 0}},
      {"no move", 0, 0, 4, 9, {4, 9}},
      // A clamped coordinate leaves the other one moving.
      {"diagonal into a corner", 1, 1, 4, 3, {4, 4}},
      {"long steps", -10, 20, 2, 2, {0, 9}},
      {"long steps the other way", 10, -20, 2, 2, {4, 0}},
      // A position off the board is pulled back even without a step.
      {"starts off the board", 0, 0, 7, -3, {4, 0}},
      // Sums past the 64-bit range are judged as if exact: no wrapping.
      {"largest step right", largest, 0, 4, 0, {4, 0}},
      {"smallest step left", smallest, 0, 0, 5, {0, 5}},
      {"largest step up", 0, largest, 2, 9, {2, 9}},
      {"smallest step down", 0, smallest, 2, 0, {2, 0}},
      {"left from the smallest column", -1, 0, smallest, 0, {0, 0}},
      {"right from the largest column", 1, 0, largest, 3, {4, 3}},
      {"down from the smallest row", 0, -1, 1, smallest, {1, 0}},
      {"up from the largest row", 0, 1, 1, largest, {1, 9}},
      {"largest and smallest steps", largest, smallest, 1, 1, {4, 0}},
      {"smallest and largest steps", smallest, largest, 1, 1, {0, 9}},
      // Opposite signs cannot overflow: these sums are -1 and must not be
      // taken for overflows past the far border.
      {"smallest step, largest column", smallest, 0, largest, 2, {0, 2}},
      {"largest step, smallest row", 0, largest, 3, smallest, {3, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(moveCursor(row.dx, row.dy, row.x, row.y), row.moved);
  }
}

// A swap at (x, y) exchanges columns x and x + 1 of row y and returns a new board. Panels and
// empty cells are treated alike, and neither falling nor clearing follows.
TEST(SwapCells, ExchangesTheTwoCellsUnderTheCursor) {
  // The last string is row 0 and the first is row 9. The top and bottom rows differ only in their
  // last cell, A against B, so a swap that counts rows from the wrong end gives another picture.
  const Board before = board({
      "ABCDEA",
      "......",
      "......",
      "......",
      "......",
      "......",
      "......",
      ".B....",
      "CA..D.",
      "ABCDEB",
  });
  struct Row {
    const char* name;
    std::int64_t x, y;
    // The whole board is spelled out, so a change outside the two cells fails too. At (4, 0) the
    // bottom row's E and B trade places and ABCDEB becomes ABCDBE.
    Board after;
  } const rows[] = {
      {"bottom left", 0, 0,
       board({
           "ABCDEA",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           ".B....",
           "CA..D.",
           "BACDEB",
       })},
      // The two rightmost columns.
      {"right border", 4, 0,
       board({
           "ABCDEA",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           ".B....",
           "CA..D.",
           "ABCDBE",
       })},
      {"top row", 2, 9,
       board({
           "ABDCEA",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           ".B....",
           "CA..D.",
           "ABCDEB",
       })},
      {"panel and empty cell", 4, 1,
       board({
           "ABCDEA",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           ".B....",
           "CA...D",
           "ABCDEB",
       })},
      {"empty cell with panel", 0, 2,
       board({
           "ABCDEA",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "B.....",
           "CA..D.",
           "ABCDEB",
       })},
      // The panel is left hanging; falling is not the swap's business.
      {"panel over a gap", 1, 2,
       board({
           "ABCDEA",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "..B...",
           "CA..D.",
           "ABCDEB",
       })},
      {"two empty cells", 2, 5, before},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row starts from the same unswapped board, so the cases do not build on each other.
    const Board copy = before;
    EXPECT_EQ(picture(swapCells(copy, row.x, row.y)), picture(row.after));
    // The board handed in stays as it was.
    EXPECT_EQ(copy, before);
  }
}

// Lining up equal panels does not remove them.
TEST(SwapCells, LeavesRunsItLinesUpInPlace) {
  const Board before = board({"AABA.."});
  // Columns 2 and 3 hold B and A. Exchanging them puts three A panels side by side in columns 0 to
  // 2, and all three must still be there.
  EXPECT_EQ(picture(swapCells(before, 2, 0)), picture(board({"AAAB.."})));
  // Equal panels swapped give the same board.
  EXPECT_EQ(swapCells(before, 0, 0), before);
}

// Unlike a move, a swap does not clamp: a column outside 0..4 or a row outside 0..9 throws.
TEST(SwapCells, RefusesACursorOffTheBoard) {
  // The low 32 bits of this value are all zero, so it too would pass for column 0 if narrowed
  // before the check.
  constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  // Every cell holds a panel and no two neighbours in a row are equal, so any swap on this board
  // shows in its picture.
  const Board full = board({
      "ABCDEA",
      "BCDEAB",
      "CDEABC",
      "DEABCD",
      "EABCDE",
      "ABCDEA",
      "BCDEAB",
      "CDEABC",
      "DEABCD",
      "EABCDE",
  });
  struct Row {
    const char* name;
    // Exactly one coordinate is out of range in each row, so the column and row checks are each
    // tested alone.
    std::int64_t x, y;
  } const rows[] = {
      // Column 5 has no neighbour on its right, at the bottom or the top.
      {"last column", 5, 0},
      {"last column, top row", 5, 9},
      {"past the last column", 6, 0},
      {"left of the board", -1, 0},
      {"above the top", 0, 10},
      {"above the top, last cursor column", 4, 10},
      {"below the bottom", 0, -1},
      // A check after narrowing to 32 bits would take these for column 0.
      {"column wraps 32 bits", std::int64_t{1} << 32, 0},
      {"row wraps 32 bits", 0, std::int64_t{1} << 32},
      {"smallest column", smallest, 0},
      {"largest row", 0, largest},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Returning a board or throwing an unrelated type both fail here. The message is not compared.
    EXPECT_THROW(swapCells(full, row.x, row.y), Failure);
  }
  // The corners just inside still swap.
  EXPECT_EQ(picture(swapCells(full, 4, 9)), picture(board({
                                                "ABCDAE",
                                                "BCDEAB",
                                                "CDEABC",
                                                "DEABCD",
                                                "EABCDE",
                                                "ABCDEA",
                                                "BCDEAB",
                                                "CDEABC",
                                                "DEABCD",
                                                "EABCDE",
                                            })));
  // With (4, 9) above, this covers the opposite extremes of the allowed range, so a bound that is
  // one too tight fails. Here the bottom row's E and A change places.
  EXPECT_EQ(picture(swapCells(full, 0, 0)), picture(board({
                                                "ABCDEA",
                                                "BCDEAB",
                                                "CDEABC",
                                                "DEABCD",
                                                "EABCDE",
                                                "ABCDEA",
                                                "BCDEAB",
                                                "CDEABC",
                                                "DEABCD",
                                                "AEBCDE",
                                            })));
}

}  // namespace
}  // namespace tesmor
