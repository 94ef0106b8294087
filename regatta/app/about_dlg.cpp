#include "regatta/app/about_dlg.h"

#include "platform/numbers.h"
#include "platform/ui/ui_helpers.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {
// The program's file and product version is 1.57.0.0.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 57;
} // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Info über Rizazaz")) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(
        new wxStaticBitmap(this, wxID_ANY,
                           wxArtProvider::GetBitmapBundle(wxART_INFORMATION, wxART_MESSAGE_BOX)),
        0, wxALL, 10);
    row->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(GetVersionText())), 1,
             wxALIGN_CENTER_VERTICAL | wxALL, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    column->Add(CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxALL, 10);
    riz::SetPlainButtonLabels(this);
    SetSizerAndFit(column);
    CentreOnParent();
}

std::string CAboutDlg::GetVersionText() {
    return "Rizazaz, Version " + riz::FormatInt(kVersionMajor) + "." +
           riz::FormatInt(kVersionMinor);
}
