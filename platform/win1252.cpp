/*
 * Converts between Windows-1252 bytes and UTF-8 or UTF-16, and orders, hashes and trims UTF-8
 * texts. Every routine that reads UTF-8 goes through DecodeUtf8, which turns each malformed
 * sequence into U+FFFD and reports it as invalid. Characters map through
 * ToCodePoint/FromCodePoint, which consult kHighControls only for 0x80..0x9F; every other byte
 * equals its code point. SortKey ranks code-page characters by their byte and everything else
 * above 0xFF, so Compare, CompareNoCase, AppendCompareKey and NoCaseHash agree on one order.
 */
#include "platform/win1252.h"

#include <array>

namespace riz::win1252 {

namespace {

// Characters of the bytes 0x80..0x9F; the unassigned five keep their C1 value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// U+FFFD, the Unicode replacement character, stands in for malformed UTF-8 and unpaired
// surrogates.
constexpr char32_t kReplacement = 0xFFFD;

// Writes the UTF-8 form of `cp` at `out` (room for four bytes) and returns
// the position behind it. Writing into a buffer sized beforehand keeps the
// conversions of long texts free of a call per character.
char* WriteUtf8(char* out, char32_t cp) {
    // Picks the form by the number of bits needed; for example, U+00E9 is below 0x800 and becomes
    // 0xC3 0xA9.
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, WriteUtf8(bytes, cp));
}

// Decodes one character at `pos` and advances it; malformed input gives
// kReplacement and `valid` false.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos, bool& valid) {
    // Bytes are read as unsigned so that the lead and continuation tests work where char is
    // signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(pos);
    valid = true;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A stray continuation byte or a lead of 0xF8 or above consumes just one byte.
        ++pos;
        valid = false;
        return kReplacement;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < extra; ++k, ++i) {
        // A missing or non-continuation byte ends the sequence, and pos stops on that byte so it
        // is decoded afresh; for example, 0xC3 followed by 'A' yields U+FFFD and then 'A'.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) {
            pos = i;
            valid = false;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    pos = i;
    // Rejects overlong forms, values past U+10FFFF and surrogates. For example, 0xC0 0x80 decodes
    // to 0, which is below the minimum 0x80, so it gives U+FFFD after consuming both bytes.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        valid = false;
        return kReplacement;
    }
    return cp;
}

template <class F> void ForEachCodePoint(std::string_view utf8, F f) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        bool valid;
        char32_t cp = DecodeUtf8(utf8, pos, valid);
        f(cp, valid);
    }
}

// Sort key of one character: its byte, or past every byte for the rest.
std::uint32_t SortKey(char32_t cp, bool valid, bool fold) {
    if (valid) {
        if (auto b = FromCodePoint(cp))
            return fold ? ToLower(*b) : *b;
    }
    // Places every character outside the code page after all bytes, ordered among themselves by
    // code point; invalid sequences rank as U+FFFD.
    return 0x100 + cp;
}

int CompareKeys(std::string_view a, std::string_view b, bool fold) {
    std::size_t pa = 0, pb = 0;
    while (pa < a.size() && pb < b.size()) {
        bool va, vb;
        char32_t ca = DecodeUtf8(a, pa, va);
        char32_t cb = DecodeUtf8(b, pb, vb);
        std::uint32_t ka = SortKey(ca, va, fold), kb = SortKey(cb, vb, fold);
        if (ka != kb)
            return ka < kb ? -1 : 1;
    }
    // When one text runs out, the longer one is greater, so a prefix sorts first.
    if (pa < a.size())
        return 1;
    if (pb < b.size())
        return -1;
    return 0;
}

} // namespace

char32_t ToCodePoint(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<std::uint8_t> FromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<std::uint8_t>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

std::string ToUtf8(std::string_view bytes) {
    // Sized exactly first, so that short texts stay in the string itself.
    std::size_t size = 0;
    for (char c : bytes) {
        const char32_t cp = ToCodePoint(static_cast<std::uint8_t>(c));
        // Each byte needs 1 to 3 UTF-8 bytes, since the largest code point any byte maps to is
        // below 0x10000; for example, 'A' needs 1 byte and 0xE9 needs 2.
        size += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
    }
    std::string out(size, '\0');
    char* end = out.data();
    for (char c : bytes)
        end = WriteUtf8(end, ToCodePoint(static_cast<std::uint8_t>(c)));
    return out;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool fits = true;
    ForEachCodePoint(utf8, [&](char32_t cp, bool valid) {
        // Both a malformed sequence and a character outside the code page make the whole result
        // nullopt.
        auto b = valid ? FromCodePoint(cp) : std::nullopt;
        if (b)
            out += static_cast<char>(*b);
        else
            fits = false;
    });
    if (!fits)
        return std::nullopt;
    return out;
}

std::string FromUtf8Replacing(std::string_view utf8, char replacement) {
    // Each decoded character consumes at least one input byte, so the input size is enough room;
    // for example, the 2-byte 'é' yields one byte.
    std::string out(utf8.size(), '\0'); // one byte per character at most
    std::size_t size = 0;
    ForEachCodePoint(utf8, [&](char32_t cp, bool valid) {
        auto b = valid ? FromCodePoint(cp) : std::nullopt;
        out[size++] = b ? static_cast<char>(*b) : replacement;
    });
    out.resize(size);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    // U+FFFD from malformed input is kept. Code points above U+FFFF become a surrogate pair; for
    // example, U+1F600 gives 0xD83D 0xDE00.
    ForEachCodePoint(utf8, [&](char32_t cp, bool) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        // A high surrogate followed by a low one combines into one code point; any unpaired
        // surrogate becomes U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::uint8_t ToUpper(std::uint8_t b) {
    // Letters in the upper range sit 0x20 above their capitals, as in ASCII; for example, 0xE9
    // becomes 0xC9. The remaining pairs are listed below.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return b - 0x20;
    switch (b) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return b - 0x10;
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return b;
    }
}

std::uint8_t ToLower(std::uint8_t b) {
    // The range stops at 0xDE and skips 0xD7, so 0xDF and 0xD7 come back unchanged.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return b + 0x20;
    switch (b) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return b + 0x10;
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return b;
    }
}

std::string MakeUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp, bool valid) {
        // Characters outside the code page and malformed sequences (as U+FFFD) pass through
        // unchanged; only code-page characters are uppercased.
        if (auto b = valid ? FromCodePoint(cp) : std::nullopt)
            cp = ToCodePoint(ToUpper(*b));
        AppendUtf8(out, cp);
    });
    return out;
}

int Compare(std::string_view a, std::string_view b) {
    return CompareKeys(a, b, false);
}

int CompareNoCase(std::string_view a, std::string_view b) {
    return CompareKeys(a, b, true);
}

// A code page byte below 0xFF is itself; 0xFF is 0xFF 0x00; a character
// outside the code page (and a broken sequence, as U+FFFD) is 0xFF 0x01 and
// its code point in three bytes, most significant first.
void AppendCompareKey(std::string& key, std::string_view utf8) {
    ForEachCodePoint(utf8, [&](char32_t cp, bool valid) {
        const std::uint32_t rank = SortKey(cp, valid, false);
        // Examples: 'A' gives 0x41, byte 0xFF gives 0xFF 0x00, and U+4E00 gives 0xFF 0x01 0x00
        // 0x4E 0x00. The second byte keeps 0xFF below every outside character, so comparing keys
        // bytewise as unsigned gives Compare's order.
        if (rank < 0xFF) {
            key += static_cast<char>(rank);
        } else if (rank == 0xFF) {
            key += '\xFF';
            key += '\x00';
        } else {
            const std::uint32_t outside = rank - 0x100;
            key += '\xFF';
            key += '\x01';
            key += static_cast<char>(outside >> 16);
            key += static_cast<char>(outside >> 8);
            key += static_cast<char>(outside);
        }
    });
}

std::uint64_t NoCaseHash(std::string_view utf8) {
    // FNV-1a over the sort keys CompareNoCase compares.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    ForEachCodePoint(utf8, [&](char32_t cp, bool valid) {
        // Texts that CompareNoCase calls equal, such as "Abc" and "aBC", yield the same key
        // sequence and therefore the same hash.
        hash = (hash ^ SortKey(cp, valid, true)) * 0x100000001B3ull;
    });
    return hash;
}

void CutToCharacters(std::string& utf8, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue; // continuation byte of the same character
        // Counts lead bytes and cuts just before the character after maxChars, so no multi-byte
        // character is split. For example, "aéb" with maxChars 2 keeps "aé" (3 bytes), a shorter
        // text stays unchanged, and maxChars 0 empties the text.
        if (chars++ == maxChars) {
            utf8.resize(i);
            return;
        }
    }
}

} // namespace riz::win1252
