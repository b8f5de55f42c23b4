// The cost of a turn, a chain and a long seed, with the pauses left out.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "driver/animation.hpp"
#include "driver/keys.hpp"
#include "driver/seed.hpp"
#include "driver/start.hpp"
#include "driver/turn.hpp"
#include "rules/cell.hpp"
#include "recording_console.hpp"

namespace {

using namespace tesmor;

// Columns spelled bottom cell first, 'A' to 'E' for PA to PE; the rest of
// every column is empty.
Board boardOf(const std::array<std::string_view, boardWidth>& columns) {
  Board board;
  for (const std::string_view letters : columns) {
    Column column(boardHeight, Null{});
    for (std::size_t h = 0; h < letters.size(); ++h) {
      column[h] = Box{static_cast<Panel>(letters[h] - 'A')};
    }
    board.push_back(std::move(column));
  }
  return board;
}

GameState withBoard(Board board, std::int64_t x = 0, std::int64_t y = 0) {
  GameState state = startState(0);
  state.board = std::move(board);
  state.x = x;
  state.y = y;
  return state;
}

// Two passes: the three PA vanish, the PB above fall onto the bottom one.
Board twoPassChain() { return boardOf({"BAAABB", "", "", "", "", ""}); }
// Three passes, each run falling together only once the one inside it is gone.
Board threePassChain() { return boardOf({"CBAAABBCC", "", "", "", "", ""}); }

// One whole turn: the frame, the key, its command and the fall after it.
void turn(benchmark::State& bench, const GameState& state, char32_t key) {
  std::size_t lines = 0;
  for (auto _ : bench) {
    RecordingConsole console(std::u32string(1, key), /*record=*/false);
    GameState next = playTurn(console, state);
    benchmark::DoNotOptimize(next);
    lines = console.lineCount();
  }
  bench.counters["lines"] = static_cast<double>(lines);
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
  for (auto _ : bench) {
    RecordingConsole console(U"", /*record=*/false);
    Chain result = resolveChain(console, boardHeight, board);
    benchmark::DoNotOptimize(result);
    passes = result.points.size();
  }
  bench.counters["passes"] = static_cast<double>(passes);
}

BENCHMARK_CAPTURE(chain, two_passes, twoPassChain());
BENCHMARK_CAPTURE(chain, three_passes, threePassChain());
BENCHMARK_CAPTURE(chain, seed0, initialBoard(0));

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
