// Cells, columns, boards and positions: equality, numbering and text forms.
#include "rules/cell.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "board_picture.hpp"
#include "failure_text.hpp"
#include "rules/failure.hpp"

namespace tesmor {
namespace {

TEST(CellEquality, ComparesAlternativeThenPanelKind) {
  struct Row {
    const char* name;
    Cell left;
    Cell right;
    bool equal;
  } const rows[] = {
      // Empty cells must all be alike, or settled columns look changed.
      {"empty and empty", Null{}, Null{}, true},
      // An empty cell must never match a panel, whichever side it is on.
      {"empty and panel", Null{}, Box{Panel::PA}, false},
      {"panel and empty", Box{Panel::PA}, Null{}, false},
      // Two separately made boxes of one kind are the same cell.
      {"same kind", Box{Panel::PC}, Box{Panel::PC}, true},
      // Boxes that ignored their panel would turn every stack into a run.
      {"different kinds", Box{Panel::PC}, Box{Panel::PD}, false},
      {"first and last kind", Box{Panel::PA}, Box{Panel::PE}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.left == row.right, row.equal);
    EXPECT_EQ(row.left != row.right, !row.equal);
  }
}

TEST(ColumnEquality, NeedsSameLengthAndEveryCell) {
  // Every column has the board's height, so a lost top cell shows as an
  // empty one.
  static_assert(std::tuple_size_v<Column> == cellsPerColumn);
  const Column full = columnOf("ABCDEABCDE");
  const Column withoutTop = columnOf("ABCDEABCD");
  // A shared prefix is not enough: the fall test would miss a lost cell.
  EXPECT_NE(full, withoutTop);
  EXPECT_NE(withoutTop, full);
  EXPECT_EQ(columnOf(".........."), columnOf(".........."));
  // A column made without cells holds empty ones.
  EXPECT_EQ(Column{}, columnOf(".........."));
  // One differing cell in the middle must be seen.
  EXPECT_NE(full, columnOf("ABCDDABCDE"));
}

TEST(BoardEquality, NeedsEveryColumnEqual) {
  // Every board has six columns; a board of another shape is another type.
  static_assert(std::tuple_size_v<Board> == columnCount);
  const Board before = board({
      "A.....",
      "AB....",
  });
  EXPECT_EQ(before, board({
                        "A.....",
                        "AB....",
                    }));
  // A difference in the last column, at the top, still counts.
  Board changed = before;
  changed[5][9] = Box{Panel::PE};
  EXPECT_NE(before, changed);
  // So does one in the first column, at the bottom.
  changed = before;
  changed[0][0] = Box{Panel::PB};
  EXPECT_NE(before, changed);
}

TEST(PositionEquality, ComparesBothParts) {
  // Column and height swapped name another cell.
  EXPECT_NE((Position{1, 2}), (Position{2, 1}));
  EXPECT_EQ((Position{3, 4}), (Position{3, 4}));
  EXPECT_NE((Position{3, 4}), (Position{3, 5}));
}

TEST(BoardRows, ReadsAcrossColumnsBottomRowFirst) {
  const Board drawn = board({
      "ABCDEA",
      "......",
      "EDCBA.",
  });
  const std::vector<Cells> rows = boardRows(drawn);
  ASSERT_EQ(rows.size(), 10u);
  // Row 0 is the bottom row, read from the leftmost column.
  EXPECT_EQ(spell(rows[0]), "EDCBA.");
  EXPECT_EQ(spell(rows[1]), "......");
  EXPECT_EQ(spell(rows[2]), "ABCDEA");
  EXPECT_EQ(spell(rows[9]), "......");
}

TEST(BoardRows, HoldsOnlyTheColumnsThatReachTheRow) {
  // Spelled bottom cell first; the tallest column is neither first nor last.
  const Cells low = cells("E");
  const Cells none = cells("");
  const Cells tall = cells("ABCD");
  const Cells pair = cells("BA");
  const std::span<const Cell> columns[] = {low, none, tall, pair};
  const std::vector<Cells> rows = boardRows(columns);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(spell(rows[0]), "EAB");
  EXPECT_EQ(spell(rows[1]), "BA");
  EXPECT_EQ(spell(rows[2]), "C");
  EXPECT_EQ(spell(rows[3]), "D");
  // Columns without cells give no rows.
  const std::span<const Cell> empty[] = {none, none};
  EXPECT_EQ(boardRows(empty), std::vector<Cells>{});
  EXPECT_EQ(boardRows(std::span<const std::span<const Cell>>{}),
            std::vector<Cells>{});
}

TEST(PanelNumbering, FollowsDeclarationOrder) {
  const Panel order[] = {Panel::PA, Panel::PB, Panel::PC, Panel::PD, Panel::PE};
  for (std::int64_t n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(toEnum(n), order[n]);
    EXPECT_EQ(fromEnum(order[n]), n);
    EXPECT_EQ(fromEnum(toEnum(n)), n);
  }
}

TEST(PanelNumbering, RejectsNumbersOutsideTheKindsToTheCharacter) {
  struct Row {
    const char* name;
    std::int64_t number;
    const char* message;
  } const rows[] = {
      // Just past the last kind.
      {"five", 5,
       "toEnum{Panel}: tag (5) is outside of enumeration's range (0,4)"},
      // The minus sign stands right after the parenthesis, with no extra
      // parentheses around the number.
      {"minus one", -1,
       "toEnum{Panel}: tag (-1) is outside of enumeration's range (0,4)"},
      // A check after narrowing to the enum's byte would take 256 for PA.
      {"wraps a byte", 256,
       "toEnum{Panel}: tag (256) is outside of enumeration's range (0,4)"},
      // A check after narrowing to 32 bits would take 2^32 for PA.
      {"wraps 32 bits", 4294967296,
       "toEnum{Panel}: tag (4294967296) is outside of enumeration's range "
       "(0,4)"},
      // Negating the smallest Int to write it would overflow.
      {"smallest Int", std::numeric_limits<std::int64_t>::min(),
       "toEnum{Panel}: tag (-9223372036854775808) is outside of "
       "enumeration's range (0,4)"},
      {"largest Int", std::numeric_limits<std::int64_t>::max(),
       "toEnum{Panel}: tag (9223372036854775807) is outside of "
       "enumeration's range (0,4)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(failureText([&] { return toEnum(row.number); }), row.message);
  }
}

TEST(ShowForms, EnclosesOnlyBoxesFromPrecedenceEleven) {
  struct Row {
    const char* name;
    Cell cell;
    int precedence;
    const char* form;
  } const rows[] = {
      {"empty", Null{}, 0, "Null"},
      // Only a Box takes parentheses; an enclosed Null is wrong.
      {"empty, high precedence", Null{}, 11, "Null"},
      {"box", Box{Panel::PE}, 0, "Box PE"},
      // Ten is still below the threshold.
      {"box at ten", Box{Panel::PE}, 10, "Box PE"},
      // Eleven is the first enclosing precedence.
      {"box at eleven", Box{Panel::PE}, 11, "(Box PE)"},
      {"box above eleven", Box{Panel::PA}, 12, "(Box PA)"},
      {"box, negative precedence", Box{Panel::PB}, -1, "Box PB"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(show(row.cell, row.precedence), row.form);
  }
  EXPECT_EQ(show(Cell{Box{Panel::PC}}), "Box PC");
}

TEST(ShowForms, PanelsAreNeverEnclosed) {
  const Panel kinds[] = {Panel::PA, Panel::PB, Panel::PC, Panel::PD, Panel::PE};
  const char* const forms[] = {"PA", "PB", "PC", "PD", "PE"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(forms[i]);
    EXPECT_EQ(show(kinds[i]), forms[i]);
    EXPECT_EQ(show(kinds[i], 11), forms[i]);
  }
}

TEST(ShowForms, SequencesShowElementsAtPrecedenceZero) {
  // Elements inside brackets are never enclosed, and commas carry no blank.
  EXPECT_EQ(show(std::vector<Cell>{Null{}, Box{Panel::PA}}), "[Null,Box PA]");
  EXPECT_EQ(show(std::vector<Cell>{Box{Panel::PD}}), "[Box PD]");
  EXPECT_EQ(show(std::vector<Cell>{}), "[]");
  EXPECT_EQ(show(std::vector<Panel>{Panel::PA, Panel::PE, Panel::PC}),
            "[PA,PE,PC]");
  EXPECT_EQ(show(std::vector<Panel>{}), "[]");
}

}  // namespace
}  // namespace tesmor
