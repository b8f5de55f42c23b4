// Child processes for the end-to-end tests: spawn, feed, collect, reap.
#include "tests/e2e/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

// Starts a program with posix_spawn, its standard streams wired to pipes or device files, and
// gathers what it writes and how it ends. A launch becomes file actions, signal attributes and
// null-terminated vectors. After the spawn one poll loop moves bytes both ways, so neither side
// can stall the other on a full pipe. The loop ends when output and errors have both reached their
// end or the deadline passes; only then is the child reaped and its status decoded.
extern char** environ;

namespace tesmor::e2e {

namespace {

// The error is a parameter because the posix_spawn functions return it instead of setting errno.
[[noreturn]] void fail(const char* what, int error) {
  throw std::system_error(error, std::generic_category(), what);
}

// Appends what is there; false at end of file.
bool readSome(int fd, std::string& into) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      into.append(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    // Nothing to read right now is not the end, so the descriptor stays open.
    if (errno == EAGAIN) return true;
    fail("read", errno);
  }
}

// Writes what the pipe takes; false once the child has closed its end. The
// SIGPIPE of that write is swallowed here instead of being ignored for the
// whole test program, whose other children must inherit its default.
bool writeSome(int fd, std::string_view& pending) {
  sigset_t brokenPipe;
  sigset_t before;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  // While blocked, the signal stays pending on this thread and can be collected below.
  pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
  ssize_t written;
  do {
    written = ::write(fd, pending.data(), pending.size());
  } while (written < 0 && errno == EINTR);
  // Saved first, since the signal calls that follow may overwrite errno.
  const int error = errno;
  if (written < 0 && error == EPIPE) {
    // A zero time-out takes the pending signal without waiting. This must precede restoring the
    // mask, or the signal would be delivered then.
    const timespec now{};
    sigtimedwait(&brokenPipe, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (written >= 0) {
    // The pipe may take only part: of 10 bytes pending with 4 written, 6 remain for the next call.
    pending.remove_prefix(static_cast<std::size_t>(written));
    return true;
  }
  if (error == EPIPE) return false;
  if (error == EAGAIN) return true;
  fail("write", error);
}

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }

  // Carried out in the child, in the order added. The copy made on `to` lacks close-on-exec, so it
  // survives the exec while the pipe's own descriptors close.
  void dup(int from, int to) {
    check(posix_spawn_file_actions_adddup2(&actions_, from, to));
  }
  void open(int to, const char* path, int flags) {
    check(posix_spawn_file_actions_addopen(&actions_, to, path, flags, 0));
  }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  static void check(int error) {
    if (error != 0) fail("posix_spawn_file_actions", error);
  }
  posix_spawn_file_actions_t actions_;
};

// The child starts with every signal at its default and none blocked, whatever
// the test program has done with its own.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    // Without these flags the spawn would disregard both signal sets.
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// The result points into `texts`, which must stay alive and unchanged until the spawn has
// returned. The null at the end marks where the vector stops.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  result.reserve(texts.size() + 1);
  for (std::string& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// "LANG=" includes the equals sign, so it does not cover LANGUAGE, which needs its own test.
bool isLocaleVariable(std::string_view entry) {
  return entry.starts_with("LC_") || entry.starts_with("LANG=") ||
         entry.starts_with("LANGUAGE=");
}

void setNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    fail("fcntl", errno);
  }
}

}  // namespace

Pipe makePipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) fail("pipe2", errno);
  // With standard input closed, pipe2 may hand out 0; that end is moved to the lowest free number
  // from 3 up. Left low, it could also be overwritten by an earlier dup2 in the child.
  for (int& end : ends) {
    if (end <= STDERR_FILENO) {
      const int moved = ::fcntl(end, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
      if (moved < 0) fail("fcntl", errno);
      ::close(end);
      end = moved;
    }
  }
  return Pipe{Fd(ends[0]), Fd(ends[1])};
}

std::vector<std::string> environmentWithLocale(std::string_view locale) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!isLocaleVariable(*entry)) result.emplace_back(*entry);
  }
  result.push_back("LC_ALL=" + std::string(locale));
  return result;
}

Outcome run(const std::string& program, const Launch& launch) {
  SpawnActions actions;
  std::optional<Pipe> input;
  if (launch.keys) {
    input = makePipe();
    actions.dup(input->read.get(), STDIN_FILENO);
  } else {
    actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
  }
  std::optional<Pipe> output;
  if (launch.output == Output::Full) {
    actions.open(STDOUT_FILENO, "/dev/full", O_WRONLY);
  } else {
    output = makePipe();
    actions.dup(output->write.get(), STDOUT_FILENO);
  }
  Pipe errors = makePipe();
  actions.dup(errors.write.get(), STDERR_FILENO);

  // A copy, because argv needs pointers to mutable characters and `launch` is const.
  std::vector<std::string> arguments = launch.arguments;
  std::vector<std::string> environment = environmentWithLocale(launch.locale);
  environment.insert(environment.end(), launch.environment.begin(),
                     launch.environment.end());
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(environment);
  SpawnAttributes attributes;
  pid_t child = -1;
  const int spawned = posix_spawn(&child, program.c_str(), actions.get(),
                                  attributes.get(), argv.data(), envp.data());
  if (spawned != 0) fail("posix_spawn", spawned);

  // Only the child may hold these ends, or end of file never comes.
  Fd keysIn;
  // Starts closed and stays so when output goes to /dev/full; the loop then runs on the error pipe
  // alone.
  Fd outputIn;
  if (input) {
    input->read.reset();
    keysIn = std::move(input->write);
    // A blocking write of more keys than the pipe holds could hang here while the child waits for
    // its own output to be read.
    setNonBlocking(keysIn.get());
  }
  if (output) {
    output->write.reset();
    outputIn = std::move(output->read);
  }
  errors.write.reset();
  Fd errorsIn = std::move(errors.read);

  Outcome outcome;
  std::string_view pending = launch.keys ? *launch.keys : std::string_view();
  bool sending = launch.output != Output::ClosedAfterFirstFrame;
  const auto deadline = std::chrono::steady_clock::now() + launch.timeout;
  while (outputIn.open() || errorsIn.open()) {
    // Closing gives the child end of file after the last key. An empty key string closes the pipe
    // on the first pass.
    if (keysIn.open() && sending && pending.empty()) keysIn.reset();
    pollfd watched[3];
    nfds_t count = 0;
    if (outputIn.open()) watched[count++] = {outputIn.get(), POLLIN, 0};
    if (errorsIn.open()) watched[count++] = {errorsIn.get(), POLLIN, 0};
    // Held-back keys are not watched, since a writable pipe would make poll return at once, over
    // and over.
    if (keysIn.open() && sending) watched[count++] = {keysIn.get(), POLLOUT, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Rounded down, so 0.4 ms left counts as passed. It also keeps a negative time-out, which
    // means no limit, away from poll.
    if (left.count() <= 0) {
      outcome.timedOut = true;
      ::kill(child, SIGKILL);
      break;
    }
    const int ready = ::poll(watched, count, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      fail("poll", errno);
    }
    for (nfds_t i = 0; i < count; ++i) {
      // Hang-ups and errors count as well: the read or write that follows tells what happened.
      if (watched[i].revents == 0) continue;
      const int fd = watched[i].fd;
      if (fd == outputIn.get()) {
        if (!readSome(fd, outcome.output)) outputIn.reset();
        // Searches everything collected so far, so an empty line split between two reads is still
        // found.
        if (launch.output == Output::ClosedAfterFirstFrame &&
            outcome.output.find("\n\n") != std::string::npos) {
          // Closed before sending is allowed; the keys go out on a later pass at the earliest.
          outputIn.reset();
          sending = true;
        }
      } else if (fd == errorsIn.get()) {
        if (!readSome(fd, outcome.errors)) errorsIn.reset();
      } else if (fd == keysIn.get()) {
        if (!writeSome(fd, pending)) keysIn.reset();
      }
    }
  }

  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) fail("waitpid", errno);
  }
  // Just one of the two applies, and the other field keeps its default of -1 or 0.
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

std::string describe(const Outcome& outcome) {
  std::string text;
  // Tested first, because the kill after a time-out normally leaves a signal in the outcome too.
  if (outcome.timedOut) {
    text = "timed out and killed";
  } else if (outcome.signal != 0) {
    text = "killed by signal " + std::to_string(outcome.signal) + " (" +
           strsignal(outcome.signal) + ")";
  } else {
    text = "exit status " + std::to_string(outcome.exitStatus);
  }
  return text + "\n--- standard output:\n" + outcome.output +
         "\n--- standard error:\n" + outcome.errors;
}

}  // namespace tesmor::e2e
