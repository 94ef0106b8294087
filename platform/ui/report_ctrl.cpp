#include "platform/ui/report_ctrl.h"

namespace riz {

wxIMPLEMENT_DYNAMIC_CLASS(CReportCtrl, wxListCtrl);

bool CReportCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style, const wxValidator& validator, const wxString& name) {
    return wxListCtrl::Create(parent, id, pos, size, style, validator, name);
}

bool CReportCtrl::SelectItem(int index, bool redraw) {
    wxWindow* previousFocus = wxWindow::FindFocus();
    SetFocus();
    if (index < 0 || index >= GetItemCount())
        return false;
    const long state = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    if (!SetItemState(index, state, state))
        return false;
    EnsureVisible(index);
    if (previousFocus)
        previousFocus->SetFocus();
    if (redraw)
        RefreshItem(index);
    return true;
}

int CReportCtrl::GetSelectedItem() const {
    return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

} // namespace riz
