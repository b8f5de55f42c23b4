// Integers in decimal, appended without a temporary string.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace tesmor {

// The digits, with "-" before a negative number; no other character.
inline void appendDecimal(std::string& out, std::int64_t value) {
  char digits[20];  // "-9223372036854775808" is the longest
  const std::to_chars_result end =
      std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end.ptr);
}

}  // namespace tesmor
