// Plandor's settings: every key of its profile written once here, with its
// default, a getter and a setter; only the main window's placement and the
// recent files are kept by the helpers both programs share. Values are read
// from the program's profile (riz::AppProfile) on every call and written
// through at once. Window-free.
#pragma once

#include <array>
#include <string>

// The widths (pixels) of a dialog list's three columns.
using ListColumnWidths = std::array<int, 3>;

class PlandorSettings {
public:
    // Section "Ansicht": snap to the grid ("Raster") and show helper
    // pictures ("Hilfsbilder"), both on by default.
    static bool GetSnapToGrid();
    static void SetSnapToGrid(bool value);
    static bool GetShowHelperImages();
    static void SetShowHelperImages(bool value);

    // Section "Eigenschaften", "Breite": the property pane's width in pixels.
    static int GetPropertyPaneWidth();
    static void SetPropertyPaneWidth(int pixels);

    // Section "Report", "LastDir": the folder of the last opened layout.
    static std::string GetLastDir();
    static void SetLastDir(const std::string& folder);

    // Column widths of the table dialog's column list (section "Tabelle",
    // 160, 80 and 100 by default) and of the translations dialog (section
    // "Codes", 200 each), keys "Col0" to "Col2".
    static ListColumnWidths GetTableColumnWidths();
    static void SetTableColumnWidths(const ListColumnWidths& widths);
    static ListColumnWidths GetCodesColumnWidths();
    static void SetCodesColumnWidths(const ListColumnWidths& widths);

    // Section "MainBar": whether the tool bars ("ToolBar") and the status
    // bar ("StatusBar") are shown, both by default.
    static bool GetToolBarShown();
    static void SetToolBarShown(bool value);
    static bool GetStatusBarShown();
    static void SetStatusBarShown(bool value);

    // How many recent files the "Datei" menu lists.
    static constexpr int kRecentFileCount = 4;
};
