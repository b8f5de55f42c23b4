// Peak memory stays flat however long a game runs, and a turn allocates
// nothing once the game runs.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "display/board_text.hpp"
#include "display/chain_text.hpp"
#include "driver/animation.hpp"
#include "driver/keys.hpp"
#include "driver/screen.hpp"
#include "driver/start.hpp"
#include "driver/turn.hpp"
#include "recording_console.hpp"
#include "rules/failure.hpp"

// Every allocation of this program is counted, so that a test can tell how
// many a stretch of play made.
namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

#if defined(__SANITIZE_ADDRESS__)
#define TESMOR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESMOR_ASAN 1
#endif
#endif

namespace tesmor {
namespace {

#ifdef TESMOR_ASAN
// An instrumented turn costs some fifty times more, and the bound is not
// checked there: the long game only has to run clean.
constexpr std::size_t longGame = 50'000;
#else
constexpr std::size_t longGame = 1'000'000;
#endif

// Four lifts, so that the board fills until lifts are refused; then the
// cursor sweeps every row, swapping and asking for a chain at each stop and
// running into both side borders; back down, and keys outside the table.
std::u32string keyCycle() {
  std::u32string cycle = U"llll";
  for (std::int64_t row = 0; row < boardHeight; ++row) {
    for (std::int64_t stop = 0; stop < boardWidth - 1; ++stop) cycle += U"jkd";
    cycle += U"waaaaa";
  }
  cycle += U"sssssssssx\u00e9";
  return cycle;
}

std::u32string keys(std::size_t turns) {
  const std::u32string cycle = keyCycle();
  std::u32string out;
  out.reserve(turns);
  while (out.size() < turns) out += cycle.substr(0, turns - out.size());
  return out;
}

std::int64_t peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The real loop, which ends only when the keys run out.
void playGame(std::u32string gameKeys) {
  RecordingConsole console(std::move(gameKeys), /*record=*/false);
  try {
    gameLoop(console, startState(0));
  } catch (const Failure& failure) {
    ASSERT_EQ(failure.what(), std::string(endOfInputMessage));
  }
  ASSERT_EQ(console.keysLeft(), 0u);
}

// A cycle that settles into a few turns repeating would leave most of the
// game unexercised, so every kind of turn must still happen late in a game.
TEST(LongGame, KeyCycleKeepsPlayingEveryKindOfTurn) {
  constexpr std::size_t warmUp = 10'000;
  constexpr std::size_t counted = 10'000;
  const std::u32string gameKeys = keys(warmUp + counted);
  RecordingConsole console(gameKeys, /*record=*/false);
  Screen screen(console);
  GameState state = startState(0);
  int acceptedLifts = 0, refusedLifts = 0, scoringVanishes = 0,
      swapsThatFell = 0, blockedMoves = 0, otherKeys = 0;
  for (std::size_t turn = 0; turn < warmUp + counted; ++turn) {
    const char32_t key = gameKeys[turn];
    const std::chrono::microseconds pausedBefore = console.totalPause();
    GameState next = playTurn(screen, state);
    if (turn >= warmUp) {
      const std::optional<Command> command = commandForKey(key);
      if (!command) {
        ++otherKeys;
      } else if (std::holds_alternative<Lift>(*command)) {
        ++(next.generator == state.generator ? refusedLifts : acceptedLifts);
      } else if (std::holds_alternative<Vanish>(*command)) {
        scoringVanishes += next.score > state.score;
      } else if (std::holds_alternative<Swap>(*command)) {
        swapsThatFell += console.totalPause() > pausedBefore;
      } else {
        blockedMoves += next.x == state.x && next.y == state.y;
      }
    }
    state = next;
  }
  EXPECT_GT(acceptedLifts, 0);
  EXPECT_GT(refusedLifts, 0);
  EXPECT_GT(scoringVanishes, 0);
  EXPECT_GT(swapsThatFell, 0);
  EXPECT_GT(blockedMoves, 0);
  EXPECT_GT(otherKeys, 0);
}

// Every kind of turn, chains and lifts included, runs on storage made before
// the first key: the board is a value, and every line is built in one buffer.
TEST(LongGame, TurnsAllocateNothing) {
  constexpr std::size_t turns = 20'000;
  const std::u32string gameKeys = keys(turns);
  RecordingConsole console(gameKeys, /*record=*/false);
  Screen screen(console);
  GameState state = startState(0);
  const std::size_t before = allocations.load();
  for (std::size_t turn = 0; turn < turns; ++turn) {
    state = playTurn(screen, state);
  }
  const std::size_t made = allocations.load() - before;
  EXPECT_EQ(made, 0u) << made << " allocations in " << turns << " turns";
  EXPECT_GT(state.score, 0);
}

// The buffers are made once at their full size; a line longer than that
// would grow them in the middle of a game.
TEST(LongGame, NoLineOutgrowsTheLineBuffers) {
  std::array<std::int64_t, maxChainPasses> widest;
  widest.fill(std::numeric_limits<std::int64_t>::min());
  EXPECT_LE(scoreReport(widest).size(), longestLine);
  EXPECT_LE(boardTextLength, longestLine);
}

TEST(LongGame, PeakMemoryDoesNotGrowWithTheNumberOfTurns) {
  constexpr std::size_t shortGame = 10'000;
  // Both games' keys exist before the first reading, so that only the games
  // themselves can move the peak.
  std::u32string shortKeys = keys(shortGame);
  std::u32string longKeys = keys(longGame);

  playGame(std::move(shortKeys));
  const std::int64_t afterShort = peakResidentKiB();
  playGame(std::move(longKeys));
  const std::int64_t afterLong = peakResidentKiB();

  RecordProperty("peak_kib_after_short_game", std::to_string(afterShort));
  RecordProperty("peak_kib_after_long_game", std::to_string(afterLong));
#ifdef TESMOR_ASAN
  GTEST_SKIP() << "the address sanitizer keeps freed blocks in quarantine, "
                  "so resident memory says nothing here; the games ran clean";
#endif
  EXPECT_LT(afterLong - afterShort, 2 * 1024)
      << "peak resident KiB: " << afterShort << " after " << shortGame
      << " turns, " << afterLong << " after " << longGame;
}

}  // namespace
}  // namespace tesmor
