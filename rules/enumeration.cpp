// The panel kinds in their declared order: neighbours and ranges.
#include "rules/enumeration.hpp"

#include "rules/failure.hpp"

namespace tesmor {

namespace {

// Panels are stepped through their numbers: fromEnum gives the number, the arithmetic happens
// there, and toEnum leads back to a panel. Single steps test for the end of the order first, plain
// ranges are built whole as vectors, and stepped ranges come back as progressions computed while
// they are read.
constexpr std::int64_t firstNumber = 0;
constexpr std::int64_t lastNumber = 4;

std::vector<Panel> numbered(std::int64_t from, std::int64_t to) {
  // Stays empty when from is above to.
  std::vector<Panel> panels;
  for (std::int64_t n = from; n <= to; ++n) panels.push_back(toEnum(n));
  return panels;
}

}  // namespace

Panel succ(Panel panel) {
  if (fromEnum(panel) == lastNumber) throw Failure(succFailure);
  return toEnum(fromEnum(panel) + 1);
}

Panel pred(Panel panel) {
  if (fromEnum(panel) == firstNumber) throw Failure(predFailure);
  return toEnum(fromEnum(panel) - 1);
}

std::vector<Panel> enumFrom(Panel from) {
  return numbered(fromEnum(from), lastNumber);
}

std::vector<Panel> enumFromTo(Panel from, Panel to) {
  return numbered(fromEnum(from), fromEnum(to));
}

PanelProgression enumFromThen(Panel from, Panel then) {
  // Equal panels count as rising, which makes a progression that repeats without end.
  const bool rising = fromEnum(then) >= fromEnum(from);
  return enumFromThenTo(from, then, rising ? Panel::PE : Panel::PA);
}

PanelProgression enumFromThenTo(Panel from, Panel then, Panel to) {
  return PanelProgression(
      PanelProgression::iterator(fromEnum(from), fromEnum(then), fromEnum(to)));
}

}  // namespace tesmor
