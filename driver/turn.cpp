// One turn at a time, each handing its state to the next.
#include "driver/turn.hpp"

#include "driver/animation.hpp"
#include "driver/seed.hpp"
#include "rules/cursor.hpp"
#include "rules/lift.hpp"
#include "rules/runs.hpp"

namespace tesmor {

namespace {

// Runs the game as a chain of GameState values. playTurn writes a frame and calls respond, which
// reads a key and lets apply build the next state from the command. The old state is passed by
// const reference and never changed; playOn just replaces its own copy, round after round, until
// an exception leaves the loop.
template <typename... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
// Deduces the bases from the lambdas in apply's braces, so that their call operators form one
// overload set and std::visit picks the one for the command held.
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

void writeBoardLines(Screen& screen, const GameState& state) {
  screen.boardScoreLine(state.board);
  screen.cursorBoard(state.board, state.x, state.y);
}

bool anyTopOccupied(const Board& board) {
  for (const Column& column : board) {
    if (topOccupied(column)) return true;
  }
  return false;
}

GameState apply(Screen& screen, const GameState& state,
                const Command& command) {
  return std::visit(
      Overloaded{
          [&](const Move& move) {
            // The line goes out before animateFall, which is also given the screen; the same order
            // holds for a swap and a lift.
            screen.emptyLine();
            const CursorPosition to =
                moveCursor(move.dx, move.dy, state.x, state.y);
            return GameState{state.generator, state.score, to.x, to.y,
                             animateFall(screen, state.board)};
          },
          [&](Swap) {
            screen.emptyLine();
            const Board swapped = swapCells(state.board, state.x, state.y);
            return GameState{state.generator, state.score, state.x, state.y,
                             animateFall(screen, swapped)};
          },
          [&](Vanish) {
            // The chain is resolved first because both the report and the new score need its
            // points; the fall then starts from the board it leaves.
            const Chain chain = resolveChain(screen, state.board);
            screen.scoreReport(chain.points);
            // The score wraps like every sum of the game.
            const auto score = static_cast<std::int64_t>(
                static_cast<std::uint64_t>(state.score) +
                static_cast<std::uint64_t>(chainTotal(chain.points)));
            return GameState{state.generator, score, state.x, state.y,
                             animateFall(screen, chain.board)};
          },
          [&](Lift) {
            screen.emptyLine();
            // One occupied top cell refuses the lift. The generator stays as it was, so a refused
            // lift uses up no draws, but animateFall still runs.
            if (anyTopOccupied(state.board)) {
              return GameState{state.generator, state.score, state.x, state.y,
                               animateFall(screen, state.board)};
            }
            // The returned generator must go into the next state, or the next lift would start
            // again from the same one.
            const Lifted lifted = liftBoard(state.generator, state.board);
            return GameState{lifted.generator, state.score, state.x, state.y,
                             animateFall(screen, lifted.board)};
          },
      },
      command);
}

}  // namespace

void writeFrame(Screen& screen, const GameState& state) {
  screen.scoreLine(state.score);
  writeBoardLines(screen, state);
}

GameState respond(Screen& screen, const GameState& state) {
  // A console that holds text back must show the frame before the read waits for a key.
  screen.flush();
  const char32_t key = screen.readKey();
  screen.emptyLine();
  const std::optional<Command> command = commandForKey(key);
  // A key without a command skips apply, so no fall runs and the state is returned as it came.
  if (!command) return state;
  return apply(screen, state, *command);
}

GameState playTurn(Screen& screen, const GameState& state) {
  writeFrame(screen, state);
  return respond(screen, state);
}

namespace {

[[noreturn]] void playOn(Screen& screen, GameState state) {
  for (;;) state = playTurn(screen, state);
}

}  // namespace

void gameLoop(Console& console, GameState state) {
  Screen screen(console);
  playOn(screen, state);
}

void runGame(Console& console, std::string_view seedArgument,
             Encoding encoding) {
  Screen screen(console);
  screen.scoreLine(0);
  const GameState state = startState(readSeed(seedArgument, encoding));
  writeBoardLines(screen, state);
  // The first frame is already out, so respond runs once before playOn; starting with playOn would
  // write that frame twice.
  playOn(screen, respond(screen, state));
}

}  // namespace tesmor
