// Tests of the cell, row and board texts.
#include "display/board_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worked_board.hpp"

namespace tesmor {
namespace {

TEST(CellTextTest, EveryCellHasItsSymbolBetweenTwoBlanks) {
  struct Row {
    const char* name;
    Cell cell;
    char symbol;
  };
  // Panels are given by kind, not by picture, so a symbol swapped in both the
  // game and the picture helper still shows here.
  const Row rows[] = {
      // An empty cell drawn as a blank would make an empty board invisible.
      {"empty", Null{}, '.'},
      // Two kinds sharing or swapping symbols (all five rows below).
      {"PA", Box{Panel::PA}, '@'},
      {"PB", Box{Panel::PB}, '&'},
      {"PC", Box{Panel::PC}, '#'},
      // The digit zero in place of the capital letter.
      {"PD", Box{Panel::PD}, 'O'},
      // An upper-case V.
      {"PE", Box{Panel::PE}, 'v'},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(cellSymbol(row.cell), row.symbol);
    EXPECT_EQ(cellText(row.cell), std::string({' ', row.symbol, ' '}));
  }
}

TEST(RowTextTest, JoinsCellTextsWithNothingBetween) {
  struct Row {
    const char* name;
    const char* picture;
    const char* text;
  };
  const Row rows[] = {
      // A stray separator or line end produced for no cells.
      {"no cells", "", ""},
      // A separator added before the first or after the last cell.
      {"one cell", "D", " O "},
      // Cells out of order, an extra blank between them, or the trailing
      // blank trimmed.
      {"board row", "ABCDE.", " @  &  #  O  v  . "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(rowText(cells(row.picture)), row.text);
  }
}

TEST(BoardTextTest, EmptyBoardIsTenEqualLinesWithTrailingBlanks) {
  const std::string line = " .  .  .  .  .  . \n";
  std::string expected;
  for (int h = 0; h < 10; ++h) expected += line;
  const std::string text = boardText(board({}));
  EXPECT_EQ(text.size(), 190u);
  EXPECT_EQ(text, expected);
}

// Catches rows written bottom first, a column read as a row, and runs drawn
// differently from other panels (column 0 holds a run).
TEST(BoardTextTest, WorkedBoardTopRowFirst) {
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
      " @  #  O  .  .  & ",  // row 1
      " @  &  #  .  O  v ",  // row 0
      "",                    // after the line feed that ends row 0
  };
  EXPECT_EQ(splitLines(boardText(workedBoard())), expected);
}

// The game builds every line in one reused buffer: an appended form that
// empties it first, or writes from its start, garbles the line.
TEST(BoardTextTest, AppendedFormsKeepWhatTheBufferHeld) {
  const std::string before = "kept\n";
  const Cells row = cells("ABCDE.");
  std::string out = before;
  rowText(out, row);
  EXPECT_EQ(out, before + rowText(row));
  out = before;
  boardText(out, workedBoard());
  EXPECT_EQ(out, before + boardText(workedBoard()));
}

}  // namespace
}  // namespace tesmor
