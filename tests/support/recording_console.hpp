// A console that plays given keys and records every line and pause as data.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "driver/console.hpp"
#include "driver/keys.hpp"
#include "rules/failure.hpp"

namespace tesmor {

struct LineEvent {
  std::string text;  // without its line feed
  friend bool operator==(const LineEvent&, const LineEvent&) = default;
};
struct FlushEvent {
  friend bool operator==(FlushEvent, FlushEvent) = default;
};
struct PauseEvent {
  std::chrono::microseconds length;
  friend bool operator==(const PauseEvent&, const PauseEvent&) = default;
};
struct ReadEvent {
  char32_t key;
  friend bool operator==(const ReadEvent&, const ReadEvent&) = default;
};
using ConsoleEvent = std::variant<LineEvent, FlushEvent, PauseEvent, ReadEvent>;

class RecordingConsole : public Console {
 public:
  // Once the keys run out, reading fails as at the end of a file. With
  // `record` off only the counts are kept, so memory stays flat.
  explicit RecordingConsole(std::u32string keys, bool record = true)
      : keys_(std::move(keys)), record_(record) {}

  void writeLine(std::string_view text) override {
    ++lines_;
    if (record_) events_.push_back(LineEvent{std::string(text)});
  }
  void flush() override {
    if (record_) events_.push_back(FlushEvent{});
  }
  char32_t readKey() override {
    if (next_ == keys_.size()) throw Failure(std::string(endOfInputMessage));
    const char32_t key = keys_[next_++];
    if (record_) events_.push_back(ReadEvent{key});
    return key;
  }
  void pause(std::chrono::microseconds length) override {
    paused_ += length;
    if (record_) events_.push_back(PauseEvent{length});
  }

  const std::vector<ConsoleEvent>& events() const { return events_; }
  // The recorded lines alone, in order.
  std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    for (const ConsoleEvent& event : events_) {
      if (const auto* line = std::get_if<LineEvent>(&event)) {
        texts.push_back(line->text);
      }
    }
    return texts;
  }
  void clear() { events_.clear(); }
  std::size_t lineCount() const { return lines_; }
  std::chrono::microseconds totalPause() const { return paused_; }
  std::size_t keysLeft() const { return keys_.size() - next_; }

 private:
  std::u32string keys_;
  std::size_t next_ = 0;
  bool record_;
  std::vector<ConsoleEvent> events_;
  std::size_t lines_ = 0;
  std::chrono::microseconds paused_{0};
};

}  // namespace tesmor
