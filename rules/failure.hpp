// The one exception type of the game: an unrecoverable failure and its message.
#pragma once

#include <stdexcept>
#include <string>

namespace tesmor {

// Thrown wherever the game cannot go on; only main's wrapper catches it and
// reports. A quiet failure ends the game without a report (its reader is gone).
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message, bool quiet = false)
      : std::runtime_error(message), quiet_(quiet) {}

  bool quiet() const noexcept { return quiet_; }

 private:
  bool quiet_;
};

}  // namespace tesmor
