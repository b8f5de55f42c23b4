// One turn of the game: the frame, the key, its command and what follows it.
#include "driver/turn.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "board_picture.hpp"
#include "console_script.hpp"
#include "display/frame_text.hpp"
#include "recording_console.hpp"
#include "rules/failure.hpp"

namespace tesmor {
namespace {

constexpr std::int64_t intMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t intMax = std::numeric_limits<std::int64_t>::max();

void expectState(const GameState& actual, const GameState& expected) {
  EXPECT_EQ(actual.generator, expected.generator);
  EXPECT_EQ(actual.score, expected.score);
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.board, expected.board);
}

// Everything the game writes and reads for these keys, up to the read that
// finds no key left.
Events playKeys(const GameState& start, std::u32string keys) {
  RecordingConsole console(std::move(keys));
  try {
    gameLoop(console, start);
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), endOfInputMessage);
  }
  EXPECT_EQ(console.keysLeft(), 0u);
  return console.events();
}

GameState after(const GameState& start, char32_t key) {
  RecordingConsole console(std::u32string(1, key));
  Screen screen(console);
  return playTurn(screen, start);
}

GameState with(GameState state, std::int64_t x, std::int64_t y) {
  state.x = x;
  state.y = y;
  return state;
}

// Settled, without runs, and with room above every column.
const Board quietBoard = board({
    "....D.",
    "AC..E.",
    "ACB.EB",
});

// Column 5 reaches the top cell, so no lift fits.
const Board fullBoard = board({
    ".....A",
    ".....B",
    ".....A",
    ".....B",
    ".....A",
    ".....B",
    ".....A",
    ".....B",
    "A....A",
    "AC...B",
});

TEST(TurnTest, KeysThatMoveNothingButTheCursor) {
  const GameState middle{seedGenerator(7), 3, 2, 4, quietBoard};
  const GameState full{seedGenerator(7), 3, 2, 4, fullBoard};
  struct Row {
    const char* name;
    GameState start;
    char32_t key;
    int emptyLines;  // written after the key is read
    GameState next;
  };
  const Row rows[] = {
      // Directions swapped, or a move that writes one empty line only.
      {"up", middle, U'w', 2, with(middle, 2, 5)},
      {"down", middle, U's', 2, with(middle, 2, 3)},
      {"right", middle, U'd', 2, with(middle, 3, 4)},
      {"left", middle, U'a', 2, with(middle, 1, 4)},
      // A move at a border that wraps round, or that skips its empty lines.
      {"left border", with(middle, 0, 4), U'a', 2, with(middle, 0, 4)},
      {"right border", with(middle, 4, 4), U'd', 2, with(middle, 4, 4)},
      {"top border", with(middle, 2, 9), U'w', 2, with(middle, 2, 9)},
      {"bottom border", with(middle, 2, 0), U's', 2, with(middle, 2, 0)},
      // A swap of two empty cells still writes both lines and changes nothing.
      {"swap of empty cells", with(middle, 2, 8), U'j', 2, with(middle, 2, 8)},
      // A refused lift that draws, or that leaves out its second line.
      {"refused lift", full, U'l', 2, full},
      // Keys outside the table: one line, and the state untouched.
      {"upper-case W", middle, U'W', 1, middle},
      {"e acute", middle, U'\u00E9', 1, middle},
      {"line feed", middle, U'\n', 1, middle},
      {"end-of-file key", middle, U'\x04', 1, middle},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Events expected = frame(row.start);
    expected.push_back(flushed());
    expected.push_back(keyRead(row.key));
    for (int i = 0; i < row.emptyLines; ++i) expected.push_back(emptyLine());
    // Then the next frame; nothing falls in between.
    expected = concat({expected, frame(row.next), {flushed()}});
    EXPECT_EQ(transcript(playKeys(row.start, std::u32string(1, row.key))),
              transcript(expected));
    expectState(after(row.start, row.key), row.next);
  }
}

// The frame is one write per line, the board block whole, and it is flushed
// before the game waits for the key.
TEST(TurnTest, FrameLinesThenFlushThenRead) {
  const GameState state{seedGenerator(7), 12, 2, 1,
                        board({"A.E...", "ACD..B", "ABC.DE"})};
  RecordingConsole console(U"x");
  Screen screen(console);
  playTurn(screen, state);
  const Events expected = {
      line("score 12"),
      line("1"),
      line(" .  .  .  .  .  . \n"
           " .  .  .  .  .  . \n"
           " .  .  .  .  .  . \n"
           " .  .  .  .  .  . \n"
           " .  .  .  .  .  . \n"
           " .  .  .  .  .  . \n"
           " .  .  .  .  .  . \n"
           " @  .  v  .  .  . \n"
           " @  # [O...] .  & \n"
           " @  &  #  .  O  v \n"),
      flushed(),
      keyRead(U'x'),
      emptyLine(),
  };
  EXPECT_EQ(transcript(console.events()), transcript(expected));
}

// The swapped panel hangs over two empty cells and falls before the next
// frame, which keeps the cursor where it was.
TEST(TurnTest, SwapThenFall) {
  const GameState start{seedGenerator(7), 0, 0, 3,
                        board({
                            "D.....",
                            "C.....",
                            "B.....",
                            "AA....",
                        })};
  const Board landed = board({"C.....", "BD....", "AA...."});
  const Events expected = concat({
      frame(start),
      {flushed(), keyRead(U'j'), emptyLine(), emptyLine(),
       boardLine(board({".D....", "C.....", "B.....", "AA...."})),
       paused(200000), boardLine(board({"CD....", "B.....", "AA...."})),
       paused(100000), boardLine(landed), paused(100000)},
      frame(GameState{seedGenerator(7), 0, 0, 3, landed}),
      {flushed()},
  });
  EXPECT_EQ(transcript(playKeys(start, U"j")), transcript(expected));
}

// The chain's passes, then its report, then the next frame with the score
// raised; the cursor and the generator stay.
TEST(TurnTest, VanishReportsAChainAndAddsItsTotal) {
  const GameState start{seedGenerator(7), 0, 3, 2,
                        board({
                            "B.....",
                            "B.....",
                            "A.....",
                            "A.....",
                            "A.....",
                            "B.....",
                        })};
  const Events expected = concat({
      frame(start),
      // No second empty line before the chain.
      {flushed(), keyRead(U'k'), emptyLine(), line("+1!"),
       boardLine(
           board({"B.....", "B.....", "......", "......", "......", "B....."})),
       paused(300000),
       boardLine(board({"B.....", "B.....", "......", "......", "B....."})),
       paused(100000),
       boardLine(board({"B.....", "B.....", "......", "B....."})),
       paused(100000), boardLine(board({"B.....", "B.....", "B....."})),
       paused(100000), line("+1!"), boardLine(board({})), paused(300000),
       line("get score 5: 1 (= 1^2 * 1) -> 4 (= 2^2 * 1)")},
      {line("score 5"), line("0"), line(cursorBoardText(board({}), 3, 2)),
       flushed()},
  });
  EXPECT_EQ(transcript(playKeys(start, U"k")), transcript(expected));
  expectState(after(start, U'k'),
              GameState{seedGenerator(7), 5, 3, 2, board({})});
}

// With no run the report is empty and the score stays.
TEST(TurnTest, VanishWithoutRuns) {
  const GameState start{seedGenerator(7), 7, 1, 1, quietBoard};
  const Events expected = concat({
      frame(start),
      {flushed(), keyRead(U'k'), emptyLine(), line("get score 0: ")},
      frame(start),
      {flushed()},
  });
  EXPECT_EQ(transcript(playKeys(start, U"k")), transcript(expected));
  expectState(after(start, U'k'), start);
}

// Adding the chain total must wrap, not saturate or trap.
TEST(TurnTest, ScoreWrapsAtTheLargestInt) {
  const Board oneRun = board({"A.....", "A.....", "A....."});
  EXPECT_EQ(
      after(GameState{seedGenerator(7), intMax, 0, 0, oneRun}, U'k').score,
      intMin);
  EXPECT_EQ(after(GameState{seedGenerator(7), -1, 0, 0, oneRun}, U'k').score,
            0);
}

Generator afterDraws(Generator generator, int draws) {
  for (int i = 0; i < draws; ++i) generator = drawRange(0, 4, generator).next;
  return generator;
}

// Seed 0's lift generator brings PC PD PC PE PA PE, then PB PC PC PA PD PC;
// every cell moves up one row and nothing falls.
TEST(TurnTest, AcceptedLiftsThreadTheGenerator) {
  const GameState start = startState(0);
  const Board once = board({
      "DCE.CE",
      "EEE.BD",
      "CCC.AB",
      "AAD.EA",
      "ADC.EA",
      "ADC.CC",
      "ADB.DC",
      "CDCEAE",
  });
  const Board twice = board({
      "DCE.CE",
      "EEE.BD",
      "CCC.AB",
      "AAD.EA",
      "ADC.EA",
      "ADC.CC",
      "ADB.DC",
      "CDCEAE",
      "BCCADC",
  });
  const GameState lifted{afterDraws(seedGenerator(1), 6), 0, 0, 0, once};
  const GameState liftedTwice{afterDraws(seedGenerator(1), 12), 0, 0, 0, twice};
  const Events expected = concat({
      frame(start),
      {flushed(), keyRead(U'l'), emptyLine(), emptyLine()},
      frame(lifted),
      {flushed(), keyRead(U'l'), emptyLine(), emptyLine()},
      frame(liftedTwice),
      {flushed()},
  });
  EXPECT_EQ(transcript(playKeys(start, U"ll")), transcript(expected));
  // The generator handed on must be the one the lift advanced.
  expectState(after(start, U'l'), lifted);
  expectState(after(lifted, U'l'), liftedTwice);
}

}  // namespace
}  // namespace tesmor
