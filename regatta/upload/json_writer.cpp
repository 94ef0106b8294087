/*
 * Writes JSON straight to the sink. Begin and End put out the brackets, and each member writes its
 * name and value. Everything is led by LeadIn, which emits the comma when m_bNeedComma is set and,
 * in pretty mode, a line break at the current indent. Begin clears the flag so the first member
 * gets no comma; End and every member set it.
 */
#include "regatta/upload/json_writer.h"

#include <charconv>

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// 64 blanks, which WriteLineBreak slices instead of building a string.
constexpr std::string_view kBlanks =
    "                                                                ";

// 16 chars hold any 32-bit value; the longest, "-2147483648", needs 11.
template <class Integer> std::string_view ToDigits(Integer value, char (&buffer)[16]) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

} // namespace

void JsonWriter::WriteLineBreak() {
    m_sink.Write("\n");
    // An indent beyond 64 goes out in slices; for example, 70 writes 64 blanks and then 6.
    for (std::int32_t left = m_nIndent; left > 0; left -= static_cast<std::int32_t>(kBlanks.size()))
        m_sink.Write(kBlanks.substr(0, static_cast<std::size_t>(left)));
}

void JsonWriter::LeadIn() {
    if (m_bNeedComma)
        m_sink.Write(",");
    if (m_bPretty)
        WriteLineBreak();
}

void JsonWriter::Begin(const char* name, char bracket) {
    LeadIn();
    // Raised after LeadIn, so the opening line stays at the parent's indent and the members sit
    // one level deeper.
    if (m_bPretty)
        m_nIndent += 2;
    if (name) {
        m_sink.Write("\"");
        m_sink.Write(name);
        m_sink.Write("\":");
    }
    m_sink.Write(std::string_view(&bracket, 1));
    m_bNeedComma = false;
}

void JsonWriter::End(char bracket) {
    if (m_bPretty) {
        // Lowered before the break, so the closing bracket lines up with its opening line.
        m_nIndent -= 2;
        WriteLineBreak();
    }
    m_sink.Write(std::string_view(&bracket, 1));
    m_bNeedComma = true;
}

void JsonWriter::BeginObject(const char* name) {
    Begin(name, '{');
}

void JsonWriter::BeginArray(const char* name) {
    Begin(name, '[');
}

void JsonWriter::EndObject() {
    End('}');
}

void JsonWriter::EndArray() {
    End(']');
}

void JsonWriter::WriteEscaped(std::string_view value) {
    // Runs of plain bytes go out in one piece.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        // Bytes from 128 up pass through untouched, so UTF-8 sequences stay whole.
        if (byte >= 32 && byte != '"' && byte != '\\')
            continue;
        m_sink.Write(value.substr(plain, i - plain));
        plain = i + 1;
        if (byte == '"' || byte == '\\') {
            const char escaped[2] = {'\\', static_cast<char>(byte)};
            m_sink.Write(std::string_view(escaped, 2));
        } else if (byte != '\n') { // line feeds are dropped
            const char escaped[6] = {
                '\\', 'u', '0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
            m_sink.Write(std::string_view(escaped, 6));
        }
    }
    m_sink.Write(value.substr(plain));
}

void JsonWriter::WriteString(const char* name, std::string_view value) {
    LeadIn();
    m_sink.Write("\"");
    m_sink.Write(name);
    m_sink.Write("\":\"");
    WriteEscaped(value);
    m_sink.Write("\"");
    m_bNeedComma = true;
}

void JsonWriter::WriteNumberMember(const char* name, std::string_view digits) {
    LeadIn();
    m_sink.Write("\"");
    m_sink.Write(name);
    m_sink.Write("\": ");
    m_sink.Write(digits);
    m_bNeedComma = true;
}

void JsonWriter::WriteInt(const char* name, std::int32_t value) {
    char buffer[16];
    WriteNumberMember(name, ToDigits(value, buffer));
}

void JsonWriter::WriteUInt(const char* name, std::uint32_t value) {
    char buffer[16];
    WriteNumberMember(name, ToDigits(value, buffer));
}
