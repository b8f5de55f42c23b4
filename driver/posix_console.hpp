// The console on file descriptors: write(2), read(2) and clock_nanosleep.
#pragma once

#include <string>

#include "driver/console.hpp"
#include "driver/keys.hpp"

namespace tesmor {

class PosixConsole final : public Console {
 public:
  PosixConsole(int input, int output, Encoding encoding)
      : input_(input), output_(output), decoder_(encoding) {
    line_.reserve(longestLine + 1);
  }

  // One write(2) for the whole line, repeated only for what a signal or a
  // short write left over.
  void writeLine(std::string_view text) override;
  // Every line is already handed over by the time writeLine returns.
  void flush() override {}
  // Single-byte reads, so that nothing past the key is taken from the input.
  char32_t readKey() override;
  void pause(std::chrono::microseconds length) override;

 private:
  int input_;
  int output_;
  KeyDecoder decoder_;
  std::string line_;
};

}  // namespace tesmor
