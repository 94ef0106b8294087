// Reading numbers that users type into edit fields: the lenient readers take
// the first comma as the decimal point and read unreadable text as 0; the
// strict ones take the whole text or refuse it.
#pragma once

#include <cstdint>
#include <string_view>

namespace riz {

// The text without the blanks around it (space, tab, line breaks, vertical
// tab, form feed); empty when it is all blanks.
std::string_view TrimBlanks(std::string_view text);

// Whole number: "3,5" reads as 3, "" and "abc" as 0; values beyond int clamp.
int ParseNumberFieldInt(std::string_view text);

// Strict whole number for fields that refuse what they cannot take: the whole
// text is one number, with the blanks of ParseDecimalNumber around it and one
// sign allowed (" -3 ", "+4", "\n5"); false for anything else ("+-1", "3,5",
// "1e2", "1a", "") and for a value beyond int.
bool ParseWholeNumber(std::string_view text, int& value);

// Strict unsigned whole number such as a draw number: the text of
// ParseWholeNumber without a sign (" 42 ", "007"), 0 to 4294967295; false for
// anything else ("+1", "-0", "+-1", "") and for a larger value.
bool ParseUnsignedWholeNumber(std::string_view text, std::uint32_t& value);

// Strict decimal number: the whole text is one number, with blanks around it,
// a sign, one decimal comma or point and an exponent allowed ("-1,5", " 2.5 ",
// "+3", "1e2"); false for anything else ("12abc", "2,5,5", "12 3", "", "inf")
// and for a value beyond double.
bool ParseDecimalNumber(std::string_view text, double& value);

// The same text as a count of units of `decimals` places after the point:
// exact on the typed digits, not on a binary double, and rounded half away
// from zero ("1,15" with one decimal gives 12, "-0.05" gives -1); false also
// when the count does not fit 32 bits.
bool ParseDecimalUnits(std::string_view text, int decimals, std::int32_t& value);

// Decimal number: "1,5" reads as 1.5, "1,000.5" as 1.0 (the second point ends
// the number); "nan" and "inf" read as 0.
double ParseNumberFieldDouble(std::string_view text);

} // namespace riz
