// The starting values: the initial board and the lift generator of a seed.
#include "driver/start.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "board_picture.hpp"
#include "rules/failure.hpp"

namespace tesmor {
namespace {

constexpr std::int64_t intMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t intMax = std::numeric_limits<std::int64_t>::max();

// Seed 0: columns 0, 1, 2, 4 and 5 from draws 0-20 and 28-41, column 3 empty.
const Board seedZeroBoard = board({
    "DCE.CE",
    "EEE.BD",
    "CCC.AB",
    "AAD.EA",
    "ADC.EA",
    "ADC.CC",
    "ADB.DC",
});

TEST(StartStateTest, FirstStateOfSeedZero) {
  const GameState state = startState(0);
  // Column 3 filled with draws 21-27, or columns 4 and 5 shifted onto them.
  EXPECT_EQ(state.board, seedZeroBoard);
  // The board generator handed to the loop instead of the seed plus one.
  EXPECT_EQ(state.generator, seedGenerator(1));
  EXPECT_EQ(state.score, 0);
  EXPECT_EQ(state.x, 0);
  EXPECT_EQ(state.y, 0);
}

TEST(StartStateTest, SeedOneBoard) {
  // Draws cut into pieces top first, or a piece read across a row.
  EXPECT_EQ(initialBoard(1), board({
                                 "BDB.BA",
                                 "EBB.BD",
                                 "ACD.DB",
                                 "EDC.ED",
                                 "CAE.DB",
                                 "DCA.DC",
                                 "CCD.DE",
                             }));
}

// Adding one without wrapping overflows at the largest seed.
TEST(StartStateTest, LiftGeneratorOfTheLargestSeedIsThatOfZero) {
  EXPECT_EQ(liftGenerator(intMax), seedGenerator(0));
  EXPECT_EQ(startState(intMax).generator, seedGenerator(0));
  EXPECT_EQ(liftGenerator(-1), seedGenerator(0));
}

// Only the low 31 bits of a seed count.
TEST(StartStateTest, SeedsThatAgreeInTheirLowBitsStartAlike) {
  for (const std::int64_t seed :
       {std::int64_t{2147483648}, std::int64_t{4294967296},
        std::int64_t{-2147483648}, intMin}) {
    SCOPED_TRACE(seed);
    const GameState state = startState(seed);
    EXPECT_EQ(state.board, seedZeroBoard);
    EXPECT_EQ(state.generator, seedGenerator(1));
  }
}

TEST(StartStateTest, EveryBoardHasTheStartShape) {
  for (const std::int64_t seed :
       {std::int64_t{0}, std::int64_t{1}, std::int64_t{42}, std::int64_t{-1},
        std::int64_t{2147483647}, intMin, intMax}) {
    SCOPED_TRACE(seed);
    const Board start = initialBoard(seed);
    for (std::size_t c = 0; c < columnCount; ++c) {
      SCOPED_TRACE("column " + std::to_string(c));
      for (std::size_t h = 0; h < cellsPerColumn; ++h) {
        const bool filled =
            c != static_cast<std::size_t>(emptyColumnIndex) && h < 7;
        EXPECT_EQ(!start[c][h].isNull(), filled) << "height " << h;
      }
    }
  }
}

TEST(StartPiecesTest, ColumnsArePaddedAndCut) {
  const Cell a = Box{Panel::PA};
  const Cell e = Box{Panel::PE};
  // Too short a piece left short, too long a piece left long.
  EXPECT_EQ(padColumn(Cells{a, e}, 4), (Cells{a, e, Null{}, Null{}}));
  EXPECT_EQ(padColumn(Cells{a, e, a, e, a}, 3), (Cells{a, e, a}));
  // Padding in place that leaves what the column held above the piece.
  Column held;
  held.fill(e);
  padColumn(Cells{a}, held);
  EXPECT_EQ(spell(held), "A.........");
  // More pieces than wanted, and fewer.
  const std::vector<Column> two =
      takeColumns(std::vector<Cells>{{a}, {e}, {a}}, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(spell(two[1]), "E.........");
  const std::vector<Column> one = takeColumns(std::vector<Cells>{{e}}, 6);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(spell(one[0]), "E.........");
  EXPECT_EQ(spell(emptyColumn()), "..........");
  // A draw outside 0..4 is a fault, never a silent panel.
  EXPECT_EQ(panelCell(4), e);
  EXPECT_THROW(panelCell(5), Failure);
  EXPECT_THROW(panelCell(-1), Failure);
}

}  // namespace
}  // namespace tesmor
