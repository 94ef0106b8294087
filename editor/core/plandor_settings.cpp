/*
 * Reads and writes the program's settings in the application profile, with one getter and one
 * setter per value. Flags are stored as 1 or 0 and read with 1 as the default, so a missing key
 * means on. Column widths go under three keys in their section, with a default per column. Nothing
 * is cached, so every getter reads the profile again.
 */
#include "editor/core/plandor_settings.h"

#include "platform/profile.h"

#include <string_view>

namespace {

constexpr std::string_view kSectionView = "Ansicht";
constexpr std::string_view kSectionProperties = "Eigenschaften";
constexpr std::string_view kSectionReport = "Report";
constexpr std::string_view kSectionTable = "Tabelle";
constexpr std::string_view kSectionCodes = "Codes";
constexpr std::string_view kSectionBars = "MainBar";

// Defaults in pixels for columns 0 to 2 of each list.
constexpr ListColumnWidths kTableColumnDefaults = {160, 80, 100};
constexpr ListColumnWidths kCodesColumnDefaults = {200, 200, 200};
constexpr const char* kColumnKeys[] = {"Col0", "Col1", "Col2"};

bool ReadFlag(std::string_view section, std::string_view key) {
    // Any nonzero stored value reads as true.
    return riz::AppProfile().GetProfileInt(section, key, 1) != 0;
}

void WriteFlag(std::string_view section, std::string_view key, bool value) {
    riz::AppProfile().WriteProfileInt(section, key, value ? 1 : 0);
}

// The default applies per column, so a section that stores only Col0 still gets the defaults for
// the other two.
ListColumnWidths ReadColumnWidths(std::string_view section, const ListColumnWidths& defaults) {
    ListColumnWidths widths{};
    for (std::size_t column = 0; column < widths.size(); ++column)
        widths[column] =
            riz::AppProfile().GetProfileInt(section, kColumnKeys[column], defaults[column]);
    return widths;
}

void WriteColumnWidths(std::string_view section, const ListColumnWidths& widths) {
    for (std::size_t column = 0; column < widths.size(); ++column)
        riz::AppProfile().WriteProfileInt(section, kColumnKeys[column], widths[column]);
}

} // namespace

bool PlandorSettings::GetSnapToGrid() {
    return ReadFlag(kSectionView, "Raster");
}

void PlandorSettings::SetSnapToGrid(bool value) {
    WriteFlag(kSectionView, "Raster", value);
}

bool PlandorSettings::GetShowHelperImages() {
    return ReadFlag(kSectionView, "Hilfsbilder");
}

void PlandorSettings::SetShowHelperImages(bool value) {
    WriteFlag(kSectionView, "Hilfsbilder", value);
}

int PlandorSettings::GetPropertyPaneWidth() {
    // 300 pixels when the key is missing.
    return riz::AppProfile().GetProfileInt(kSectionProperties, "Breite", 300);
}

void PlandorSettings::SetPropertyPaneWidth(int pixels) {
    riz::AppProfile().WriteProfileInt(kSectionProperties, "Breite", pixels);
}

std::string PlandorSettings::GetLastDir() {
    return riz::AppProfile().GetProfileString(kSectionReport, "LastDir");
}

void PlandorSettings::SetLastDir(const std::string& folder) {
    riz::AppProfile().WriteProfileString(kSectionReport, "LastDir", folder);
}

ListColumnWidths PlandorSettings::GetTableColumnWidths() {
    return ReadColumnWidths(kSectionTable, kTableColumnDefaults);
}

void PlandorSettings::SetTableColumnWidths(const ListColumnWidths& widths) {
    WriteColumnWidths(kSectionTable, widths);
}

ListColumnWidths PlandorSettings::GetCodesColumnWidths() {
    return ReadColumnWidths(kSectionCodes, kCodesColumnDefaults);
}

void PlandorSettings::SetCodesColumnWidths(const ListColumnWidths& widths) {
    WriteColumnWidths(kSectionCodes, widths);
}

bool PlandorSettings::GetToolBarShown() {
    return ReadFlag(kSectionBars, "ToolBar");
}

void PlandorSettings::SetToolBarShown(bool value) {
    WriteFlag(kSectionBars, "ToolBar", value);
}

bool PlandorSettings::GetStatusBarShown() {
    return ReadFlag(kSectionBars, "StatusBar");
}

void PlandorSettings::SetStatusBarShown(bool value) {
    WriteFlag(kSectionBars, "StatusBar", value);
}
