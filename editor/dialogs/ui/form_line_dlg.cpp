/*
 * Runs the line element's dialog. Edit copies the element's end points and colour into the public
 * fields, the four coordinates are shown and read through one table of field names, and only OK
 * writes points and colour back. The colour button changes m_colour directly.
 */
#include "editor/dialogs/ui/form_line_dlg.h"

#include "editor/dialogs/ui/element_dialog_helpers.h"
#include "layout/form_line.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"

#include <array>
#include <wx/textctrl.h>

void InitElementDialogResources();

namespace {

// The order must match the values array in ExchangeCoordinates: start x, start y, end x, end y.
constexpr std::array<const char*, 4> kCoordinateFields = {"IDC_START_X", "IDC_START_Y", "IDC_END_X",
                                                          "IDC_END_Y"};

} // namespace

CFormLineDlg::CFormLineDlg(wxWindow* parent) {
    riz::LoadXrcDialog(this, parent, "CFormLineDlg", InitElementDialogResources);
    Bind(wxEVT_BUTTON, &CFormLineDlg::OnColour, this, XRCID("IDC_COLOR"));
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

bool CFormLineDlg::Edit(wxWindow* parent, CFormLine& element) {
    CFormLineDlg dialog(parent);
    dialog.m_nStartX = element.m_ptStart.x;
    dialog.m_nStartY = element.m_ptStart.y;
    dialog.m_nEndX = element.m_ptEnd.x;
    dialog.m_nEndY = element.m_ptEnd.y;
    dialog.m_colour = element.m_colour;
    if (dialog.ShowModal() != wxID_OK)
        return false;
    element.m_ptStart = {dialog.m_nStartX, dialog.m_nStartY};
    element.m_ptEnd = {dialog.m_nEndX, dialog.m_nEndY};
    element.m_colour = dialog.m_colour;
    return true;
}

bool CFormLineDlg::TransferDataToWindow() {
    ExchangeCoordinates(false);
    return true;
}

bool CFormLineDlg::TransferDataFromWindow() {
    // All four fields are checked before any is read, so one refused field leaves every coordinate
    // member as it was.
    for (const char* name : kCoordinateFields)
        if (!CheckWholeNumberField(riz::FindControl<wxTextCtrl>(this, name)))
            return false;
    ExchangeCoordinates(true);
    return true;
}

void CFormLineDlg::ExchangeCoordinates(bool saving) {
    const std::array<int*, 4> values = {&m_nStartX, &m_nStartY, &m_nEndX, &m_nEndY};
    for (std::size_t i = 0; i < values.size(); ++i)
        riz::DDX_TextInt(saving, riz::FindControl<wxTextCtrl>(this, kCoordinateFields[i]),
                         *values[i]);
}

void CFormLineDlg::OnColour(wxCommandEvent&) {
    // The chosen colour goes into m_colour at once, but reaches the element only when the dialog
    // ends with OK.
    ChooseElementColour(this, m_colour);
}
