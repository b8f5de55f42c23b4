// One fall step of a column: each gap below a panel closes by one cell.
#include "rules/fall.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "board_picture.hpp"
#include "rules/cell.hpp"

namespace tesmor {
namespace {

// Columns below are spelled bottom cell first.
TEST(FallStep, ClosesEveryGapByOneCell) {
  struct Row {
    const char* name;
    std::string_view column;
    std::int64_t height;
    std::string_view fallen;
  } const rows[] = {
      // C sits above two separate gaps and falls two cells in one step;
      // B above the gap of two falls one.
      {"two gaps, first step", "A..B.C", 6, "A.BC.."},
      {"two gaps, second step", "A.BC..", 6, "ABC..."},
      // A settled column keeps its top gap: it loses a cell and gets it back.
      {"settled", "ABC...", 6, "ABC..."},
      // A gap at the very bottom shrinks like any other.
      {"gap at the bottom", "..AA.B", 6, ".AAB.."},
      {"gap at the bottom below one panel", "..A...", 6, ".A...."},
      // Equal panels keep falling as two, in their order.
      {"equal panels", "A.A...", 6, "AA...."},
      {"full height, two gaps", "A..B.C....", 10, "A.BC......"},
      {"four gaps", ".A.B.C.D..", 10, "ABCD......"},
      // Neighbouring panels of different kinds are separate groups, none lost.
      {"full column", "ABABABABAB", 10, "ABABABABAB"},
      {"all empty", "..........", 10, ".........."},
      // A height below the column's length cuts the top off.
      {"cut", "ABCD", 3, "ABC"},
      {"filled", "A", 5, "A...."},
      {"height one", ".A", 1, "A"},
      {"height zero", "A..B.C", 0, ""},
      {"negative height", "ABC", -3, ""},
      {"smallest height", "ABC", std::numeric_limits<std::int64_t>::min(), ""},
      {"empty column", "", 3, "..."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(spell(fallStep(row.height, cells(row.column))), row.fallen);
    // Written into storage of the result's length, leftovers and all, the
    // step is the same.
    Cells storage(row.fallen.size(), Box{Panel::PE});
    fallStep(cells(row.column), storage);
    EXPECT_EQ(spell(storage), row.fallen);
  }
}

TEST(FallStep, SettlesAfterAsManyStepsAsTheLongestGap) {
  // The longest gap below a panel has three cells.
  Column column = columnOf("A...B..C.D");
  int changes = 0;
  for (int step = 0; step < 10; ++step) {
    SCOPED_TRACE(step);
    // The board steps its columns in place; filled with leftovers, the
    // storage must still end up as the returned step.
    Column next;
    next.fill(Box{Panel::PB});
    fallStep(column, next);
    EXPECT_EQ(spell(next), spell(fallStep(boardHeight, column)));
    if (next == column) break;
    column = next;
    ++changes;
  }
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(spell(column), "ABCD......");
}

TEST(EmptyCells, GivesAtLeastOneCell) {
  struct Row {
    std::int64_t n;
    std::size_t count;
  } const rows[] = {
      {10, 10},
      {2, 2},
      {1, 1},
      // Heights of 1 or less give one cell, never none.
      {0, 1},
      {-5, 1},
      {std::numeric_limits<std::int64_t>::min(), 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n);
    EXPECT_EQ(emptyCells(row.n), Cells(row.count, Null{}));
  }
}

TEST(FallGroups, DropsOneCellFromEveryEmptyGroup) {
  const std::vector<Cells> groups = {cells("A"), cells(".."), cells("B"),
                                     cells("."), cells("C")};
  EXPECT_EQ(spell(fallGroups(groups, 6)), "A.BC..");
  // Too few cells are filled up and too many cut at the top.
  EXPECT_EQ(spell(fallGroups(groups, 8)), "A.BC....");
  EXPECT_EQ(spell(fallGroups(groups, 2)), "A.");
  // Panel groups keep all their cells.
  EXPECT_EQ(spell(fallGroups(std::vector<Cells>{cells("."), cells("AA"),
                                                cells("."), cells("BBB")},
                             6)),
            "AABBB.");
}

}  // namespace
}  // namespace tesmor
