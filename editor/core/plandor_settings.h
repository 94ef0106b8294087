// Plandor's settings: every key of its profile written once here, with its
// default, a getter and a setter. Values are read from the program's profile
// (riz::AppProfile) on every call and written through at once. Window-free.
#pragma once

#include "platform/window_placement.h"

#include <string>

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

    // Column widths (pixels) of the table dialog's column list (section
    // "Tabelle") and of the translations dialog (section "Codes"), keys
    // "Col0" to "Col2".
    static constexpr int kListColumns = 3;
    static int GetTableColumnWidth(int column);
    static void SetTableColumnWidth(int column, int pixels);
    static int GetCodesColumnWidth(int column);
    static void SetCodesColumnWidth(int column, int pixels);

    // Section "Settings", "MainFrame": the main window's placement.
    static bool GetMainFramePlacement(riz::WindowPlacement& placement);
    static void SetMainFramePlacement(const riz::WindowPlacement& placement);

    // Section "MainBar": whether the tool bars ("ToolBar") and the status
    // bar ("StatusBar") are shown, both by default.
    static bool GetToolBarShown();
    static void SetToolBarShown(bool value);
    static bool GetStatusBarShown();
    static void SetStatusBarShown(bool value);

    // How many recent files the "Datei" menu lists.
    static constexpr int kRecentFileCount = 4;
};
