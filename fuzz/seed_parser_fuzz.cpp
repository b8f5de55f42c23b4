// Fuzzes seed reading: any bytes, decoded strictly, are a seed or a rejection.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "driver/keys.hpp"
#include "driver/seed.hpp"
#include "rules/failure.hpp"

namespace {

using tesmor::Encoding;

void check(bool holds) {
  if (!holds) __builtin_trap();
}

std::string utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The value of a string of decimal digits, or nothing when it is not one.
std::optional<std::uint64_t> plainDecimal(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : bytes) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

void checkParse(std::string_view bytes, Encoding encoding,
                const std::u32string& text) {
  const std::optional<std::int64_t> seed = tesmor::seedParser(text);

  // readSeed is the same parse behind the same decoding.
  bool rejected = false;
  try {
    check(tesmor::readSeed(bytes, encoding) == seed);
  } catch (const tesmor::Failure&) {
    rejected = true;
  }
  check(rejected == !seed);

  // Enclosing parentheses and white space change nothing, accepted or not.
  check(tesmor::seedParser(U" (\t" + text + U"\u3000) ") == seed);

  if (const std::optional<std::uint64_t> decimal = plainDecimal(bytes)) {
    check(seed && static_cast<std::uint64_t>(*seed) == *decimal);
    const std::optional<std::int64_t> negated =
        tesmor::seedParser(U"- " + text);
    check(negated && static_cast<std::uint64_t>(*negated) == 0 - *decimal);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bool ascii = true;
  for (const char c : bytes)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;

  const std::optional<std::u32string> asAscii =
      tesmor::decodeText(bytes, Encoding::Ascii);
  check(asAscii.has_value() == ascii);

  const std::optional<std::u32string> asUtf8 =
      tesmor::decodeText(bytes, Encoding::Utf8);
  if (asUtf8) {
    // Strict decoding accepts only the one shortest form of each character.
    for (const char32_t c : *asUtf8) {
      check(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
    }
    check(utf8(*asUtf8) == bytes);
    checkParse(bytes, Encoding::Utf8, *asUtf8);
  }
  if (asAscii) {
    check(asUtf8 == asAscii);
    checkParse(bytes, Encoding::Ascii, *asAscii);
  }
  return 0;
}
