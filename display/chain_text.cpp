// The pass line and the chain score report, filled from their templates.
#include "display/chain_text.hpp"

#include <cstddef>

#include "display/decimal.hpp"
#include "rules/failure.hpp"
#include "rules/runs.hpp"

namespace tesmor {

namespace {

// Where the template's next "%d" or "%s" starts; npos when none is left.
std::size_t nextConversion(std::string_view format) {
  // Writing the bound as i + 1 < size() keeps format[i + 1] in range and also holds for an empty
  // format, where size() - 1 would wrap. A lone "%" at the very end is therefore ordinary text.
  for (std::size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] == '%' && (format[i + 1] == 'd' || format[i + 1] == 's')) {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

void TemplateFiller::take(char kind) {
  const std::size_t at = nextConversion(rest_);
  if (at == std::string_view::npos) {
    throw Failure(std::string("fillTemplate: no conversion left for %") + kind);
  }
  if (rest_[at + 1] != kind) {
    throw Failure(std::string("fillTemplate: %") + rest_[at + 1] +
                  " given the wrong kind of value");
  }
  // Both checks come before this, so a call that throws has changed neither out_ nor rest_.
  // Dropping at + 2 characters removes the copied text and the two characters of the conversion.
  out_ += rest_.substr(0, at);
  rest_.remove_prefix(at + 2);
}

void TemplateFiller::number(std::int64_t value) {
  take('d');
  appendDecimal(out_, value);
}

// The returned string is the whole output, already holding the template text before this "%s".
// Append to it before the next call on the filler, since that call writes on at the same end.
std::string& TemplateFiller::text() {
  take('s');
  return out_;
}

void TemplateFiller::finish() {
  // Surplus values fail in take(); this check covers the opposite case, a template that still
  // waits for a value.
  if (nextConversion(rest_) != std::string_view::npos) {
    throw Failure("fillTemplate: more conversions than values");
  }
  out_ += rest_;
  rest_ = {};
}

void fillTemplate(std::string& out, std::string_view format,
                  std::span<const TemplateValue> values) {
  TemplateFiller filler(out, format);
  for (const TemplateValue& value : values) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      filler.number(*number);
    } else {
      filler.text(std::get<std::string_view>(value));
    }
  }
  filler.finish();
}

std::string fillTemplate(std::string_view format,
                         std::span<const TemplateValue> values) {
  std::string text;
  fillTemplate(text, format, values);
  return text;
}

void chainScoreText(std::string& out, std::int64_t pass, std::int64_t points) {
  TemplateFiller filler(out, chainScoreFormat);
  // The order of the three calls must match chainScoreFormat: score, pass, points. Pass 2 with 30
  // points ends in "(= 2^2 * 30)".
  filler.number(chainScore(pass, points));
  filler.number(pass);
  filler.number(points);
  filler.finish();
}

std::string chainScoreText(std::int64_t pass, std::int64_t points) {
  std::string text;
  chainScoreText(text, pass, points);
  return text;
}

void passLine(std::string& out, std::int64_t points) {
  out += '+';
  appendDecimal(out, points);
  out += '!';
}

std::string passLine(std::int64_t points) {
  std::string text;
  passLine(text, points);
  return text;
}

void chainBreakdown(std::string& out, std::span<const std::int64_t> points) {
  std::int64_t pass = 1;
  for (const std::int64_t m : points) {
    // Putting the separator before each pass but the first leaves none trailing, and no points at
    // all append nothing.
    if (pass > 1) out += chainSeparator;
    chainScoreText(out, pass, m);
    ++pass;
  }
}

std::string chainBreakdown(std::span<const std::int64_t> points) {
  std::string text;
  chainBreakdown(text, points);
  return text;
}

void scoreReport(std::string& out, std::span<const std::int64_t> points) {
  TemplateFiller filler(out, totalScoreFormat);
  filler.number(chainTotal(points));
  // The breakdown is written straight into the output at the place of "%s", so finish() must come
  // after it.
  chainBreakdown(filler.text(), points);
  filler.finish();
}

std::string scoreReport(std::span<const std::int64_t> points) {
  std::string text;
  scoreReport(text, points);
  return text;
}

}  // namespace tesmor
