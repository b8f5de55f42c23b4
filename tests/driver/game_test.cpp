// Whole games from a seed argument: the first frames and how a game ends.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "board_picture.hpp"
#include "console_script.hpp"
#include "driver/seed.hpp"
#include "driver/turn.hpp"
#include "recording_console.hpp"
#include "rules/failure.hpp"

namespace tesmor {
namespace {

struct Ending {
  Events events;
  std::string message;
  std::size_t keysLeft;
};

Ending play(std::string_view seed, std::u32string keys,
            Encoding encoding = Encoding::Utf8) {
  RecordingConsole console(std::move(keys));
  std::string message = "no failure";
  try {
    runGame(console, seed, encoding);
  } catch (const Failure& failure) {
    message = failure.what();
  }
  return {console.events(), message, console.keysLeft()};
}

TEST(RunGameTest, FirstFrameOfASeed) {
  struct Row {
    const char* name;
    std::string_view seed;
    const char* baseScore;
    const char* board;
  };
  const Row rows[] = {
      // Runs of four and three in columns 0 and 1 and in rows 4 and 5.
      {"seed 0", "0", "24",
       " .  .  .  .  .  . \n"
       " .  .  .  .  .  . \n"
       " .  .  .  .  .  . \n"
       " O  #  v  .  #  v \n"
       " v  v  v  .  &  O \n"
       " #  #  #  .  @  & \n"
       " @  @  O  .  v  @ \n"
       " @  O  #  .  v  @ \n"
       " @  O  #  .  #  # \n"
       "[@..O] &  .  O  # \n"},
      // One run, in column 4.
      {"seed 1", "1", "1",
       " .  .  .  .  .  . \n"
       " .  .  .  .  .  . \n"
       " .  .  .  .  .  . \n"
       " &  O  &  .  &  @ \n"
       " v  &  &  .  &  O \n"
       " @  #  O  .  O  & \n"
       " v  O  #  .  v  O \n"
       " #  @  v  .  O  & \n"
       " O  #  @  .  O  # \n"
       "[#..#] O  .  O  v \n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Ending ending = play(row.seed, U"");
    const Events expected = {line("score 0"), line(row.baseScore),
                             line(row.board), flushed()};
    EXPECT_EQ(transcript(ending.events), transcript(expected));
    EXPECT_EQ(ending.message, endOfInputMessage);
  }
}

// A bad seed shows only after the score line, and no key is read.
TEST(RunGameTest, RejectedSeedLeavesTheScoreLineAlone) {
  struct Row {
    const char* name;
    std::string_view seed;
    Encoding encoding;
  };
  const Row rows[] = {
      {"letters", "abc", Encoding::Utf8},
      {"empty", "", Encoding::Utf8},
      {"blank", " ", Encoding::Utf8},
      {"plus", "+5", Encoding::Utf8},
      {"minus before parenthesis", "-(5)", Encoding::Utf8},
      // The encoding handed on to the seed, not a fixed one.
      {"no-break space in ascii",
       "\xC2\xA0"
       "0",
       Encoding::Ascii},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Ending ending = play(row.seed, U"w", row.encoding);
    EXPECT_EQ(ending.message, seedRejectedMessage);
    EXPECT_EQ(transcript(ending.events), transcript({line("score 0")}));
    EXPECT_EQ(ending.keysLeft, 1u);
  }
}

// "w", a line feed, then the end of the input: three frames, the last two
// alike, and the end-of-input failure after the third.
TEST(RunGameTest, EndOfInputAfterThreeFrames) {
  const Ending ending = play("0", U"w\n");
  const GameState first = startState(0);
  GameState up = first;
  up.y = 1;
  const Events expected = concat({
      frame(first),
      {flushed(), keyRead(U'w'), emptyLine(), emptyLine()},
      frame(up),
      {flushed(), keyRead(U'\n'), emptyLine()},
      frame(up),
      {flushed()},
  });
  EXPECT_EQ(transcript(ending.events), transcript(expected));
  EXPECT_EQ(ending.message, endOfInputMessage);
}

// Seed texts that read as 0, or agree with it in their low 31 bits, play
// the same game, lifts included.
TEST(RunGameTest, SeedsThatPlayAsZero) {
  const std::u32string keys = U"lljdlk";
  const Ending zero = play("0", keys);
  struct Row {
    const char* name;
    std::string_view seed;
    Encoding encoding;
  };
  const Row rows[] = {
      {"wrapped at 2^64", "18446744073709551616", Encoding::Utf8},
      {"2^31", "2147483648", Encoding::Utf8},
      {"2^32", "4294967296", Encoding::Utf8},
      {"-2^31", "-2147483648", Encoding::Utf8},
      {"in parentheses", "( 0 )", Encoding::Utf8},
      {"hex", "0x0", Encoding::Utf8},
      {"no-break space in utf-8",
       "\xC2\xA0"
       "0",
       Encoding::Utf8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Ending same = play(row.seed, keys, row.encoding);
    EXPECT_EQ(transcript(same.events), transcript(zero.events));
    EXPECT_EQ(same.message, endOfInputMessage);
  }
  // Else the comparison above would hold for any seed.
  EXPECT_NE(transcript(play("1", keys).events), transcript(zero.events));
}

}  // namespace
}  // namespace tesmor
