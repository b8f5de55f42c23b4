// The seeded generator: seeding, steps, range draws and the endless stream.
#include "rules/generator.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ranges>
#include <vector>

#include "board_picture.hpp"

namespace tesmor {
namespace {

constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();

std::vector<std::int64_t> firstValues(std::int64_t lo, std::int64_t hi,
                                      Generator generator, std::size_t count) {
  std::vector<std::int64_t> out;
  for (std::int64_t value :
       drawStream(lo, hi, generator) |
           std::views::take(static_cast<std::ptrdiff_t>(count))) {
    out.push_back(value);
  }
  return out;
}

TEST(SeedGenerator, UsesTheLowThirtyOneBits) {
  struct Row {
    const char* name;
    std::int64_t seed;
    Generator generator;
  } const rows[] = {
      {"zero", 0, {1, 1}},
      {"one", 1, {2, 1}},
      {"forty-two", 42, {43, 1}},
      // A sign-extended or unmasked seed would land elsewhere.
      {"minus one", -1, {86, 2}},
      {"last below the divisor", 2147483561, {2147483562, 1}},
      // The first seed that carries into the second word.
      {"divisor", 2147483562, {1, 2}},
      {"low 31 bits all set", 2147483647, {86, 2}},
      // Bit 31 and above play no part.
      {"bit 31", 2147483648, {1, 1}},
      {"smallest 32-bit", -2147483648, {1, 1}},
      {"bit 32", 4294967296, {1, 1}},
      {"smallest Int", smallest, {1, 1}},
      {"largest Int", largest, {86, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(seedGenerator(row.seed), row.generator);
  }
}

TEST(StepGenerator, CombinesBothComponents) {
  struct Row {
    const char* name;
    Generator from;
    Draw step;
  } const rows[] = {
      // The combined value wraps up from below 1.
      {"from (1,1)", {1, 1}, {2147482884, {40014, 40692}}},
      {"second step", {40014, 40692}, {2092764894, {1601120196, 1655838864}}},
      {"third step",
       {1601120196, 1655838864},
       {1390461064, {1346387765, 2103410263}}},
      // No wrap needed when the first component is ahead.
      {"from (2,1)", {2, 1}, {39336, {80028, 40692}}},
      // Equal components give the top value, never 0.
      {"components meet",
       {1970861171, 1025136760},
       {2147483562, {12345, 12345}}},
      // The largest states must not overflow 32 bits on the way.
      {"largest states",
       {2147483562, 2147483398},
       {842, {2147443549, 2147442707}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(stepGenerator(row.from), row.step);
  }
}

TEST(DrawStepCount, CountsDigitsInBaseOfTheDraw) {
  const Int128 base = drawBase;
  struct Row {
    const char* name;
    Int128 k;
    std::int64_t steps;
  } const rows[] = {
      {"one value", 1, 1},
      {"largest one-step range", base - 1, 1},
      // An off-by-one at the base would give the game's wide draws one step.
      {"base", base, 2},
      {"largest two-step range", base * base - 1, 2},
      {"square of the base", base * base, 3},
      {"every Int", Int128{1} << 64, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(drawStepCount(row.k), row.steps);
  }
}

TEST(DrawRange, MatchesKnownDraws) {
  const std::int64_t base = drawBase;
  struct Row {
    const char* name;
    std::int64_t lo;
    std::int64_t hi;
    Generator from;
    Draw draw;
  } const rows[] = {
      {"panel range", 0, 4, {1, 1}, {0, {40014, 40692}}},
      // Bounds in either order are the same draw.
      {"bounds swapped", 4, 0, {1, 1}, {0, {40014, 40692}}},
      // One value still takes a step.
      {"single value", 3, 3, {1, 1}, {3, {40014, 40692}}},
      {"around zero", -2, 2, {1, 1}, {-2, {40014, 40692}}},
      {"second seed", 0, 4, {2, 1}, {2, {80028, 40692}}},
      {"largest one-step range",
       0,
       base - 2,
       {1, 1},
       {2147482885, {40014, 40692}}},
      {"smallest two-step range",
       0,
       base - 1,
       {1, 1},
       {2092764894, {1601120196, 1655838864}}},
      {"largest two-step range",
       0,
       base * base - 2,
       {1, 1},
       {4611684193011634819, {1601120196, 1655838864}}},
      {"smallest three-step range",
       0,
       base * base - 1,
       {1, 1},
       {4494178208293368598, {1346387765, 2103410263}}},
      // hi - lo + 1 is 2^64 here and needs more than 64 bits.
      {"every Int",
       smallest,
       largest,
       {1, 1},
       {-117157315039303149, {1346387765, 2103410263}}},
      {"every Int, bounds swapped",
       largest,
       smallest,
       {1, 1},
       {-117157315039303149, {1346387765, 2103410263}}},
      // A width of 2^63 + 1 overflows 64 signed bits.
      {"minus one to largest",
       -1,
       largest,
       {1, 1},
       {9106214719667989610, {1346387765, 2103410263}}},
      {"at the bottom of Int",
       smallest,
       smallest + 4,
       {1, 1},
       {smallest, {40014, 40692}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(drawRange(row.lo, row.hi, row.from), row.draw);
  }
}

TEST(DrawRange, StaysWithinExtremeBounds) {
  Generator generator = seedGenerator(7);
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    const Draw top = drawRange(largest - 2, largest, generator);
    EXPECT_GE(top.value, largest - 2);
    const Draw bottom = drawRange(smallest, smallest + 2, generator);
    EXPECT_LE(bottom.value, smallest + 2);
    generator = drawRange(smallest, largest, generator).next;
  }
}

TEST(DrawStream, GivesTheSeededPanelValues) {
  struct Row {
    const char* name;
    std::int64_t seed;
    std::vector<std::int64_t> values;
  } const rows[] = {
      {"seed 0", 0, {0, 0, 0, 0, 2, 4, 3, 3, 3, 3, 0,
                     2, 4, 2, 1, 2, 2, 3, 2, 4, 4}},
      {"seed 1", 1, {2, 3, 2, 4, 0, 4, 1, 2, 2, 0, 3,
                     2, 1, 3, 3, 0, 4, 2, 3, 1, 1}},
      {"seed 42", 42, {1, 1, 2, 4, 1, 1, 3, 1, 3, 0, 0,
                       4, 1, 3, 4, 0, 2, 1, 3, 1, 1}},
      {"seed -1", -1, {1, 3, 2, 1, 0, 0, 0, 4, 0, 0, 2,
                       4, 3, 2, 4, 3, 4, 4, 2, 0, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(firstValues(0, 4, seedGenerator(row.seed), 21), row.values);
  }
}

TEST(DrawStream, ChainsWholeDraws) {
  // Three steps per draw here: a stream that stepped once per value would
  // drift from the second value on.
  Generator generator{1, 1};
  std::vector<std::int64_t> chained;
  for (int i = 0; i < 4; ++i) {
    const Draw draw = drawRange(smallest, largest, generator);
    chained.push_back(draw.value);
    generator = draw.next;
  }
  EXPECT_EQ(firstValues(smallest, largest, {1, 1}, 4), chained);
  EXPECT_EQ(chained, (std::vector<std::int64_t>{
                         -117157315039303149, -8854136653200549331,
                         -2598893763451025729, -2104942133312634771}));
}

TEST(DrawStream, IsReadOnDemand) {
  const DrawStream stream = drawStream(0, 4, seedGenerator(1));
  // Taking more never changes what was taken.
  const std::vector<std::int64_t> three = firstValues(0, 4, {2, 1}, 3);
  const std::vector<std::int64_t> eight = firstValues(0, 4, {2, 1}, 8);
  EXPECT_EQ(three, (std::vector<std::int64_t>{2, 3, 2}));
  EXPECT_EQ(std::vector<std::int64_t>(eight.begin(), eight.begin() + 3), three);

  auto it = stream.begin();
  // Reading a value twice does not draw again.
  EXPECT_EQ(*it, 2);
  EXPECT_EQ(*it, 2);
  ++it;
  auto copy = it;
  EXPECT_EQ(*copy, 3);
  EXPECT_EQ(*it, 3);
  // A copy walks on by itself and sees the same values.
  ++copy;
  ++copy;
  EXPECT_EQ(*copy, 4);
  EXPECT_EQ(*it, 3);
  ++it;
  ++it;
  EXPECT_EQ(*it, 4);
  // Skipped values are still drawn: the sixth value stays the sixth.
  EXPECT_EQ(*std::next(stream.begin(), 5), 4);
  EXPECT_EQ(*std::next(stream.begin(), 6), 1);
  // The stream itself is a value: beginning again starts from the first.
  EXPECT_EQ(*stream.begin(), 2);
}

}  // namespace
}  // namespace tesmor
