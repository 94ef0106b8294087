/*
 * Builds the info dialog with its German title and the version text.
 */
#include "editor/app/about_dlg.h"

#include "platform/ui/ui_helpers.h"

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Info über Plandor")) {
    riz::LayOutAboutBox(*this, "Plandor Version 1.3");
}
