// Runs the game as a child process and collects what it wrote and how it ended.
#pragma once

#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesmor::e2e {

// A descriptor that closes itself; -1 when closed.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~Fd() { reset(); }

  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  // Closes what it holds and takes `fd` instead.
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Fd read;
  Fd write;
};

// Both ends close on exec, and neither is 0, 1 or 2: a test run with a
// standard stream closed must not have the child's dup2 land on itself.
Pipe makePipe();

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
  // Further NAME=VALUE entries for the child's environment.
  std::vector<std::string> environment;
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
