// Seeding, stepping and ranged draws of the panel generator.
#include "rules/generator.hpp"

#include <utility>

namespace tesmor {

namespace {

// A seed is split into two small states, each step advances both and combines them into one value,
// and a ranged draw chains as many steps as its range needs. The caller must carry the returned
// generator forward, or the same values repeat.
constexpr std::int32_t m1 = 2147483563, a1 = 40014, q1 = 53668, r1 = 12211;
constexpr std::int32_t m2 = 2147483399, a2 = 40692, q2 = 52774, r2 = 3791;
constexpr std::int32_t seedMask = 2147483647;
constexpr std::int32_t seedDivisor = 2147483562;
constexpr std::int32_t seedModulus2 = 2147483398;

}  // namespace

Generator seedGenerator(std::int64_t seed) {
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed));
  const std::int32_t s = low & seedMask;
  // s is at most 2147483647, so q is 0 or 1 and the second state starts at 1 or 2.
  const std::int32_t q = s / seedDivisor;
  const std::int32_t r = s % seedDivisor;
  return {r + 1, q % seedModulus2 + 1};
}

Draw stepGenerator(Generator generator) {
  const std::int32_t k1 = generator.s1 / q1;
  // Since m1 = a1 * q1 + r1, this gives a1 * s1 modulo m1 without leaving 32 bits; one added m1
  // mends a negative result.
  std::int32_t t1 = a1 * (generator.s1 - k1 * q1) - k1 * r1;
  if (t1 < 0) t1 += m1;
  const std::int32_t k2 = generator.s2 / q2;
  std::int32_t t2 = a2 * (generator.s2 - k2 * q2) - k2 * r2;
  if (t2 < 0) t2 += m2;
  std::int32_t z = t1 - t2;
  if (z < 1) z += seedDivisor;
  return {z, {t1, t2}};
}

std::int64_t drawStepCount(Int128 k) {
  std::int64_t steps = 1;
  while (k >= drawBase) {
    k /= drawBase;
    ++steps;
  }
  return steps;
}

Draw drawRange(std::int64_t lo, std::int64_t hi, Generator generator) {
  if (lo > hi) std::swap(lo, hi);
  const Int128 k = Int128{hi} - Int128{lo} + 1;
  const std::int64_t steps = drawStepCount(k);
  // Three steps reach about 2^93, which a signed 128-bit accumulator holds.
  Int128 acc = 1;
  for (std::int64_t i = 0; i < steps; ++i) {
    const Draw step = stepGenerator(generator);
    generator = step.next;
    // For 0..4, k is 5 and one step suffices: a value of 7 makes acc 2147483568, and the remainder
    // 3 is drawn.
    acc = step.value + acc * drawBase;
  }
  return {static_cast<std::int64_t>(Int128{lo} + acc % k), generator};
}

}  // namespace tesmor
