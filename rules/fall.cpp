// The fall step: each run of empty cells gives up one cell, the rest closes up.
#include "rules/fall.hpp"

namespace tesmor {

Column emptyCells(std::int64_t n) {
  return Column(n >= 2 ? static_cast<std::size_t>(n) : 1, Null{});
}

Column fallGroups(const std::vector<Column>& groups, std::int64_t n) {
  const auto height = static_cast<std::size_t>(n);
  Column fallen;
  fallen.reserve(height);
  for (const Column& group : groups) {
    const bool empty = std::holds_alternative<Null>(group.front());
    auto end = empty ? group.end() - 1 : group.end();
    for (auto cell = group.begin(); cell != end && fallen.size() < height;
         ++cell) {
      fallen.push_back(*cell);
    }
  }
  fallen.resize(height, Null{});
  return fallen;
}

Column fallStep(std::int64_t n, const Column& column) {
  if (n <= 0) return {};
  std::vector<Column> groups;
  for (const Cell& cell : column) {
    if (groups.empty() || groups.back().front() != cell) groups.emplace_back();
    groups.back().push_back(cell);
  }
  return fallGroups(groups, n);
}

}  // namespace tesmor
