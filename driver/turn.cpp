// One turn at a time, each handing its state to the next.
#include "driver/turn.hpp"

#include "display/chain_text.hpp"
#include "display/frame_text.hpp"
#include "driver/animation.hpp"
#include "driver/seed.hpp"
#include "rules/cursor.hpp"
#include "rules/lift.hpp"
#include "rules/runs.hpp"

namespace tesmor {

namespace {

template <typename... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

void writeBoardLines(Console& console, const GameState& state) {
  console.writeLine(boardScoreLine(state.board));
  console.writeLine(cursorBoardText(state.board, state.x, state.y));
}

bool anyTopOccupied(const Board& board) {
  for (const Column& column : board) {
    if (topOccupied(column)) return true;
  }
  return false;
}

GameState apply(Console& console, const GameState& state,
                const Command& command) {
  return std::visit(
      Overloaded{
          [&](const Move& move) {
            console.writeLine("");
            const CursorPosition to =
                moveCursor(move.dx, move.dy, state.x, state.y);
            return GameState{state.generator, state.score, to.x, to.y,
                             animateFall(console, boardHeight, state.board)};
          },
          [&](Swap) {
            console.writeLine("");
            const Board swapped = swapCells(state.board, state.x, state.y);
            return GameState{state.generator, state.score, state.x, state.y,
                             animateFall(console, boardHeight, swapped)};
          },
          [&](Vanish) {
            Chain chain = resolveChain(console, boardHeight, state.board);
            console.writeLine(scoreReport(chain.points));
            // The score wraps like every sum of the game.
            const auto score = static_cast<std::int64_t>(
                static_cast<std::uint64_t>(state.score) +
                static_cast<std::uint64_t>(chainTotal(chain.points)));
            return GameState{state.generator, score, state.x, state.y,
                             animateFall(console, boardHeight, chain.board)};
          },
          [&](Lift) {
            console.writeLine("");
            if (anyTopOccupied(state.board)) {
              return GameState{state.generator, state.score, state.x, state.y,
                               animateFall(console, boardHeight, state.board)};
            }
            Lifted lifted = liftBoard(state.generator, state.board);
            return GameState{lifted.generator, state.score, state.x, state.y,
                             animateFall(console, boardHeight, lifted.board)};
          },
      },
      command);
}

}  // namespace

void writeFrame(Console& console, const GameState& state) {
  console.writeLine(scoreLine(state.score));
  writeBoardLines(console, state);
}

GameState respond(Console& console, const GameState& state) {
  console.flush();
  const char32_t key = console.readKey();
  console.writeLine("");
  const std::optional<Command> command = commandForKey(key);
  if (!command) return state;
  return apply(console, state, *command);
}

GameState playTurn(Console& console, const GameState& state) {
  writeFrame(console, state);
  return respond(console, state);
}

void gameLoop(Console& console, GameState state) {
  for (;;) state = playTurn(console, state);
}

void runGame(Console& console, std::string_view seedArgument,
             Encoding encoding) {
  console.writeLine(scoreLine(0));
  GameState state = startState(readSeed(seedArgument, encoding));
  writeBoardLines(console, state);
  gameLoop(console, respond(console, state));
}

}  // namespace tesmor
