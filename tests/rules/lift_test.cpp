// Lifting a row of drawn panels in from below, and the test that refuses it.
#include "rules/lift.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board_picture.hpp"
#include "rules/cell.hpp"
#include "rules/fall.hpp"
#include "rules/generator.hpp"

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
  // What the board holds changes neither the number of draws nor the row
  // drawn; seed 42 draws B B C E B B.
  const Board boards[] = {
      Board{},
      board({
          "A....B",
          "A....B",
          "C....D",
      }),
      board({
          "EEEEEE",
          "DDDDDD",
          "CCCCCC",
          "BBBBBB",
          "AAAAAA",
          "EEEEEE",
          "DDDDDD",
          "CCCCCC",
          "BBBBBB",
          "AAAAAA",
      }),
  };
  for (const Board& shown : boards) {
    SCOPED_TRACE(picture(shown));
    const Lifted lifted = liftBoard(seeded, shown);
    EXPECT_EQ(spell(boardRow(lifted.board, 0)), "BBCEBB");
    EXPECT_EQ(lifted.generator, afterDraws(seeded, 6));
  }
  // An empty board gets the drawn row under nine empty ones.
  EXPECT_EQ(picture(liftBoard(seeded, Board{}).board),
            picture(board({"BBCEBB"})));
}

TEST(LiftBoard, KeepsASettledBoardSettled) {
  const Board settled = board({
      "A.....",
      "BC...D",
      "CDE..E",
  });
  const Board lifted = liftBoard(seedGenerator(5), settled).board;
  for (const Column& column : lifted) {
    Column fallen;
    fallStep(column, fallen);
    EXPECT_EQ(fallen, column) << picture(lifted);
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
