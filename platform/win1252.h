// Windows-1252, the code page of every file the Windows programs wrote.
// Inside the program all text is UTF-8; these functions convert at the file
// boundary and give the code page's ordering and case rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace riz::win1252 {

// The character a byte stands for. All 256 bytes map to a distinct character
// (the five unassigned ones to the C1 controls of the same number).
char32_t ToCodePoint(std::uint8_t byte);

// The byte of a character, or nothing when the code page does not hold it.
std::optional<std::uint8_t> FromCodePoint(char32_t cp);

// Windows-1252 bytes to UTF-8.
std::string ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes; nothing when a character does not fit.
// Malformed UTF-8 does not fit either.
std::optional<std::string> FromUtf8(std::string_view utf8);

// UTF-8 to Windows-1252, every character that does not fit becomes `replacement`.
std::string FromUtf8Replacing(std::string_view utf8, char replacement = '?');

// UTF-8 <-> UTF-16 (malformed UTF-8 becomes U+FFFD; lone surrogates likewise).
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Cuts a UTF-8 text to at most `maxChars` characters, never inside one.
void CutToCharacters(std::string& utf8, std::size_t maxChars);

// Upper and lower case of one Windows-1252 byte, accented letters included.
std::uint8_t ToUpper(std::uint8_t byte);
std::uint8_t ToLower(std::uint8_t byte);

// Upper case of a UTF-8 text under the code page's rules; characters outside
// the code page stay as they are.
std::string MakeUpper(std::string_view utf8);

// Three-way comparisons (<0, 0, >0) on the Windows-1252 bytes of two UTF-8
// texts, the way the Windows programs compared them; characters outside the
// code page sort after every byte, by code point.
int Compare(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);

// Appends to `key` the bytes of a UTF-8 text whose plain byte order (shorter
// first on a common start) is the order of Compare, so that sorting many
// texts compares them without decoding them again each time.
void AppendCompareKey(std::string& key, std::string_view utf8);

// A hash that texts CompareNoCase finds equal share, for looking names up
// in hash tables (which compare the candidates with CompareNoCase).
std::uint64_t NoCaseHash(std::string_view utf8);

} // namespace riz::win1252
