// Reading the seed argument: the accepted forms, their values and the rest.
#include "driver/seed.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "rules/failure.hpp"

namespace tesmor {
namespace {

constexpr std::int64_t intMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t intMax = std::numeric_limits<std::int64_t>::max();

TEST(SeedParserTest, AcceptedFormsAndTheirValues) {
  struct Row {
    const char* name;
    std::u32string_view text;
    std::int64_t value;
  };
  const Row rows[] = {
      {"plain", U"42", 42},
      // Blanks around the number left unskipped.
      {"blanks around", U" 42 ", 42},
      {"tab and line feed", U"\t42\n", 42},
      // Parentheses peeled once only, or blanks refused inside them.
      {"parentheses", U"(42)", 42},
      {"nested with blanks", U"( ( 42 ) )", 42},
      // Base prefixes of either case; a leading zero alone stays decimal.
      {"hex", U"0x2a", 42},
      {"hex upper", U"0X2A", 42},
      {"hex mixed digits", U"0xaBcD", 0xABCD},
      {"octal", U"0o52", 42},
      {"octal upper prefix", U"0O52", 42},
      {"leading zero", U"052", 52},
      {"zero", U"0", 0},
      {"zeros", U"000", 0},
      // The minus sign, with or without a blank after it, inside parentheses.
      {"minus", U"-7", -7},
      {"minus and blank", U"- 7", -7},
      {"minus in parentheses", U"(-7)", -7},
      {"minus with blanks in parentheses", U"( - 7 )", -7},
      {"negative hex", U"-0x10", -16},
      {"negative zero", U"-0", 0},
      {"largest", U"9223372036854775807", intMax},
      {"smallest", U"-9223372036854775808", intMin},
      // Numbers too large for 64 bits wrap instead of being refused.
      {"two to the 64", U"18446744073709551616", 0},
      {"two to the 64 less one", U"18446744073709551615", -1},
      {"two to the 63", U"9223372036854775808", intMin},
      {"minus two to the 64 plus one", U"-18446744073709551615", 1},
      {"far past 64 bits", U"0x10000000000000000000000000000002a", 42},
      // Unicode white space other than the ASCII blanks.
      {"no-break space", U"\u00A042\u00A0", 42},
      {"ideographic space", U"\u300042\u3000", 42},
      {"mongolian vowel separator", U"\u180E42", 42},
      {"ogham space", U"\u168042", 42},
      {"en quad to hair space", U"\u200042\u200A", 42},
      {"narrow and mathematical spaces", U"\u202F(\u205F42)", 42},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(seedParser(row.text), std::optional<std::int64_t>(row.value));
  }
}

TEST(SeedParserTest, RejectedTexts) {
  struct Row {
    const char* name;
    std::u32string_view text;
  };
  const Row rows[] = {
      {"letters", U"abc"},
      // A parser that stops at the first non-digit takes these as 5 or 12.
      {"decimal point", U"5.0"},
      {"exponent", U"5e0"},
      {"signed exponent", U"5E+3"},
      {"trailing letters", U"12abc"},
      {"two numbers", U"1 2"},
      {"binary prefix", U"0b101"},
      // Signs the grammar does not have.
      {"plus", U"+5"},
      {"minus before parenthesis", U"-(5)"},
      {"minus, blank, minus", U"- -5"},
      {"two minus signs", U"--5"},
      {"minus alone", U"-"},
      // Base prefixes without digits, or digits outside the base.
      {"hex prefix alone", U"0x"},
      {"octal prefix alone", U"0o"},
      {"eight in octal", U"0o8"},
      {"g in hex", U"0x1g"},
      {"hex digits without prefix", U"2a"},
      {"blank inside a number", U"4 2"},
      {"blank after the prefix", U"0x 2a"},
      // Parentheses must pair up.
      {"unclosed", U"(5"},
      {"unopened", U"5)"},
      {"one too many closing", U"((5)))"},
      {"empty parentheses", U"()"},
      {"empty", U""},
      {"blank", U" "},
      // Characters that some libraries count as white space or digits.
      {"next line", U"\u008542"},
      {"line separator", U"\u202842"},
      {"zero width space", U"\u200B42"},
      {"full-width digits", U"\uFF14\uFF12"},
      {"arabic-indic digits", U"\u0664\u0662"},
      // A parser that stops at a NUL reads only "4".
      {"embedded nul", std::u32string_view(U"4\0"
                                           U"2",
                                           3)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(seedParser(row.text), std::nullopt);
  }
}

// A recursive parser runs out of stack long before this depth.
TEST(SeedParserTest, DeepNestingNeitherCrashesNorMiscounts) {
  constexpr std::size_t depth = 100000;
  const std::u32string open(depth, U'(');
  const std::u32string close(depth, U')');
  EXPECT_EQ(seedParser(open + U"-42" + close),
            std::optional<std::int64_t>(-42));
  EXPECT_EQ(seedParser(open + U"42" + close.substr(1)), std::nullopt);
  EXPECT_EQ(seedParser(open.substr(1) + U"42" + close), std::nullopt);
}

TEST(ReadSeedTest, DecodesTheArgumentInTheGivenEncoding) {
  // A no-break space in UTF-8 is white space; in ASCII its bytes are no text.
  EXPECT_EQ(readSeed("\xC2\xA0"
                     "42\xC2\xA0",
                     Encoding::Utf8),
            42);
  EXPECT_THROW(readSeed("\xC2\xA0"
                        "42",
                        Encoding::Ascii),
               Failure);
  EXPECT_EQ(readSeed(" -0x10 ", Encoding::Ascii), -16);
  // Bytes that decode to no character must not be skipped as junk.
  EXPECT_THROW(readSeed("42\x80", Encoding::Utf8), Failure);
}

TEST(ReadSeedTest, RejectionSaysTheArgumentIsNoInteger) {
  try {
    readSeed("abc", Encoding::Utf8);
    FAIL() << "abc was read as a seed";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), seedRejectedMessage);
    // A quiet failure would end the game without its report.
    EXPECT_FALSE(failure.quiet());
  }
}

}  // namespace
}  // namespace tesmor
