/*
 * Turns UTF-8 user text into HTML for the Windows-1252 export pages, and percent-encodes link
 * targets. AppendHtmlText escapes all-ASCII input byte by byte. Other input is decoded to UTF-16,
 * with surrogate pairs joined into one code point. AppendCodePoint escapes the four markup
 * characters, keeps what Windows-1252 holds as one byte and writes the rest as a decimal
 * reference.
 */
#include "regatta/export/html_text.h"

#include "platform/win1252.h"

namespace {

void AppendCodePoint(std::string& out, char32_t cp) {
    switch (cp) {
    case U'&':
        out += "&amp;";
        return;
    case U'<':
        out += "&lt;";
        return;
    case U'>':
        out += "&gt;";
        return;
    case U'"':
        out += "&quot;";
        return;
    default:
        break;
    }
    if (const auto byte = riz::win1252::FromCodePoint(cp))
        out += static_cast<char>(*byte);
    else
        out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
}

} // namespace

void AppendHtmlText(std::string& out, std::string_view utf8) {
    bool ascii = true;
    for (const char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) { // most names: no decoding needed
        for (const char c : utf8)
            AppendCodePoint(out, static_cast<char32_t>(c));
        return;
    }
    const std::u16string utf16 = riz::win1252::Utf8ToUtf16(utf8);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] < 0xE000) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; an unpaired
            // surrogate is passed on alone.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        AppendCodePoint(out, cp);
    }
}

std::string PercentEncode(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                           byte == '.' || byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            // High nibble first: a blank (0x20) becomes %20, and the UTF-8 byte 0xC3 becomes %C3.
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}
