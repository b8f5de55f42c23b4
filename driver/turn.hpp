// The turn loop: a frame, one key, its command, the fall that follows.
#pragma once

#include <string_view>

#include "driver/console.hpp"
#include "driver/keys.hpp"
#include "driver/screen.hpp"
#include "driver/start.hpp"

namespace tesmor {

// The three lines written before every key.
void writeFrame(Screen& screen, const GameState& state);
// Everything after the frame: flush, read one key, apply it, let panels fall.
GameState respond(Screen& screen, const GameState& state);
GameState playTurn(Screen& screen, const GameState& state);

// Never returns: it ends only by a Failure thrown from the console.
[[noreturn]] void gameLoop(Console& console, GameState state);

// The seed is read only once the first score line is out, so a bad seed
// leaves exactly that line behind.
[[noreturn]] void runGame(Console& console, std::string_view seedArgument,
                          Encoding encoding);

}  // namespace tesmor
