// Each of the game's lines, built in place and handed to the console.
#include "driver/screen.hpp"

#include "display/board_text.hpp"
#include "display/chain_text.hpp"
#include "display/frame_text.hpp"

namespace tesmor {

// Each method empties the shared buffer through start(), lets a text function fill it, then calls
// write(), so one call makes one writeLine. The tesmor:: qualifier is needed where the member's
// own name would otherwise hide the free function.
void Screen::scoreLine(std::int64_t score) {
  tesmor::scoreLine(start(), score);
  write();
}

void Screen::boardScoreLine(const Board& board) {
  tesmor::boardScoreLine(start(), board);
  write();
}

void Screen::cursorBoard(const Board& board, std::int64_t x, std::int64_t y) {
  cursorBoardText(start(), board, x, y);
  write();
}

void Screen::board(const Board& board) {
  boardText(start(), board);
  write();
}

void Screen::passLine(std::int64_t points) {
  tesmor::passLine(start(), points);
  write();
}

void Screen::scoreReport(std::span<const std::int64_t> points) {
  tesmor::scoreReport(start(), points);
  write();
}

}  // namespace tesmor
