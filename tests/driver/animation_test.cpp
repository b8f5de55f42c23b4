// Falling and chain resolution, checked write by write and pause by pause.
#include "driver/animation.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board_picture.hpp"
#include "console_script.hpp"
#include "recording_console.hpp"

namespace tesmor {
namespace {

struct FallCase {
  const char* name;
  Board start;
  std::vector<Board> steps;  // every board that a step changes, in order
};

std::vector<FallCase> fallCases() {
  return {
      // Writing or pausing for a board that does not move.
      {"settled", boardPicture({"@.&...", "@#&.Ov"}), {}},
      // A second, unchanged step written, or the settling loop run twice.
      {"one step",
       boardPicture({"@.....", "......", "#....."}),
       {boardPicture({"@.....", "#....."})}},
      // [A, -, -, B, -, C] falls in two steps, B and C together at first.
      {"gaps of two and one",
       boardPicture(
           {"#.....", "......", "&.....", "......", "......", "@....."}),
       {boardPicture({"#.....", "&.....", "......", "@....."}),
        boardPicture({"#.....", "&.....", "@....."})}},
      // A gap at the very bottom shrinks like any other.
      {"drop of three to the floor",
       boardPicture({"..v...", "......", "......", "......"}),
       {boardPicture({"..v...", "......", "......"}),
        boardPicture({"..v...", "......"}), boardPicture({"..v..."})}},
      // A column held back until another settles, or one left hanging once
      // the other has stopped changing.
      {"two and four steps",
       boardPicture(
           {".O....", "......", "&.....", "......", "......", "@#...."}),
       {boardPicture({".O....", "......", "&.....", "......", "@#...."}),
        boardPicture({".O....", "......", "&.....", "@#...."}),
        boardPicture({".O....", "&.....", "@#...."}),
        boardPicture({"&O....", "@#...."})}},
  };
}

TEST(AnimateFallTest, WritesTheStartThenEveryStep) {
  for (const FallCase& row : fallCases()) {
    SCOPED_TRACE(row.name);
    RecordingConsole console(U"");
    const Board settled = animateFall(console, boardHeight, row.start);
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
    const Board settled = settleBoard(console, boardHeight, row.start);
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
  const Chain chain = resolveChain(console, boardHeight,
                                   boardPicture({
                                       "&.....",
                                       "&.....",
                                       "@.....",
                                       "@.....",
                                       "@.....",
                                       "&.....",
                                   }));
  const Events expected = {
      line("+1!"),
      // Emptied, and nothing fallen yet.
      boardLine(boardPicture(
          {"&.....", "&.....", "......", "......", "......", "&....."})),
      paused(300000),
      boardLine(
          boardPicture({"&.....", "&.....", "......", "......", "&....."})),
      paused(100000),
      boardLine(boardPicture({"&.....", "&.....", "......", "&....."})),
      paused(100000),
      boardLine(boardPicture({"&.....", "&.....", "&....."})),
      paused(100000),
      // The second pass finds the run that the fall made.
      line("+1!"),
      boardLine(boardPicture({})),
      paused(300000),
  };
  EXPECT_EQ(transcript(console.events()), transcript(expected));
  EXPECT_EQ(chain.board, boardPicture({}));
  EXPECT_EQ(chain.points, (std::vector<std::int64_t>{1, 1}));
}

// Points listed newest first, or taken after the fall instead of before.
TEST(ResolveChainTest, PointsComeOldestFirst) {
  RecordingConsole console(U"");
  const Chain chain = resolveChain(console, boardHeight,
                                   boardPicture({
                                       "&.....",
                                       "&.....",
                                       "@.....",
                                       "@.....",
                                       "@.....",
                                       "&.....",
                                       "&.....",
                                   }));
  EXPECT_EQ(chain.points, (std::vector<std::int64_t>{1, 3}));
  EXPECT_EQ(chain.board, boardPicture({}));
}

// A board without runs passes through untouched and unannounced.
TEST(ResolveChainTest, NoRunNoOutput) {
  RecordingConsole console(U"");
  const Board pairs = boardPicture({"@@.&&.", "#O.O#v"});
  const Chain chain = resolveChain(console, boardHeight, pairs);
  EXPECT_TRUE(console.events().empty());
  EXPECT_EQ(chain.board, pairs);
  EXPECT_TRUE(chain.points.empty());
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
      {"row on top of its columns", boardPicture({"@@@&&.", "&#O&Ov"}), "+1!",
       1, boardPicture({"...&&.", "&#O&Ov"})},
      // Points counted after emptying, or the corner cell counted once.
      {"corner of two runs", boardPicture({"@.....", "@.....", "@@@..v"}),
       "+4!", 4, boardPicture({".....v"})},
      // A run of four or five taken as overlapping runs of three.
      {"run of four", boardPicture({"#.....", "#.....", "#.....", "#....."}),
       "+3!", 3, boardPicture({})},
      {"run of five",
       boardPicture({"O.....", "O.....", "O.....", "O.....", "O....."}), "+5!",
       5, boardPicture({})},
      // Points as the sum of runs instead of count times sum.
      {"two runs of three", boardPicture({"v....&", "v....&", "v....&"}), "+4!",
       4, boardPicture({})},
      {"three and four", boardPicture({".....&", "v....&", "v....&", "v....&"}),
       "+8!", 8, boardPicture({})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingConsole console(U"");
    const Chain chain = resolveChain(console, boardHeight, row.start);
    const Events expected = {line(row.passText), boardLine(row.cleared),
                             paused(300000)};
    EXPECT_EQ(transcript(console.events()), transcript(expected));
    EXPECT_EQ(chain.board, row.cleared);
    EXPECT_EQ(chain.points, std::vector<std::int64_t>{row.points});
  }
}

}  // namespace
}  // namespace tesmor
