// Reading numbers that users type into edit fields: the first comma counts
// as the decimal point, unreadable text counts as 0, and reading never fails.
#pragma once

#include <cstdint>
#include <string_view>

namespace riz {

// Whole number: "3,5" reads as 3, "" and "abc" as 0; values beyond int clamp.
int ParseNumberFieldInt(std::string_view text);

// Unsigned whole number such as a draw number: leading blanks, then the
// digits up to the first other character; no digits (also "-1") read as 0,
// values beyond 32 bits as 4294967295.
std::uint32_t ParseNumberFieldUnsigned(std::string_view text);

// Strict whole number for fields that refuse what they cannot take: blanks
// around it and a leading '+' allowed, the int range; false for anything
// else ("3,5", "1a", "").
bool ParseWholeNumber(std::string_view text, int& value);

// Decimal number: "1,5" reads as 1.5, "1,000.5" as 1.0 (the second point ends
// the number); "nan" and "inf" read as 0.
double ParseNumberFieldDouble(std::string_view text);

} // namespace riz
