// Lifting a row of drawn panels in from below, and the test that refuses it.
#include "rules/lift.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/cell.hpp"
#include "rules/fall.hpp"
#include "rules/generator.hpp"
#include "board_picture.hpp"

namespace tesmor {
namespace {

// The generator after `draws` panel draws from `generator`.
Generator afterDraws(Generator generator, int draws) {
  for (int i = 0; i < draws; ++i) generator = drawRange(0, 4, generator).next;
  return generator;
}

TEST(LiftBoard, PushesSuccessiveDrawsInLeftToRight) {
  // The lift generator of a game seeded with 0.
  const Generator seeded = seedGenerator(1);
  const Lifted first = liftBoard(seeded, board({}));
  EXPECT_EQ(picture(first.board), picture(board({"CDCEAE"})));
  EXPECT_EQ(first.generator, afterDraws(seeded, 6));

  const Lifted second = liftBoard(first.generator, first.board);
  const Lifted third = liftBoard(second.generator, second.board);
  // Earlier rows move up by one with every lift.
  EXPECT_EQ(picture(third.board), picture(board({
                                      "CDCEAE",
                                      "BCCADC",
                                      "BDDAEC",
                                  })));
  EXPECT_EQ(third.generator, afterDraws(seeded, 18));
}

TEST(LiftBoard, DropsTheTopCellWhateverItHolds) {
  const Board full = board({
      "E....B",
      "D.....",
      "C.....",
      "B.....",
      "A.....",
      "E.....",
      "D.....",
      "C.....",
      "B.....",
      "A.....",
  });
  // Seed 1 draws C D C E A E.
  EXPECT_EQ(picture(liftBoard(seedGenerator(1), full).board), picture(board({
                                                                  "D.....",
                                                                  "C.....",
                                                                  "B.....",
                                                                  "A.....",
                                                                  "E.....",
                                                                  "D.....",
                                                                  "C.....",
                                                                  "B.....",
                                                                  "A.....",
                                                                  "CDCEAE",
                                                              })));
}

TEST(LiftBoard, DrawsOncePerColumnOfAnyBoard) {
  const Generator seeded = seedGenerator(42);
  // No columns, no draws.
  const Lifted none = liftBoard(seeded, Board{});
  EXPECT_EQ(none.board, Board{});
  EXPECT_EQ(none.generator, seeded);
  // Columns keep their own length; seed 42 draws B B.
  const Lifted two = liftBoard(seeded, Board{cells("A"), cells("..")});
  ASSERT_EQ(two.board.size(), 2u);
  EXPECT_EQ(spell(two.board[0]), "B");
  EXPECT_EQ(spell(two.board[1]), "B.");
  EXPECT_EQ(two.generator, afterDraws(seeded, 2));
}

TEST(LiftBoard, KeepsASettledBoardSettled) {
  const Board settled = board({
      "A.....",
      "BC...D",
      "CDE..E",
  });
  const Board lifted = liftBoard(seedGenerator(5), settled).board;
  for (const Column& column : lifted) {
    EXPECT_EQ(fallStep(boardHeight, column), column) << picture(lifted);
  }
}

TEST(TopOccupied, LooksAtTheTopCellOnly) {
  // Nine panels under an empty top still leave room for a lift.
  EXPECT_FALSE(topOccupied(cells("ABCDEABCD.")));
  EXPECT_TRUE(topOccupied(cells(".........E")));
  EXPECT_TRUE(topOccupied(cells("A")));
  EXPECT_FALSE(topOccupied(cells(".")));
}

TEST(TopOccupied, TurnsTrueAfterTheLiftThatFillsTheColumn) {
  const Board nearlyFull = board({
      "......",
      "A.....",
      "A.....",
      "B.....",
      "B.....",
      "C.....",
      "C.....",
      "D.....",
      "D.....",
      "E.....",
  });
  EXPECT_FALSE(topOccupied(nearlyFull[0]));
  const Board lifted = liftBoard(seedGenerator(3), nearlyFull).board;
  EXPECT_TRUE(topOccupied(lifted[0]));
  EXPECT_FALSE(topOccupied(lifted[1]));
}

}  // namespace
}  // namespace tesmor
