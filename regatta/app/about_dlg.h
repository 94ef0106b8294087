// The "Info über Rizazaz" box: the program's icon, name and version.
#pragma once

#include <string>
#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);

    // "Rizazaz, Version <major>.<minor>" of this program's version.
    static std::string GetVersionText();
};
