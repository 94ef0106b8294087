// JsonWriter streams JSON text into a byte sink member by member, without a
// tree in memory. It only tracks whether a comma is due and, in pretty mode,
// the indentation; nesting is the caller's business. Every value is written
// in full (no piece is ever cut short), so the output is always valid JSON.
// Window-free.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Receives the writer's text; what it does with the bytes is its business.
// A sink that cannot keep them throws (riz::FileError for a file).
class JsonSink {
public:
    virtual ~JsonSink() = default;
    virtual void Write(std::string_view bytes) = 0;
};

// Appends to a string the caller owns.
class StringJsonSink : public JsonSink {
public:
    explicit StringJsonSink(std::string& target) : m_target(target) {}
    void Write(std::string_view bytes) override { m_target.append(bytes); }

private:
    std::string& m_target;
};

class JsonWriter {
public:
    // `sink` is not owned and must outlive the writer.
    explicit JsonWriter(JsonSink& sink, bool pretty = false) : m_sink(sink), m_bPretty(pretty) {}

    // A null name begins an element of an array.
    void BeginObject(const char* name = nullptr);
    void BeginArray(const char* name = nullptr);
    void EndObject();
    void EndArray();

    // Members. Names are fixed ASCII keys and are written as given; string
    // values are UTF-8 and escaped.
    void WriteString(const char* name, std::string_view value);
    void WriteInt(const char* name, std::int32_t value);
    void WriteUInt(const char* name, std::uint32_t value);

private:
    void LeadIn();
    void WriteLineBreak();
    void Begin(const char* name, char bracket);
    void End(char bracket);
    void WriteEscaped(std::string_view value);
    void WriteNumberMember(const char* name, std::string_view digits);

    JsonSink& m_sink;
    bool m_bNeedComma = false;
    bool m_bPretty;
    std::int32_t m_nIndent = 0;
};
