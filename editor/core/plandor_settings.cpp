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
constexpr const char* kMainFrameKey = "MainFrame";

constexpr int kTableColumnDefaults[PlandorSettings::kListColumns] = {160, 80, 100};
constexpr int kCodesColumnDefault = 200;

bool ReadFlag(std::string_view section, std::string_view key) {
    return riz::AppProfile().GetProfileInt(section, key, 1) != 0;
}

void WriteFlag(std::string_view section, std::string_view key, bool value) {
    riz::AppProfile().WriteProfileInt(section, key, value ? 1 : 0);
}

std::string ColumnKey(int column) {
    return "Col" + std::to_string(column);
}

bool IsListColumn(int column) {
    return column >= 0 && column < PlandorSettings::kListColumns;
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

int PlandorSettings::GetTableColumnWidth(int column) {
    if (!IsListColumn(column))
        return 0;
    return riz::AppProfile().GetProfileInt(kSectionTable, ColumnKey(column),
                                           kTableColumnDefaults[column]);
}

void PlandorSettings::SetTableColumnWidth(int column, int pixels) {
    if (IsListColumn(column))
        riz::AppProfile().WriteProfileInt(kSectionTable, ColumnKey(column), pixels);
}

int PlandorSettings::GetCodesColumnWidth(int column) {
    if (!IsListColumn(column))
        return 0;
    return riz::AppProfile().GetProfileInt(kSectionCodes, ColumnKey(column), kCodesColumnDefault);
}

void PlandorSettings::SetCodesColumnWidth(int column, int pixels) {
    if (IsListColumn(column))
        riz::AppProfile().WriteProfileInt(kSectionCodes, ColumnKey(column), pixels);
}

bool PlandorSettings::GetMainFramePlacement(riz::WindowPlacement& placement) {
    return riz::ReadWindowPlacement(kMainFrameKey, placement);
}

void PlandorSettings::SetMainFramePlacement(const riz::WindowPlacement& placement) {
    riz::WriteWindowPlacement(kMainFrameKey, placement);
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
