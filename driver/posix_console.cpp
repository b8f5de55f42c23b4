// Lines, keys and pauses through the operating system.
#include "driver/posix_console.hpp"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "rules/failure.hpp"

namespace tesmor {

namespace {

// A descriptor left non-blocking by someone else is waited on, not spun on.
void awaitReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  // The timeout of -1 waits without limit. The result can be ignored because the callers retry
  // their read or write anyway, and meet any error there.
  poll(&ready, 1, -1);
}

}  // namespace

void PosixConsole::writeLine(std::string_view text) {
  // Text and line feed are joined in one buffer so that a single write can take both.
  line_.assign(text);
  line_ += '\n';
  std::size_t done = 0;
  while (done < line_.size()) {
    const ssize_t written =
        ::write(output_, line_.data() + done, line_.size() - done);
    if (written >= 0) {
      // A write may accept only part of the line; the next round goes on from the first byte not
      // yet taken.
      done += static_cast<std::size_t>(written);
    } else if (errno == EPIPE) {
      // The second argument makes this failure quiet, so main ends without a message.
      throw Failure("stdout: writing a line: broken pipe", true);
    } else if (errno == EAGAIN) {
      awaitReady(output_, POLLOUT);
    } else if (errno != EINTR) {
      throw Failure(std::string("stdout: writing a line: ") +
                    std::strerror(errno));
    }
  }
}

char32_t PosixConsole::readKey() {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t got = ::read(input_, &byte, 1);
    if (got == 0) {
      // Input that ends inside a character is reported as invalid bytes, not as a plain end of
      // file.
      if (decoder_.midSequence())
        throw Failure(std::string(invalidInputMessage));
      throw Failure(std::string(endOfInputMessage));
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        awaitReady(input_, POLLIN);
        continue;
      }
      throw Failure(std::string("stdin: reading a key: ") +
                    std::strerror(errno));
    }
    const DecodeStep step = decoder_.feed(byte);
    if (std::holds_alternative<InvalidSequence>(step)) {
      throw Failure(std::string(invalidInputMessage));
    }
    // When the decoder needs more, neither test matches and the loop reads the next byte of the
    // same character.
    if (const char32_t* key = std::get_if<char32_t>(&step)) return *key;
  }
}

void PosixConsole::pause(std::chrono::microseconds length) {
  // An absolute deadline, so that signals cannot shorten the pause.
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  const auto micros = length.count();
  deadline.tv_sec += static_cast<time_t>(micros / 1000000);
  deadline.tv_nsec += static_cast<long>(micros % 1000000) * 1000;
  // Both parts are below one second, so their sum is below two and one carry is enough: 0.7 s plus
  // 0.5 s becomes one more second and 0.2 s.
  if (deadline.tv_nsec >= 1000000000) {
    deadline.tv_nsec -= 1000000000;
    ++deadline.tv_sec;
  }
  // clock_nanosleep returns its error number and does not set errno. Repeating it with the same
  // deadline waits only for the time that is left.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) ==
         EINTR) {
  }
}

}  // namespace tesmor
