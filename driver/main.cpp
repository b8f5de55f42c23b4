// The program: set up the streams and the terminal, run the game, report how it
// ended.
#include <unistd.h>

#include <clocale>
#include <exception>
#include <string>
#include <string_view>

#include "driver/posix_console.hpp"
#include "driver/start.hpp"
#include "driver/terminal.hpp"
#include "driver/turn.hpp"
#include "rules/failure.hpp"

namespace {

std::string invocationName(const char* path) {
  // A null path becomes an empty name. "/usr/bin/game" gives "game", and a path without a slash is
  // kept whole.
  const std::string_view whole = path == nullptr ? "" : path;
  const std::size_t slash = whole.rfind('/');
  return std::string(slash == std::string_view::npos ? whole
                                                     : whole.substr(slash + 1));
}

// One write, and nothing to be done if it fails.
void report(const std::string& name, const char* message) {
  const std::string line = name + ": " + message + "\n";
  [[maybe_unused]] const ssize_t ignored =
      ::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace

int main(int argc, char** argv) {
  // A C program starts in the "C" locale, so this must run before localeEncoding() asks for the
  // codeset.
  std::setlocale(LC_ALL, "");
  const std::string name = invocationName(argc > 0 ? argv[0] : nullptr);
  tesmor::installSignalHandlers();
  tesmor::setUpTerminal(STDIN_FILENO);
  try {
    if (argc < 2) {
      // Thrown inside the try block, a missing argument takes the same way out as a failure in the
      // game: restore the terminal, report, return 1.
      throw tesmor::Failure("user error (" +
                            std::string(tesmor::noArgumentMessage) + ")");
    }
    const tesmor::Encoding encoding = tesmor::localeEncoding();
    tesmor::PosixConsole console(STDIN_FILENO, STDOUT_FILENO, encoding);
    tesmor::runGame(console, argv[1], encoding);
  } catch (const tesmor::Failure& failure) {
    tesmor::restoreTerminal();
    // A quiet failure, such as the broken pipe in PosixConsole::writeLine, prints nothing and
    // counts as success. It is the only way to exit with 0.
    if (failure.quiet()) return 0;
    report(name, failure.what());
  } catch (const std::exception& failure) {
    tesmor::restoreTerminal();
    report(name, failure.what());
  }
  return 1;
}
