// Falling and chain resolution, checked write by write and pause by pause.
#include "driver/animation.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board_picture.hpp"
#include "console_script.hpp"
#include "recording_console.hpp"

namespace tesmor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct FallCase {
  const char* name;
  Board start;
  std::vector<Board> steps;  // every board that a step changes, in order
};

std::vector<FallCase> fallCases() {
  return {
      // Writing or pausing for a board that does not move.
      {"settled", board({"A.B...", "ACB.DE"}), {}},
      // A second, unchanged step written, or the settling loop run twice.
      {"one step",
       board({"A.....", "......", "C....."}),
       {board({"A.....", "C....."})}},
      // [A, -, -, B, -, C] falls in two steps, B and C together at first.
      {"gaps of two and one",
       board({"C.....", "......", "B.....", "......", "......", "A....."}),
       {board({"C.....", "B.....", "......", "A....."}),
        board({"C.....", "B.....", "A....."})}},
      // A gap at the very bottom shrinks like any other.
      {"drop of three to the floor",
       board({"..E...", "......", "......", "......"}),
       {board({"..E...", "......", "......"}), board({"..E...", "......"}),
        board({"..E..."})}},
      // A column held back until another settles, or one left hanging once
      // the other has stopped changing.
      {"two and four steps",
       board({".D....", "......", "B.....", "......", "......", "AC...."}),
       {board({".D....", "......", "B.....", "......", "AC...."}),
        board({".D....", "......", "B.....", "AC...."}),
        board({".D....", "B.....", "AC...."}), board({"BD....", "AC...."})}},
  };
}

TEST(AnimateFallTest, WritesTheStartThenEveryStep) {
  for (const FallCase& row : fallCases()) {
    SCOPED_TRACE(row.name);
    RecordingConsole console(U"");
    Screen screen(console);
    const Board settled = animateFall(screen, row.start);
    Events expected;
    if (!row.steps.empty()) {
      // The start drawn without cursor, and the longer first pause.
      expected = {boardLine(row.start), paused(200000)};
      for (const Board& step : row.steps) {
        expected.push_back(boardLine(step));
        expected.push_back(paused(100000));
      }
    }
    EXPECT_EQ(transcript(console.events()), transcript(expected));
    EXPECT_EQ(settled, row.steps.empty() ? row.start : row.steps.back());
  }
}

TEST(SettleBoardTest, WritesEveryStepButNeverTheStart) {
  for (const FallCase& row : fallCases()) {
    SCOPED_TRACE(row.name);
    RecordingConsole console(U"");
    Screen screen(console);
    const Board settled = settleBoard(screen, row.start);
    Events expected;
    for (const Board& step : row.steps) {
      expected.push_back(boardLine(step));
      expected.push_back(paused(100000));
    }
    EXPECT_EQ(transcript(console.events()), transcript(expected));
    EXPECT_EQ(settled, row.steps.empty() ? row.start : row.steps.back());
  }
}

// Two passes of one point each, with three fall steps between them.
TEST(ResolveChainTest, TwoPassChain) {
  RecordingConsole console(U"");
  Screen screen(console);
  const Chain chain = resolveChain(screen, board({
                                               "B.....",
                                               "B.....",
                                               "A.....",
                                               "A.....",
                                               "A.....",
                                               "B.....",
                                           }));
  const Events expected = {
      line("+1!"),
      // Emptied, and nothing fallen yet.
      boardLine(
          board({"B.....", "B.....", "......", "......", "......", "B....."})),
      paused(300000),
      boardLine(board({"B.....", "B.....", "......", "......", "B....."})),
      paused(100000),
      boardLine(board({"B.....", "B.....", "......", "B....."})),
      paused(100000),
      boardLine(board({"B.....", "B.....", "B....."})),
      paused(100000),
      // The second pass finds the run that the fall made.
      line("+1!"),
      boardLine(board({})),
      paused(300000),
  };
  EXPECT_EQ(transcript(console.events()), transcript(expected));
  EXPECT_EQ(chain.board, board({}));
  EXPECT_THAT(chain.points, ElementsAre(1, 1));
}

// Points listed newest first, or taken after the fall instead of before.
TEST(ResolveChainTest, PointsComeOldestFirst) {
  RecordingConsole console(U"");
  Screen screen(console);
  const Chain chain = resolveChain(screen, board({
                                               "B.....",
                                               "B.....",
                                               "A.....",
                                               "A.....",
                                               "A.....",
                                               "B.....",
                                               "B.....",
                                           }));
  EXPECT_THAT(chain.points, ElementsAre(1, 3));
  EXPECT_EQ(chain.board, board({}));
}

// A board without runs passes through untouched and unannounced.
TEST(ResolveChainTest, NoRunNoOutput) {
  RecordingConsole console(U"");
  const Board pairs = board({"AA.BB.", "CD.DCE"});
  Screen screen(console);
  const Chain chain = resolveChain(screen, pairs);
  EXPECT_TRUE(console.events().empty());
  EXPECT_EQ(chain.board, pairs);
  EXPECT_THAT(chain.points, IsEmpty());
}

TEST(ResolveChainTest, SinglePassesWithNothingToFall) {
  struct Row {
    const char* name;
    Board start;
    const char* passText;
    std::int64_t points;
    Board cleared;
  };
  const Row rows[] = {
      // Cells beside a run emptied too, or a fall written when none moved.
      {"row on top of its columns", board({"AAABB.", "BCDBDE"}), "+1!", 1,
       board({"...BB.", "BCDBDE"})},
      // Points counted after emptying, or the corner cell counted once.
      {"corner of two runs", board({"A.....", "A.....", "AAA..E"}), "+4!", 4,
       board({".....E"})},
      // A run of four or five taken as overlapping runs of three.
      {"run of four", board({"C.....", "C.....", "C.....", "C....."}), "+3!", 3,
       board({})},
      {"run of five", board({"D.....", "D.....", "D.....", "D.....", "D....."}),
       "+5!", 5, board({})},
      // Points as the sum of runs instead of count times sum.
      {"two runs of three", board({"E....B", "E....B", "E....B"}), "+4!", 4,
       board({})},
      {"three and four", board({".....B", "E....B", "E....B", "E....B"}), "+8!",
       8, board({})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingConsole console(U"");
    Screen screen(console);
    const Chain chain = resolveChain(screen, row.start);
    const Events expected = {line(row.passText), boardLine(row.cleared),
                             paused(300000)};
    EXPECT_EQ(transcript(console.events()), transcript(expected));
    EXPECT_EQ(chain.board, row.cleared);
    EXPECT_THAT(chain.points, ElementsAre(row.points));
  }
}

}  // namespace
}  // namespace tesmor
