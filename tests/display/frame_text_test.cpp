// Tests of the frame texts: the score lines and the board with the cursor.
#include "display/frame_text.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "display/board_text.hpp"
#include "rules/failure.hpp"
#include "worked_board.hpp"

namespace tesmor {
namespace {

constexpr std::int64_t intMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t intMax = std::numeric_limits<std::int64_t>::max();

// Catches a score line with a colon or lost sign, a label on the base score,
// a cursor on the wrong row or column, and a missing final line feed.
TEST(FrameTextTest, WorkedFrameLineByLine) {
  const Board board = workedBoard();
  EXPECT_EQ(scoreLine(12), "score 12");
  EXPECT_EQ(boardScoreLine(board), "1");
  const std::string empty = " .  .  .  .  .  . ";
  const std::vector<std::string> expected = {
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      " @  .  v  .  .  . ",  // row 2
      " @  # [O...] .  & ",  // row 1: PD and an empty cell under the cursor
      " @  &  #  .  O  v ",  // row 0
      "",                    // after the line feed that ends row 0
  };
  EXPECT_EQ(splitLines(cursorBoardText(board, 2, 1)), expected);
}

// The game builds every line in one reused buffer. A prefix of odd length
// also shows a cursor placed from the buffer's start instead of the board's.
TEST(FrameTextTest, AppendedFormsKeepWhatTheBufferHeld) {
  const std::string before = "kept\n";
  const Board board = workedBoard();
  const Cells row = cells("ABCDE.");
  const std::span<const Cell> all = row;
  std::string out = before;
  cursorRowText(out, all.first(2), all.subspan(2));
  EXPECT_EQ(out, before + cursorRowText(all.first(2), all.subspan(2)));
  out = before;
  cursorBoardText(out, board, 2, 1);
  EXPECT_EQ(out, before + cursorBoardText(board, 2, 1));
  out = before;
  scoreLine(out, -12);
  EXPECT_EQ(out, before + scoreLine(-12));
  out = before;
  boardScoreLine(out, board);
  EXPECT_EQ(out, before + boardScoreLine(board));
}

TEST(CursorRowTextTest, CursorTakesTheBlanksAroundItsSymbols) {
  struct Row {
    const char* name;
    const char* picture;
    std::size_t x;
    const char* text;
  };
  const Row rows[] = {
      // A blank kept before "[" at the left edge, shifting the row.
      {"left edge", "......", 0, "[....] .  .  .  . "},
      // A blank left after "]" at the right edge, making the row too long.
      {"right edge", "......", 4, " .  .  .  . [....]"},
      // The two symbols swapped, or blanks kept between them.
      {"two panels", "AC....", 0, "[@..#] .  .  .  . "},
      // An empty right cell drawn as a blank instead of its dot.
      {"panel over empty", ".E....", 1, " . [v...] .  .  . "},
      // An empty left cell drawn as a blank instead of its dot.
      {"empty under panel", "...B..", 2, " .  . [...&] .  . "},
      // Cells after the cursor dropped or shifted by a column.
      {"cells either side", "ABCDE.", 2, " @  & [#..O] v  . "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Cells line = cells(row.picture);
    const std::span<const Cell> all = line;
    EXPECT_EQ(cursorRowText(all.first(row.x), all.subspan(row.x)), row.text);
  }
}

TEST(CursorRowTextTest, FewerThanTwoCellsFromTheCursorFail) {
  const Cells line = cells("ABCDE.");
  const std::span<const Cell> all = line;
  // Reading the right half past the end of the row.
  EXPECT_THROW(cursorRowText(all.first(5), all.subspan(5)), Failure);
  // Reading both halves past the end of the row.
  EXPECT_THROW(cursorRowText(all, all.subspan(6)), Failure);
}

class CursorBoardTextTest : public ::testing::Test {
 protected:
  // Distinct top and bottom rows, so a cursor drawn one row off shows.
  const Board edgeRows = board({
      "E....B",
      "......",
      "......",
      "......",
      "......",
      "......",
      "......",
      "......",
      "B.....",
      "A..D.C",
  });
};

TEST_F(CursorBoardTextTest, OnlyTheCursorRowDiffersFromTheBoardText) {
  struct Row {
    const char* name;
    std::int64_t x;
    std::int64_t y;
    std::size_t line;  // from 0 at the top
    const char* text;
  };
  const Row rows[] = {
      // The rows counted from the top instead of the bottom.
      {"top row", 0, 9, 0, "[v...] .  .  .  & "},
      {"bottom row", 4, 0, 9, " @  .  .  O [...#]"},
      // Off by one row when the cursor leaves the edges.
      {"second row", 1, 1, 8, " & [....] .  .  . "},
      // A negative column read as a huge one, or the cursor dropped.
      {"left of the board", -1, 9, 0, "[v...] .  .  .  & "},
      // A negative row read as a huge one, or the cursor dropped.
      {"below the board", 3, -2, 9, " @  .  . [O...] # "},
      {"far below and left", intMin, intMin, 9, "[@...] .  O  .  # "},
  };
  const std::vector<std::string> plain = splitLines(boardText(edgeRows));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> expected = plain;
    expected[row.line] = row.text;
    EXPECT_EQ(splitLines(cursorBoardText(edgeRows, row.x, row.y)), expected);
  }
}

TEST_F(CursorBoardTextTest, CursorBeyondTheFarSidesFails) {
  struct Row {
    const char* name;
    std::int64_t x;
    std::int64_t y;
  };
  const Row rows[] = {
      // The right half drawn past the last column.
      {"one column too far right", 5, 0},
      // Both halves past the last column.
      {"past the last column", 6, 0},
      // A row above the top read or made up.
      {"one row too high", 0, 10},
      // A bounds check that wraps or narrows the number.
      {"largest column", intMax, 0},
      {"largest row", 0, intMax},
      // A check of one side skipped once the other has been clamped.
      {"too far right and below", 5, -1},
      {"too high and left", -1, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THROW(cursorBoardText(edgeRows, row.x, row.y), Failure);
  }
}

TEST_F(CursorBoardTextTest, DefaultBoardHasAllTenRows) {
  // A board made without a picture is ten empty rows, so a cursor below it
  // stands in the bottom one rather than failing.
  const std::vector<std::string> lines =
      splitLines(cursorBoardText(Board{}, 0, -1));
  ASSERT_EQ(lines.size(), 11u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(lines[i], " .  .  .  .  .  . ") << "line " << i;
  }
  EXPECT_EQ(lines[9], "[....] .  .  .  . ");
  EXPECT_EQ(lines[10], "");
}

TEST(ScoreLineTest, NumbersInDecimalOverTheWholeRange) {
  struct Row {
    const char* name;
    std::int64_t score;
    const char* text;
  };
  const Row rows[] = {
      // Zero written as nothing.
      {"zero", 0, "score 0"},
      // Digits out of order, or a fill to a width.
      {"two digits", 16, "score 16"},
      // The sign lost or written as a blank.
      {"negative", -3, "score -3"},
      // The magnitude of the smallest Int overflowing when negated.
      {"smallest", intMin, "score -9223372036854775808"},
      // A narrower integer type on the way.
      {"largest", intMax, "score 9223372036854775807"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(scoreLine(row.score), row.text);
  }
}

TEST(BoardScoreLineTest, BoardWithoutRunsScoresZero) {
  // Two equal panels side by side are no run; only the number is written.
  EXPECT_EQ(boardScoreLine(board({"AA.BB.", "CC.DD."})), "0");
}

}  // namespace
}  // namespace tesmor
