// The starting values: the initial board and the lift generator of a seed.
#include "driver/start.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "rules/failure.hpp"
#include "board_picture.hpp"

namespace tesmor {
namespace {

constexpr std::int64_t intMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t intMax = std::numeric_limits<std::int64_t>::max();

// Seed 0: columns 0, 1, 2, 4 and 5 from draws 0-20 and 28-41, column 3 empty.
const Board seedZeroBoard = boardPicture({
    "O#v.#v",
    "vvv.&O",
    "###.@&",
    "@@O.v@",
    "@O#.v@",
    "@O#.##",
    "@O&.O#",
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
  EXPECT_EQ(initialBoard(1), boardPicture({
                                 "&O&.&@",
                                 "v&&.&O",
                                 "@#O.O&",
                                 "vO#.vO",
                                 "#@v.O&",
                                 "O#@.O#",
                                 "##O.Ov",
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
    ASSERT_EQ(start.size(), static_cast<std::size_t>(boardWidth));
    for (std::size_t c = 0; c < start.size(); ++c) {
      SCOPED_TRACE("column " + std::to_string(c));
      ASSERT_EQ(start[c].size(), static_cast<std::size_t>(boardHeight));
      for (std::size_t h = 0; h < start[c].size(); ++h) {
        const bool filled =
            c != static_cast<std::size_t>(emptyColumnIndex) && h < 7;
        EXPECT_EQ(std::holds_alternative<Box>(start[c][h]), filled)
            << "height " << h;
      }
    }
  }
}

TEST(StartPiecesTest, ColumnsArePaddedAndCut) {
  const Cell a = Box{Panel::PA};
  const Cell e = Box{Panel::PE};
  // Too short a piece left short, too long a piece left long.
  EXPECT_EQ(padColumn({a, e}, 4), (Column{a, e, Null{}, Null{}}));
  EXPECT_EQ(padColumn({a, e, a, e, a}, 3), (Column{a, e, a}));
  // More pieces than wanted, and fewer.
  EXPECT_EQ(takeColumns({{a}, {e}, {a}}, 2).size(), 2u);
  const std::vector<Column> one = takeColumns({{e}}, 6);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], padColumn({e}, boardHeight));
  EXPECT_EQ(emptyColumn(), Column(10, Null{}));
  // A draw outside 0..4 is a fault, never a silent panel.
  EXPECT_EQ(panelCell(4), e);
  EXPECT_THROW(panelCell(5), Failure);
  EXPECT_THROW(panelCell(-1), Failure);
}

}  // namespace
}  // namespace tesmor
