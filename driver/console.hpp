// The seam between the game and its effects: lines out, keys in, pauses.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

namespace tesmor {

// Longer than any line of a game: a report of twenty passes with every number
// at its widest. Buffers of this size never grow while a game runs.
inline constexpr std::size_t longestLine = 2048;

class Console {
 public:
  virtual ~Console() = default;

  // The text and a line feed, handed over whole before this returns. Throws
  // Failure when the line cannot be written (quietly when the reader is gone).
  virtual void writeLine(std::string_view text) = 0;
  virtual void flush() = 0;
  // One character, waiting for it. Throws Failure at the end of the input and
  // on a byte sequence that is no character.
  virtual char32_t readKey() = 0;
  // At least this long, whatever interrupts it.
  virtual void pause(std::chrono::microseconds length) = 0;
};

}  // namespace tesmor
