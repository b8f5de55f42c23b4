// Strict character decoding and the key table.
#include "driver/keys.hpp"

#include <langinfo.h>

#include <cctype>
#include <cstring>

namespace tesmor {

namespace {

// Only `name` is folded, so `wanted` must already be in upper case with no "-" or "_".
bool sameCodeset(const char* name, std::string_view wanted) {
  // "UTF-8", "utf8" and "UTF8" all name the same thing.
  std::string folded;
  for (const char* c = name; *c != '\0'; ++c) {
    if (*c != '-' && *c != '_') {
      folded += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
  }
  return folded == wanted;
}

}  // namespace

Encoding localeEncoding() {
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr) return Encoding::Ascii;
  if (sameCodeset(codeset, "UTF8")) return Encoding::Utf8;
  // "ANSI_X3.4-1968" folds to the first of these names: the dot stays, while the underscore and
  // the hyphen go.
  if (sameCodeset(codeset, "ANSIX3.41968") || sameCodeset(codeset, "ASCII") ||
      sameCodeset(codeset, "USASCII")) {
    return Encoding::Ascii;
  }
  return Encoding::Locale;
}

DecodeStep KeyDecoder::feed(unsigned char byte) {
  switch (encoding_) {
    case Encoding::Utf8:
      return feedUtf8(byte);
    case Encoding::Ascii:
      if (byte < 0x80) return char32_t{byte};
      return InvalidSequence{};
    case Encoding::Locale:
      return feedLocale(byte);
  }
  return InvalidSequence{};
}

bool KeyDecoder::midSequence() const {
  return remaining_ > 0 || localePending_;
}

DecodeStep KeyDecoder::feedUtf8(unsigned char byte) {
  if (remaining_ > 0) {
    // A byte out of bounds ends the sequence and is itself used up, not tried again as the start
    // of a character. The resets let the next byte start afresh.
    if (byte < low_ || byte > high_) {
      remaining_ = 0;
      low_ = 0x80;
      high_ = 0xBF;
      return InvalidSequence{};
    }
    // Each continuation byte adds six bits. For C3 A9 the lead byte leaves 3, and 3 << 6 | 0x29
    // gives U+00E9.
    codePoint_ = (codePoint_ << 6) | (byte & 0x3Fu);
    // A narrowed range holds for the second byte only; later ones may be anything from 80 to BF.
    low_ = 0x80;
    high_ = 0xBF;
    if (--remaining_ > 0) return NeedMore{};
    return codePoint_;
  }
  if (byte < 0x80) return char32_t{byte};
  // The bounds on the second byte rule out overlong forms, surrogates and
  // everything past U+10FFFF.
  if (byte >= 0xC2 && byte <= 0xDF) {
    remaining_ = 1;
    codePoint_ = byte & 0x1Fu;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    remaining_ = 2;
    codePoint_ = byte & 0x0Fu;
    // Without these limits E0 9F BF would give U+07FF, which fits in two bytes, and ED A0 80 would
    // give the surrogate U+D800.
    if (byte == 0xE0) low_ = 0xA0;
    if (byte == 0xED) high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    remaining_ = 3;
    codePoint_ = byte & 0x07u;
    if (byte == 0xF0) low_ = 0x90;
    // F4 90 80 80 would come to 0x110000, one past the last code point.
    if (byte == 0xF4) high_ = 0x8F;
  } else {
    // Here end the bytes that can start nothing: continuation bytes 80 to BF, C0 and C1, and F5
    // upwards.
    return InvalidSequence{};
  }
  return NeedMore{};
}

DecodeStep KeyDecoder::feedLocale(unsigned char byte) {
  wchar_t wide = 0;
  const char c = static_cast<char>(byte);
  // The C library gets one byte per call and keeps the unfinished part in state_, so the same
  // state must serve the whole sequence.
  const std::size_t used = std::mbrtowc(&wide, &c, 1, &state_);
  if (used == static_cast<std::size_t>(-2)) {
    localePending_ = true;
    return NeedMore{};
  }
  localePending_ = false;
  if (used == static_cast<std::size_t>(-1)) {
    // After an encoding error the conversion state is unspecified, so it is reset before another
    // byte is fed.
    state_ = {};
    return InvalidSequence{};
  }
  // A zero byte makes mbrtowc return 0 and lands here too, as the character U+0000.
  return static_cast<char32_t>(wide);
}

std::optional<std::u32string> decodeText(std::string_view bytes,
                                         Encoding encoding) {
  KeyDecoder decoder(encoding);
  std::u32string text;
  // A byte yields at most one character, so the text never outgrows this reservation.
  text.reserve(bytes.size());
  for (char byte : bytes) {
    const DecodeStep step = decoder.feed(static_cast<unsigned char>(byte));
    if (std::holds_alternative<InvalidSequence>(step)) return std::nullopt;
    if (const char32_t* c = std::get_if<char32_t>(&step)) text += *c;
  }
  // Bytes that stop in the middle of a character raise no error in feed(), so they are caught
  // here.
  if (decoder.midSequence()) return std::nullopt;
  return text;
}

std::optional<Command> commandForKey(char32_t key) {
  switch (key) {
    case U'w':
      return Move{0, 1};
    case U's':
      return Move{0, -1};
    case U'd':
      return Move{1, 0};
    case U'a':
      return Move{-1, 0};
    case U'j':
      return Swap{};
    case U'k':
      return Vanish{};
    case U'l':
      return Lift{};
    default:
      return std::nullopt;
  }
}

}  // namespace tesmor
