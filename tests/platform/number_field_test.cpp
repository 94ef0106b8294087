#include "platform/number_field.h"

#include <climits>
#include <gtest/gtest.h>

namespace riz {
namespace {

TEST(NumberFieldTest, ReadsWholeNumbers) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"3,5", 3}, {"42", 42}, {" -12", -12},  {"", 0},
        {"abc", 0}, {",5", 0},  {"7 Läufe", 7}, {"99999999999", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNumberFieldInt(c.text), c.value);
    }
}

TEST(NumberFieldTest, ReadsTheFirstCommaAsDecimalPoint) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1,5", 1.5}, {"2.25", 2.25},  {"1,000.5", 1.0}, {"3,5,7", 3.5}, {"-0,25", -0.25},
        {"", 0.0},    {"Punkte", 0.0}, {"nan", 0.0},     {"inf", 0.0},   {" 4", 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ParseNumberFieldDouble(c.text), c.value);
    }
}

} // namespace
} // namespace riz

TEST(NumberField, UnsignedTakesTheDigitsAndNothingElse) {
    struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"", 0},
        {"x7b", 0},
        {"7b", 7},
        {"  42", 42},
        {"-1", 0},
        {"+5", 0},
        {"3,5", 3},
        {"4294967295", 4294967295u},
        {"99999999999", 4294967295u},
        {"\t12 3", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(riz::ParseNumberFieldUnsigned(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberField, StrictWholeNumbersForFieldsThatRefuse) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"12", true, 12}, {" -3 ", true, -3}, {"+4", true, 4}, {"", false, 0},
                 {"1a", false, 0}, {"3,5", false, 0},  {"x", false, 0}, {"99999999999", false, 0}};
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(riz::ParseWholeNumber(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}
