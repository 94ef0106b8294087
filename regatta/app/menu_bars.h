// The menu bars of Rizazaz: the program menu (no regatta window open), the
// regatta menu (a regatta window is active) and the certificate menu (a
// certificate window is active), each with its submenu "Letzte Datei" that
// lists the recent files.
#pragma once

#include <string>
#include <wx/string.h>

class wxMenu;
class wxMenuBar;

struct RizazazMenuBar {
    wxMenuBar* bar = nullptr; // the caller owns it
    wxMenu* recentFiles = nullptr;
};

RizazazMenuBar CreateProgramMenuBar();
RizazazMenuBar CreateRegattaMenuBar();
// The "&Ansicht" menu names the ranking lists by the settings' texts.
RizazazMenuBar CreateCertificateMenuBar(const std::string& rank1Text, const std::string& rank2Text);

// The status-bar prompt of a command (its string-table text up to the line
// break) and its tool tip (after the line break; the whole text without one).
wxString GetCommandHelp(int id);
wxString GetCommandToolTip(int id);
