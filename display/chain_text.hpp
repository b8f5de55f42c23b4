// The texts that announce a chain's passes and report what it scored.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tesmor {

inline constexpr std::string_view chainScoreFormat = "%d (= %d^2 * %d)";
inline constexpr std::string_view totalScoreFormat = "get score %d: %s";
inline constexpr std::string_view chainSeparator = " -> ";

// Fills a template into `out` one conversion at a time: each call copies the
// template up to its next conversion, which that call's value then replaces.
// A "%" that starts neither "%d" nor "%s" is copied like any character. A
// conversion of the wrong kind, or none left, throws Failure.
class TemplateFiller {
 public:
  TemplateFiller(std::string& out, std::string_view format)
      : out_(out), rest_(format) {}

  void number(std::int64_t value);
  // For the next "%s": the caller appends its text to what this returns, so
  // that a text built from parts needs no buffer of its own.
  std::string& text();
  void text(std::string_view value) { text() += value; }
  // Copies what is left; throws when a conversion is left unfilled.
  void finish();

 private:
  // Copies up to the next conversion and takes it; throws unless it is "%kind".
  void take(char kind);

  std::string& out_;
  std::string_view rest_;
};

using TemplateValue = std::variant<std::int64_t, std::string_view>;

// Replaces each "%d" and "%s" with the next value in order; every other
// character is copied. The templates above always get matching values.
void fillTemplate(std::string& out, std::string_view format,
                  std::span<const TemplateValue> values);
std::string fillTemplate(std::string_view format,
                         std::span<const TemplateValue> values);

// Each text comes appended to `out` or as a value, as in board_text.hpp.
void chainScoreText(std::string& out, std::int64_t pass, std::int64_t points);
std::string chainScoreText(std::int64_t pass, std::int64_t points);
void passLine(std::string& out, std::int64_t points);
std::string passLine(std::int64_t points);
void chainBreakdown(std::string& out, std::span<const std::int64_t> points);
std::string chainBreakdown(std::span<const std::int64_t> points);
void scoreReport(std::string& out, std::span<const std::int64_t> points);
std::string scoreReport(std::span<const std::int64_t> points);

}  // namespace tesmor
