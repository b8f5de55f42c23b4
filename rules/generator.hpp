// The seeded panel generator: a combined multiplicative congruential generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>

namespace tesmor {

__extension__ using Int128 = __int128;

struct Generator {
  std::int32_t s1;  // 1..2147483562
  std::int32_t s2;  // 1..2147483398
  friend bool operator==(const Generator&, const Generator&) = default;
};

struct Draw {
  std::int64_t value;
  Generator next;
  friend bool operator==(const Draw&, const Draw&) = default;
};

inline constexpr std::int64_t drawBase = 2147483561;

// Depends on the low 31 bits of the seed only.
Generator seedGenerator(std::int64_t seed);
// The value lies in 1..2147483562.
Draw stepGenerator(Generator generator);
// The number of digits of k (>= 1) in base drawBase.
std::int64_t drawStepCount(Int128 k);
// Inclusive bounds in either order; exact for any two Ints.
Draw drawRange(std::int64_t lo, std::int64_t hi, Generator generator);

// The endless values of successive drawRange calls, each drawn only when the
// consumer reaches it.
class DrawStream : public std::ranges::view_base {
 public:
  class iterator {
   public:
    using value_type = std::int64_t;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(std::int64_t lo, std::int64_t hi, Generator generator)
        : lo_(lo), hi_(hi), generator_(generator) {}

    std::int64_t operator*() const { return draw().value; }
    iterator& operator++() {
      generator_ = draw().next;
      drawn_.reset();
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) {
      return a.index_ == b.index_;
    }

   private:
    const Draw& draw() const {
      if (!drawn_) drawn_ = drawRange(lo_, hi_, generator_);
      return *drawn_;
    }

    std::int64_t lo_ = 0;
    std::int64_t hi_ = 0;
    Generator generator_{1, 1};
    std::ptrdiff_t index_ = 0;
    mutable std::optional<Draw> drawn_;
  };

  DrawStream() = default;
  DrawStream(std::int64_t lo, std::int64_t hi, Generator generator)
      : lo_(lo), hi_(hi), generator_(generator) {}

  iterator begin() const { return {lo_, hi_, generator_}; }
  std::unreachable_sentinel_t end() const { return {}; }

 private:
  std::int64_t lo_ = 0;
  std::int64_t hi_ = 0;
  Generator generator_{1, 1};
};

inline DrawStream drawStream(std::int64_t lo, std::int64_t hi,
                             Generator generator) {
  return {lo, hi, generator};
}

}  // namespace tesmor
