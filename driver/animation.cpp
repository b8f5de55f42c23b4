// Fall animation and chain resolution, line by line and pause by pause.
#include "driver/animation.hpp"

#include "rules/failure.hpp"
#include "rules/runs.hpp"

namespace tesmor {

Board settleBoard(Screen& screen, Board board) {
  // The loop ends only when boardStep returns a board equal to the one it was given, so a settled
  // board must step to itself.
  for (Board next = boardStep(board); next != board; next = boardStep(board)) {
    screen.board(next);
    screen.pause(fallStepDelay);
    board = next;
  }
  return board;
}

Board animateFall(Screen& screen, const Board& board) {
  const Board next = boardStep(board);
  if (next == board) return board;
  screen.board(board);
  screen.pause(fallFirstDelay);
  screen.board(next);
  screen.pause(fallStepDelay);
  return settleBoard(screen, next);
}

void ChainPoints::push_back(std::int64_t points) {
  // The array is fixed at 6 * 10 / 3 = 20 entries, so a 21st must be refused before the write
  // below.
  if (count_ == points_.size()) {
    throw Failure("resolveChain: more passes than a board can hold");
  }
  points_[count_++] = points;
}

Chain resolveChain(Screen& screen, Board board) {
  ChainPoints points;
  for (;;) {
    const CellSet matched = matchedCells(board);
    if (matched.empty()) return {board, points};
    // The points are taken from the board before clearing, while its runs are still there.
    const std::int64_t pass = passPoints(board);
    screen.passLine(pass);
    const Board cleared = clearCells(board, matched);
    screen.board(cleared);
    screen.pause(vanishDelay);
    // The settled board goes back to the top of the loop, where runs formed by the fall make the
    // next pass.
    board = settleBoard(screen, cleared);
    points.push_back(pass);
  }
}

}  // namespace tesmor
