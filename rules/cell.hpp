// The values the game is made of: panels, cells, columns, boards, positions,
// commands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace tesmor {

inline constexpr std::int64_t boardWidth = 6;
inline constexpr std::int64_t boardHeight = 10;
inline constexpr std::size_t columnCount = boardWidth;
inline constexpr std::size_t cellsPerColumn = boardHeight;

enum class Panel : std::uint8_t { PA, PB, PC, PD, PE };

// The two ways of making a cell.
struct Null {};
struct Box {
  Panel panel;
};

// One square of the board in one byte: empty, or holding one panel. Equal when
// both are empty or both hold the same kind.
class Cell {
 public:
  constexpr Cell() = default;
  constexpr Cell(Null) noexcept {}
  constexpr Cell(Box box) noexcept
      : code_(static_cast<Code>(static_cast<std::uint8_t>(box.panel) + 1)) {}

  constexpr bool isNull() const noexcept { return code_ == Code::empty; }
  // The panel it holds; nothing for an empty cell.
  constexpr std::optional<Panel> panel() const noexcept {
    if (isNull()) return std::nullopt;
    return static_cast<Panel>(number() - 1);
  }

  // 0 for an empty cell, 1 + the panel's number otherwise: the index of a
  // cell in a table of the six kinds of cell.
  constexpr std::size_t number() const noexcept {
    return static_cast<std::size_t>(code_);
  }

  friend constexpr bool operator==(Cell, Cell) = default;

 private:
  // An enumeration rather than a plain byte: the compiler may then assume
  // that a cell written never changes a count or pointer it holds, which a
  // byte type would allow.
  enum class Code : std::uint8_t { empty };

  Code code_ = Code::empty;  // 1 + the panel's number for a panel
};

// A sequence of cells of any length: a line, or a column off the board.
using Cells = std::vector<Cell>;
// Bottom cell first.
using Column = std::array<Cell, cellsPerColumn>;
// Leftmost column first. Copied in a few instructions and compared whole.
using Board = std::array<Column, columnCount>;
// The cells at one height, leftmost first.
using Row = std::array<Cell, columnCount>;

static_assert(sizeof(Cell) == 1 &&
              sizeof(Board) == columnCount * cellsPerColumn);
static_assert(std::is_trivially_copyable_v<Board>);

struct Position {
  std::int64_t column;
  std::int64_t height;
  friend bool operator==(const Position&, const Position&) = default;
};

struct Move {
  std::int64_t dx;
  std::int64_t dy;  // +1 is one row up
  friend bool operator==(const Move&, const Move&) = default;
};
struct Swap {
  friend bool operator==(Swap, Swap) = default;
};
struct Vanish {
  friend bool operator==(Vanish, Vanish) = default;
};
struct Lift {
  friend bool operator==(Lift, Lift) = default;
};
using Command = std::variant<Move, Swap, Vanish, Lift>;

// Declared for completeness; the game's cursor is a position, never one of
// these.
enum class Cursor : std::uint8_t { CNone, CLeft, CRight };

// Throws Failure for any number outside 0..4.
Panel toEnum(std::int64_t n);
std::int64_t fromEnum(Panel panel);

// Row h of the board; h must lie in 0..9.
inline Row boardRow(const Board& board, std::size_t h) {
  Row row;
  for (std::size_t x = 0; x < columnCount; ++x) row[x] = board[x][h];
  return row;
}
// Row h holds the cell at height h of every column that reaches it, left to
// right; row 0 first. Columns may differ in length.
std::vector<Cells> boardRows(std::span<const std::span<const Cell>> columns);
std::vector<Cells> boardRows(const Board& board);

// Diagnostic text forms; precedence 11 or more encloses a Box in parentheses.
std::string show(Panel panel, int precedence = 0);
std::string show(Cell cell, int precedence = 0);
std::string show(std::span<const Panel> panels);
std::string show(std::span<const Cell> cells);

}  // namespace tesmor
