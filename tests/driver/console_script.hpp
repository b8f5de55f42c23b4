// Expected console events, and a transcript that shows them as the terminal
// would, so that a mismatch reads as a diff.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "display/board_text.hpp"
#include "display/frame_text.hpp"
#include "driver/start.hpp"
#include "recording_console.hpp"

namespace tesmor {

using Events = std::vector<ConsoleEvent>;

inline ConsoleEvent line(std::string_view text) {
  return LineEvent{std::string(text)};
}
inline ConsoleEvent emptyLine() { return line(""); }
inline ConsoleEvent boardLine(const Board& board) {
  return line(boardText(board));
}
inline ConsoleEvent paused(std::int64_t microseconds) {
  return PauseEvent{std::chrono::microseconds{microseconds}};
}
inline ConsoleEvent flushed() { return FlushEvent{}; }
inline ConsoleEvent keyRead(char32_t key) { return ReadEvent{key}; }

// The three lines written before every key.
inline Events frame(const GameState& state) {
  return {line(scoreLine(state.score)), line(boardScoreLine(state.board)),
          line(cursorBoardText(state.board, state.x, state.y))};
}

inline Events concat(std::initializer_list<Events> parts) {
  Events all;
  for (const Events& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Every event starts its own entry: a written line after "> ", with the lines
// of a multi-line text indented below it, so one write of a board and ten
// writes of its rows read differently.
inline std::string transcript(const Events& events) {
  std::string out;
  for (const ConsoleEvent& event : events) {
    if (const auto* written = std::get_if<LineEvent>(&event)) {
      out += "> ";
      for (const char c : written->text) {
        out += c;
        if (c == '\n') out += "  ";
      }
      out += '\n';
    } else if (std::holds_alternative<FlushEvent>(event)) {
      out += "flush\n";
    } else if (const auto* pauseEvent = std::get_if<PauseEvent>(&event)) {
      out += "pause " + std::to_string(pauseEvent->length.count()) + "\n";
    } else if (const auto* key = std::get_if<ReadEvent>(&event)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X",
                    static_cast<unsigned>(key->key));
      out += "read " + std::string(code) + "\n";
    }
  }
  return out;
}

}  // namespace tesmor
