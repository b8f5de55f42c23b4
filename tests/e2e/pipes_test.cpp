// The built game over pipes: its arguments, keys, output and endings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/e2e/process.hpp"

namespace tesmor::e2e {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string binary = TESMOR_BINARY;

// The game started as "tesmor" with these arguments after its name.
Launch game(std::vector<std::string> arguments,
            std::optional<std::string> keys = std::nullopt) {
  arguments.insert(arguments.begin(), "tesmor");
  Launch launch;
  launch.arguments = std::move(arguments);
  launch.keys = std::move(keys);
  return launch;
}

Outcome play(const Launch& launch) {
  Outcome outcome = run(binary, launch);
  EXPECT_FALSE(outcome.timedOut) << describe(outcome);
  return outcome;
}

// A frame as the game writes it before a key: score, base score, the board
// rows top first, and the empty line after the block.
std::string frame(std::string_view score, std::string_view boardScore,
                  const std::vector<std::string_view>& rows) {
  std::string text =
      "score " + std::string(score) + "\n" + std::string(boardScore) + "\n";
  for (std::string_view row : rows) text += std::string(row) + "\n";
  return text + "\n";
}

// Seed 0 starts with runs of four and three upwards in columns 0 and 1 and two
// of three across rows 4 and 5: 4 runs times 6 points.
const std::string seedZeroStart = frame("0", "24",
                                        {
                                            " .  .  .  .  .  . ",
                                            " .  .  .  .  .  . ",
                                            " .  .  .  .  .  . ",
                                            " O  #  v  .  #  v ",
                                            " v  v  v  .  &  O ",
                                            " #  #  #  .  @  & ",
                                            " @  @  O  .  v  @ ",
                                            " @  O  #  .  v  @ ",
                                            " @  O  #  .  #  # ",
                                            "[@..O] &  .  O  # ",
                                        });
const std::string seedZeroCursorUp = frame("0", "24",
                                           {
                                               " .  .  .  .  .  . ",
                                               " .  .  .  .  .  . ",
                                               " .  .  .  .  .  . ",
                                               " O  #  v  .  #  v ",
                                               " v  v  v  .  &  O ",
                                               " #  #  #  .  @  & ",
                                               " @  @  O  .  v  @ ",
                                               " @  O  #  .  v  @ ",
                                               "[@..O] #  .  #  # ",
                                               " @  O  &  .  O  # ",
                                           });

// Moves, lifts and a key outside the table: the whole game state, the lift
// generator included, shows in the output, and nothing pauses.
const std::string quietKeys = "lwdlx";

void expectOneReportLine(const Outcome& outcome, std::string_view name) {
  EXPECT_THAT(outcome.errors, StartsWith(std::string(name) + ": "));
  EXPECT_THAT(outcome.errors, EndsWith("\n"));
  EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1)
      << describe(outcome);
}

TEST(CommandLine, MissingSeedIsAUserErrorUnderTheInvocationName) {
  struct Row {
    const char* name;
    std::string invokedAs;
    std::string reportedAs;
  };
  const Row rows[] = {
      {"plain name", "tesmor", "tesmor"},
      // a name taken whole instead of after its last slash
      {"path", "/some/dir/x", "x"},
      // a crash or "(null)" when the name is empty
      {"empty name", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Launch launch;
    launch.arguments = {row.invokedAs};
    const Outcome outcome = play(launch);
    EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.errors,
              row.reportedAs +
                  ": user error (Pattern match failure in do expression at "
                  "tesmor:33:3-10)\n");
  }
}

TEST(CommandLine, ArgumentsAfterTheSeedAreIgnored) {
  const Outcome alone = play(game({"5"}, quietKeys));
  const Outcome followed = play(game({"5", "x", "y"}, quietKeys));
  EXPECT_THAT(alone.output, StartsWith("score 0\n")) << describe(alone);
  EXPECT_EQ(followed.output, alone.output);
  EXPECT_EQ(followed.errors, alone.errors);
  EXPECT_EQ(followed.exitStatus, alone.exitStatus);
}

TEST(SeedText, RejectedSeedEndsTheGameAfterTheScoreLine) {
  struct Row {
    const char* name;
    std::string seed;
    std::string locale = "C.UTF-8";
  };
  const Row rows[] = {
      {"letters", "abc"},
      {"plus sign", "+5"},
      {"minus before a parenthesis", "-(5)"},
      {"base prefix without digits", "0x"},
      {"decimal point", "5.0"},
      {"empty", ""},
      {"white space only", " "},
      // the locale's decoding skipped: a no-break space is no character in C
      {"no-break space under C", "\u00A042", "C"},
      {"invalid byte", "42\xFF"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Launch launch = game({row.seed});
    launch.locale = row.locale;
    const Outcome outcome = play(launch);
    EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
    // The seed is read only when the board is first needed.
    EXPECT_EQ(outcome.output, "score 0\n");
    expectOneReportLine(outcome, "tesmor");
    EXPECT_THAT(outcome.errors, HasSubstr("not an integer"));
  }
}

// Two seed texts play alike exactly when the game reads them as the same
// value; the keys include lifts, so the lift generator is compared too.
TEST(SeedText, AcceptedFormsPlayAsTheirValue) {
  struct Row {
    const char* name;
    std::string seed;
    std::string sameAs;
  };
  const Row rows[] = {
      {"blanks around", " 42 ", "42"},
      {"parenthesised minus with blanks", "( - 7 )", "-7"},
      {"nested parentheses", "((42))", "42"},
      {"octal prefix", "0o52", "42"},
      {"hexadecimal prefix, upper case", "0X2A", "42"},
      // a leading zero read as octal would give 42
      {"leading zero is decimal", "052", "52"},
      {"Unicode white space", "\u00A042\u3000", "42"},
      // refused or clamped for its size instead of wrapped modulo 2^64
      {"2^64", "18446744073709551616", "0"},
      {"negative 2^64 - 1", "-18446744073709551615", "1"},
      // the generator keeps the low 31 bits of the seed
      {"2^31", "2147483648", "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome form = play(game({row.seed}, quietKeys));
    const Outcome value = play(game({row.sameAs}, quietKeys));
    EXPECT_THAT(value.output, StartsWith("score 0\n")) << describe(value);
    EXPECT_EQ(form.output, value.output);
    EXPECT_EQ(form.errors, value.errors);
    EXPECT_EQ(form.exitStatus, value.exitStatus);
  }
}

// Without this the comparisons above would pass for a game that ignores its
// seed.
TEST(SeedText, DifferentValuesPlayDifferentGames) {
  const std::vector<std::string> seeds = {"0",  "1",  "-1", "7",
                                          "-7", "42", "52"};
  std::vector<std::string> outputs;
  for (const std::string& seed : seeds) {
    outputs.push_back(play(game({seed}, quietKeys)).output);
  }
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    for (std::size_t j = i + 1; j < seeds.size(); ++j) {
      EXPECT_NE(outputs[i], outputs[j]) << seeds[i] << " and " << seeds[j];
    }
  }
}

TEST(KeyInput, MoveThenLineFeedThenEndOfInput) {
  const Outcome outcome = play(game({"0"}, "w\n"));
  EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
  // A move adds a second empty line; a key outside the table only the first.
  EXPECT_EQ(outcome.output, seedZeroStart + "\n\n" + seedZeroCursorUp + "\n" +
                                seedZeroCursorUp);
  expectOneReportLine(outcome, "tesmor");
  EXPECT_THAT(outcome.errors, HasSubstr("stdin"));
  EXPECT_THAT(outcome.errors, HasSubstr("end of file"));
}

TEST(KeyInput, EmptyInputEndsAfterTheFirstFrame) {
  for (const std::optional<std::string>& keys :
       {std::optional<std::string>(""), std::optional<std::string>()}) {
    SCOPED_TRACE(keys ? "empty pipe" : "/dev/null");
    const Outcome outcome = play(game({"0"}, keys));
    EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
    EXPECT_EQ(outcome.output, seedZeroStart);
    expectOneReportLine(outcome, "tesmor");
    EXPECT_THAT(outcome.errors, HasSubstr("end of file"));
  }
}

// The "w" after each sequence would move the cursor if the game skipped the
// bad bytes instead of ending on them.
TEST(KeyInput, UndecodableBytesEndTheGame) {
  struct Row {
    const char* name;
    std::string locale;
    std::string keys;
  };
  const Row rows[] = {
      {"byte never used in UTF-8", "C.UTF-8", "\xFFw"},
      {"overlong slash", "C.UTF-8", "\xC0\xAFw"},
      {"surrogate", "C.UTF-8", "\xED\xA0\x80w"},
      {"past U+10FFFF", "C.UTF-8", "\xF4\x90\x80\x80w"},
      {"stray continuation byte", "C.UTF-8", "\x80w"},
      {"character cut short by a key", "C.UTF-8", "\xC3w"},
      {"character cut short by the end of input", "C.UTF-8", "\xC3"},
      {"e acute under C", "C", "\xE9w"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Launch launch = game({"0"}, row.keys);
    launch.locale = row.locale;
    const Outcome outcome = play(launch);
    EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
    EXPECT_EQ(outcome.output, seedZeroStart);
    expectOneReportLine(outcome, "tesmor");
    EXPECT_THAT(outcome.errors, HasSubstr("stdin"));
    EXPECT_THAT(outcome.errors, Not(HasSubstr("end of file")));
  }
}

// A decoder that took each byte for a key would redraw once per byte.
TEST(KeyInput, MultiByteCharacterIsOneKeyOutsideTheTable) {
  struct Row {
    const char* name;
    std::string keys;
  };
  const Row rows[] = {
      {"two bytes", "\u00E9"},
      {"three bytes", "\u20AC"},
      {"four bytes", "\U0001F600"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome outcome = play(game({"0"}, row.keys));
    EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
    EXPECT_EQ(outcome.output, seedZeroStart + "\n" + seedZeroStart);
    EXPECT_THAT(outcome.errors, HasSubstr("end of file"));
  }
}

// A locale built for this test alone, in a folder of its own, or nothing
// where the machine cannot build one.
std::optional<std::string> singleByteLocalePath() {
  char folder[] = "/tmp/tesmor-locale-XXXXXX";
  if (mkdtemp(folder) == nullptr) return std::nullopt;
  const std::string path = folder;
  const std::string build = "localedef -i en_US -f ISO-8859-1 " + path +
                            "/en_US.ISO-8859-1 >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0) return std::nullopt;
  return path;
}

// Outside UTF-8 the C library's own decoder reads keys and the seed alike:
// in ISO-8859-1 every byte is a character, 0xA0 among the white space.
TEST(KeyInput, SingleByteLocaleReadsEveryByteAsACharacter) {
  const std::optional<std::string> localePath = singleByteLocalePath();
  if (!localePath) GTEST_SKIP() << "localedef cannot build ISO-8859-1 here";
  Launch launch = game({"\xA0"
                        "0"},
                       "\xE9w");
  launch.locale = "en_US.ISO-8859-1";
  launch.environment = {"LOCPATH=" + *localePath};
  const Outcome outcome = play(launch);
  std::filesystem::remove_all(*localePath);
  EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
  EXPECT_EQ(outcome.output,
            seedZeroStart + "\n" + seedZeroStart + "\n\n" + seedZeroCursorUp);
  EXPECT_THAT(outcome.errors, HasSubstr("end of file"));
}

TEST(GameOutput, ReaderClosingTheOutputEndsTheGameQuietly) {
  Launch launch = game({"0"}, "w");
  launch.output = Output::ClosedAfterFirstFrame;
  const Outcome outcome = play(launch);
  EXPECT_EQ(outcome.signal, 0) << describe(outcome);
  EXPECT_EQ(outcome.exitStatus, 0) << describe(outcome);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.output, seedZeroStart);
}

TEST(GameOutput, FailedWriteIsReported) {
  Launch launch = game({"0"}, "w");
  launch.output = Output::Full;
  const Outcome outcome = play(launch);
  EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
  expectOneReportLine(outcome, "tesmor");
  EXPECT_THAT(outcome.errors, Not(HasSubstr("end of file")));
}

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Seed 0 starts with runs, so a vanish right away scores them. The pass lines,
// the report and the next frame must agree with one another.
TEST(Vanish, ChainIsAnnouncedReportedAndScored) {
  const Outcome outcome = play(game({"0"}, "k"));
  EXPECT_EQ(outcome.exitStatus, 1) << describe(outcome);
  EXPECT_THAT(outcome.errors, HasSubstr("end of file"));
  ASSERT_THAT(outcome.output, StartsWith(seedZeroStart + "\n+24!\n"));

  const std::vector<std::string> lines = linesOf(outcome.output);
  std::vector<std::int64_t> passes;
  std::size_t report = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with('+') && line.ends_with('!')) {
      passes.push_back(std::stoll(line.substr(1, line.size() - 2)));
    } else if (line.starts_with("get score ")) {
      report = i;
      break;
    }
  }
  ASSERT_NE(report, 0u) << outcome.output;
  std::int64_t total = 0;
  std::string breakdown;
  for (std::size_t k = 1; k <= passes.size(); ++k) {
    const std::int64_t weight = static_cast<std::int64_t>(k * k);
    total += weight * passes[k - 1];
    if (k > 1) breakdown += " -> ";
    breakdown += std::to_string(weight * passes[k - 1]) +
                 " (= " + std::to_string(k) + "^2 * " +
                 std::to_string(passes[k - 1]) + ")";
  }
  EXPECT_EQ(lines[report],
            "get score " + std::to_string(total) + ": " + breakdown);
  // The chain leaves no run behind, and its total is in the next score.
  ASSERT_GE(lines.size(), report + 3);
  EXPECT_EQ(lines[report + 1], "score " + std::to_string(total));
  EXPECT_EQ(lines[report + 2], "0");
  // The game then waits for a key after a whole frame.
  EXPECT_EQ(lines.size(), report + 1 + 12 + 1);
  EXPECT_THAT(outcome.output, EndsWith(" \n\n"));
}

}  // namespace
}  // namespace tesmor::e2e
