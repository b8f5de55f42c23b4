// The values the game is made of: panels, cells, columns, boards, positions,
// commands.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tesmor {

inline constexpr std::int64_t boardWidth = 6;
inline constexpr std::int64_t boardHeight = 10;

enum class Panel : std::uint8_t { PA, PB, PC, PD, PE };

struct Null {
  friend bool operator==(Null, Null) = default;
};
struct Box {
  Panel panel;
  friend bool operator==(Box, Box) = default;
};
// Equal when both are empty or both hold the same kind.
using Cell = std::variant<Null, Box>;

// Bottom cell first.
using Column = std::vector<Cell>;
// Leftmost column first.
using Board = std::vector<Column>;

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

// Row h holds the cell at height h of every column that reaches it, left to
// right; row 0 first.
std::vector<std::vector<Cell>> boardRows(const Board& board);

// Diagnostic text forms; precedence 11 or more encloses a Box in parentheses.
std::string show(Panel panel, int precedence = 0);
std::string show(const Cell& cell, int precedence = 0);
std::string show(const std::vector<Panel>& panels);
std::string show(const std::vector<Cell>& cells);

}  // namespace tesmor
