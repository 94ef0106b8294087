// Under a German locale (as GTK sets one) numbers in the property pane and
// in "Report.trn" keep their '.'.
#include "editor/core/code_translation_file.h"
#include "editor/core/property_pane_model.h"
#include "layout/form_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

class GermanLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        // The set-up script generates this locale; without it the test fails.
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }
    std::string previous_;
};

TEST_F(GermanLocaleTest, NumbersShowAndParseWithAPoint) {
    EXPECT_EQ(CNumericProperty("N", 12.5).GetText(), "12.5");
    CFormText text;
    text.m_font.height = -80;
    EXPECT_EQ(FindProperty(text.GetProperties(), "Schriftgrad (pt)")->GetText(), "9.5");

    double number = 0;
    std::string parsed;
    ASSERT_TRUE(
        GetPropertyValue(CNumericProperty("N", 0), {"10.25", std::nullopt}, number, parsed));
    EXPECT_EQ(number, 10.25);
    ASSERT_TRUE(
        GetPropertyValue(CNumericProperty("N", 0), {"10,75", std::nullopt}, number, parsed));
    EXPECT_EQ(number, 10.75);
}

TEST_F(GermanLocaleTest, TranslationFilesReadAndWriteTheSame) {
    CCodeTable table;
    const auto bytes = TranslationFileBytes(table);
    CCodeTable readBack;
    ASSERT_TRUE(MergeTranslationRecords(readBack, bytes));
    EXPECT_EQ(TranslationFileBytes(readBack), bytes);
}

} // namespace
