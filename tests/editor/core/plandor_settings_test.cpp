// Plandor's profile keys: defaults and where each value is stored.
#include "editor/core/plandor_settings.h"
#include "platform/profile.h"

#include <gtest/gtest.h>

namespace {

class PlandorSettingsTest : public testing::Test {
protected:
    PlandorSettingsTest() { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
    riz::Profile& profile() { return riz::AppProfile(); }
};

TEST_F(PlandorSettingsTest, DefaultsOfAnEmptyProfile) {
    EXPECT_TRUE(PlandorSettings::GetSnapToGrid());
    EXPECT_TRUE(PlandorSettings::GetShowHelperImages());
    EXPECT_EQ(PlandorSettings::GetPropertyPaneWidth(), 300);
    EXPECT_EQ(PlandorSettings::GetLastDir(), "");
    EXPECT_EQ(PlandorSettings::GetTableColumnWidth(0), 160);
    EXPECT_EQ(PlandorSettings::GetTableColumnWidth(1), 80);
    EXPECT_EQ(PlandorSettings::GetTableColumnWidth(2), 100);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(PlandorSettings::GetCodesColumnWidth(column), 200);
    riz::WindowPlacement placement;
    EXPECT_FALSE(PlandorSettings::GetMainFramePlacement(placement));
    EXPECT_TRUE(PlandorSettings::GetToolBarShown());
    EXPECT_TRUE(PlandorSettings::GetStatusBarShown());
}

TEST_F(PlandorSettingsTest, EachSetterWritesItsSectionAndKey) {
    PlandorSettings::SetSnapToGrid(false);
    PlandorSettings::SetShowHelperImages(false);
    PlandorSettings::SetPropertyPaneWidth(420);
    PlandorSettings::SetLastDir("/home/segler/Layouts/");
    PlandorSettings::SetTableColumnWidth(2, 111);
    PlandorSettings::SetCodesColumnWidth(1, 222);
    PlandorSettings::SetToolBarShown(false);
    PlandorSettings::SetStatusBarShown(false);
    PlandorSettings::SetMainFramePlacement({0, 3, -1, -1, -1, -1, 10, 20, 810, 620});

    EXPECT_EQ(profile().GetProfileInt("Ansicht", "Raster", -1), 0);
    EXPECT_EQ(profile().GetProfileInt("Ansicht", "Hilfsbilder", -1), 0);
    EXPECT_EQ(profile().GetProfileInt("Eigenschaften", "Breite", -1), 420);
    EXPECT_EQ(profile().GetProfileString("Report", "LastDir"), "/home/segler/Layouts/");
    EXPECT_EQ(profile().GetProfileInt("Tabelle", "Col2", -1), 111);
    EXPECT_EQ(profile().GetProfileInt("Codes", "Col1", -1), 222);
    EXPECT_EQ(profile().GetProfileInt("MainBar", "ToolBar", -1), 0);
    EXPECT_EQ(profile().GetProfileInt("MainBar", "StatusBar", -1), 0);
    EXPECT_EQ(profile().GetProfileString("Settings", "MainFrame"), "0,3,-1,-1,-1,-1,10,20,810,620");

    EXPECT_FALSE(PlandorSettings::GetSnapToGrid());
    EXPECT_EQ(PlandorSettings::GetTableColumnWidth(2), 111);
    riz::WindowPlacement placement;
    ASSERT_TRUE(PlandorSettings::GetMainFramePlacement(placement));
    EXPECT_EQ(placement.right, 810);
}

TEST_F(PlandorSettingsTest, ColumnsOutsideTheListAreNeitherReadNorWritten) {
    PlandorSettings::SetTableColumnWidth(3, 50);
    PlandorSettings::SetCodesColumnWidth(-1, 50);
    EXPECT_EQ(profile().GetProfileInt("Tabelle", "Col3", -1), -1);
    EXPECT_EQ(PlandorSettings::GetTableColumnWidth(3), 0);
}

} // namespace
