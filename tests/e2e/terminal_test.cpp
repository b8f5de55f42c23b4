// The game on a pseudo-terminal: its input mode, type-ahead, the settings every
// ending leaves behind, inherited signals, and suspending it under job control.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "tests/e2e/process.hpp"

namespace tesmor::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Ample for a loaded machine under the sanitizers, yet a game that hangs fails
// its test instead of the whole run.
constexpr std::chrono::seconds patience{15};

[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

int millisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - Clock::now());
  return static_cast<int>(
      std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Every field, so that a failure names what the game changed or forgot.
std::string settingsDifference(const termios& want, const termios& got) {
  std::ostringstream out;
  const auto flags = [&](const char* name, tcflag_t w, tcflag_t g) {
    if (w != g) {
      out << name << " want 0" << std::oct << w << " got 0" << g << std::dec
          << "; ";
    }
  };
  flags("c_iflag", want.c_iflag, got.c_iflag);
  flags("c_oflag", want.c_oflag, got.c_oflag);
  flags("c_cflag", want.c_cflag, got.c_cflag);
  flags("c_lflag", want.c_lflag, got.c_lflag);
  if (want.c_line != got.c_line) out << "c_line differs; ";
  for (std::size_t i = 0; i < NCCS; ++i) {
    if (want.c_cc[i] != got.c_cc[i]) {
      out << "c_cc[" << i << "] want " << +want.c_cc[i] << " got "
          << +got.c_cc[i] << "; ";
    }
  }
  if (cfgetispeed(&want) != cfgetispeed(&got) ||
      cfgetospeed(&want) != cfgetospeed(&got)) {
    out << "speeds differ; ";
  }
  return out.str();
}

// What the game must make of the settings it finds: line editing off, one key
// per read with no time-out, everything else as it was.
termios gameSettings(termios settings) {
  settings.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return settings;
}

// The pty's master side, where the tests type and read what the game writes.
// The slave stays open here too, so that its settings can be read at any time,
// also after the game has ended.
class Pty {
 public:
  Pty() {
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
      fail("openpty");
    }
    master_.reset(master);
    slave_.reset(slave);
    // Only the game's copies on 0, 1 and 2 survive its exec.
    if (fcntl(master, F_SETFD, FD_CLOEXEC) != 0 ||
        fcntl(slave, F_SETFD, FD_CLOEXEC) != 0) {
      fail("fcntl");
    }
    original_ = settings();
    original_.c_lflag |= ICANON | ECHO | ISIG;
    original_.c_cc[VINTR] = '\x03';
    original_.c_cc[VSUSP] = '\x1a';
    // Unused while line editing is on: values the game has to replace, and
    // put back.
    original_.c_cc[VMIN] = 4;
    original_.c_cc[VTIME] = 7;
    // A job in the background may write; only its read stops it.
    original_.c_lflag &= ~static_cast<tcflag_t>(TOSTOP);
    if (tcsetattr(slave, TCSANOW, &original_) != 0) fail("tcsetattr");
  }

  int slave() const { return slave_.get(); }
  const termios& original() const { return original_; }
  termios settings() const {
    termios now{};
    if (tcgetattr(slave_.get(), &now) != 0) fail("tcgetattr");
    return now;
  }
  // What the terminal showed so far, line feeds without their carriage
  // returns: the game's lines and the echo of the keys.
  const std::string& output() const { return output_; }

  void type(std::string_view keys) {
    if (::write(master_.get(), keys.data(), keys.size()) !=
        static_cast<ssize_t>(keys.size())) {
      fail("write to the pty");
    }
  }

  // One wait for output or for `other` (none when negative), at most
  // `milliseconds` long; true when `other` has become readable.
  bool pump(int other, int milliseconds) {
    pollfd fds[2] = {{master_.get(), POLLIN, 0}, {other, POLLIN, 0}};
    const int ready = ::poll(fds, 2, milliseconds);
    if (ready < 0 && errno != EINTR) fail("poll");
    if (ready <= 0) return false;
    if (fds[0].revents != 0) takeOutput();
    return fds[1].revents != 0;
  }

  // Takes in output until `fd` is readable; false when time runs out first.
  bool awaitReadable(int fd) {
    const Clock::time_point deadline = Clock::now() + patience;
    while (!pump(fd, millisecondsLeft(deadline))) {
      if (Clock::now() >= deadline) return false;
    }
    return true;
  }

  // Reads until `done` holds for the whole output; false when time runs out.
  bool readUntil(const std::function<bool(std::string_view)>& done) {
    const Clock::time_point deadline = Clock::now() + patience;
    while (!done(output_)) {
      if (Clock::now() >= deadline) return false;
      pump(-1, millisecondsLeft(deadline));
    }
    return true;
  }

 private:
  void takeOutput() {
    char buffer[4096];
    const ssize_t got = ::read(master_.get(), buffer, sizeof buffer);
    if (got <= 0) return;
    for (char c : std::string_view(buffer, static_cast<std::size_t>(got))) {
      if (c != '\r') output_ += c;
    }
  }

  Fd master_;
  Fd slave_;
  termios original_{};
  std::string output_;
};

// What the game inherits besides the terminal and its arguments.
struct Start {
  // Signals it starts with ignored, as under nohup or a trap.
  std::vector<int> ignored;
  // Its standard output in place of the terminal, when not negative.
  int output = -1;
};

// The argument and environment vectors, built before fork so that the child
// only has to exec.
class Command {
 public:
  explicit Command(const std::vector<std::string>& arguments, Start start = {})
      : arguments_(arguments),
        environment_(environmentWithLocale("C.UTF-8")),
        start_(std::move(start)) {
    arguments_.insert(arguments_.begin(), "tesmor");
    for (std::string& argument : arguments_) argv_.push_back(argument.data());
    argv_.push_back(nullptr);
    for (std::string& entry : environment_) envp_.push_back(entry.data());
    envp_.push_back(nullptr);
  }

  // In a forked child: the terminal on 0, 1 and 2, the signals as a fresh
  // process has them but for those to be ignored, no core files, and the
  // game.
  [[noreturn]] void exec(int terminal) const {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // A test run in the background may have the interrupt ignored.
    for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN,
                       SIGTTOU, SIGCONT, SIGPIPE}) {
      const bool ignored =
          std::ranges::find(start_.ignored, signal) != start_.ignored.end();
      struct sigaction action {};
      action.sa_handler = ignored ? SIG_IGN : SIG_DFL;
      sigemptyset(&action.sa_mask);
      sigaction(signal, &action, nullptr);
    }
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      if (dup2(terminal, fd) < 0) _exit(126);
    }
    if (start_.output >= 0 && dup2(start_.output, STDOUT_FILENO) < 0) {
      _exit(126);
    }
    execve(TESMOR_BINARY, argv_.data(), envp_.data());
    _exit(127);
  }

 private:
  std::vector<std::string> arguments_;
  std::vector<std::string> environment_;
  Start start_;
  std::vector<char*> argv_;
  std::vector<char*> envp_;
};

// Waits for `pid`, a child of this process, to end, taking in its output
// meanwhile; its wait status, or none when time runs out first.
std::optional<int> awaitChild(Pty& pty, pid_t pid) {
  const Clock::time_point deadline = Clock::now() + patience;
  // The C library declares pidfd_open without C linkage for C++.
  const Fd ended(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    if (Clock::now() >= deadline) return std::nullopt;
    // Without a pidfd, look again every few milliseconds.
    const int left = millisecondsLeft(deadline);
    pty.pump(ended.get(), ended.get() < 0 ? std::min(left, 10) : left);
  }
}

std::string describeStatus(int status) {
  if (WIFEXITED(status)) {
    return "exit status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    return "killed by signal " + std::to_string(WTERMSIG(status));
  }
  return "wait status " + std::to_string(status);
}

// The game alone in a session of its own, the pty its controlling terminal and
// itself the foreground, so that the interrupt key reaches it.
class Game {
 public:
  Game(Pty& pty, const std::vector<std::string>& arguments, Start start = {})
      : pty_(pty) {
    const Command command(arguments, std::move(start));
    pid_ = fork();
    if (pid_ < 0) fail("fork");
    if (pid_ == 0) {
      if (setsid() < 0 || ioctl(pty.slave(), TIOCSCTTY, 0) != 0) _exit(125);
      command.exec(pty.slave());
    }
  }
  ~Game() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  pid_t pid() const { return pid_; }

  std::optional<int> awaitEnd() {
    const std::optional<int> status = awaitChild(pty_, pid_);
    if (status) pid_ = -1;
    return status;
  }

 private:
  Pty& pty_;
  pid_t pid_ = -1;
};

std::vector<std::string_view> completeLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n')) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// "score N", perhaps behind keys echoed before the game started; the chain
// report "get score ..." has a blank before its "score ".
bool isScoreLine(std::string_view line) {
  const std::size_t at = line.rfind("score ");
  if (at == std::string_view::npos) return false;
  if (line.substr(0, at).find(' ') != std::string_view::npos) return false;
  const std::string_view number = line.substr(at + 6);
  return !number.empty() &&
         number.find_first_not_of("-0123456789") == std::string_view::npos;
}

struct Cursor {
  std::size_t x;
  std::size_t y;
  friend bool operator==(const Cursor&, const Cursor&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Cursor& cursor) {
    return out << "(" << cursor.x << ", " << cursor.y << ")";
  }
};

// The cursor of every frame written in full: the score line, the base score,
// ten rows and the empty line that ends the block.
std::vector<Cursor> frameCursors(std::string_view output) {
  constexpr std::size_t rows = 10;
  const std::vector<std::string_view> lines = completeLines(output);
  std::vector<Cursor> cursors;
  for (std::size_t i = 0; i + rows + 2 < lines.size(); ++i) {
    if (!isScoreLine(lines[i]) || !lines[i + rows + 2].empty()) continue;
    for (std::size_t row = 0; row < rows; ++row) {
      const std::size_t at = lines[i + 2 + row].find('[');
      if (at != std::string_view::npos) {
        cursors.push_back({at / 3, rows - 1 - row});
      }
    }
  }
  return cursors;
}

std::function<bool(std::string_view)> hasFrames(std::size_t count) {
  return [count](std::string_view output) {
    return frameCursors(output).size() >= count;
  };
}

std::function<bool(std::string_view)> contains(std::string text) {
  return [text = std::move(text)](std::string_view output) {
    return output.find(text) != std::string_view::npos;
  };
}

// The board that a chain pass has emptied, shown in full: the game pauses
// right after it.
bool passBoardShown(std::string_view output) {
  const std::size_t pass = output.find("\n+");
  if (pass == std::string_view::npos) return false;
  return std::count(output.begin() + static_cast<std::ptrdiff_t>(pass) + 1,
                    output.end(), '\n') >= 12;
}

TEST(Terminal, RunningGameTurnsOffLineEditingAndNothingElse) {
  Pty pty;
  Game game(pty, {"0"});
  ASSERT_TRUE(pty.readUntil(hasFrames(1))) << pty.output();
  EXPECT_EQ(settingsDifference(gameSettings(pty.original()), pty.settings()),
            "");
}

TEST(Terminal, KeysTypedBeforeTheGameStartsAreAllPlayedInOrder) {
  Pty pty;
  pty.type("wwd");
  // Echoed: the terminal holds them, line editing still on, before the game
  // exists; switching the mode must not discard them.
  ASSERT_TRUE(pty.readUntil(contains("wwd"))) << pty.output();
  Game game(pty, {"0"});
  ASSERT_TRUE(pty.readUntil(hasFrames(4))) << pty.output();
  const std::vector<Cursor> want = {{0, 0}, {0, 1}, {0, 2}, {1, 2}};
  EXPECT_EQ(frameCursors(pty.output()), want) << pty.output();
}

// Where the game is when it is made to end.
enum class Stage { Starting, AwaitingKey, InChainPause };
// What ends it.
enum class Cause { Itself, UndecodableKey, InterruptKey, Signal };

struct Ending {
  const char* name;
  const char* seed;  // none: no argument at all
  Stage stage;
  Cause cause;
  int signal = 0;  // the one sent, for Cause::Signal
};

void checkEnding(const Ending& ending) {
  Pty pty;
  Game game(pty, ending.seed == nullptr
                     ? std::vector<std::string>{}
                     : std::vector<std::string>{ending.seed});
  if (ending.stage != Stage::Starting) {
    ASSERT_TRUE(pty.readUntil(hasFrames(1))) << pty.output();
  }
  if (ending.stage == Stage::InChainPause) {
    pty.type("k");
    ASSERT_TRUE(pty.readUntil(passBoardShown)) << pty.output();
  }
  const std::size_t before = pty.output().size();
  switch (ending.cause) {
    case Cause::Itself:
      break;
    case Cause::UndecodableKey:
      pty.type("\xff");
      break;
    case Cause::InterruptKey:
      pty.type("\x03");
      break;
    case Cause::Signal:
      kill(game.pid(), ending.signal);
      break;
  }

  const std::optional<int> status = game.awaitEnd();
  ASSERT_TRUE(status) << "still running:\n" << pty.output();
  const int killer = ending.cause == Cause::InterruptKey ? SIGINT
                     : ending.cause == Cause::Signal     ? ending.signal
                                                         : 0;
  EXPECT_EQ(describeStatus(*status),
            killer != 0 ? "killed by signal " + std::to_string(killer)
                        : "exit status 1")
      << pty.output();
  if (killer != 0) {
    // At once and silently: nothing after the signal but the key's echo.
    std::string after = pty.output().substr(before);
    std::erase(after, '\n');
    const std::string echo = ending.cause == Cause::InterruptKey ? "^C" : "";
    EXPECT_TRUE(after.empty() || after == echo) << after;
  }
  EXPECT_EQ(settingsDifference(pty.original(), pty.settings()), "");
}

TEST(Terminal, EveryEndingLeavesTheOriginalSettings) {
  const Ending endings[] = {
      // Before the game has written a thing.
      {"no argument", nullptr, Stage::Starting, Cause::Itself},
      // Halfway through the first frame.
      {"seed not an integer", "abc", Stage::Starting, Cause::Itself},
      // In the read.
      {"byte that is no character", "0", Stage::AwaitingKey,
       Cause::UndecodableKey},
      // A handler that only takes note would leave the read blocked.
      {"interrupt key awaiting a key", "0", Stage::AwaitingKey,
       Cause::InterruptKey},
      {"interrupt signal awaiting a key", "0", Stage::AwaitingKey,
       Cause::Signal, SIGINT},
      // A pause that goes on would end the game only after it.
      {"interrupt key in a chain pause", "0", Stage::InChainPause,
       Cause::InterruptKey},
      {"interrupt signal in a chain pause", "0", Stage::InChainPause,
       Cause::Signal, SIGINT},
      // Left at their default, these end the game with line editing off;
      // ending by an exit status or by another signal would hide from the
      // parent what stopped the game.
      {"termination awaiting a key", "0", Stage::AwaitingKey, Cause::Signal,
       SIGTERM},
      {"termination in a chain pause", "0", Stage::InChainPause, Cause::Signal,
       SIGTERM},
      {"hang-up awaiting a key", "0", Stage::AwaitingKey, Cause::Signal,
       SIGHUP},
      {"hang-up in a chain pause", "0", Stage::InChainPause, Cause::Signal,
       SIGHUP},
      {"quit awaiting a key", "0", Stage::AwaitingKey, Cause::Signal, SIGQUIT},
      {"quit in a chain pause", "0", Stage::InChainPause, Cause::Signal,
       SIGQUIT},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    checkEnding(ending);
  }
}

TEST(Terminal, SignalsIgnoredAtStartStayIgnored) {
  Pty pty;
  Game game(pty, {"0"}, {.ignored = {SIGINT, SIGTERM}});
  ASSERT_TRUE(pty.readUntil(hasFrames(1))) << pty.output();
  ASSERT_EQ(kill(game.pid(), SIGINT), 0);
  ASSERT_EQ(kill(game.pid(), SIGTERM), 0);
  // Both are delivered before the key arrives: a game that caught either
  // would end before it could play the key.
  pty.type("w");
  ASSERT_TRUE(pty.readUntil(hasFrames(2))) << pty.output();
  EXPECT_EQ(frameCursors(pty.output()).back(), (Cursor{0, 1}));
}

// The state letter of /proc/PID/stat: R running, S waiting, T stopped, ...
char processState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  // The command name in parentheses may itself hold blanks and parentheses.
  const std::size_t name = text.rfind(')');
  return name == std::string::npos || name + 2 >= text.size() ? '?'
                                                              : text[name + 2];
}

int bytesHeld(int pipe) {
  int held = 0;
  if (ioctl(pipe, FIONREAD, &held) != 0) fail("ioctl FIONREAD");
  return held;
}

TEST(Terminal, TerminationEndsAGameBlockedOnAStalledReader) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    Pty pty;
    Pipe output = makePipe();
    // The smallest pipe there is, so that a few frames fill it.
    const int capacity = fcntl(output.write.get(), F_SETPIPE_SZ, 1);
    ASSERT_GT(capacity, 0) << std::strerror(errno);
    Game game(pty, {"0"}, {.ignored = {}, .output = output.write.get()});
    output.write.reset();
    // Keys outside the table: a frame each and no pause, more of them than
    // the pipe holds frames, so that the game never waits for a key.
    pty.type(std::string(static_cast<std::size_t>(capacity / 64), 'x'));
    // The pipe full and the game waiting: in a write nobody will take.
    const Clock::time_point deadline = Clock::now() + patience;
    while (bytesHeld(output.read.get()) < capacity - 256 ||
           processState(game.pid()) != 'S') {
      ASSERT_LT(Clock::now(), deadline) << "never blocked in a write";
      pty.pump(-1, 1);
    }

    const Clock::time_point sent = Clock::now();
    ASSERT_EQ(kill(game.pid(), signal), 0);
    const std::optional<int> status = game.awaitEnd();
    ASSERT_TRUE(status) << "still running";
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(1));
    EXPECT_EQ(describeStatus(*status),
              "killed by signal " + std::to_string(signal));
    EXPECT_EQ(settingsDifference(pty.original(), pty.settings()), "");
  }
}

// Where a shell starts its job: holding the terminal, or behind "&".
enum class Job { Foreground, Background };

// A session leader that runs the game as a job, the way an interactive shell
// does: the kernel drops the suspend key's stop for a job without such a
// parent. It reports to the test, a byte at a time: the game's pid first, 'S'
// once the game has stopped and the shell has taken the terminal back with
// its own settings; then for each order, 'B' once it has continued the game
// in the background ('b') and the game has stopped again at its read, 'C'
// once it has continued the game in the foreground ('c'); anything else is a
// failure.
class Shell {
 public:
  Shell(Pty& pty, const std::vector<std::string>& arguments,
        Job job = Job::Foreground)
      : pty_(pty) {
    const Command command(arguments);
    Pipe reports = makePipe();
    Pipe orders = makePipe();
    shell_ = fork();
    if (shell_ < 0) fail("fork");
    if (shell_ == 0) {
      reports.read.reset();
      orders.write.reset();
      run(pty.slave(), command, job, reports.write.get(), orders.read.get());
    }
    reports_ = std::move(reports.read);
    orders_ = std::move(orders.write);
    if (!pty.awaitReadable(reports_.get()) ||
        ::read(reports_.get(), &game_, sizeof game_) != sizeof game_) {
      game_ = -1;
    }
  }
  ~Shell() {
    if (game_ > 0) kill(game_, SIGKILL);
    kill(shell_, SIGKILL);
    waitpid(shell_, nullptr, 0);
  }
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  bool started() const { return game_ > 0; }
  pid_t game() const { return game_; }

  // The next report, or '\0' when none comes in time.
  char awaitReport() {
    char report = '\0';
    if (pty_.awaitReadable(reports_.get())) {
      if (::read(reports_.get(), &report, 1) != 1) report = '\0';
    }
    return report;
  }

  void order(char what) {
    if (::write(orders_.get(), &what, 1) != 1) fail("write to the shell");
  }

 private:
  // Says `what`, and ends the game and the shell.
  [[noreturn]] static void finish(int report, pid_t game, char what) {
    [[maybe_unused]] const ssize_t ignored = ::write(report, &what, 1);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    _exit(0);
  }

  [[noreturn]] static void run(int terminal, const Command& command, Job job,
                               int report, int orders) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (setsid() < 0 || ioctl(terminal, TIOCSCTTY, 0) != 0) _exit(2);
    termios own{};
    if (tcgetattr(terminal, &own) != 0) _exit(2);
    int go[2];
    if (pipe2(go, O_CLOEXEC) != 0) _exit(2);
    const pid_t game = fork();
    if (game < 0) _exit(2);
    if (game == 0) {
      setpgid(0, 0);
      // A job that reads before it holds the terminal is stopped.
      char byte = 0;
      if (::read(go[0], &byte, 1) != 1) _exit(2);
      command.exec(terminal);
    }
    setpgid(game, game);
    const auto say = [&](char what) {
      if (::write(report, &what, 1) != 1) _exit(2);
    };
    const auto end = [&](char what) { finish(report, game, what); };
    if (job == Job::Foreground && tcsetpgrp(terminal, game) != 0) end('P');
    if (::write(go[1], "g", 1) != 1) end('G');
    if (::write(report, &game, sizeof game) != sizeof game) end('R');

    // Taking the terminal from a background job must not stop the shell.
    sigset_t ttou;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, nullptr);

    int status = 0;
    if (waitpid(game, &status, WUNTRACED) != game || !WIFSTOPPED(status)) {
      end('X');
    }
    if (tcsetpgrp(terminal, getpgrp()) != 0 ||
        tcsetattr(terminal, TCSANOW, &own) != 0) {
      end('T');
    }
    say('S');

    // Until the test is done, or gone.
    char order = 0;
    while (::read(orders, &order, 1) == 1) {
      if (order == 'b') {
        if (kill(-game, SIGCONT) != 0) end('F');
        if (waitpid(game, &status, WUNTRACED) != game || !WIFSTOPPED(status) ||
            WSTOPSIG(status) != SIGTTIN) {
          end('X');
        }
        say('B');
      } else {
        if (tcsetpgrp(terminal, game) != 0 || kill(-game, SIGCONT) != 0) {
          end('F');
        }
        say('C');
      }
    }
    finish(report, game, 'E');
  }

  Pty& pty_;
  pid_t shell_ = -1;
  pid_t game_ = -1;
  Fd reports_;
  Fd orders_;
};

// After the first frame, one key without Enter plays the next, and the
// terminal holds the game's settings exactly, whatever was changed meanwhile.
void expectKeyPlaysWithoutEnter(Pty& pty) {
  pty.type("w");
  ASSERT_TRUE(pty.readUntil(hasFrames(2))) << pty.output();
  EXPECT_EQ(frameCursors(pty.output()).back(), (Cursor{0, 1}));
  EXPECT_EQ(settingsDifference(gameSettings(pty.original()), pty.settings()),
            "");
}

TEST(Terminal, SuspendedAndContinuedGameKeepsLineEditingOff) {
  Pty pty;
  Shell shell(pty, {"0"});
  ASSERT_TRUE(shell.started());
  ASSERT_TRUE(pty.readUntil(hasFrames(1))) << pty.output();

  pty.type("\x1a");
  ASSERT_EQ(shell.awaitReport(), 'S') << pty.output();
  // Back at the shell, as after a real suspend.
  ASSERT_NE(pty.settings().c_lflag & ICANON, 0u);

  shell.order('c');
  ASSERT_EQ(shell.awaitReport(), 'C');
  // In line mode the key would wait for a line feed and no frame would come.
  expectKeyPlaysWithoutEnter(pty);
}

TEST(Terminal, GameContinuedInTheBackgroundLeavesTheTerminalToTheShell) {
  Pty pty;
  Shell shell(pty, {"0"});
  ASSERT_TRUE(shell.started());
  ASSERT_TRUE(pty.readUntil(hasFrames(1))) << pty.output();

  pty.type("\x1a");
  ASSERT_EQ(shell.awaitReport(), 'S') << pty.output();
  const termios shells = pty.settings();
  shell.order('b');
  ASSERT_EQ(shell.awaitReport(), 'B') << pty.output();
  // The continue has been handled: the game has read since.
  EXPECT_EQ(settingsDifference(shells, pty.settings()), "");

  shell.order('c');
  ASSERT_EQ(shell.awaitReport(), 'C');
  expectKeyPlaysWithoutEnter(pty);
}

// What stops the game, or changes its settings, before the continue.
enum class Stop { AtBackgroundRead, BySignal, NotStopped };

struct Continuation {
  const char* name;
  Job job;
  Stop stop;
};

void checkContinuation(const Continuation& continuation) {
  Pty pty;
  Shell shell(pty, {"0"}, continuation.job);
  ASSERT_TRUE(shell.started());
  ASSERT_TRUE(pty.readUntil(hasFrames(1))) << pty.output();
  switch (continuation.stop) {
    case Stop::AtBackgroundRead:
      break;
    case Stop::BySignal:
      ASSERT_EQ(kill(shell.game(), SIGSTOP), 0);
      break;
    case Stop::NotStopped: {
      termios changed = pty.settings();
      changed.c_lflag |= ICANON;
      changed.c_cc[VERASE] = changed.c_cc[VERASE] == '\b' ? '\x7f' : '\b';
      ASSERT_EQ(tcsetattr(pty.slave(), TCSANOW, &changed), 0);
      ASSERT_EQ(kill(shell.game(), SIGCONT), 0);
      break;
    }
  }
  if (continuation.stop != Stop::NotStopped) {
    ASSERT_EQ(shell.awaitReport(), 'S') << pty.output();
    ASSERT_EQ(settingsDifference(pty.original(), pty.settings()), "");
    shell.order('c');
    ASSERT_EQ(shell.awaitReport(), 'C');
  }
  // In line mode the key would wait for a line feed and no frame would come.
  expectKeyPlaysWithoutEnter(pty);
}

TEST(Terminal, EveryContinueInTheForegroundTurnsLineEditingOffAgain) {
  const Continuation continuations[] = {
      // Stopped at its first read, before any suspend of its own.
      {"started in the background", Job::Background, Stop::AtBackgroundRead},
      // As by a debugger or "kill -STOP": the game never sees it coming.
      {"stopped from outside", Job::Foreground, Stop::BySignal},
      // Not stopped, but line editing turned on meanwhile by someone else.
      {"continued while playing", Job::Foreground, Stop::NotStopped},
  };
  for (const Continuation& continuation : continuations) {
    SCOPED_TRACE(continuation.name);
    checkContinuation(continuation);
  }
}

}  // namespace
}  // namespace tesmor::e2e
