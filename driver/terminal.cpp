// Terminal settings kept and put back, with async-signal-safe handlers.
#include "driver/terminal.hpp"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tesmor {

namespace {

// The signals that end the game the way the interrupt does.
constexpr int terminationSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Signal handlers can reach nothing else, so this is the one mutable state
// outside the game's values. It is written before the handlers can need it.
struct TerminalState {
  int fd = -1;
  termios original{};
  // What the game set up at start: applied again on a continue in the
  // foreground, unless the game suspended itself.
  termios playing{};
  termios atSuspend{};
  // The termination signals that the game handles; the others it was started
  // with ignored, and they stay so to the end.
  sigset_t caught{};
  // From set-up until the settings are put back at the end.
  volatile sig_atomic_t saved = 0;
  // From a suspend of the game until it is continued in the foreground.
  volatile sig_atomic_t suspended = 0;
};
TerminalState terminal;

// A process that is not in the terminal's foreground would be stopped by
// SIGTTOU for changing the settings; it must change them all the same.
void applySettings(const termios& settings) noexcept {
  sigset_t ttou;
  sigset_t before;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &before);
  tcsetattr(terminal.fd, TCSANOW, &settings);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

bool ignoredByParent(int signal) {
  struct sigaction inherited {};
  return sigaction(signal, nullptr, &inherited) == 0 &&
         inherited.sa_handler == SIG_IGN;
}

// Reached wherever the game is, also in a write that waits for a reader who
// has stopped reading. Ending there cuts no line that the system took whole,
// since a signal reaches the game only between system calls: only a line
// that the system was taking in parts, as room came, can end short.
[[noreturn]] void endBySignal(int signal) noexcept {
  // From here on a second termination signal ends the process at once.
  sigset_t ending;
  sigemptyset(&ending);
  for (int each : terminationSignals) {
    if (sigismember(&terminal.caught, each) == 1) {
      install(each, SIG_DFL, 0);
      sigaddset(&ending, each);
    }
  }
  sigprocmask(SIG_UNBLOCK, &ending, nullptr);
  restoreTerminal();
  raise(signal);
  _exit(128 + signal);
}

void onTermination(int signal) { endBySignal(signal); }

void onBrokenPipe(int) {}

void onSuspend(int) {
  const int savedErrno = errno;
  if (terminal.saved != 0 && tcgetattr(terminal.fd, &terminal.atSuspend) == 0) {
    terminal.suspended = 1;
  }
  install(SIGTSTP, SIG_DFL, 0);
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
  raise(SIGTSTP);  // stops here until continued
  install(SIGTSTP, onSuspend, SA_RESTART);
  errno = savedErrno;
}

// Whatever stopped the game, its shell may have put its own settings back.
// Continued in the background, the terminal belongs to someone else: the
// game's next read stops it again, and the continue that brings it to the
// foreground applies the game's settings.
void onContinue(int) {
  const int savedErrno = errno;
  if (terminal.saved != 0 && tcgetpgrp(terminal.fd) == getpgrp()) {
    applySettings(terminal.suspended != 0 ? terminal.atSuspend
                                          : terminal.playing);
    terminal.suspended = 0;
  }
  errno = savedErrno;
}

}  // namespace

void installSignalHandlers() {
  // One ending at a time: the clean-up is not entered twice.
  struct sigaction termination {};
  termination.sa_handler = onTermination;
  sigemptyset(&termination.sa_mask);
  for (int signal : terminationSignals) sigaddset(&termination.sa_mask, signal);
  sigemptyset(&terminal.caught);
  for (int signal : terminationSignals) {
    if (ignoredByParent(signal)) continue;
    sigaddset(&terminal.caught, signal);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    sigaction(signal, &termination, nullptr);
  }
  install(SIGPIPE, onBrokenPipe, SA_RESTART);
  if (!ignoredByParent(SIGTSTP)) install(SIGTSTP, onSuspend, SA_RESTART);
  install(SIGCONT, onContinue, SA_RESTART);
}

void setUpTerminal(int fd) {
  termios settings{};
  if (!isatty(fd) || tcgetattr(fd, &settings) != 0) return;
  terminal.fd = fd;
  terminal.original = settings;
  settings.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  terminal.playing = settings;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  terminal.saved = 1;
  applySettings(settings);
}

void restoreTerminal() noexcept {
  if (terminal.saved == 0) return;
  // A continue while the game ends must not turn line editing off again.
  terminal.saved = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  applySettings(terminal.original);
}

}  // namespace tesmor
