// Runs the game as a child process and collects what it wrote and how it ended.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmor::e2e {

// Where the child's standard output goes.
enum class Output {
  Captured,
  // /dev/full: every write fails with ENOSPC.
  Full,
  // A pipe whose reader closes it once the first frame (up to the first empty
  // line) has arrived; the keys are sent only after that, so the game's next
  // write is sure to find the pipe closed.
  ClosedAfterFirstFrame,
};

struct Launch {
  // The whole argument vector, the invocation name first.
  std::vector<std::string> arguments;
  // Keys sent through a pipe that is closed after them; none: /dev/null.
  std::optional<std::string> keys;
  // LC_ALL of the child; every other locale variable is removed.
  std::string locale = "C.UTF-8";
  Output output = Output::Captured;
  // The child is killed once this has passed.
  std::chrono::milliseconds timeout{20000};
};

struct Outcome {
  bool timedOut = false;
  int exitStatus = -1;  // -1 when the child did not exit
  int signal = 0;       // the signal that ended it, 0 when it exited
  std::string output;
  std::string errors;
};

// The game's environment: the test's own, with LC_ALL set to `locale`.
std::vector<std::string> environmentWithLocale(std::string_view locale);

// Starts `program` as `launch` says and waits for it to end.
Outcome run(const std::string& program, const Launch& launch);

// How an outcome ended and what it wrote, for failure messages.
std::string describe(const Outcome& outcome);

}  // namespace tesmor::e2e
