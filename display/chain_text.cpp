// The pass line and the chain score report, filled from their templates.
#include "display/chain_text.hpp"

#include <cstddef>

#include "rules/failure.hpp"
#include "rules/runs.hpp"

namespace tesmor {

namespace {

// Room for the longest decimal Int, "-9223372036854775808".
constexpr std::size_t longestNumber = 20;

// Wraps like the rest of the game's arithmetic instead of overflowing.
std::int64_t wrappingProduct(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) *
                                   static_cast<std::uint64_t>(b));
}

void appendValue(std::string& text, const TemplateValue& value,
                 char conversion) {
  if (conversion == 'd') {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      text += std::to_string(*number);
      return;
    }
  } else if (const auto* words = std::get_if<std::string>(&value)) {
    text += *words;
    return;
  }
  throw Failure(std::string("fillTemplate: %") + conversion +
                " given the wrong kind of value");
}

}  // namespace

std::string fillTemplate(std::string_view format,
                         std::span<const TemplateValue> values) {
  std::size_t room = format.size();
  for (const TemplateValue& value : values) {
    const auto* words = std::get_if<std::string>(&value);
    room += words != nullptr ? words->size() : longestNumber;
  }
  std::string text;
  text.reserve(room);

  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const bool conversion = format[i] == '%' && i + 1 < format.size() &&
                            (format[i + 1] == 'd' || format[i + 1] == 's');
    if (!conversion) {
      text += format[i];
      continue;
    }
    if (next == values.size()) {
      throw Failure("fillTemplate: more conversions than values in \"" +
                    std::string(format) + "\"");
    }
    ++i;
    appendValue(text, values[next++], format[i]);
  }
  return text;
}

std::string chainScoreText(std::int64_t pass, std::int64_t points) {
  const TemplateValue values[] = {
      wrappingProduct(pass, wrappingProduct(pass, points)), pass, points};
  return fillTemplate(chainScoreFormat, values);
}

std::string passLine(std::int64_t points) {
  std::string text;
  text.reserve(longestNumber + 2);
  text += '+';
  text += std::to_string(points);
  text += '!';
  return text;
}

std::string chainBreakdown(std::span<const std::int64_t> points) {
  std::string text;
  // A pass text is "%d (= %d^2 * %d)" with three numbers in it.
  text.reserve(points.size() * (chainScoreFormat.size() + 3 * longestNumber +
                                chainSeparator.size()));
  std::int64_t pass = 1;
  for (const std::int64_t m : points) {
    if (pass > 1) text += chainSeparator;
    text += chainScoreText(pass, m);
    ++pass;
  }
  return text;
}

std::string scoreReport(std::span<const std::int64_t> points) {
  const TemplateValue values[] = {chainTotal(points), chainBreakdown(points)};
  return fillTemplate(totalScoreFormat, values);
}

}  // namespace tesmor
