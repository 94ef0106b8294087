#include "platform/numbers.h"

#include <clocale>
#include <gtest/gtest.h>

TEST(Numbers, FormattingIgnoresTheLocale) {
    struct BackToC {
        ~BackToC() { std::setlocale(LC_ALL, "C"); }
    } backToC;
    // A German locale must not change the point. The setup generates it; a
    // missing one would let this test run in "C" and prove nothing.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "locale de_DE.UTF-8 missing: run scripts/setup.sh";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(riz::FormatFixed(1.5, 1), "1.5");
    EXPECT_EQ(riz::FormatFixed(2, 1), "2.0");
    EXPECT_EQ(riz::FormatFixed(0.25, 1), "0.2") << "rounds like printf (binary value)";
    EXPECT_EQ(riz::FormatFixed(-3.14159, 3), "-3.142");
    EXPECT_EQ(riz::FormatTenths(17), "1.7");
    EXPECT_EQ(riz::FormatTenths(-5), "-0.5");
    EXPECT_EQ(riz::FormatInt(-42), "-42");
}

TEST(Numbers, ParsingTakesThePrefixLikeScanf) {
    struct {
        const char* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {"", 0, 0},
        {"  42abc", 42, 42},
        {"-7", -7, -7},
        {"+3.5", 3, 3.5},
        {"3,5", 3, 3},
        {"1.000.5", 1, 1.0},
        {".5", 0, 0.5},
        {"abc", 0, 0},
        {"nan", 0, 0},
        {"inf", 0, 0},
        {"-infinity", 0, 0},
        {"1e3", 1, 1000},
        {"99999999999", 2147483647, 99999999999.0},
        {"-99999999999", -2147483647 - 1, -99999999999.0},
        {"1e999", 1, 1.7976931348623157e308},
        {"1e-999", 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(riz::ParseIntPrefix(c.text), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(riz::ParseDoublePrefix(c.text), c.asDouble) << c.text;
    }
}
