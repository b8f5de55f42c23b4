// Successor, predecessor and ordered ranges of panel kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <vector>

#include "rules/cell.hpp"

namespace tesmor {

inline constexpr const char* succFailure =
    "succ{Panel}: tried to take `succ' of last tag in enumeration";
inline constexpr const char* predFailure =
    "pred{Panel}: tried to take `pred' of first tag in enumeration";

// Throw Failure with the texts above at the ends of the order.
Panel succ(Panel panel);
Panel pred(Panel panel);

std::vector<Panel> enumFrom(Panel from);
std::vector<Panel> enumFromTo(Panel from, Panel to);

// The panel numbers a, b, b + d, b + 2d, ... (d = b - a), for as long as
// they stay on the near side of a limit; produced as they are read, so a
// step of 0 within the limit is endless.
class PanelProgression : public std::ranges::view_base {
 public:
  class iterator {
   public:
    using value_type = Panel;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(std::int64_t first, std::int64_t second, std::int64_t limit)
        : current_(first),
          following_(second),
          step_(second - first),
          limit_(limit),
          rising_(second >= first) {}

    Panel operator*() const { return toEnum(current_); }
    iterator& operator++() {
      current_ = following_;
      following_ += step_;
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) {
      return a.done() == b.done() && (a.done() || a.index_ == b.index_);
    }

   private:
    bool done() const {
      return rising_ ? current_ > limit_ : current_ < limit_;
    }

    std::int64_t current_ = 1;
    std::int64_t following_ = 1;
    std::int64_t step_ = 0;
    std::int64_t limit_ = 0;
    bool rising_ = true;  // a default iterator is past the end
    std::ptrdiff_t index_ = 0;
  };

  PanelProgression() = default;
  explicit PanelProgression(iterator first) : first_(first) {}

  iterator begin() const { return first_; }
  iterator end() const { return {}; }
  bool empty() const { return begin() == end(); }

 private:
  iterator first_;
};

PanelProgression enumFromThen(Panel from, Panel then);
PanelProgression enumFromThenTo(Panel from, Panel then, Panel to);

}  // namespace tesmor
