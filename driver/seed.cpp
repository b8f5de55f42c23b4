// The seed grammar: white space, parentheses, a minus sign, one number.
#include "driver/seed.hpp"

#include <string>

#include "rules/failure.hpp"

namespace tesmor {

namespace {

// Turns the seed argument into a signed 64-bit integer. readSeed decodes the bytes and hands the
// text to seedParser, which drives a Reader from left to right: opening parentheses, an optional
// minus, the number, as many closing parentheses, then the end. The Reader's position only moves
// forward, and text that fits no rule comes back as nullopt, which readSeed turns into a Failure.
bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
         c == 0x180E || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// The value of c as a digit in `base`, or -1.
int digitValue(char32_t c, int base) {
  int value = -1;
  if (c >= U'0' && c <= U'9') {
    value = static_cast<int>(c - U'0');
  } else if (c >= U'a' && c <= U'f') {
    value = static_cast<int>(c - U'a') + 10;
  } else if (c >= U'A' && c <= U'F') {
    value = static_cast<int>(c - U'A') + 10;
  }
  // A digit too large for the base ends the number: '9' has value 9, which gives -1 in base 8.
  return value < base ? value : -1;
}

class Reader {
 public:
  explicit Reader(std::u32string_view text) : text_(text) {}

  bool atEnd() const { return at_ == text_.size(); }
  bool take(char32_t c) {
    if (atEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  void skipWhiteSpace() {
    while (!atEnd() && isWhiteSpace(text_[at_])) ++at_;
  }

  // One or more digits in `base`, folded into the value modulo 2^64.
  std::optional<std::uint64_t> digits(int base) {
    std::uint64_t value = 0;
    const std::size_t start = at_;
    while (!atEnd()) {
      const int digit = digitValue(text_[at_], base);
      if (digit < 0) break;
      value = value * static_cast<std::uint64_t>(base) +
              static_cast<std::uint64_t>(digit);
      ++at_;
    }
    // A prefix with no digit after it, such as "0x" alone, is a failure and not zero.
    if (at_ == start) return std::nullopt;
    return value;
  }

  std::optional<std::uint64_t> number() {
    // The prefixes come before the decimal case, which would read "0x1F" as 0 and stop at the x.
    if (text_.substr(at_, 2) == U"0x" || text_.substr(at_, 2) == U"0X") {
      at_ += 2;
      return digits(16);
    }
    if (text_.substr(at_, 2) == U"0o" || text_.substr(at_, 2) == U"0O") {
      at_ += 2;
      return digits(8);
    }
    return digits(10);
  }

 private:
  std::u32string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<std::int64_t> seedParser(std::u32string_view text) {
  Reader reader(text);
  reader.skipWhiteSpace();
  // Counted rather than recursed into, so that deep nesting costs no stack.
  std::size_t open = 0;
  while (reader.take(U'(')) {
    ++open;
    reader.skipWhiteSpace();
  }
  const bool negative = reader.take(U'-');
  if (negative) reader.skipWhiteSpace();
  const std::optional<std::uint64_t> magnitude = reader.number();
  if (!magnitude) return std::nullopt;
  reader.skipWhiteSpace();
  // "((5)" fails here for want of a second ')', while "(5))" fails at the end check below.
  for (; open > 0; --open) {
    if (!reader.take(U')')) return std::nullopt;
    reader.skipWhiteSpace();
  }
  if (!reader.atEnd()) return std::nullopt;
  // Negating while unsigned avoids signed overflow: a magnitude of 2^63 gives the smallest int64,
  // and 0 - 5 converts to -5.
  const std::uint64_t value = negative ? 0 - *magnitude : *magnitude;
  return static_cast<std::int64_t>(value);
}

std::int64_t readSeed(std::string_view argument, Encoding encoding) {
  const std::optional<std::u32string> text = decodeText(argument, encoding);
  const std::optional<std::int64_t> seed =
      text ? seedParser(*text) : std::nullopt;
  if (!seed) throw Failure(std::string(seedRejectedMessage));
  return *seed;
}

}  // namespace tesmor
