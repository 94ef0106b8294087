// Plandor's profile keys: defaults and where each value is stored.
#include "editor/core/plandor_settings.h"
#include "platform/profile.h"

#include <gtest/gtest.h>

namespace {

// gtest builds a fresh fixture for each test. The constructor installs an empty in-memory profile
// as the application profile, so the static getters and setters read and write only memory and
// start with no keys.
class PlandorSettingsTest : public testing::Test {
protected:
    PlandorSettingsTest() { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
    riz::Profile& profile() { return riz::AppProfile(); }
};

// With no keys stored, every getter returns its built-in default.
TEST_F(PlandorSettingsTest, DefaultsOfAnEmptyProfile) {
    EXPECT_TRUE(PlandorSettings::GetSnapToGrid());
    EXPECT_TRUE(PlandorSettings::GetShowHelperImages());
    EXPECT_EQ(PlandorSettings::GetPropertyPaneWidth(), 300);
    EXPECT_EQ(PlandorSettings::GetLastDir(), "");
    EXPECT_EQ(PlandorSettings::GetTableColumnWidths(), (ListColumnWidths{160, 80, 100}));
    EXPECT_EQ(PlandorSettings::GetCodesColumnWidths(), (ListColumnWidths{200, 200, 200}));
    EXPECT_TRUE(PlandorSettings::GetToolBarShown());
    EXPECT_TRUE(PlandorSettings::GetStatusBarShown());
}

// Raw keys are read back with -1 as the fallback, so a key the setter failed to write shows as -1
// instead of a plausible value. Booleans are stored as 0 or 1, and each three-column list stores
// Col0 to Col2 under its own section.
TEST_F(PlandorSettingsTest, EachSetterWritesItsSectionAndKey) {
    PlandorSettings::SetSnapToGrid(false);
    PlandorSettings::SetShowHelperImages(false);
    PlandorSettings::SetPropertyPaneWidth(420);
    PlandorSettings::SetLastDir("/home/segler/Layouts/");
    PlandorSettings::SetTableColumnWidths({101, 102, 111});
    PlandorSettings::SetCodesColumnWidths({221, 222, 223});
    PlandorSettings::SetToolBarShown(false);
    PlandorSettings::SetStatusBarShown(false);

    EXPECT_EQ(profile().GetProfileInt("Ansicht", "Raster", -1), 0);
    EXPECT_EQ(profile().GetProfileInt("Ansicht", "Hilfsbilder", -1), 0);
    EXPECT_EQ(profile().GetProfileInt("Eigenschaften", "Breite", -1), 420);
    EXPECT_EQ(profile().GetProfileString("Report", "LastDir"), "/home/segler/Layouts/");
    EXPECT_EQ(profile().GetProfileInt("Tabelle", "Col0", -1), 101);
    EXPECT_EQ(profile().GetProfileInt("Tabelle", "Col1", -1), 102);
    EXPECT_EQ(profile().GetProfileInt("Tabelle", "Col2", -1), 111);
    EXPECT_EQ(profile().GetProfileInt("Codes", "Col0", -1), 221);
    EXPECT_EQ(profile().GetProfileInt("Codes", "Col1", -1), 222);
    EXPECT_EQ(profile().GetProfileInt("Codes", "Col2", -1), 223);
    EXPECT_EQ(profile().GetProfileInt("MainBar", "ToolBar", -1), 0);
    EXPECT_EQ(profile().GetProfileInt("MainBar", "StatusBar", -1), 0);

    // After the writes, the getters return the stored values rather than their defaults.
    EXPECT_FALSE(PlandorSettings::GetSnapToGrid());
    EXPECT_EQ(PlandorSettings::GetTableColumnWidths(), (ListColumnWidths{101, 102, 111}));
    EXPECT_EQ(PlandorSettings::GetCodesColumnWidths(), (ListColumnWidths{221, 222, 223}));
}

} // namespace
