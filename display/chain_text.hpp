// The texts that announce a chain's passes and report what it scored.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tesmor {

inline constexpr std::string_view chainScoreFormat = "%d (= %d^2 * %d)";
inline constexpr std::string_view totalScoreFormat = "get score %d: %s";
inline constexpr std::string_view chainSeparator = " -> ";

using TemplateValue = std::variant<std::int64_t, std::string>;

// Replaces each "%d" and "%s" with the next value in order; every other
// character is copied. The templates above always get matching values.
std::string fillTemplate(std::string_view format,
                         std::span<const TemplateValue> values);

std::string chainScoreText(std::int64_t pass, std::int64_t points);
std::string passLine(std::int64_t points);
std::string chainBreakdown(std::span<const std::int64_t> points);
std::string scoreReport(std::span<const std::int64_t> points);

}  // namespace tesmor
