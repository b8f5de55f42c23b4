// The game's starting values: the initial board and the two generators.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rules/cell.hpp"
#include "rules/generator.hpp"

namespace tesmor {

inline constexpr std::int64_t startColumnFill = 7;
inline constexpr std::int64_t emptyColumnIndex = boardWidth / 2;
inline constexpr std::string_view noArgumentMessage =
    "Pattern match failure in do expression at tesmor:33:3-10";

// The state each turn hands to the next: a plain value, copied whole.
struct GameState {
  Generator generator;  // the lift generator
  std::int64_t score;
  std::int64_t x;
  std::int64_t y;
  Board board;
};
static_assert(std::is_trivially_copyable_v<GameState>);

// Throws Failure for a number outside 0..4.
Cell panelCell(std::int64_t draw);
// The first cells, padded with Null up to the column's length.
void padColumn(std::span<const Cell> cells, std::span<Cell> column);
// Exactly n cells (n >= 1): the first n, padded with Null.
Cells padColumn(std::span<const Cell> cells, std::int64_t n);
// The first n pieces, each padded to a column.
std::vector<Column> takeColumns(std::span<const Cells> pieces, std::int64_t n);
Column emptyColumn();

// Draws 0..41 of the seed's generator in pieces of seven, bottom up, with the
// middle column left empty and its draws discarded.
Board initialBoard(std::int64_t seed);
// The seed plus one, wrapping at the largest Int.
Generator liftGenerator(std::int64_t seed);
GameState startState(std::int64_t seed);

}  // namespace tesmor
