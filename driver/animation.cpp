// Fall animation and chain resolution, line by line and pause by pause.
#include "driver/animation.hpp"

#include <algorithm>

#include "display/board_text.hpp"
#include "display/chain_text.hpp"
#include "rules/fall.hpp"
#include "rules/runs.hpp"

namespace tesmor {

namespace {

std::vector<Position> eachOnce(const std::vector<Position>& positions) {
  std::vector<Position> unique;
  unique.reserve(positions.size());
  for (const Position& p : positions) {
    if (std::find(unique.begin(), unique.end(), p) == unique.end()) {
      unique.push_back(p);
    }
  }
  return unique;
}

}  // namespace

Board boardStep(std::int64_t height, const Board& board) {
  Board next;
  next.reserve(board.size());
  for (const Column& column : board) next.push_back(fallStep(height, column));
  return next;
}

Board settleBoard(Console& console, std::int64_t height, Board board) {
  for (Board next = boardStep(height, board); next != board;
       next = boardStep(height, board)) {
    console.writeLine(boardText(next));
    console.pause(fallStepDelay);
    board = std::move(next);
  }
  return board;
}

Board animateFall(Console& console, std::int64_t height, const Board& board) {
  Board next = boardStep(height, board);
  if (next == board) return board;
  console.writeLine(boardText(board));
  console.pause(fallFirstDelay);
  console.writeLine(boardText(next));
  console.pause(fallStepDelay);
  return settleBoard(console, height, std::move(next));
}

Chain resolveChain(Console& console, std::int64_t height, Board board) {
  std::vector<std::int64_t> points;
  for (;;) {
    const std::vector<Position> matched = eachOnce(columnMatchCells(board));
    if (matched.empty()) return {std::move(board), std::move(points)};
    const std::int64_t pass = passPoints(board);
    console.writeLine(passLine(pass));
    Board cleared = clearMatches(board, matched);
    console.writeLine(boardText(cleared));
    console.pause(vanishDelay);
    board = settleBoard(console, height, std::move(cleared));
    points.push_back(pass);
  }
}

}  // namespace tesmor
