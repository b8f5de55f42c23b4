// Tests of template filling, the pass line and the chain score report.
#include "display/chain_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "rules/failure.hpp"

namespace tesmor {
namespace {

constexpr std::int64_t intMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t intMax = std::numeric_limits<std::int64_t>::max();

TEST(FillTemplateTest, ConversionsTakeTheValuesInOrder) {
  struct Row {
    const char* name;
    const char* format;
    std::vector<TemplateValue> values;
    const char* text;
  };
  const Row rows[] = {
      // "^2" taken as part of the conversion, or dropped.
      {"number then text", "%d^2", {std::int64_t{3}}, "3^2"},
      // Values used out of order, or one value used twice.
      {"mixed", "%d-%s-%d", {std::int64_t{1}, "x", std::int64_t{-2}}, "1-x--2"},
      // An inserted text scanned again for conversions.
      {"text holding a conversion", "[%s]", {"%d %s"}, "[%d %s]"},
      // An empty text turned into something, or the next character eaten.
      {"empty text", "a%sb", {""}, "ab"},
      // A "%" that starts no conversion dropped, or the end read past.
      {"lone percent signs", "100% %x 50%", {}, "100% %x 50%"},
      // A narrower integer type, or a negated smallest Int.
      {"both ends of the range",
       "%d|%d",
       {intMin, intMax},
       "-9223372036854775808|9223372036854775807"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fillTemplate(row.format, row.values), row.text);
  }
}

TEST(FillTemplateTest, MissingOrMismatchedValueFails) {
  const std::vector<TemplateValue> one = {std::int64_t{1}};
  const std::vector<TemplateValue> text = {"1"};
  // Reading past the values.
  EXPECT_THROW(fillTemplate("%d %d", one), Failure);
  // A text read as a number, or a number as a text.
  EXPECT_THROW(fillTemplate("%d", text), Failure);
  EXPECT_THROW(fillTemplate("%s", one), Failure);
}

TEST(TemplateFillerTest, FillsInPlaceOneConversionAtATime) {
  std::string out = "kept ";
  TemplateFiller filler(out, "%d, %s and %s%%");
  filler.number(-1);
  filler.text("two");
  // The other text form hands out the buffer itself, to be appended to in
  // parts.
  std::string& third = filler.text();
  third += "th";
  third += "ree";
  filler.finish();
  EXPECT_EQ(out, "kept -1, two and three%%");
}

TEST(TemplateFillerTest, ConversionOfTheWrongKindOrNoneLeftFails) {
  std::string out;
  // A value put in whatever conversion comes next, whatever its kind.
  EXPECT_THROW(TemplateFiller(out, "a %s").number(1), Failure);
  EXPECT_THROW(TemplateFiller(out, "a %d").text("x"), Failure);
  EXPECT_THROW(static_cast<void>(TemplateFiller(out, "a %d").text()), Failure);
  // A value with no conversion left for it dropped without a word.
  EXPECT_THROW(TemplateFiller(out, "a").number(1), Failure);
  TemplateFiller filled(out, "%d");
  filled.number(1);
  EXPECT_THROW(filled.text("x"), Failure);
}

TEST(TemplateFillerTest, ConversionLeftUnfilledFailsAtFinish) {
  std::string out;
  TemplateFiller filler(out, "%d and %s");
  filler.number(1);
  // A finish that copies the "%s" as if it were plain text.
  EXPECT_THROW(filler.finish(), Failure);
  // Nothing left to fill: a lone "%" is plain text, not a conversion.
  TemplateFiller none(out, "50% %x");
  EXPECT_NO_THROW(none.finish());
}

TEST(ChainScoreTextTest, WeightedPointsThenPassAndPoints) {
  struct Row {
    const char* name;
    std::int64_t pass;
    std::int64_t points;
    const char* text;
  };
  const Row rows[] = {
      // The numbers filled in the wrong order.
      {"first pass", 1, 1, "1 (= 1^2 * 1)"},
      // The weight k rather than k * k.
      {"second pass", 2, 4, "16 (= 2^2 * 4)"},
      {"third pass", 3, 1, "9 (= 3^2 * 1)"},
      // A pass number cut to one digit.
      {"tenth pass", 10, 1, "100 (= 10^2 * 1)"},
      // The points narrowed or their sign lost.
      {"smallest points", 1, intMin,
       "-9223372036854775808 (= 1^2 * -9223372036854775808)"},
      // Overflow instead of the game's wrapping arithmetic.
      {"weighted largest points wrap", 2, intMax,
       "-4 (= 2^2 * 9223372036854775807)"},
      {"smallest pass number", intMin, 1, "0 (= -9223372036854775808^2 * 1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(chainScoreText(row.pass, row.points), row.text);
  }
}

TEST(PassLineTest, PlusPointsExclamationMark) {
  struct Row {
    const char* name;
    std::int64_t points;
    const char* text;
  };
  const Row rows[] = {
      // A missing "+" or "!".
      {"one", 1, "+1!"},
      // Digits cut or out of order.
      {"two digits", 12, "+12!"},
      // Zero written as nothing.
      {"zero", 0, "+0!"},
      // The "-" dropped or put before the "+".
      {"negative", -5, "+-5!"},
      // A narrower integer type, or a negated smallest Int.
      {"smallest", intMin, "+-9223372036854775808!"},
      {"largest", intMax, "+9223372036854775807!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(passLine(row.points), row.text);
  }
}

TEST(ScoreReportTest, TotalThenEveryPassWithItsWeight) {
  struct Row {
    const char* name;
    std::vector<std::int64_t> points;
    const char* breakdown;
    const char* report;
  };
  const Row rows[] = {
      // The blank after the colon trimmed, or a lone separator.
      {"no pass", {}, "", "get score 0: "},
      // A separator before the first or after the last pass.
      {"one pass", {1}, "1 (= 1^2 * 1)", "get score 1: 1 (= 1^2 * 1)"},
      {"one pass of four", {4}, "4 (= 1^2 * 4)", "get score 4: 4 (= 1^2 * 4)"},
      // Passes numbered from 0, or all weighed as the first.
      {"two passes",
       {1, 1},
       "1 (= 1^2 * 1) -> 4 (= 2^2 * 1)",
       "get score 5: 1 (= 1^2 * 1) -> 4 (= 2^2 * 1)"},
      // The points list read in reverse.
      {"larger first pass",
       {3, 1},
       "3 (= 1^2 * 3) -> 4 (= 2^2 * 1)",
       "get score 7: 3 (= 1^2 * 3) -> 4 (= 2^2 * 1)"},
      // The total of the first two passes only, or the last weight wrong.
      {"three passes",
       {1, 4, 1},
       "1 (= 1^2 * 1) -> 16 (= 2^2 * 4) -> 9 (= 3^2 * 1)",
       "get score 26: 1 (= 1^2 * 1) -> 16 (= 2^2 * 4) -> 9 (= 3^2 * 1)"},
      {"three falling passes",
       {8, 3, 1},
       "8 (= 1^2 * 8) -> 12 (= 2^2 * 3) -> 9 (= 3^2 * 1)",
       "get score 29: 8 (= 1^2 * 8) -> 12 (= 2^2 * 3) -> 9 (= 3^2 * 1)"},
      // The total narrowed on its way into the report.
      {"largest points",
       {intMax},
       "9223372036854775807 (= 1^2 * 9223372036854775807)",
       "get score 9223372036854775807: "
       "9223372036854775807 (= 1^2 * 9223372036854775807)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(chainBreakdown(row.points), row.breakdown);
    EXPECT_EQ(scoreReport(row.points), row.report);
  }
}

// Pass numbers past one digit: a weight or pass number kept to one digit, or
// a separator count off by one.
TEST(ScoreReportTest, TenPassesOfOnePoint) {
  const std::vector<std::int64_t> points(10, 1);
  const std::string report = scoreReport(points);
  EXPECT_TRUE(report.starts_with("get score 385: 1 (= 1^2 * 1) -> ")) << report;
  EXPECT_TRUE(report.ends_with(" -> 81 (= 9^2 * 1) -> 100 (= 10^2 * 1)"))
      << report;
  std::size_t separators = 0;
  for (std::size_t at = report.find(" -> "); at != report.npos;
       at = report.find(" -> ", at + 1)) {
    ++separators;
  }
  EXPECT_EQ(separators, 9u);
}

// The game builds every line in one reused buffer: an appended form that
// empties it first, or that puts a separator before the first pass because
// the buffer is not empty, garbles the line.
TEST(ChainTextTest, AppendedFormsKeepWhatTheBufferHeld) {
  const std::string before = "kept: ";
  const std::vector<std::int64_t> points = {1, 4, 1};
  const std::vector<TemplateValue> values = {std::int64_t{7}, "x"};
  std::string out = before;
  fillTemplate(out, "%d%s", values);
  EXPECT_EQ(out, before + fillTemplate("%d%s", values));
  out = before;
  chainScoreText(out, 2, 4);
  EXPECT_EQ(out, before + chainScoreText(2, 4));
  out = before;
  passLine(out, 3);
  EXPECT_EQ(out, before + passLine(3));
  out = before;
  chainBreakdown(out, points);
  EXPECT_EQ(out, before + chainBreakdown(points));
  out = before;
  scoreReport(out, points);
  EXPECT_EQ(out, before + scoreReport(points));
}

}  // namespace
}  // namespace tesmor
