// Reading the seed argument as a signed integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "driver/keys.hpp"

namespace tesmor {

inline constexpr std::string_view seedRejectedMessage =
    "the seed argument is not an integer";

// Decimal, 0x/0X hexadecimal or 0o/0O octal digits, an optional minus sign
// before them, any number of enclosing parentheses and white space around
// every token. The value wraps modulo 2^64; nothing for any other text.
// Linear in the text's length, whatever its nesting.
std::optional<std::int64_t> seedParser(std::u32string_view text);

// The argument decoded in `encoding` and parsed; throws Failure when it is not
// an integer.
std::int64_t readSeed(std::string_view argument, Encoding encoding);

}  // namespace tesmor
