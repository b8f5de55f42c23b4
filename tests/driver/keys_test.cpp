// Decoding key bytes strictly, one byte at a time, and the key table.
#include "driver/keys.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tesmor {
namespace {

std::string describe(const DecodeStep& step) {
  if (std::holds_alternative<NeedMore>(step)) return "more";
  if (std::holds_alternative<InvalidSequence>(step)) return "invalid";
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X",
                static_cast<unsigned>(std::get<char32_t>(step)));
  return code;
}

std::vector<std::string> feedAll(Encoding encoding, std::string_view bytes) {
  KeyDecoder decoder(encoding);
  std::vector<std::string> steps;
  for (const char byte : bytes) {
    steps.push_back(describe(decoder.feed(static_cast<unsigned char>(byte))));
  }
  return steps;
}

TEST(KeyDecoderTest, AnswersEveryByteStrictly) {
  struct Row {
    const char* name;
    Encoding encoding;
    std::string_view bytes;
    std::vector<std::string> steps;  // one per byte
  };
  const Row rows[] = {
      // A decoder that waits for more after a plain byte blocks the game.
      {"ascii letter", Encoding::Utf8, "w", {"U+0077"}},
      {"ascii nul", Encoding::Utf8, std::string_view("\0", 1), {"U+0000"}},
      {"ascii del", Encoding::Utf8, "\x7F", {"U+007F"}},
      // Wrong masks on the lead or continuation bytes shift the code point.
      {"two bytes", Encoding::Utf8, "\xC3\xA9", {"more", "U+00E9"}},
      {"lowest two-byte", Encoding::Utf8, "\xC2\x80", {"more", "U+0080"}},
      {"highest two-byte", Encoding::Utf8, "\xDF\xBF", {"more", "U+07FF"}},
      // A lower bound of 0xA0 kept for the third byte refuses U+0800.
      {"lowest three-byte",
       Encoding::Utf8,
       "\xE0\xA0\x80",
       {"more", "more", "U+0800"}},
      {"highest three-byte",
       Encoding::Utf8,
       "\xEF\xBF\xBF",
       {"more", "more", "U+FFFF"}},
      // Surrogate bounds that are too wide or too narrow at their edges.
      {"below the surrogates",
       Encoding::Utf8,
       "\xED\x9F\xBF",
       {"more", "more", "U+D7FF"}},
      {"above the surrogates",
       Encoding::Utf8,
       "\xEE\x80\x80",
       {"more", "more", "U+E000"}},
      {"lowest four-byte",
       Encoding::Utf8,
       "\xF0\x90\x80\x80",
       {"more", "more", "more", "U+10000"}},
      {"highest code point",
       Encoding::Utf8,
       "\xF4\x8F\xBF\xBF",
       {"more", "more", "more", "U+10FFFF"}},
      // Overlong forms of U+0000, U+007F, U+07FF and U+FFFF.
      {"overlong two-byte C0", Encoding::Utf8, "\xC0", {"invalid"}},
      {"overlong two-byte C1", Encoding::Utf8, "\xC1", {"invalid"}},
      {"overlong three-byte", Encoding::Utf8, "\xE0\x80", {"more", "invalid"}},
      {"overlong three-byte edge",
       Encoding::Utf8,
       "\xE0\x9F",
       {"more", "invalid"}},
      {"overlong four-byte", Encoding::Utf8, "\xF0\x80", {"more", "invalid"}},
      {"overlong four-byte edge",
       Encoding::Utf8,
       "\xF0\x8F",
       {"more", "invalid"}},
      // UTF-16 halves are no characters.
      {"first surrogate", Encoding::Utf8, "\xED\xA0", {"more", "invalid"}},
      {"last surrogate", Encoding::Utf8, "\xED\xBF", {"more", "invalid"}},
      // Nothing past U+10FFFF, whether the lead byte allows it or not.
      {"past the last code point",
       Encoding::Utf8,
       "\xF4\x90",
       {"more", "invalid"}},
      {"lead byte F5", Encoding::Utf8, "\xF5", {"invalid"}},
      {"lead byte F8", Encoding::Utf8, "\xF8", {"invalid"}},
      {"byte FF", Encoding::Utf8, "\xFF", {"invalid"}},
      // A continuation byte with nothing to continue.
      {"stray continuation 80", Encoding::Utf8, "\x80", {"invalid"}},
      {"stray continuation BF", Encoding::Utf8, "\xBF", {"invalid"}},
      // A character cut short must not swallow the next key.
      {"truncated two-byte", Encoding::Utf8, "\xC3w", {"more", "invalid"}},
      {"truncated three-byte",
       Encoding::Utf8,
       "\xE2\x82w",
       {"more", "more", "invalid"}},
      {"truncated four-byte",
       Encoding::Utf8,
       "\xF0\x9F\x98w",
       {"more", "more", "more", "invalid"}},
      {"lead byte as continuation",
       Encoding::Utf8,
       "\xE2\xC3",
       {"more", "invalid"}},
      // Plain bytes pass; a high byte is no character in ASCII.
      {"ascii in ascii", Encoding::Ascii, "w", {"U+0077"}},
      {"high byte in ascii", Encoding::Ascii, "\x80", {"invalid"}},
      {"utf-8 lead in ascii", Encoding::Ascii, "\xC3", {"invalid"}},
      {"byte FF in ascii", Encoding::Ascii, "\xFF", {"invalid"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(feedAll(row.encoding, row.bytes), row.steps);
  }
}

// A decoder that kept one character's bounds for the next would refuse valid
// keys later in the game.
TEST(KeyDecoderTest, EachCharacterStartsAfresh) {
  KeyDecoder decoder(Encoding::Utf8);
  EXPECT_FALSE(decoder.midSequence());
  const std::string bytes = "\xE0\xA0\x80\xC2\x80\xED\x9F\xBF\xF4\x8F\xBF\xBF";
  std::vector<std::string> steps;
  for (const char byte : bytes) {
    steps.push_back(describe(decoder.feed(static_cast<unsigned char>(byte))));
    EXPECT_EQ(decoder.midSequence(), steps.back() == "more");
  }
  EXPECT_FALSE(decoder.midSequence());
  const std::vector<std::string> expected = {
      "more", "more",   "U+0800", "more", "U+0080", "more",
      "more", "U+D7FF", "more",   "more", "more",   "U+10FFFF"};
  EXPECT_EQ(steps, expected);
}

// The same holds after a refused byte: E0 narrows the next byte's bounds, and
// the refusal must not leave them narrowed for C3 80.
TEST(KeyDecoderTest, StartsAfreshAfterARefusedByte) {
  EXPECT_EQ(feedAll(Encoding::Utf8, "\xE0\x41\xC3\x80"),
            (std::vector<std::string>{"more", "invalid", "more", "U+00C0"}));
}

TEST(DecodeTextTest, WholeTextOrNothing) {
  struct Row {
    const char* name;
    Encoding encoding;
    std::string_view bytes;
    std::optional<std::u32string> text;
  };
  const Row rows[] = {
      // An empty argument must still decode, so the parser can refuse it.
      {"empty", Encoding::Utf8, "", U""},
      // Characters of every length, in order.
      {"mixed lengths", Encoding::Utf8, "w\xC3\xA9\xE3\x80\x80\xF0\x9F\x98\x80",
       U"w\u00E9\u3000\U0001F600"},
      // A text that ends inside a character is not a text.
      {"ends mid-character", Encoding::Utf8, "42\xC2", std::nullopt},
      // One bad byte spoils the whole text, not just its character.
      {"bad byte inside", Encoding::Utf8,
       "4\x80"
       "2",
       std::nullopt},
      {"ascii only", Encoding::Ascii, " 42 ", U" 42 "},
      {"high byte in ascii", Encoding::Ascii,
       "\xC2\xA0"
       "42",
       std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(decodeText(row.bytes, row.encoding), row.text);
  }
}

TEST(CommandForKeyTest, ExactCharactersOnly) {
  struct Row {
    const char* name;
    char32_t key;
    std::optional<Command> command;
  };
  const Row rows[] = {
      // Directions swapped or signs flipped move the cursor the wrong way.
      {"w up", U'w', Move{0, 1}},
      {"s down", U's', Move{0, -1}},
      {"d right", U'd', Move{1, 0}},
      {"a left", U'a', Move{-1, 0}},
      {"j swap", U'j', Swap{}},
      {"k vanish", U'k', Vanish{}},
      {"l lift", U'l', Lift{}},
      // Folding case would make upper-case letters commands.
      {"upper-case W", U'W', std::nullopt},
      {"upper-case K", U'K', std::nullopt},
      // Keys of the other hand, a line feed and the end-of-file key redraw.
      {"e", U'e', std::nullopt},
      {"line feed", U'\n', std::nullopt},
      {"end-of-file key", U'\x04', std::nullopt},
      {"e acute", U'\u00E9', std::nullopt},
      // Cutting a character to its low byte would read these as w and k.
      {"low byte of w", U'\u0177', std::nullopt},
      {"low byte of k", U'\U0001006B', std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(commandForKey(row.key), row.command);
  }
}

// The game picks its decoder from the locale's character set.
TEST(LocaleEncodingTest, NamesTheCharacterSetOfTheLocale) {
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  EXPECT_EQ(localeEncoding(), Encoding::Ascii);
  if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
    EXPECT_EQ(localeEncoding(), Encoding::Utf8);
  }
  std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
}  // namespace tesmor
