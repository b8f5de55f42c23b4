// Decoding bytes into characters in the locale's encoding, and the key table.
#pragma once

#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "rules/cell.hpp"

namespace tesmor {

inline constexpr std::string_view endOfInputMessage =
    "stdin: reading a key: end of file";
inline constexpr std::string_view invalidInputMessage =
    "stdin: reading a key: invalid byte sequence";

enum class Encoding : std::uint8_t {
  Utf8,    // strict: no overlong forms, surrogates or code points past U+10FFFF
  Ascii,   // every byte of 0x80 or more is invalid
  Locale,  // whatever else the C library's current locale decodes
};

// The encoding of the current LC_CTYPE locale.
Encoding localeEncoding();

struct NeedMore {};
struct InvalidSequence {};
using DecodeStep = std::variant<NeedMore, char32_t, InvalidSequence>;

// Takes one byte at a time, so that nothing past a character is ever read.
class KeyDecoder {
 public:
  explicit KeyDecoder(Encoding encoding) : encoding_(encoding) {}

  DecodeStep feed(unsigned char byte);
  // A character has been started and not finished.
  bool midSequence() const;

 private:
  DecodeStep feedUtf8(unsigned char byte);
  DecodeStep feedLocale(unsigned char byte);

  Encoding encoding_;
  int remaining_ = 0;  // continuation bytes still expected
  char32_t codePoint_ = 0;
  unsigned char low_ = 0x80;  // bounds of the next continuation byte
  unsigned char high_ = 0xBF;
  std::mbstate_t state_{};
  bool localePending_ = false;
};

// The whole text, or nothing when some bytes are no character.
std::optional<std::u32string> decodeText(std::string_view bytes,
                                         Encoding encoding);

// The command a key stands for; nothing for keys outside the table.
std::optional<Command> commandForKey(char32_t key);

}  // namespace tesmor
