// Number formatting and parsing that ignores the process locale ('.' always),
// with the C library's prefix rules ("%d", "%lf", "%.*lf").
#pragma once

#include <string>
#include <string_view>

namespace riz {

std::string FormatInt(long long value);
// Fixed point with `decimals` digits after the '.', rounded like printf.
std::string FormatFixed(double value, int decimals);
// Tenths of a point as text with one decimal ("%.1lf" of value / 10.0).
std::string FormatTenths(long long tenths);

// Like sscanf "%d": leading white space, a sign and digits; the rest is
// ignored. No number gives 0; values beyond int clamp.
int ParseIntPrefix(std::string_view text);
// Like sscanf "%lf"; no number, "nan" and "inf" give 0.
double ParseDoublePrefix(std::string_view text);

} // namespace riz
