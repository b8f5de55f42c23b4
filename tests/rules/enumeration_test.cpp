// Successor, predecessor and the ordered ranges of panel kinds.
#include "rules/enumeration.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ranges>
#include <vector>

#include "board_picture.hpp"
#include "failure_text.hpp"
#include "rules/cell.hpp"

namespace tesmor {
namespace {

constexpr Panel A = Panel::PA;
constexpr Panel B = Panel::PB;
constexpr Panel C = Panel::PC;
constexpr Panel D = Panel::PD;
constexpr Panel E = Panel::PE;

static_assert(std::ranges::view<PanelProgression>);
static_assert(std::ranges::input_range<PanelProgression>);

// More than any finite range holds, so an endless one shows as this many.
constexpr std::ptrdiff_t enough = 12;

std::vector<Panel> upToEnough(const PanelProgression& range) {
  std::vector<Panel> out;
  for (Panel panel : range | std::views::take(enough)) out.push_back(panel);
  return out;
}

std::vector<Panel> repeated(Panel panel) {
  return std::vector<Panel>(enough, panel);
}

TEST(Succ, StepsUpToTheLastKind) {
  EXPECT_EQ(succ(A), B);
  EXPECT_EQ(succ(B), C);
  EXPECT_EQ(succ(C), D);
  EXPECT_EQ(succ(D), E);
  EXPECT_EQ(failureText([] { return succ(E); }),
            "succ{Panel}: tried to take `succ' of last tag in enumeration");
}

TEST(Pred, StepsDownToTheFirstKind) {
  EXPECT_EQ(pred(B), A);
  EXPECT_EQ(pred(C), B);
  EXPECT_EQ(pred(D), C);
  EXPECT_EQ(pred(E), D);
  EXPECT_EQ(failureText([] { return pred(A); }),
            "pred{Panel}: tried to take `pred' of first tag in enumeration");
}

TEST(EnumFrom, RunsToTheLastKind) {
  EXPECT_EQ(enumFrom(A), (std::vector<Panel>{A, B, C, D, E}));
  EXPECT_EQ(enumFrom(D), (std::vector<Panel>{D, E}));
  EXPECT_EQ(enumFrom(E), (std::vector<Panel>{E}));
}

TEST(EnumFromTo, IncludesBothEnds) {
  EXPECT_EQ(enumFromTo(B, D), (std::vector<Panel>{B, C, D}));
  EXPECT_EQ(enumFromTo(A, E), (std::vector<Panel>{A, B, C, D, E}));
  EXPECT_EQ(enumFromTo(C, C), (std::vector<Panel>{C}));
  // Never counts downwards.
  EXPECT_EQ(enumFromTo(D, B), std::vector<Panel>{});
}

TEST(EnumFromThen, RunsToTheEndItHeadsFor) {
  struct Row {
    const char* name;
    Panel from, then;
    std::vector<Panel> panels;
  } const rows[] = {
      {"rising by two", A, C, {A, C, E}},
      // A step that overshoots the last kind stops before it.
      {"rising by three", B, E, {B, E}},
      {"rising past the end", A, D, {A, D}},
      // Falling runs down to the first kind.
      {"falling by one", E, D, {E, D, C, B, A}},
      {"falling by two", D, B, {D, B}},
      // A step of 0 never ends.
      {"standing", B, B, repeated(B)},
      {"standing on the last kind", E, E, repeated(E)},
      {"standing on the first kind", A, A, repeated(A)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(upToEnough(enumFromThen(row.from, row.then)), row.panels);
  }
}

TEST(EnumFromThenTo, StopsAtTheLimit) {
  struct Row {
    const char* name;
    Panel from, then, to;
    std::vector<Panel> panels;
  } const rows[] = {
      {"rising", A, C, D, {A, C}},
      {"rising onto the limit", A, B, E, {A, B, C, D, E}},
      // The second kind past the limit leaves the first alone...
      {"second past the limit", A, D, C, {A}},
      // ...or nothing when the first is past it too.
      {"both past the limit", B, D, A, {}},
      {"falling", E, C, A, {E, C, A}},
      {"falling above the limit", E, D, B, {E, D, C, B}},
      {"falling, second past the limit", E, D, E, {E}},
      {"falling, both past the limit", B, A, C, {}},
      {"falling, only the first within", D, A, B, {D}},
      {"standing below the first", C, C, A, {}},
      // A step of 0 within the limit never ends.
      {"standing within the limit", C, C, E, repeated(C)},
      {"standing on the limit", C, C, C, repeated(C)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(upToEnough(enumFromThenTo(row.from, row.then, row.to)),
              row.panels);
  }
}

TEST(EnumFromThenTo, EndlessRangesGiveAnyPrefix) {
  const PanelProgression endless = enumFromThenTo(C, C, E);
  std::vector<Panel> three;
  for (Panel panel : endless | std::views::take(3)) three.push_back(panel);
  EXPECT_EQ(three, (std::vector<Panel>{C, C, C}));
  // Reading a prefix leaves the range to start over.
  auto it = endless.begin();
  EXPECT_EQ(*it, C);
  EXPECT_NE(it, endless.end());
  EXPECT_EQ(*endless.begin(), C);
}

TEST(EnumFromThenTo, FiniteRangesReachTheirEnd) {
  const PanelProgression range = enumFromThenTo(A, C, E);
  auto it = range.begin();
  EXPECT_EQ(*it++, A);
  EXPECT_EQ(*it++, C);
  EXPECT_EQ(*it++, E);
  EXPECT_EQ(it, range.end());
  EXPECT_TRUE(enumFromThenTo(B, D, A).empty());
}

}  // namespace
}  // namespace tesmor
