// The cost of a turn, a chain and a long seed, with the pauses left out.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "board_picture.hpp"
#include "display/frame_text.hpp"
#include "driver/animation.hpp"
#include "driver/keys.hpp"
#include "driver/seed.hpp"
#include "driver/start.hpp"
#include "driver/turn.hpp"
#include "rules/cell.hpp"
#include "rules/runs.hpp"

namespace {

using namespace tesmor;

// Columns spelled bottom cell first in the pictures' letters; the rest of
// every column is empty.
Board boardOf(const std::array<std::string_view, boardWidth>& columns) {
  Board board{};
  for (std::size_t x = 0; x < columnCount; ++x) {
    padColumn(cells(columns[x]), board[x]);
  }
  return board;
}

GameState withBoard(const Board& board, std::int64_t x = 0,
                    std::int64_t y = 0) {
  GameState state = startState(0);
  state.board = board;
  state.x = x;
  state.y = y;
  return state;
}

// Two passes: the three PA vanish, the PB above fall onto the bottom one.
Board twoPassChain() { return boardOf({"BAAABB", "", "", "", "", ""}); }
// Three passes, each run falling together only once the one inside it is gone.
Board threePassChain() { return boardOf({"CBAAABBCC", "", "", "", "", ""}); }

// Hands out one key for ever and keeps only a count, so that one console and
// one screen serve every iteration, as they serve every turn of a game.
class SameKeyConsole final : public Console {
 public:
  explicit SameKeyConsole(char32_t key) : key_(key) {}
  void writeLine(std::string_view text) override {
    benchmark::DoNotOptimize(text.data());
    ++lines;
  }
  void flush() override {}
  char32_t readKey() override { return key_; }
  void pause(std::chrono::microseconds) override {}

  std::size_t lines = 0;

 private:
  char32_t key_;
};

// One whole turn: the frame, the key, its command and the fall after it.
void turn(benchmark::State& bench, const GameState& state, char32_t key) {
  SameKeyConsole console(key);
  Screen screen(console);
  for (auto _ : bench) {
    GameState next = playTurn(screen, state);
    benchmark::DoNotOptimize(next);
  }
  bench.counters["lines"] = static_cast<double>(console.lines) /
                            static_cast<double>(bench.iterations());
}

// The seed-0 board: settled, with runs already on it.
BENCHMARK_CAPTURE(turn, other_key, startState(0), U'x');
BENCHMARK_CAPTURE(turn, move, startState(0), U'w');
// The top PA of column 0 swaps into empty column 1 and falls five cells.
BENCHMARK_CAPTURE(turn, swap_then_fall,
                  withBoard(boardOf({"AEDCBA", "", "", "", "", ""}), 0, 5),
                  U'j');
BENCHMARK_CAPTURE(turn, lift, startState(0), U'l');
BENCHMARK_CAPTURE(turn, refused_lift,
                  withBoard(boardOf({"ABCDEABCDE", "", "", "", "", ""})), U'l');
BENCHMARK_CAPTURE(turn, vanish_three_passes, withBoard(threePassChain()), U'k');
BENCHMARK_CAPTURE(turn, vanish_seed0, startState(0), U'k');

void chain(benchmark::State& bench, const Board& board) {
  std::size_t passes = 0;
  SameKeyConsole console(U'k');
  Screen screen(console);
  for (auto _ : bench) {
    Chain result = resolveChain(screen, board);
    benchmark::DoNotOptimize(result);
    passes = result.points.size();
  }
  bench.counters["passes"] = static_cast<double>(passes);
}

BENCHMARK_CAPTURE(chain, two_passes, twoPassChain());
BENCHMARK_CAPTURE(chain, three_passes, threePassChain());
BENCHMARK_CAPTURE(chain, seed0, initialBoard(0));

// The questions every frame and every pass ask of a board.
void baseScore(benchmark::State& bench, const Board& board) {
  for (auto _ : bench) benchmark::DoNotOptimize(boardScore(board));
}
void runCells(benchmark::State& bench, const Board& board) {
  for (auto _ : bench) benchmark::DoNotOptimize(matchedCells(board));
}
void fallOnce(benchmark::State& bench, const Board& board) {
  for (auto _ : bench) benchmark::DoNotOptimize(boardStep(board));
}
void frameText(benchmark::State& bench, const Board& board) {
  std::string line;
  for (auto _ : bench) {
    line.clear();
    cursorBoardText(line, board, 2, 3);
    benchmark::DoNotOptimize(line.data());
  }
}
BENCHMARK_CAPTURE(baseScore, seed0, initialBoard(0));
BENCHMARK_CAPTURE(runCells, seed0, initialBoard(0));
BENCHMARK_CAPTURE(fallOnce, seed0, initialBoard(0));
BENCHMARK_CAPTURE(frameText, seed0, initialBoard(0));

std::string digits(std::int64_t count) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    text += static_cast<char>('0' + (i * 7 + 3) % 10);
  }
  return text;
}

void parseDecimal(benchmark::State& bench) {
  const std::string bytes = digits(bench.range(0));
  const std::u32string text(bytes.begin(), bytes.end());
  for (auto _ : bench) {
    benchmark::DoNotOptimize(seedParser(text));
  }
  bench.SetComplexityN(bench.range(0));
  bench.SetBytesProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(parseDecimal)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);

// Deep nesting is counted, not recursed into: still linear.
void parseNested(benchmark::State& bench) {
  const auto depth = static_cast<std::size_t>(bench.range(0)) / 2;
  const std::u32string text =
      std::u32string(depth, U'(') + U"5" + std::u32string(depth, U')');
  for (auto _ : bench) {
    benchmark::DoNotOptimize(seedParser(text));
  }
  bench.SetComplexityN(bench.range(0));
  bench.SetBytesProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(parseNested)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);

// The argument as it arrives: bytes, decoded strictly, then parsed.
void readSeedBytes(benchmark::State& bench) {
  const std::string bytes = digits(100000);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(readSeed(bytes, Encoding::Utf8));
  }
  bench.SetBytesProcessed(bench.iterations() *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(readSeedBytes);

}  // namespace
