// Fuzzes the turn loop: a seed and any keys keep the game in a valid state.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "driver/animation.hpp"
#include "driver/keys.hpp"
#include "driver/start.hpp"
#include "driver/turn.hpp"
#include "recording_console.hpp"
#include "rules/cursor.hpp"
#include "rules/failure.hpp"
#include "rules/lift.hpp"
#include "rules/runs.hpp"

namespace {

using namespace tesmor;

void check(bool holds) {
  if (!holds) __builtin_trap();
}

// What holds at the start of every turn, whatever came before.
void checkState(const GameState& state) {
  check(state.x >= 0 && state.x <= cursorMaxX);
  check(state.y >= 0 && state.y <= cursorMaxY);
  check(boardStep(state.board) == state.board);
}

bool anyTopOccupied(const Board& board) {
  for (const Column& column : board) {
    if (topOccupied(column)) return true;
  }
  return false;
}

// What each kind of key may and may not change.
void checkTurn(char32_t key, const GameState& before, const GameState& after) {
  const std::optional<Command> command = commandForKey(key);
  const bool sameBoard = after.board == before.board;
  const bool sameGenerator = after.generator == before.generator;
  const bool sameCursor = after.x == before.x && after.y == before.y;
  // Chains only ever add points.
  check(after.score >= before.score);
  if (!command) {
    check(sameBoard && sameGenerator && sameCursor &&
          after.score == before.score);
    return;
  }
  std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, Move>) {
          check(sameBoard && sameGenerator && after.score == before.score);
        } else if constexpr (std::is_same_v<C, Swap>) {
          check(sameGenerator && sameCursor && after.score == before.score);
        } else if constexpr (std::is_same_v<C, Vanish>) {
          check(sameGenerator && sameCursor);
          // Nothing left to match, by either way of asking.
          check(columnMatchCells(after.board).empty());
          check(matchedCells(after.board).empty());
        } else {
          check(sameCursor && after.score == before.score);
          // A refused lift changes nothing; an accepted one always draws.
          check(anyTopOccupied(before.board) == (sameBoard && sameGenerator));
        }
      },
      *command);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::uint64_t seedBits = 0;
  const std::size_t seedSize = size < sizeof seedBits ? size : sizeof seedBits;
  std::memcpy(&seedBits, data, seedSize);
  const auto seed = static_cast<std::int64_t>(seedBits);

  KeyDecoder decoder(Encoding::Utf8);
  std::u32string keys;
  for (std::size_t i = seedSize; i < size; ++i) {
    const DecodeStep step = decoder.feed(data[i]);
    if (std::holds_alternative<InvalidSequence>(step)) break;
    if (const char32_t* key = std::get_if<char32_t>(&step)) keys += *key;
  }

  RecordingConsole console(keys, /*record=*/false);
  Screen screen(console);
  GameState state = startState(seed);
  checkState(state);
  for (const char32_t key : keys) {
    const GameState next = playTurn(screen, state);
    checkState(next);
    checkTurn(key, state, next);
    state = next;
  }
  check(console.keysLeft() == 0);

  // Only the end of the keys may stop the game, and only at the next read.
  try {
    playTurn(screen, state);
    check(false);
  } catch (const Failure& failure) {
    check(std::string_view(failure.what()) == endOfInputMessage);
  }
  return 0;
}
