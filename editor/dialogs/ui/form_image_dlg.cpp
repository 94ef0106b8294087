/*
 * Runs the picture element's dialog over a FormImageDialogModel copied from the element. The
 * fields are filled from the model. Typing in a size or percentage field reads every field back,
 * lets the model recompute the other pair and rewrites the fields. The browse button replaces the
 * file name. Only OK in Edit applies the model to the element.
 */
#include "editor/dialogs/ui/form_image_dlg.h"

#include "editor/core/picture_dialog_start.h"
#include "editor/dialogs/ui/element_dialog_helpers.h"
#include "layout/form_image.h"
#include "platform/numbers.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include <utility>

void InitElementDialogResources();

namespace {

// Decimal places the percentage fields show and read, so a percentage appears as, for example,
// 50.00.
constexpr int kPercentDecimals = 2;
constexpr const char* kPictureFilter =
    "Bilder (*.bmp;*.jpg;*.jpeg;*.png;*.gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif|"
    "Windows Bitmap (*.bmp)|*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG (*.png)|*.png|"
    "GIF (*.gif)|*.gif";

} // namespace

CFormImageDlg::CFormImageDlg(wxWindow* parent, const CFormImage& element, std::string layoutPath)
    : m_model(element), m_strLayoutPath(std::move(layoutPath)) {
    riz::LoadXrcDialog(this, parent, "CFormImageDlg", InitElementDialogResources);
    Bind(wxEVT_TEXT, &CFormImageDlg::OnSizeChanged, this, XRCID("IDC_WIDTH"));
    Bind(wxEVT_TEXT, &CFormImageDlg::OnSizeChanged, this, XRCID("IDC_HEIGHT"));
    Bind(wxEVT_TEXT, &CFormImageDlg::OnPercentChanged, this, XRCID("IDC_WIDTH_PERCENT"));
    Bind(wxEVT_TEXT, &CFormImageDlg::OnPercentChanged, this, XRCID("IDC_HEIGHT_PERCENT"));
    Bind(wxEVT_BUTTON, &CFormImageDlg::OnBrowse, this, XRCID("IDC_BROWSE"));
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

bool CFormImageDlg::Edit(wxWindow* parent, CFormImage& element, const std::string& layoutPath) {
    CFormImageDlg dialog(parent, element, layoutPath);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.m_model.ApplyTo(element);
    return true;
}

bool CFormImageDlg::TransferDataToWindow() {
    riz::FindControl<wxTextCtrl>(this, "IDC_FILE")
        ->ChangeValue(wxString::FromUTF8(m_model.m_strFileName));
    riz::FindControl<wxTextCtrl>(this, "IDC_PICTURE_WIDTH")
        ->ChangeValue(wxString::FromUTF8(riz::FormatInt(m_model.m_nPictureWidth)));
    riz::FindControl<wxTextCtrl>(this, "IDC_PICTURE_HEIGHT")
        ->ChangeValue(wxString::FromUTF8(riz::FormatInt(m_model.m_nPictureHeight)));
    riz::FindControl<wxCheckBox>(this, "IDC_HELPER")->SetValue(m_model.m_bHelper);
    // The two flags let an edit handler rewrite only the pair it did not come from, so the field
    // being typed in keeps its text and caret.
    if (m_bSizeExchange) {
        riz::DDX_TextInt(false, riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH"), m_model.m_nWidth);
        riz::DDX_TextInt(false, riz::FindControl<wxTextCtrl>(this, "IDC_HEIGHT"),
                         m_model.m_nHeight);
    }
    if (m_bPercentExchange) {
        riz::DDX_TextDouble(false, riz::FindControl<wxTextCtrl>(this, "IDC_HEIGHT_PERCENT"),
                            m_model.m_dHeightPercent, kPercentDecimals);
        riz::DDX_TextDouble(false, riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH_PERCENT"),
                            m_model.m_dWidthPercent, kPercentDecimals);
    }
    return true;
}

bool CFormImageDlg::TransferDataFromWindow() {
    // ReadFields runs only after both checks pass, so a refusal leaves the dialog open and the
    // model as it was.
    if (!CheckWholeNumberField(riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH")) ||
        !CheckWholeNumberField(riz::FindControl<wxTextCtrl>(this, "IDC_HEIGHT")))
        return false;
    ReadFields();
    return true;
}

void CFormImageDlg::ReadFields() {
    m_model.m_strFileName =
        riz::FindControl<wxTextCtrl>(this, "IDC_FILE")->GetValue().utf8_string();
    m_model.m_bHelper = riz::FindControl<wxCheckBox>(this, "IDC_HELPER")->GetValue();
    if (m_bSizeExchange) {
        riz::DDX_TextInt(true, riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH"), m_model.m_nWidth);
        riz::DDX_TextInt(true, riz::FindControl<wxTextCtrl>(this, "IDC_HEIGHT"), m_model.m_nHeight);
    }
    if (m_bPercentExchange) {
        riz::DDX_TextDouble(true, riz::FindControl<wxTextCtrl>(this, "IDC_HEIGHT_PERCENT"),
                            m_model.m_dHeightPercent, kPercentDecimals);
        riz::DDX_TextDouble(true, riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH_PERCENT"),
                            m_model.m_dWidthPercent, kPercentDecimals);
    }
}

// Example: typing in the width field reads all fields, and the model recomputes from the size.
// With the size exchange off, only the percentages and the other fields are rewritten. The flag is
// set again afterwards, so OK and later refreshes write the size fields once more.
void CFormImageDlg::OnSizeChanged(wxCommandEvent&) {
    ReadFields();
    m_model.SizeChanged();
    m_bSizeExchange = false;
    TransferDataToWindow();
    m_bSizeExchange = true;
}

// This mirrors OnSizeChanged. The model recomputes from the percentages, the size fields are
// rewritten from it, and the percentage fields keep what was typed.
void CFormImageDlg::OnPercentChanged(wxCommandEvent&) {
    ReadFields();
    m_bPercentExchange = false;
    m_model.PercentChanged();
    TransferDataToWindow();
    m_bPercentExchange = true;
}

void CFormImageDlg::OnBrowse(wxCommandEvent&) {
    // Reading first means a file name typed by hand decides, together with the layout's path, the
    // folder and file the file dialog starts at.
    ReadFields();
    const riz::FileDialogStart start =
        MakePictureDialogStart(m_model.m_strFileName, m_strLayoutPath);
    wxFileDialog dialog(this, wxString::FromUTF8("Bild auswählen"),
                        wxString::FromUTF8(start.folder), wxString::FromUTF8(start.fileName),
                        wxString::FromUTF8(kPictureFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // On cancel the model keeps the file name as typed.
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_model.m_strFileName = dialog.GetPath().utf8_string();
    // Both exchange flags are on here, so every field is shown again from the model with the
    // chosen path.
    TransferDataToWindow();
}
