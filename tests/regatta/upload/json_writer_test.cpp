/*
 * Tests the JSON writer against a string sink. Each case builds a `JsonWriter` on a fresh
 * `StringJsonSink` and compares the whole output string. The cases cover per-byte string escaping,
 * comma placement between members and array elements, integer extremes, pretty-printed
 * indentation, and long names and values written in full.
 */
#include "regatta/upload/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `what` names the case in test names and failure output, `text` is the input, and `written` is
// the exact expected bytes between the quotes.
struct EscapeCase {
    const char* what;
    std::string text;
    std::string written;
};

// Lets gtest print only the label for a failing case instead of dumping raw control bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.what;
}

class JsonEscapeTest : public testing::TestWithParam<EscapeCase> {};

// The first write on a fresh writer gets no leading comma, so the whole output is just the one
// member.
TEST_P(JsonEscapeTest, StringValueIsEscapedByteByByte) {
    std::string out;
    StringJsonSink sink(out);
    JsonWriter writer(sink);
    writer.WriteString("v", GetParam().text);
    EXPECT_EQ(out, "\"v\":\"" + GetParam().written + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonEscapeTest,
    testing::Values(EscapeCase{"line feed dropped", "a\nb", "ab"},
                    EscapeCase{"CR LF", "a\r\nb", "a\\u000db"},
                    EscapeCase{"tab", "a\tb", "a\\u0009b"},
                    EscapeCase{"control 0x01",
                               std::string("a\x01"
                                           "b"),
                               "a\\u0001b"},
                    EscapeCase{"control 0x1F", std::string("\x1f"), "\\u001f"},
                    EscapeCase{"NUL inside", std::string("a\0b", 3), "a\\u0000b"},
                    EscapeCase{"DEL passes",
                               "a\x7f"
                               "b",
                               "a\x7f"
                               "b"},
                    EscapeCase{"quote", "say \"hi\"", "say \\\"hi\\\""},
                    EscapeCase{"backslash doubled", "C:\\dir", "C:\\\\dir"},
                    EscapeCase{"u umlaut as UTF-8", "M\xc3\xbcller", "M\xc3\xbcller"},
                    EscapeCase{"euro sign", "5 \xe2\x82\xac", "5 \xe2\x82\xac"},
                    EscapeCase{"empty", "", ""}),
    [](const testing::TestParamInfo<EscapeCase>& info) {
        // gtest test names allow only letters, digits and underscores, so every other character
        // becomes '_', e.g. "CR LF" becomes "CR_LF".
        std::string name;
        for (char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A comma goes before every item except the first in its container and never directly after an
// opening bracket. Integers have a space after the colon and strings do not; an empty array or
// object is just its two brackets.
TEST(JsonWriterTest, CommasBetweenMembersAndElementsNeverAfterAnEnd) {
    std::string out;
    StringJsonSink sink(out);
    JsonWriter writer(sink);
    writer.BeginObject();
    writer.WriteString("name", "Rizazaz");
    writer.WriteInt("turns", 3);
    writer.BeginArray("list");
    writer.BeginObject();
    writer.WriteUInt("a", 1);
    writer.EndObject();
    writer.BeginObject();
    writer.EndObject();
    writer.EndArray();
    writer.BeginArray("empty");
    writer.EndArray();
    writer.WriteString("g", "B");
    writer.EndObject();
    EXPECT_EQ(out, "{\"name\":\"Rizazaz\",\"turns\": 3,\"list\":[{\"a\": 1},{}],\"empty\":[],"
                   "\"g\":\"B\"}");
}

// INT32_MIN must come out with all ten digits and its sign, and UINT32_MAX must not turn negative.
TEST(JsonWriterTest, IntegerFormsAtTheirLimits) {
    std::string out;
    StringJsonSink sink(out);
    JsonWriter writer(sink);
    writer.WriteInt("min", INT32_MIN);
    writer.WriteInt("max", INT32_MAX);
    writer.WriteInt("zero", 0);
    writer.WriteUInt("umax", UINT32_MAX);
    writer.WriteUInt("uzero", 0);
    EXPECT_EQ(out, "\"min\": -2147483648,\"max\": 2147483647,\"zero\": 0,"
                   "\"umax\": 4294967295,\"uzero\": 0");
}

// Pretty mode puts a newline before the outer brace and indents two spaces per nesting level. Each
// closing bracket sits on its own line at its parent's indent.
TEST(JsonWriterTest, PrettyModeBreaksLinesAndIndents) {
    std::string out;
    StringJsonSink sink(out);
    JsonWriter writer(sink, true);
    writer.BeginObject();
    writer.WriteInt("a", 1);
    writer.BeginArray("b");
    writer.BeginObject();
    writer.WriteString("c", "x");
    writer.EndObject();
    writer.EndArray();
    writer.EndObject();
    EXPECT_EQ(out, "\n{\n  \"a\": 1,\n  \"b\":[\n    {\n      \"c\":\"x\"\n    }\n  ]\n}");
}

// Pieces at and beyond the old 120-byte format buffer come out whole.
TEST(JsonWriterTest, LongPiecesAreWrittenInFull) {
    for (std::size_t length : {119u, 120u, 500u}) {
        // The member adds five bytes around the name (two quotes, colon, space, digit), so 119
        // yields a 114-byte name.
        const std::string name(length - 5, 'n'); // "\"name\": 7" is length bytes
        std::string out;
        StringJsonSink sink(out);
        JsonWriter writer(sink);
        writer.WriteInt(name.c_str(), 7);
        EXPECT_EQ(out.size(), length);
        EXPECT_EQ(out, "\"" + name + "\": 7");

        const std::string value(length, 'v');
        out.clear();
        // The same writer is reused, so this member is preceded by a comma.
        writer.WriteString("s", value);
        EXPECT_EQ(out, ",\"s\":\"" + value + "\"");
    }
}

} // namespace
