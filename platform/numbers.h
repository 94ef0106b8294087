// Number formatting and parsing that ignores the process locale ('.' always),
// with the C library's prefix rules ("%d", "%lf", "%.*lf").
#pragma once

#include <string>
#include <string_view>

namespace riz {

std::string FormatInt(long long value);
// The most decimals FormatFixed writes: every double's exact value ends
// within 1074 digits after the point.
inline constexpr int kMaxFixedDecimals = 1074;
// Fixed point with `decimals` digits after the '.', rounded like printf.
// Decimals below 0 count as 0, above kMaxFixedDecimals as that; "nan" and
// "inf" are written as 0.
std::string FormatFixed(double value, int decimals);
// Tenths of a point as text with one decimal ("%.1lf" of value / 10.0).
std::string FormatTenths(long long tenths);

// Like sscanf "%d": leading white space, a sign and digits; the rest is
// ignored. No number gives 0; values beyond int clamp.
int ParseIntPrefix(std::string_view text);
// Like sscanf "%lf"; no number, "nan" and "inf" give 0.
double ParseDoublePrefix(std::string_view text);

} // namespace riz
