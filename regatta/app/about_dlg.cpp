/*
 * Builds the about box: the dialog gets its German title, and the layout helper shows the version
 * text made from the major and minor numbers below.
 */
#include "regatta/app/about_dlg.h"

#include "platform/numbers.h"
#include "platform/ui/ui_helpers.h"

#include <wx/button.h>

namespace {
// The program's file and product version is 1.57.0.0.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 57;
} // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Info über Rizazaz")) {
    riz::LayOutAboutBox(*this, wxString::FromUTF8(GetVersionText()));
}

std::string CAboutDlg::GetVersionText() {
    return "Rizazaz, Version " + riz::FormatInt(kVersionMajor) + "." +
           riz::FormatInt(kVersionMinor);
}
