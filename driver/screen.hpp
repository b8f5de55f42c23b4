// The game's side of the console: every text built in one reused buffer and
// written as one line.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "driver/console.hpp"
#include "rules/cell.hpp"

namespace tesmor {

class Screen {
 public:
  explicit Screen(Console& console) : console_(console) {
    line_.reserve(longestLine);
  }

  void emptyLine() { console_.writeLine({}); }
  void scoreLine(std::int64_t score);
  void boardScoreLine(const Board& board);
  void cursorBoard(const Board& board, std::int64_t x, std::int64_t y);
  void board(const Board& board);
  void passLine(std::int64_t points);
  void scoreReport(std::span<const std::int64_t> points);

  void flush() { console_.flush(); }
  char32_t readKey() { return console_.readKey(); }
  void pause(std::chrono::microseconds length) { console_.pause(length); }

 private:
  // The buffer, emptied for the next line.
  std::string& start() {
    line_.clear();
    return line_;
  }
  void write() { console_.writeLine(line_); }

  Console& console_;
  std::string line_;
};

}  // namespace tesmor
