// Plandor's menu bar, its further accelerators and the status prompts and
// tool tips of its commands.
#pragma once

#include <wx/accel.h>
#include <wx/string.h>

class wxMenu;
class wxMenuBar;

struct PlandorMenuBar {
    wxMenuBar* bar = nullptr;
    wxMenu* recentFiles = nullptr; // the "Letzte Datei" submenu
};

// Puts the commands' prompts into the string table (once per start).
void InstallPlandorCommandPrompts();
PlandorMenuBar CreatePlandorMenuBar();
// The accelerators that the menu texts do not show (Alt+Backspace, F6, ...).
wxAcceleratorTable CreateFurtherAccelerators();

// The text shown in the status bar while the command is highlighted.
wxString GetCommandPrompt(int id);
// The tool tip of the command's button.
wxString GetCommandToolTip(int id);
// Commands that show a check mark (tools, orientation, duplex, switches).
bool IsCheckCommand(int id);
